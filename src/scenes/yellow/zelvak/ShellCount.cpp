#include "scenes/yellow/zelvak/ShellCount.h"

namespace q3::zelvak {

Combination ShellCount::pop(bool code) {
    ++mPopped;
    if (code)
        ++mPoppedCode;
    if (mPoppedCode == kCodeButtons && mPopped == kCodeButtons)
        return Combination::Code;
    return mPopped == kButtons ? Combination::Full : Combination::None;
}

void ShellCount::unpop(bool code) {
    // Never below nought, whatever order the buttons spring back in.
    if (mPopped > 0)
        --mPopped;
    if (code && mPoppedCode > 0)
        --mPoppedCode;
}

void ShellCount::reset() {
    mPopped = 0;
    mPoppedCode = 0;
}

} // namespace q3::zelvak
