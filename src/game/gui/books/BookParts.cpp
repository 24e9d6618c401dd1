/*
 * Holds two constant tables, one per book, from which a `Book` builds its images. Rows run from
 * the bottom image to the top one, and each gives the pages on which it is shown, 0 being the
 * front cover and 9 the back. Rows with a touch name take the taps: `Str7b` is seen on page 8 but
 * lies unseen as the right side on pages 1 to 7, and `Predek` moves from x 265 to 530 for its zone
 * on pages 1 to 8. Between them, they give each page a side to tap for every turn that it allows.
 */
#include "game/gui/books/BookParts.h"

namespace q3 {

namespace {

using enum BookPart::Stored;

// Kniha: book. Spodek: bottom edge. Bok: side, left (levy) or right (pravy). Str: page.
constexpr BookPart kFirstBook[] = {
    {"Univerzal/Kniha1/Spodek", {3, 796}, {1, 8}},
    {"Univerzal/Kniha1/BokLevy", {0, 2}, {1, 8}},
    {"Univerzal/Kniha1/BokPravy", {1044, 1}, {1, 8}},
    {"Univerzal/Kniha1/Str0", {24, 0}, {1, 1}},
    {"Univerzal/Kniha1/Str1b", {1012, 1}, {2, 2}},
    {"Univerzal/Kniha1/Str1a", {24, 0}, {2, 2}},
    {"Univerzal/Kniha1/Str2", {24, 0}, {3, 3}},
    {"Univerzal/Kniha1/Str3c", {1039, 424}, {4, 4}},
    {"Univerzal/Kniha1/Str3b", {24, 424}, {4, 4}},
    {"Univerzal/Kniha1/Str3a", {24, 0}, {4, 4}},
    {"Univerzal/Kniha2/Str4", {24, 0}, {5, 5}},
    {"Univerzal/Kniha2/Str5b", {1040, 1}, {6, 6}},
    {"Univerzal/Kniha2/Str5a", {24, 0}, {6, 6}},
    {"Univerzal/Kniha2/Str6", {24, 0}, {7, 7}},
    {"Univerzal/Kniha1/Str7b", {536, 0}, {8, 8}, Upright, kBookRight, {1, 7}},
    {"Univerzal/Kniha2/Str7a", {24, 0}, {8, 8}, Upright, kBookLeft, {1, 9}},
    {"Univerzal/Kniha2/Str8b", {485, 822}, {9, 9}, Sideways},
    {"Univerzal/Kniha2/Str8a", {0, 2}, {9, 9}},
    {"Univerzal/Kniha2/Front2", {265, 451}, {0, 0}, Upright, kBookRight},
    {"Univerzal/Kniha2/Front1", {265, 1}, {0, 0}, Upright, kBookRight},
};

// Zadek: back cover. Predek: front cover.
constexpr BookPart kSecondBook[] = {
    {"Univerzal/KnihaB2/BokLevy", {0, 0}, {5, 8}},
    {"Univerzal/KnihaB2/BokPravy", {1042, 3}, {5, 8}},
    {"Univerzal/KnihaB1/BokLevy", {0, 0}, {1, 4}},
    {"Univerzal/KnihaB1/BokPravy", {1042, 3}, {1, 4}},
    {"Univerzal/KnihaB1/Str0", {28, 3}, {1, 1}},
    {"Univerzal/KnihaB1/Str1", {28, 3}, {2, 2}},
    {"Univerzal/KnihaB1/Str2", {28, 831}, {3, 3}, Sideways},
    {"Univerzal/KnihaB1/Str3a", {28, 3}, {4, 4}},
    {"Univerzal/KnihaB1/Str3b", {28, 378}, {4, 4}},
    {"Univerzal/KnihaB1/Str3c", {1006, 378}, {4, 4}},
    {"Univerzal/KnihaB2/Str4", {28, 3}, {5, 5}},
    {"Univerzal/KnihaB2/Str5", {28, 3}, {6, 6}},
    {"Univerzal/KnihaB2/Str6", {28, 831}, {7, 7}, Sideways},
    {"Univerzal/KnihaB2/Str7c", {904, 388}, {8, 8}},
    {"Univerzal/KnihaB2/Str7a", {28, 3}, {8, 8}},
    {"Univerzal/KnihaB2/Str7b", {28, 388}, {8, 8}},
    {"Univerzal/KnihaB2/Zadek", {0, 829}, {9, 9}, Sideways, kBookBLeft, {1, 8}},
    {"Univerzal/KnihaB1/Predek", {265, 835}, {0, 0}, Sideways, kBookBRight, {1, 8}, 530},
};

} // namespace

// The table has static storage, so the span stays valid for as long as a `Book` keeps it.
std::span<const BookPart> firstBookParts() {
    return kFirstBook;
}

std::span<const BookPart> secondBookParts() {
    return kSecondBook;
}

} // namespace q3
