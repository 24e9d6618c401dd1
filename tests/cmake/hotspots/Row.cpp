// One row of a hotspot table, given as ROW; it compiles only if the table would accept it.
#include "scenes/kit/Hotspot.h"

constexpr q3::Hotspot kRows[] = {ROW};
