#pragma once

#include "manifest/Patterns.h"

namespace q3::standin {

/// Writes out patterns, repeats, variables and templates. It knows nothing of what a manifest describes.
class Expander {
public:
    /// Takes up a file's `constants` and `templates`.
    void learn(const Node& file);

    [[nodiscard]] Node expand(const Node& node) const { return expand(node, {mConstants, 0}); }

private:
    struct Context {
        Variables variables;
        int templateDepth = 0;
    };

    [[nodiscard]] Node expand(const Node& node, const Context& context) const;
    [[nodiscard]] Node expandList(const Node& list, const Context& context) const;
    /// Leaves out the entry `skipped`.
    [[nodiscard]] Node expandMap(const Node& map, const Context& context, std::string_view skipped) const;
    void expandEntry(const Node& entry, const Context& context, Node& into) const;
    /// The node once for each name of a pattern.
    [[nodiscard]] std::vector<Node> expandForNames(const Node& node, const std::vector<Match>& names,
                                                   const Context& context) const;
    [[nodiscard]] Node instantiate(const Node& call, int depth) const;
    /// The variables of each round of a `for`.
    [[nodiscard]] std::vector<Variables> rounds(const Node& loop, const Context& context) const;

    Variables mConstants;
    StringMap<Node> mTemplates;
};

} // namespace q3::standin
