// The tabby-riot program: the windowed game, the headless runner, the bot and the content checker.
#include "app/Runner.h"

int main(int argc, char** argv) { return tabby::RunMain(argc, argv); }
