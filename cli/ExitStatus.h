#pragma once
// korvane-calc's exit statuses and how the cases of one run combine into one.

#include <algorithm>

namespace korvane {

inline constexpr int kExitCalculated = 0;
inline constexpr int kExitUnreadable = 1; // also an output file that could not be written
inline constexpr int kExitRefused = 2;

// The worst outcome decides the exit status: unreadable over refused over calculated.
inline int WorseExitStatus(int a, int b) {
    if (a == kExitUnreadable || b == kExitUnreadable)
        return kExitUnreadable;
    return std::max(a, b);
}

} // namespace korvane
