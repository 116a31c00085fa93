// The windowed game: real time drives the fixed ticks, the window draws, devices become input commands.
#pragma once

#include "app/Options.h"

namespace tabby {

// Returns the exit code; sets `noWindow` (and returns 0) when no window could be opened.
int RunWindowed(const Options& options, bool& noWindow);

}  // namespace tabby
