#pragma once

#include "engine/core/Error.h"
#include "engine/core/Geometry.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace q3::standin {

/// Key names with spaces between.
using Keys = std::string_view;

/// A value of a manifest that knows where it was written. Asking it for what it is not fails at that line.
class Node {
public:
    enum class Kind { Null, Text, List, Map };

    Node(Kind kind, std::string where) : mKind(kind), mWhere(std::move(where)) {}

    /// Reads YAML. `name` is what messages call it.
    static Node parse(const std::string& yaml, const std::string& name);

    [[nodiscard]] bool isNull() const { return mKind == Kind::Null; }
    [[nodiscard]] bool isText() const { return mKind == Kind::Text; }
    [[nodiscard]] bool isList() const { return mKind == Kind::List; }
    [[nodiscard]] bool isMap() const { return mKind == Kind::Map; }
    /// "file:line".
    [[nodiscard]] const std::string& where() const { return mWhere; }
    /// Its key, if it is an entry of a map.
    [[nodiscard]] const std::string& key() const { return mKey; }

    [[nodiscard]] const std::string& text() const;
    [[nodiscard]] std::vector<std::string> words() const;
    [[nodiscard]] double number() const;
    [[nodiscard]] int integer(int least, int most) const;
    [[nodiscard]] bool flag() const;
    [[nodiscard]] std::vector<double> numbers(std::size_t least, std::size_t most) const;
    [[nodiscard]] Point point() const;
    [[nodiscard]] std::vector<Point> points() const;
    [[nodiscard]] Rect rect() const;
    /// The items of a list or the entries of a map.
    [[nodiscard]] const std::vector<Node>& items() const;
    [[nodiscard]] const std::vector<Node>& entries() const;
    /// A list's items with inner lists spliced in and empty ones dropped; any other value is a list of one.
    [[nodiscard]] std::vector<Node> flattened() const;

    /// The entry with that key, unless it is missing or empty.
    [[nodiscard]] const Node* find(std::string_view key) const;
    [[nodiscard]] const Node& operator[](std::string_view key) const;
    [[nodiscard]] bool hasAny(Keys keys) const;
    /// Fails unless this is a map with no other keys than these.
    void allow(std::initializer_list<Keys> keys) const;
    [[nodiscard]] std::string text(std::string_view key, std::string_view fallback) const;
    [[nodiscard]] double number(std::string_view key, double fallback) const;
    [[nodiscard]] int integer(std::string_view key, int fallback, int least, int most) const;
    [[nodiscard]] bool flag(std::string_view key, bool fallback) const;
    [[nodiscard]] Point point(std::string_view key, Point fallback) const;
    [[nodiscard]] std::vector<Node> list(std::string_view key) const;

    /// A text, or an empty value of a kind, that is blamed on the same line.
    [[nodiscard]] Node withText(std::string text) const;
    [[nodiscard]] Node withKind(Kind kind) const;
    void append(Node item) { mItems.push_back(std::move(item)); }
    /// Adds an entry, in place of one with the same key.
    void set(std::string key, Node value);
    /// Makes messages about it and all inside it name the line that used its template.
    void noteUse(const std::string& where);

    template <class... Args>
    [[noreturn]] void fail(fmt::format_string<Args...> format, Args&&... args) const {
        raise(fmt::format(format, std::forward<Args>(args)...));
    }

    /// Runs code that knows no lines, and puts this one in front of its error.
    template <class Work>
    auto blame(Work&& work) const {
        try {
            return work();
        } catch (const Error& error) {
            raise(error.what());
        }
    }

private:
    [[noreturn]] void raise(std::string_view message) const;
    [[noreturn]] void expected(std::string_view what) const;

    Kind mKind;
    std::string mWhere;
    std::string mUsedAt;
    std::string mKey;
    std::string mText;
    std::vector<Node> mItems;
};

/// The pieces between separators, without empty ones.
std::vector<std::string> split(std::string_view text, char separator);

} // namespace q3::standin
