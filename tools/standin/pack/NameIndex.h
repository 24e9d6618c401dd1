#pragma once

#include <string>
#include <vector>

namespace q3::standin {

/// The global names that packs define and use. Packs are built one by one, and their indices checked
/// together.
class NameIndex {
public:
    /// `kind` is "timeline", "clip", "sheet" or "sound".
    void define(std::string_view pack, std::string_view kind, std::string_view name, std::string_view where);
    void use(std::string_view pack, std::string_view kind, std::string_view name, std::string_view where);

    [[nodiscard]] std::string text() const;
    /// Adds what `text` gave.
    void add(std::string_view text);

    /// Fails for a name that no pack defines, or that two packs define which are loaded together.
    void check() const;

private:
    struct Line {
        std::string verb, pack, kind, name, where;
    };

    std::vector<Line> mLines;
};

} // namespace q3::standin
