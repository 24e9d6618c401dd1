/*
 * Holds a manifest as a tree of nodes that remember their file and line, and reads typed values
 * out of them. parse converts the YAML tree once; scalars stay texts and are interpreted only when
 * a getter asks. The getters build on one another: points and rectangles on numbers, numbers on
 * the evaluator, and those with a fallback on find. Failed checks on a node end in raise, which
 * puts the place in front of the message.
 */
#include "manifest/Node.h"

#include "manifest/Arithmetic.h"

#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <cmath>

namespace q3::standin {
namespace {

// Matches whole words only. For "name" in "rename name", the hit at 2 follows a letter and is
// passed over, and the one at 7 counts.
bool among(std::string_view key, Keys keys) {
    for (auto at = keys.find(key); !key.empty() && at != Keys::npos; at = keys.find(key, at + 1)) {
        const auto end = at + key.size();
        if ((at == 0 || keys[at - 1] == ' ') && (end == keys.size() || keys[end] == ' '))
            return true;
    }
    return false;
}

/// An entry is blamed on its key's line, since an empty value has no line of its own.
Node convert(const YAML::Node& yaml, const std::string& file, int line) {
    // yaml-cpp counts lines from 0, messages from 1. A value that is no scalar, sequence or map
    // stays Null.
    Node node(Node::Kind::Null, fmt::format("{}:{}", file, line + 1));
    if (yaml.IsScalar())
        return node.withText(yaml.Scalar());
    if (yaml.IsSequence()) {
        node = node.withKind(Node::Kind::List);
        for (const auto& item : yaml)
            node.append(convert(item, file, item.Mark().line));
    } else if (yaml.IsMap()) {
        node = node.withKind(Node::Kind::Map);
        for (const auto& entry : yaml) {
            const Node value = convert(entry.second, file, entry.first.Mark().line);
            // `set` replaces an entry with the same key, so a count that has not grown reveals a
            // duplicate.
            const auto before = node.items().size();
            node.set(entry.first.Scalar(), value);
            if (node.items().size() == before)
                value.fail("'{}' is given twice", entry.first.Scalar());
        }
    }
    return node;
}

} // namespace

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    while (!text.empty()) {
        // Without a further separator `find` gives npos, which the minimum turns into the rest of
        // the text.
        const auto length = std::min(text.find(separator), text.size());
        if (length > 0)
            pieces.emplace_back(text.substr(0, length));
        // The last piece has no separator behind it, so the step is capped at what is left.
        text.remove_prefix(std::min(length + 1, text.size()));
    }
    return pieces;
}

Node Node::parse(const std::string& yaml, const std::string& name) {
    try {
        // Only YAML's own exceptions are translated below; errors raised by convert already carry
        // their line.
        return convert(YAML::Load(yaml), name, 0);
    } catch (const YAML::Exception& error) {
        q3::fail("{}:{}: {}", name, error.mark.line + 1, error.msg);
    }
}

const std::string& Node::text() const {
    if (!isText())
        expected("a text");
    return mText;
}

std::vector<std::string> Node::words() const {
    auto words = split(text(), ' ');
    if (words.empty())
        expected("a word");
    return words;
}

double Node::number() const {
    // Any sum will do as a number: "2 * 8" gives 16. A malformed one gets the same message as a
    // list or a map.
    const auto value = isText() ? evaluate(mText) : std::nullopt;
    if (!value)
        expected("a number");
    return *value;
}

int Node::integer(int least, int most) const {
    // Rounds before the limits are tested: with a most of 4, 4.4 passes as 4 and 4.5 fails as 5.
    // The test precedes the cast, which is undefined for values outside int.
    const double value = std::round(number());
    if (value < least || value > most)
        expected(fmt::format("a number from {} to {}", least, most));
    return static_cast<int>(value);
}

bool Node::flag() const {
    // Other kinds have an empty text, so they fail here too.
    if (mText != "true" && mText != "false")
        expected("true or false");
    return mText == "true";
}

std::vector<double> Node::numbers(std::size_t least, std::size_t most) const {
    // Nested lists count by their numbers, and a single number passes as a list of one.
    const auto list = flattened();
    if (list.size() < least || list.size() > most)
        expected(least == most ? fmt::format("{} numbers", least)
                               : fmt::format("{} to {} numbers", least, most));
    std::vector<double> values;
    values.reserve(list.size());
    for (const Node& item : list)
        values.push_back(item.number());
    return values;
}

Point Node::point() const {
    // Exactly two are demanded, so both indices below exist.
    const auto values = numbers(2, 2);
    return {values[0], values[1]};
}

