/*
 * Rewrites a tree of nodes so that patterns, loops, variables and template calls become plain
 * entries. Files must be learnt first, because expansion reads the constants and templates
 * collected there. expand picks the way by kind: texts are substituted, list items may multiply,
 * and maps have their keys and values expanded before a `use` among them is carried out. Each loop
 * round or template call works on its own Context, so its variables do not leak to neighbours.
 */
#include "manifest/Expander.h"

#include <algorithm>

namespace q3::standin {
namespace {

// A template that uses itself would recurse without end. Depth grows by one with each nested use,
// so the 33rd level is reported as an error.
constexpr int kDeepestTemplate = 32;

// Fails on a second definition instead of replacing the first, so the order of files cannot
// quietly change a value.
void define(StringMap<Node>& table, const Node& entry, Node value) {
    const auto [known, added] = table.emplace(entry.key(), std::move(value));
    if (!added)
        entry.fail("'{}' is already defined at {}", entry.key(), known->second.where());
}

void bind(Variables& variables, const Variables& more) {
    for (const auto& [name, value] : more)
        variables.insert_or_assign(name, value);
}

/// Unlike `Node::find`, this sees empty entries too.
const Node* entryOf(const Node& map, std::string_view key) {
    const auto entry = std::ranges::find(map.entries(), key, &Node::key);
    return entry == map.entries().end() ? nullptr : &*entry;
}

// The test for a map comes first because `find` fails on texts and lists.
const Node* loopOf(const Node& node) {
    return node.isMap() ? node.find("for") : nullptr;
}

// Only a name with a '<' counts as a pattern; other names take the ordinary way through expandMap.
const Node* namePatternOf(const Node& node) {
    const Node* name = node.isMap() ? node.find("name") : nullptr;
    return name && name->isText() && name->text().find('<') != std::string::npos ? name : nullptr;
}

} // namespace

void Expander::learn(const Node& file) {
    // Constants are expanded as they are read, so one may use those above it or in files learnt
    // earlier.
    if (const Node* constants = file.find("constants"))
        for (const Node& entry : constants->entries())
            define(mConstants, entry, expand(entry));
    // Templates are kept as written, since their parameters have no values until a call.
    if (const Node* templates = file.find("templates"))
        for (const Node& entry : templates->entries())
            define(mTemplates, entry, entry);
}

Node Expander::expand(const Node& node, const Context& context) const {
    if (node.isText())
        return substitute(node, context.variables);
    if (node.isList())
        return expandList(node, context);
    return node.isMap() ? expandMap(node, context, "") : node;
}

Node Expander::expandList(const Node& list, const Context& context) const {
    Node result = list.withKind(Node::Kind::List);
    for (const Node& item : list.items()) {
        if (const Node* pattern = namePatternOf(item)) {
            Node renamed = item;
            // The pattern is swapped for a variable that expandForNames binds to each matched name
            // in turn. Otherwise each copy would still carry the whole pattern.
            renamed.set("name", pattern->withText("$name"));
            for (Node& value :
                 expandForNames(renamed, matches(substitute(*pattern, context.variables)), context))
                result.append(std::move(value));
        } else if (const Node* loop = loopOf(item)) {
            // Without a name pattern, the rounds alone decide how many items appear; an empty list
            // of values adds none.
            for (const Variables& round : rounds(*loop, context)) {
                Context inner = context;
                bind(inner.variables, round);
                result.append(expandMap(item, inner, "for"));
            }
        } else if (Node value = expand(item, context); value.isText()) {
            // One text may stand for several items, so it is appended once for each match.
            for (Match& match : matches(value))
                result.append(value.withText(std::move(match.name)));
        } else {
            result.append(std::move(value));
        }
    }
    return result;
}

Node Expander::expandMap(const Node& map, const Context& context, std::string_view skipped) const {
    Node result = map.withKind(Node::Kind::Map);
    for (const Node& entry : map.entries())
        if (entry.key() != skipped)
            expandEntry(entry, context, result);
    // `use` is looked up after expansion, so the template's name and arguments may contain the
    // caller's variables.
    return result.find("use") ? instantiate(result, context.templateDepth + 1) : result;
}

void Expander::expandEntry(const Node& entry, const Context& context, Node& into) const {
    const auto add = [&](const std::string& key, Node value) {
        // `set` would replace an entry with the same key, so clashes between written and generated
        // keys are caught here first.
        if (const Node* known = entryOf(into, key))
            entry.fail("'{}' is already defined at {}", key, known->where());
        into.set(key, std::move(value));
    };
    const auto names = matches(substitute(entry.withText(entry.key()), context.variables));
    // A key without pattern variables is a plain one, and its value is expanded without binding
    // `i` or `name`.
    if (names.front().variables.empty())
        return add(names.front().name, expand(entry, context));

    auto values = expandForNames(entry, names, context);
    for (std::size_t i = 0; i < names.size(); ++i)
        add(names[i].name, std::move(values[i]));
}

std::vector<Node> Expander::expandForNames(const Node& node, const std::vector<Match>& names,
                                           const Context& context) const {
    const Node* loop = loopOf(node);
    // With a `for`, names and rounds are paired one to one, so three names need three rounds.
    // Without it, empty rounds fill the places.
    const auto steps = loop ? rounds(*loop, context) : std::vector<Variables>(names.size());
    if (steps.size() != names.size())
        node.fail("'for' has {} values for {} names", steps.size(), names.size());
    std::vector<Node> values;
    for (std::size_t i = 0; i < names.size(); ++i) {
        Context inner = context;
        // Later bindings win: the pattern's variables override `i` and `name`, and the loop's
        // override both. The second name gets `i` = 1.
        bind(inner.variables,
             {{"i", node.withText(std::to_string(i))}, {"name", node.withText(names[i].name)}});
        bind(inner.variables, names[i].variables);
        bind(inner.variables, steps[i]);
        values.push_back(loop ? expandMap(node, inner, "for") : expand(node, inner));
    }
    return values;
}

// Replaces a call, whose arguments are already expanded, by the template's body with the call's
// other entries laid over it.
Node Expander::instantiate(const Node& call, int depth) const {
    const std::string& name = call["use"].text();
    const auto found = mTemplates.find(name);
    if (found == mTemplates.end())
        call["use"].fail("unknown template '{}'", name);
    if (depth > kDeepestTemplate)
        call.fail("template '{}' uses itself", name);

    // A copy, so that noting this use does not mark the stored template for other calls.
    Node body = found->second;
    body.noteUse(call.where());
    const Node none = body.withKind(Node::Kind::Null);
    const Node& parameters = body.find("params") ? body["params"] : none;
    // Starts from the constants alone: a template does not see the caller's variables unless they
    // are passed as arguments.
    Context inner{mConstants, depth};
    for (const Node& parameter : parameters.entries()) {
        // An argument that is present but empty counts as given. A parameter without a default
        // must be given.
        const Node* argument = entryOf(call, parameter.key());
        if (!argument && parameter.isNull())
            call.fail("template '{}' needs '{}'", name, parameter.key());
        // Defaults are expanded with the parameters bound so far, so a default may use those
        // listed before it.
        inner.variables.insert_or_assign(parameter.key(), argument ? *argument : expand(parameter, inner));
    }

    const Node expanded = expandMap(body, inner, "params");
    Node result = call.withKind(Node::Kind::Map);
    for (const Node& entry : expanded.entries())
        result.set(entry.key(), entry);
    // The call's own entries come last and win as a whole. If the template sets width 10 and
    // height 20 and the call sets height 30, the result has 10 and 30.
    for (const Node& entry : call.entries())
        if (entry.key() != "use" && !entryOf(parameters, entry.key()))
            result.set(entry.key(), entry);
    return result;
}

// Variables advance together, not in every combination: x of [1, 2] and y of [5, 6] give two
// rounds, (1, 5) and (2, 6).
std::vector<Variables> Expander::rounds(const Node& loop, const Context& context) const {
    std::vector<Variables> rounds;
    for (const Node& variable : loop.entries()) {
        Node values = expand(variable, context);
        if (values.isText()) {
            const auto range = rangeValues(values.text());
            if (range.empty())
                variable.fail("expected a list or a range such as 1..4, not '{}'", values.text());
            // A range becomes a list here, so both ways of writing values share the code below.
            values = variable.withKind(Node::Kind::List);
            for (const std::string& value : range)
                values.append(variable.withText(value));
        }
        // The first variable fixes the number of rounds, and the others must match it.
        if (&variable == &loop.entries().front())
            rounds.resize(values.items().size());
        if (values.items().size() != rounds.size())
            variable.fail("'{}' has {} values, not {}", variable.key(), values.items().size(), rounds.size());
        for (std::size_t i = 0; i < rounds.size(); ++i) {
            // `emplace` keeps an `i` that is already there, while the next line overwrites, so a
            // loop variable called `i` beats the counter.
            rounds[i].emplace("i", variable.withText(std::to_string(i)));
            rounds[i].insert_or_assign(variable.key(), values.items()[i]);
        }
    }
    return rounds;
}

} // namespace q3::standin
