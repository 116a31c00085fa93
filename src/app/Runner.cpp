// Command-line entry of the game's programs.
#include "app/Runner.h"

#include <cstdio>

namespace tabby {
int RunMain(int, char**) {
    std::puts("tabby-riot: starting up");
    return 0;
}
}  // namespace tabby