std::vector<Point> Node::points() const {
    std::vector<Point> points;
    for (const Node& item : items())
        points.push_back(item.point());
    return points;
}

Rect Node::rect() const {
    const auto values = numbers(4, 4);
    return {values[0], values[1], values[2], values[3]};
}

const std::vector<Node>& Node::items() const {
    // Only a text is refused; an empty value gives no items.
    if (isText())
        expected("a list");
    return mItems;
}

const std::vector<Node>& Node::entries() const {
    // An empty value passes as a map without entries, so a key with nothing after it can still be
    // searched.
    if (!isMap() && !isNull())
        expected("a map");
    return mItems;
}

// An empty value flattens to nothing, which is how the recursion drops it: [1, [2, 3], empty]
// becomes 1, 2, 3.
std::vector<Node> Node::flattened() const {
    if (!isList())
        return isNull() ? std::vector<Node>{} : std::vector{*this};
    std::vector<Node> flat;
    for (const Node& item : mItems)
        for (Node& inner : item.flattened())
            flat.push_back(std::move(inner));
    return flat;
}

const Node* Node::find(std::string_view key) const {
    const auto entry = std::ranges::find(entries(), key, &Node::mKey);
    // The pointer leads into `mItems`, so appending to this node may invalidate it.
    return entry == mItems.end() || entry->isNull() ? nullptr : &*entry;
}

const Node& Node::operator[](std::string_view key) const {
    const Node* entry = find(key);
    if (!entry)
        fail("'{}' is missing", key);
    return *entry;
}

bool Node::hasAny(Keys keys) const {
    return std::ranges::any_of(entries(),
                               [&](const Node& entry) { return !entry.isNull() && among(entry.mKey, keys); });
}

void Node::allow(std::initializer_list<Keys> keys) const {
    for (const Node& entry : entries()) {
        // A key may stand in any of the groups, so callers can combine several lists of names.
        if (std::ranges::any_of(keys, [&](Keys some) { return among(entry.mKey, some); }))
            continue;
        std::string all;
        for (const Keys some : keys)
            all.append(" ").append(some);
        entry.fail("unknown key '{}'; allowed here:{}", entry.mKey, all);
    }
}

// The fallback covers only a missing or empty entry. One of the wrong kind still fails, here and
// in the getters below.
std::string Node::text(std::string_view key, std::string_view fallback) const {
    const Node* entry = find(key);
    return entry ? entry->text() : std::string(fallback);
}

double Node::number(std::string_view key, double fallback) const {
    const Node* entry = find(key);
    return entry ? entry->number() : fallback;
}

int Node::integer(std::string_view key, int fallback, int least, int most) const {
    const Node* entry = find(key);
    // The limits apply to the written value, not to the fallback.
    return entry ? entry->integer(least, most) : fallback;
}

bool Node::flag(std::string_view key, bool fallback) const {
    const Node* entry = find(key);
    return entry ? entry->flag() : fallback;
}

Point Node::point(std::string_view key, Point fallback) const {
    const Node* entry = find(key);
    return entry ? entry->point() : fallback;
}

std::vector<Node> Node::list(std::string_view key) const {
    const Node* entry = find(key);
    return entry ? entry->flattened() : std::vector<Node>{};
}

Node Node::withText(std::string text) const {
    Node node = withKind(Kind::Text);
    node.mText = std::move(text);
    return node;
}

// Keeps the place and the template use but neither key nor contents; `set` gives the new node its
// key.
Node Node::withKind(Kind kind) const {
    Node node(kind, mWhere);
    node.mUsedAt = mUsedAt;
    return node;
}

void Node::set(std::string key, Node value) {
    value.mKey = std::move(key);
    const auto entry = std::ranges::find(mItems, value.mKey, &Node::mKey);
    if (entry == mItems.end())
        append(std::move(value));
    else
        *entry = std::move(value);
}

void Node::noteUse(const std::string& where) {
    // A node written on the calling line itself needs no second mention of it. An outer use noted
    // later overwrites an inner one.
    if (mWhere != where)
        mUsedAt = where;
    for (Node& item : mItems)
        item.noteUse(where);
}

void Node::raise(std::string_view message) const {
    // Gives, for example, "a.yaml:7: message (used at b.yaml:3)".
    q3::fail("{}: {}{}", mWhere, message, mUsedAt.empty() ? "" : " (used at " + mUsedAt + ")");
}

void Node::expected(std::string_view what) const {
    // For the key `width` with the text "wide", number gives "width: expected a number, not
    // 'wide'".
    fail("{}expected {}{}", mKey.empty() ? "" : mKey + ": ", what, isText() ? ", not '" + mText + "'" : "");
}

} // namespace q3::standin
