#pragma once

#include "engine/core/StringMap.h"
#include "manifest/Manifest.h"
#include "model/Movie.h"
#include "pack/Atlas.h"
#include "pack/Format.h"
#include "pack/Ids.h"

namespace q3::standin {

/// A pack's images, named or part of a timeline, and the textures that hold them.
class Images {
public:
    Images(const Manifest& manifest, Ground& ground);

    /// By "Group/Name".
    [[nodiscard]] const StringMap<Picture>& pictures() const { return mPictures; }
    [[nodiscard]] std::uint16_t idOf(const std::string& name) const { return mNamed.at(name).id; }
    std::uint16_t idOf(const Artwork& artwork, const Node& source);

    /// No image can be added afterwards.
    void write(PackFiles& files);

    struct Location {
        std::size_t page = 0;
        Rect textureRect;
    };

    /// Where `write` has put the image that the node names.
    [[nodiscard]] Location locate(const Node& name) const;

private:
    struct Image {
        std::uint16_t id = 0;
        std::size_t region = 0;
    };

    [[nodiscard]] Bytes cutsOf(std::size_t page) const;

    std::string mPack;
    Ids mIds;
    Atlas mAtlas;
    StringMap<Picture> mPictures;
    StringMap<Image> mNamed;
    std::map<std::size_t, std::uint16_t> mUnnamedByRegion;
    std::vector<Image> mAll;
};

/// Writes a texture, compressed in a level and PNG elsewhere, and the packed assets that `cuts` take from it.
void writeTexture(PackFiles& files, const std::string& name, const Bytes& encoded, const PackKind& kind,
                  ByteView cuts);
Bytes encodeTexture(const art::Raster& raster, const PackKind& kind);

} // namespace q3::standin
