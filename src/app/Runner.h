// Command-line entry of the game's programs.
#pragma once

namespace tabby {
int RunMain(int argc, char** argv);
}
