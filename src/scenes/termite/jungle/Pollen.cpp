/*
 * Adds up the wasp's load from sips and licks.
 */
#include "scenes/termite/jungle/Pollen.h"

namespace q3::jungle {

bool Pollen::sip() {
    if (full())
        return false;
    mTenths += kSip;
    return true;
}

Pollen::Load Pollen::lick(int flower) {
    mTenths += kLick;
    // Just a lick that lands exactly on six names the source flower.
    if (mTenths == kFirstLoad) {
        mSource = flower;
        return Load::First;
    }
    return full() ? Load::Full : Load::Partial;
}

void Pollen::empty() {
    mTenths = 0;
    mSource = 0;
}

} // namespace q3::jungle
