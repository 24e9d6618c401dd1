#pragma once

#include "art/Palette.h"
#include "manifest/Node.h"

namespace q3::standin {

class Expander;

/// A named entry of a manifest's section, with the palette of the file that it stands in.
struct Definition {
    std::string name;
    Node node;
    const art::Palette* palette = nullptr;
};

/// All that is written for one pack, with templates and patterns written out.
class Manifest {
public:
    Manifest(std::string pack, const std::vector<Node>& files, const std::vector<Node>& templateFiles = {});

    /// Reads `path`, a file or a folder of files, which also gives the pack its name.
    static Manifest load(const std::string& path, const std::string& templateFolder);

    [[nodiscard]] const std::string& pack() const { return mPack; }
    /// The entries of a section in all files; images are named "Group/Name". Fails on a name given twice.
    [[nodiscard]] std::vector<Definition> definitions(std::string_view section) const;
    /// A section that only one file may have.
    [[nodiscard]] const Node* single(std::string_view section) const;

private:
    struct Fragment {
        Node node;
        const art::Palette* palette;
    };

    void add(Node fragment, const art::Palette* palette, const Expander& expander);

    std::string mPack;
    std::vector<Fragment> mFragments;
};

/// The palette that the node names with its `palette` key, or else the inherited one.
const art::Palette& paletteOf(const Node& node, const art::Palette& inherited);

} // namespace q3::standin
