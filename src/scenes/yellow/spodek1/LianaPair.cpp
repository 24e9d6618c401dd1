#include "scenes/yellow/spodek1/LianaPair.h"

#include <cstdlib>

namespace q3::spodek1 {

namespace {

/// How much of the swing each step keeps, per unit of load difference.
constexpr double kGainPerLoad = 0.2;
/// The calmer swing into the level.
constexpr double kLevelGain = 0.1;

/// The first bat place that is the end of a liana: place n + 1 is liana n.
constexpr int kPlaceOfLiana1 = 2;

double targetOf(int firstLoad, int partnerLoad) {
    if (firstLoad < partnerLoad)
        return kFirstHigh;
    if (firstLoad > partnerLoad)
        return kFirstLow;
    return kLevel;
}

} // namespace

bool LianaPair::recount(int firstLoad, int partnerLoad) {
    const double old = mTarget;
    mTarget = targetOf(firstLoad, partnerLoad);
    mGain = firstLoad == partnerLoad ? kLevelGain : kGainPerLoad * std::abs(firstLoad - partnerLoad);
    return mTarget != old;
}

void LianaPair::settle(int firstLoad, int partnerLoad) {
    mTarget = mState = targetOf(firstLoad, partnerLoad);
}

void LianaPair::step(double seconds) {
    mVelocity += seconds * (mTarget - mState);
    mState += mVelocity;
    mVelocity *= mGain;
}

int lianaLoad(int liana, int gnomeLiana, int bat1Place, int bat2Place) {
    const int place = liana + kPlaceOfLiana1 - 1;
    return (gnomeLiana == liana ? 1 : 0) + (bat1Place == place || bat2Place == place ? 1 : 0);
}

} // namespace q3::spodek1
