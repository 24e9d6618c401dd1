#include "scenes/space/vesmir/ChartScroll.h"

#include <algorithm>

namespace q3::vesmir {

namespace {

/// How far below the top of the screen the vessel is kept.
constexpr double kHeadroom = 250;
constexpr double kLongestDragPull = 150;
constexpr double kLongestFollowPull = 100;
/// The share of the pull that is covered in a frame, at a speed of 1.
constexpr double kPullShare = 0.05;
constexpr double kSpeedSmoothing = 0.01;
constexpr double kReturnSpeed = 0.8;
constexpr double kRouteSpeed = 5;

} // namespace

void ChartScroll::grab(double chartY) {
    mGrabbedAt = chartY;
    mDragOffset = 0;
    mSpeed = 1;
}

void ChartScroll::scrollToUfo() {
    letGo();
    mSmoothedSpeed = 0;
    mSpeed = kReturnSpeed;
}

void ChartScroll::hurry() {
    mSpeed = kRouteSpeed;
}

double ChartScroll::step(double chartY, double vesselY) {
    const double target = std::clamp(held() ? *mGrabbedAt + mDragOffset : kHeadroom - vesselY, -kRange, 0.0);
    const double longestPull = held() ? kLongestDragPull : kLongestFollowPull;
    mSmoothedSpeed += (mSpeed - mSmoothedSpeed) * kSpeedSmoothing;
    return chartY - mSmoothedSpeed * std::clamp(chartY - target, -longestPull, longestPull) * kPullShare;
}

} // namespace q3::vesmir
