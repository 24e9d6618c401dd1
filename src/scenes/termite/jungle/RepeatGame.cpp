/*
 * Steps the parrot's game from one frame to the next: the optional results are the frame to show,
 * and nothing means no change. heard() matches sounds against the pool, soundEnded() turns a full
 * match into a celebration and zeroes mPresented, and idleEnded() takes that zero as its cue to
 * lengthen, shuffle and present.
 */
#include "scenes/termite/jungle/RepeatGame.h"

#include "engine/core/Random.h"

#include <algorithm>
#include <utility>

namespace q3::jungle {

RepeatGame::RepeatGame(int& saved, Random& random)
    : mSaved(saved), mRandom(random), mLength(saved), mPresented(saved) {
    // At length two the pool keeps its declared order, so the sequence is 10, 11.
    if (mLength > kShortest)
        shuffle();
}

/// Every order of the pool is as likely as the others.
void RepeatGame::shuffle() {
    for (int i = kLongest - 1; i > 0; --i)
        std::swap(mPool[i], mPool[mRandom.below(i + 1)]);
}

int RepeatGame::present() {
    mPresented = 1;
    return mPool[0];
}

std::optional<int> RepeatGame::idleEnded() {
    if (mRefusal) {
        mRefusal = false;
        mRepeated = 0;
        return kRefusal;
    }
    if (mPresented != 0)
        return std::nullopt;
    mLength = std::min(mLength + 1, kLongest);
    mSaved = mLength;
    shuffle();
    return present();
}

std::optional<int> RepeatGame::imitationEnded() {
    if (mPresented >= mLength) {
        mRepeated = 0;
        mBusy = false;
        return std::nullopt;
    }
    // mPresented counts the sounds shown and so indexes the next: after present() it is 1, which
    // gives mPool[1].
    return mPool[mPresented++];
}

std::optional<int> RepeatGame::soundEnded() {
    if (mRepeated != mLength)
        return std::nullopt;
    const bool all = mLength == kLongest;
    // mSaved stays at five until startOver() resets it.
    if (all)
        mLength = kShortest;
    mBusy = true;
    mPresented = 0;
    mRepeated = 0;
    return all ? kWonAll : kWon;
}

void RepeatGame::startOver() {
    mLength = mSaved = kShortest;
    mPresented = kShortest;
    mBusy = false;
}

std::optional<int> RepeatGame::tapped(bool allowed) {
    if (mRefusal) {
        mRefusal = false;
        mRepeated = 0;
        return kRefusal;
    }
    if (!mBusy && allowed) {
        mBusy = true;
        return present();
    }
    return std::nullopt;
}

bool RepeatGame::heard(int sound) {
    // Once the whole sequence is repeated, further sounds wait for the celebration.
    if (mPresented != mLength || mRefusal || mRepeated >= mLength)
        return false;
    if (sound == mPool[mRepeated]) {
        ++mRepeated;
        return false;
    }
    return true;
}

} // namespace q3::jungle
