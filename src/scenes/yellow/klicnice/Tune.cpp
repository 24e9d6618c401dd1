/*
 * Judges plucks against the present mode's melody, moving the position on only for a right note,
 * and maps a position to the beetles' pace.
 */
#include "scenes/yellow/klicnice/Tune.h"

#include "scenes/yellow/Melody.h"

namespace q3::klicnice {

Note Tune::pluck(bool psycho, int antenna, bool holeShown) {
    const yellow::Melody& melody = psycho ? yellow::kPsychoMelody : yellow::kNormalMelody;
    if ((psycho && holeShown) || !melody.isRight(mPosition, antenna))
        return Note::Wrong;
    const bool last = melody.isLast(mPosition);
    ++mPosition;
    if (!last)
        return Note::Right;
    if (psycho)
        mPosition = kAfterFinale;
    return Note::Finale;
}

WingPace wingPace(int position) {
    struct Row {
        int below;
        WingPace pace;
    };
    static constexpr Row kRows[] = {{5, {2, 1}}, {9, {3, 2}}, {15, {4, 3}}, {21, {5, 4}}};
    // The first bound above the position wins: 4 gives {2, 1}, 20 gives {5, 4} and 21 gives {1,
    // 0}.
    for (const Row& row : kRows)
        if (position < row.below)
            return row.pace;
    return {1, 0};
}

} // namespace q3::klicnice
