/*
 * Collects a pack's images in an atlas and writes its pages as textures, with the cuts that map
 * ids to regions. The constructor adds the named images, and timelines add theirs through `idOf`.
 * `write` then places everything, and only after that do regions and `locate` have meaning.
 */
#include "pack/Images.h"

#include "Parallel.h"
#include "encode/Encoders.h"

namespace q3::standin {

Images::Images(const Manifest& manifest, Ground& ground)
    : mPack(manifest.pack()), mIds(PackKind::of(mPack).images, "images") {
    for (const auto& [name, node, palette] : manifest.definitions("images")) {
        node.allow({kPictureKeys, kLookKeys});
        if (!node.hasAny(kPictureKeys))
            node.fail("image '{}' shows nothing", name);
        const Picture& picture = mPictures[name] = readPicture(node, *palette, ground, Overhang::Cut);
        // An emitter draws its numbered puffs from a single texture.
        const std::string series = name.substr(0, name.find_last_not_of("0123456789") + 1);
        // The series is the name without its trailing digits, so "Smoke/Puff12" belongs to
        // "Smoke/Puff". A name of digits alone gives an empty series, as `npos + 1` wraps to 0.
        // Named images with equal pictures share a region but get separate ids.
        mAll.push_back({mIds.take(node), mAtlas.add(picture.drawing, picture.extent, node, series)});
        mNamed[name] = mAll.back();
    }
}

std::uint16_t Images::idOf(const Artwork& artwork, const Node& source) {
    // The atlas returns the same region for equal artwork, so the region can serve as the key.
    // Regions of named images are not entered in this map, so artwork that equals a named image
    // still gets an id of its own.
    const std::size_t region = mAtlas.add(artwork.drawing, artwork.extent, source);
    const auto [known, added] = mUnnamedByRegion.try_emplace(region);
    if (added) {
        known->second = mIds.take(source);
        mAll.push_back({known->second, region});
    }
    return known->second;
}

void Images::write(PackFiles& files) {
    const PackKind& kind = PackKind::of(mPack);
    // Has to come first: the page count, the painting and the cuts all depend on the placement.
    mAtlas.arrange();
    std::vector<Bytes> textures(mAtlas.pageCount());
    // Painting and encoding run in parallel, each into its own slot; the writers are shared, so
    // the pages are written afterwards in order.
    forEachInParallel(textures.size(),
                      [&](std::size_t page) { textures[page] = encodeTexture(mAtlas.paint(page), kind); });
    for (std::size_t page = 0; page < textures.size(); ++page)
        writeTexture(files, fmt::format("{}/{}", mPack, page), textures[page], kind, cutsOf(page));

    put(files.content, Command::ImageNames).s16(mNamed.size());
    for (const auto& [name, image] : mNamed)
        files.content.text(mPack + "/" + name).s16(image.id);
}

Bytes Images::cutsOf(std::size_t page) const {
    ByteWriter cuts;
    // Goes through the images and not the regions, since a shared region needs a cut for each id.
    for (const Image& image : mAll)
        if (const Atlas::Region& region = mAtlas.region(image.region); region.page == page)
            put(cuts, Command::DefineImage)
                .u16(image.id)
                .u16(region.x)
                .u16(region.y)
                .u16(region.width)
                .u16(region.height);
    return cuts.take();
}

Images::Location Images::locate(const Node& name) const {
    const auto image = mNamed.find(name.text());
    if (image == mNamed.end())
        name.fail("unknown image '{}'", name.text());
    return {mAtlas.region(image->second.region).page, mAtlas.textureRect(image->second.region)};
}

Bytes encodeTexture(const art::Raster& raster, const PackKind& kind) {
    return kind.role == PackKind::Role::Level ? encodeAtf(raster) : encodePng(raster);
}

void writeTexture(PackFiles& files, const std::string& name, const Bytes& encoded, const PackKind& kind,
                  ByteView cuts) {
    // The flag tells ATF from PNG and has to follow the same role test as `encodeTexture`.
    put(files.textures, Command::TextureData).text(name).u8(kind.role == PackKind::Role::Level ? 1 : 0);
    putSized(files.textures, encoded);
    // The size includes the End byte that follows the cuts. One cut takes 11 bytes, a command and
    // five u16, so its size is written as 12.
    put(files.content, Command::PackedAssets).text(name).u32(cuts.size() + 1).bytes(cuts);
    put(files.content, Command::End);
}

} // namespace q3::standin
