// The command line of tabby-riot.
#pragma once

#include "platform/services/Advertising.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tabby {

// A picture of the window to take at a moment of game time.
struct Screenshot {
    std::string file;
    double seconds = 0;
};

struct Options {
    bool headless = false;
    bool checkContent = false;
    bool autoplay = false;
    bool watch = false;  // show an --autoplay or --replay run in the window
    bool debugKeys = false;
    bool help = false;
    std::string dataDir;
    std::string contentDir;
    uint64_t seed = 1;
    std::optional<double> maxGameSeconds;
    std::vector<std::string> levels;
    // --soak N: the bot plays N levels on, one after another, as the game hands them out (0: no soak).
    int soakLevels = 0;
    std::string recordFile;
    std::string replayFile;
    // The window's size in pixels (--window WxH); 0: the window's own default.
    int windowWidth = 0, windowHeight = 0;
    // Keyboard and mouse events played into the window from a file (app/InputScript.h).
    std::string inputScript;
    // In the order of their times; a window run that asked for pictures ends after the last.
    std::vector<Screenshot> screenshots;
    // --report DIR [DIR...] [--out FILE]: the analytics report of these data folders.
    std::vector<std::string> reportDirs;
    std::string reportOut;
    // The local advertising network: its fill plan (--ads) and load answer time (--ad-load-seconds).
    platform::AdNetworkSettings ads;
};

// Parses argv; on a mistake returns nullopt and sets `error` to a line for the user.
std::optional<Options> ParseOptions(int argc, char** argv, std::string& error);
const char* UsageText();

// --data-dir, else $TABBY_DATA_DIR, else $XDG_DATA_HOME/tabby-riot, else ~/.local/share/tabby-riot; the
// bot's runs without --data-dir use the folder "autoplay" inside it, so the player's progress is kept.
// Empty when none of them is set.
std::string ResolveDataDir(const Options& options);

// Whether the run can start with these options: the content folder `contentDir` has an index, and the data
// folder is known and is not a file. Otherwise `error` is the line for the user.
bool CheckFolders(const Options& options, const std::string& contentDir, std::string& error);

}  // namespace tabby
