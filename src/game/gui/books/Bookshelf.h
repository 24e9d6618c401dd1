#pragma once

#include "game/gui/books/Book.h"
#include "game/gui/menu/MenuMetrics.h"

namespace q3 {

/// The menu's page with the two books. Closed, they lie side by side; one that is opened slides to the middle
/// and the other away.
class Bookshelf final : public Container {
public:
    Bookshelf();

    [[nodiscard]] Book& book() const { return *mFirst; }
    [[nodiscard]] Book& bookB() const { return *mSecond; }

    /// Shows the books that the gnome has found, each where its page puts it.
    void initBooks(const MenuMetrics& metrics);
    /// Does nothing for an object that is no side of a book.
    void onTap(const DisplayObject& object);

private:
    void placePair();
    void placeReading(Book& read, Book& other);

    // What a tap on either side of either book does while both are there.
    void forwardFirst();
    void backFirst();
    void forwardSecond();
    void backSecond();

    void slide(Book& book, double x, double alpha, double seconds);
    /// Off to the side of `read` that `other` is on; on the right it ends at `rightX`.
    void slideAway(Book& other, const Book& read, double rightX);
    void turnLater(Book& book, void (Book::*turn)(), double seconds);

    /// The x that puts a book in the middle, moved by half of `shift` in the books' own units.
    [[nodiscard]] double middle(const Book& book, double shift = 0) const;
    /// The x of a book whose middle, or on the right whose left edge, is half of `gap` from the middle of the
    /// stage, in the menu's units.
    [[nodiscard]] double leftOfStage(const Book& book, double gap) const;
    [[nodiscard]] double rightOfStage(double gap) const;

    Ref<Book> mSecond;
    Ref<Book> mFirst;
    MenuMetrics mMetrics;
};

} // namespace q3
