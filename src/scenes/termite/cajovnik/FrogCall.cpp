/*
 * Works out which frog surfaces next and which croak follows from the arguments alone, keeping no
 * state between calls.
 */
#include "scenes/termite/cajovnik/FrogCall.h"

namespace q3::cajovnik {

namespace {

constexpr int kCroaks = 15;

} // namespace

int frogToCall(int dived, double draw) {
    switch (dived) {
    case 1: return 3;
    case 2: return draw > 0.5 ? 1 : 3;
    default: return 2;
    }
}

int nextCroak(int number) {
    return number >= kCroaks ? 1 : number + 1;
}

} // namespace q3::cajovnik
