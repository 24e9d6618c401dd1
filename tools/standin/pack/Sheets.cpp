/*
 * Turns the manifest's sheets into textures, with a block of movie commands for each that says
 * where its frames lie. Reading goes one definition at a time, since all of them share one Ground.
 * Packing then runs in parallel on the finished sheets, and the files are written afterwards in
 * manifest order, whichever job ended first.
 */
#include "pack/Sheets.h"

#include "Parallel.h"
#include "art/Sheets.h"
#include "pack/Images.h"

#include <algorithm>
#include <cmath>

namespace q3::standin {
namespace {

struct PackedSheet {
    Bytes texture;
    Bytes cuts;
};

art::Sheet readSheet(const Definition& definition, Ground& ground) {
    const Node& node = definition.node;
    if (node.isText() && node.text() == "gnome")
        return node.blame([&] { return art::drawSheet(definition.name); });
    node.allow({"frames labels"});
    art::Sheet sheet;
    for (const Node& frame : node["frames"].flattened()) {
        frame.allow({kPictureKeys, kLookKeys});
        const Picture picture = readPicture(frame, *definition.palette, ground, Overhang::Cut);
        // The sheet reaches from 0,0 to the furthest right and bottom edges among its frames. A
        // picture that starts at a negative x or y does not widen it; trimmed() cuts that part
        // off.
        sheet.width = std::max(sheet.width, static_cast<int>(std::ceil(picture.box.right())));
        sheet.height = std::max(sheet.height, static_cast<int>(std::ceil(picture.box.bottom())));
        // Taken before the picture is added, so the size is the index that the picture is about to
        // get.
        sheet.frames.push_back(sheet.pictures.size());
        sheet.pictures.emplace_back().add(picture.drawing, Matrix::translation(picture.box.x, picture.box.y));
    }
    if (sheet.frames.empty())
        node.fail("a sheet needs a frame");
    const Span span{1, static_cast<int>(sheet.frames.size())};
    const auto labels = readLabels(node.list("labels"), span, span);
    checkOneLabelPerFrame(labels);
    for (const Label& label : labels)
        sheet.labels.push_back({label.frame, label.name});
    return sheet;
}

/// The painted part of a frame, with a clear pixel around it.
Rect trimmed(const art::Drawing& picture, const art::Sheet& sheet) {
    const Rect bounds = picture.bounds();
    const Point corner{std::floor(bounds.x) - 1, std::floor(bounds.y) - 1};
    // Bounds from 3.4 to 10.2 give a corner at 2 and a right edge at 12, so the width is 10.
    const Rect painted{corner.x, corner.y, std::ceil(bounds.right()) + 1 - corner.x,
                       std::ceil(bounds.bottom()) + 1 - corner.y};
    const Rect kept =
        painted.intersected({0, 0, static_cast<double>(sheet.width), static_cast<double>(sheet.height)});
    // A frame with nothing painted inside the sheet still gets one pixel, so that it has a region
    // to refer to.
    return kept.empty() ? Rect{0, 0, 1, 1} : kept;
}

PackedSheet pack(const art::Sheet& sheet, const Definition& definition, const PackKind& kind) {
    Atlas atlas;
    std::vector<Rect> extents;
    std::vector<std::size_t> regions;
    for (const art::Drawing& picture : sheet.pictures) {
        extents.push_back(trimmed(picture, sheet));
        regions.push_back(atlas.add(picture, extents.back(), definition.node));
    }
    // The usual page size is tried on a copy, so that `atlas` is still unarranged if the pictures
    // need the largest side.
    Atlas usual = atlas;
    usual.arrange();
    if (usual.pageCount() == 1)
        atlas = std::move(usual);
    else
        atlas.arrange(Atlas::kLargestSide);
    if (atlas.pageCount() > 1)
        definition.node.fail("the sheet does not fit one texture");

    ByteWriter cuts;
    put(cuts, Command::StartMovie).text(definition.name);
    for (const std::size_t picture : sheet.frames) {
        const Atlas::Region& region = atlas.region(regions[picture]);
        put(cuts, Command::AddMovieTextureWithFrame)
            .u16(region.x)
            .u16(region.y)
            .u16(region.width)
            .u16(region.height);
        // The offsets are negative because they place the whole frame relative to its trimmed
        // region: a region that starts 5 pixels in from the left is written as -5.
        cuts.s32(-extents[picture].x).s32(-extents[picture].y).u16(sheet.width).u16(sheet.height);
    }
    putLabels(put(cuts, Command::EndMovie), sheet.labels);
    return {encodeTexture(atlas.paint(0), kind), cuts.take()};
}

} // namespace

void writeSheets(const Manifest& manifest, Ground& ground, PackFiles& files) {
    const PackKind& kind = PackKind::of(manifest.pack());
    const auto definitions = manifest.definitions("sheets");
    std::vector<art::Sheet> sheets;
    sheets.reserve(definitions.size());
    for (const Definition& definition : definitions)
        sheets.push_back(readSheet(definition, ground));
    // Sized before the jobs start, so that each one fills its own element and nothing moves.
    std::vector<PackedSheet> packed(sheets.size());
    forEachInParallel(sheets.size(),
                      [&](std::size_t i) { packed[i] = pack(sheets[i], definitions[i], kind); });
    for (std::size_t i = 0; i < packed.size(); ++i)
        writeTexture(files, manifest.pack() + "/" + definitions[i].name, packed[i].texture, kind,
                     packed[i].cuts);
}

} // namespace q3::standin
