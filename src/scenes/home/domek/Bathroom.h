#pragma once

#include "scenes/kit/Feature.h"

namespace q3::domek {

class House;

/// The tap (kohoutek), and the bathtub (vana) and stool (stolicka) that the gnome carries to the inventor
/// once he has been asked for them.
class Bathroom final : public Feature {
public:
    Bathroom(ScriptedScene& scene, House& house);

    /// For a game saved while he carried a piece: he sets out with it again. False when he carried none.
    bool resumeCarrying();

private:
    struct Piece;

    void addTap();
    void addPiece(const Piece& piece);
    void onTouched(const Piece& piece);
    void tryToTake(const Piece& piece);
    void carry(const Piece& piece);
    void removePictures(const Piece& piece);

    static const Piece kPieces[2];

    House& mHouse;
};

} // namespace q3::domek
