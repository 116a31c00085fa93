// The command line of tabby-riot.
#include "app/Options.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace tabby {

// Turns the program's arguments into an Options value, and works out and checks the folders a run
// will use. ParseOptions reads the words from left to right, each flag taking its own value, and
// only then tests which flags go together, so their order on the command line does not matter for
// those rules. ResolveDataDir picks the data folder from the options and the environment, and
// CheckFolders calls it to decide whether the run can start. Nothing here prints or creates a
// folder: mistakes come back as a line of text in `error`. The usage text repeats limits and
// defaults by hand, so it must be changed along with them.
const char* UsageText() {
    return "usage: tabby-riot [options]\n"
           "  --headless               run without a window\n"
           "  --autoplay               let the bot play (with --levels tutorial,1,...)\n"
           "  --levels LIST            levels for the bot: entries 'tutorial' or level numbers\n"
"  --soak N                 with --autoplay: play N levels on in one process from a fresh install,\n"
           "                           through each level end's Next, and report each level and the memory\n"
           "  --seed N                 seed of the run's random stream, 0 or more (default 1)\n"
           "  --max-game-seconds S     stop after S seconds of game time (default: 60 for a headless run,\n"
           "                           600 a level for the bot, the whole recording for --replay)\n"
           "  --data-dir DIR           settings, event log and debug log folder\n"
           "  --content DIR            another content folder\n"
           "  --check-content          load and check all content, then exit\n"
           "  --record FILE            write each tick's input command to FILE\n"
           "  --window WxH             open the window at this size in pixels (e.g. 480x700)\n"
           "  --input-script FILE      play the keyboard and mouse events of FILE into the window\n"
           "                           (lines 'SECONDS key down|up NAME', 'SECONDS mouse down|up\n"
           "                           left|right X Y', 'SECONDS move X Y')\n"
           "  --replay FILE            play back a recording (headless unless --watch)\n"
           "  --watch                  show an --autoplay or --replay run in the window\n"
           "  --screenshot FILE@SECONDS  write a PNG of the window at that game time (may repeat;\n"
           "                           the run ends after the last)\n"
           "  --ads PLAN               how the test advertising network fills: fill (the default), never,\n"
           "                           or a repeating list such as fill,fail,fill (each ad unit in turn)\n"
           "  --ad-load-seconds S      game seconds a test advert takes to load (default 0.5)\n"
           "  --debug-keys             enable the single-key debug shortcuts\n"
           "  --report DIR [DIR...]    write an HTML analytics report of these data folders' event logs\n"
           "  --out FILE               where --report writes (default report.html)\n";
}

namespace {
// The longest run a command line can ask for, in seconds of game time (about 31 years): well inside the
// game clock's microsecond count.
constexpr double kMaxSeconds = 1e9;

// A time of the command line: a finite number of seconds from `lowest` up to kMaxSeconds.
bool ReadSeconds(const char* text, double lowest, bool lowestAllowed, double& out) {
    // `out` is written only on success, so a caller's variable keeps its value when the text is
    // refused.
    char* end = nullptr;
    errno = 0;
    double s = std::strtod(text, &end);
    // The whole word must be a number: "abc" stops at its start and "5s" leaves a rest, and both
    // are refused. strtod also reads "inf" and "nan"; the isfinite test is needed for NaN above
    // all, because every comparison with it is false and it would slip past the range tests.
    if (end == text || *end || errno == ERANGE || !std::isfinite(s) || s > kMaxSeconds) return false;
    // With a lowest of 0, the text "0" passes when lowestAllowed is true, as for
    // --ad-load-seconds, and fails when it is false, as for --max-game-seconds.
    if (lowestAllowed ? s < lowest : s <= lowest) return false;
    out = s;
    return true;
}
}  // namespace

// Stops at the first mistake and returns nullopt with `error` set. A flag given twice overwrites
// its earlier value, except for --levels, --report and --screenshot, which add to their lists.
std::optional<Options> ParseOptions(int argc, char** argv, std::string& error) {
    Options o;
    // A flag's value is the next word; an empty word or another option means the value was left out
    // ("--data-dir --headless" must not make a folder named "--headless").
    auto need = [&](int& i, const char* flag) -> const char* {
        if (i + 1 >= argc || argv[i + 1][0] == '\0') {
            error = std::string(flag) + " needs a value";
            return nullptr;
        }
        // Only a double dash marks an option here. A word such as "-5" is passed on as the value,
        // so the flag's own parser can refuse it with a message that fits.
        if (std::string_view(argv[i + 1]).rfind("--", 0) == 0) {
            error = std::string(flag) + " needs a value, not the option " + argv[i + 1];
            return nullptr;
        }
        // Moves the caller's index onto the value, so the main loop does not read that word again
        // as an option.
        return argv[++i];
    };
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        const char* v = nullptr;
        if (a == "--headless")
            o.headless = true;
        else if (a == "--check-content")
            o.checkContent = true;
        else if (a == "--autoplay")
            o.autoplay = true;
        else if (a == "--watch")
            o.watch = true;
        else if (a == "--debug-keys")
            o.debugKeys = true;
        else if (a == "--help" || a == "-h")
            o.help = true;
        else if (a == "--data-dir") {
            if (!(v = need(i, "--data-dir"))) return std::nullopt;
            o.dataDir = v;
        } else if (a == "--content") {
            if (!(v = need(i, "--content"))) return std::nullopt;
            o.contentDir = v;
        } else if (a == "--seed") {
            if (!(v = need(i, "--seed"))) return std::nullopt;
            std::string_view s(v);
            // from_chars takes no sign for an unsigned type and no leading space, and reports a
            // number too large for 64 bits through ec. The test of `end` catches a rest, as in
            // "12x", where the 12 alone would parse.
            auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), o.seed);
            if (ec != std::errc() || end != s.data() + s.size()) {
                // The seed is the random stream's unsigned 64-bit state: a negative number is no seed.
                error = "--seed takes a whole number from 0 to 18446744073709551615, not \"" +
                        std::string(v) + "\"";
                return std::nullopt;
            }
        } else if (a == "--max-game-seconds") {
            if (!(v = need(i, "--max-game-seconds"))) return std::nullopt;
            double s = 0;
            if (!ReadSeconds(v, 0.0, false, s)) {
                error = "--max-game-seconds takes a number of seconds above 0 and up to 1e9, not \"" +
                        std::string(v) + "\"";
                return std::nullopt;
            }
            o.maxGameSeconds = s;
        } else if (a == "--ads") {
            if (!(v = need(i, "--ads"))) return std::nullopt;
            auto plan = platform::AdFillPlan::Parse(v);
            if (!plan) {
                error = "--ads takes fill, never or a list of fill and fail such as fill,fail,fill, not \"" +
                        std::string(v) + "\"";
                return std::nullopt;
            }
            o.ads.fill = *plan;
        } else if (a == "--ad-load-seconds") {
            if (!(v = need(i, "--ad-load-seconds"))) return std::nullopt;
            double s = 0;
            // ReadSeconds allows up to 1e9, so the tighter limit of 3600 is tested here. Zero is a
            // valid load time.
            if (!ReadSeconds(v, 0.0, true, s) || s > 3600.0) {
                error = "--ad-load-seconds takes a number of seconds from 0 to 3600, not \"" + std::string(v) + "\"";
                return std::nullopt;
            }
            o.ads.loadSeconds = s;
        } else if (a == "--levels") {
            if (!(v = need(i, "--levels"))) return std::nullopt;
            std::string list = v;
            size_t start = 0;
            // The test is <= so that a trailing comma is noticed: for "1," the second round starts
            // at 2, the length of the list, finds an empty entry and refuses it. For "tutorial,1"
            // the comma at 8 ends the first entry, and the second runs from 9 to the end. Whether
            // an entry names a real level is not checked here.
            while (start <= list.size()) {
                size_t comma = list.find(',', start);
                std::string entry =
                    list.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
                // An empty entry is a typing slip, never "the tutorial".
                if (entry.empty()) {
                    error =
                        "--levels takes a list like tutorial,1,2 without empty entries, not \"" + list + "\"";
                    return std::nullopt;
                }
                o.levels.push_back(entry);
                if (comma == std::string::npos) break;
                start = comma + 1;
            }
        } else if (a == "--soak") {
            if (!(v = need(i, "--soak"))) return std::nullopt;
            std::string_view s(v);
            auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), o.soakLevels);
            // soakLevels is signed, so "-3" parses without an error and is refused by the test
            // against 1. That test also keeps 0 free to mean that no soak was asked for.
            if (ec != std::errc() || end != s.data() + s.size() || o.soakLevels < 1) {
                error = "--soak takes a number of levels from 1 to 2147483647, not \"" + std::string(v) + "\"";
                return std::nullopt;
            }
        } else if (a == "--report") {
            if (!(v = need(i, "--report"))) return std::nullopt;
            o.reportDirs.push_back(v);
            // Takes every following word as another folder until an option or an empty word. In
            // "--report a b --out r.html" the folders are a and b, and the loop leaves --out for
            // the main loop to read.
            while (i + 1 < argc && argv[i + 1][0] != '\0' && std::string_view(argv[i + 1]).rfind("--", 0) != 0)
                o.reportDirs.push_back(argv[++i]);
        } else if (a == "--out") {
            if (!(v = need(i, "--out"))) return std::nullopt;
            o.reportOut = v;
        } else if (a == "--record") {
            if (!(v = need(i, "--record"))) return std::nullopt;
            o.recordFile = v;
        } else if (a == "--window") {
            if (!(v = need(i, "--window"))) return std::nullopt;
            int w = 0, h = 0;
            // `rest` is there to catch trailing text: "480x700" fills three fields, while
            // "480x700px" fills a fourth and is refused because the count must be exactly 3.
            char x = 0, rest = 0;
            // 64 to 8192 pixels a side: a window any display can open.
            if (std::sscanf(v, "%d%c%d%c", &w, &x, &h, &rest) != 3 || (x != 'x' && x != 'X') || w < 64 ||
                h < 64 || w > 8192 || h > 8192) {
                error = "--window takes WIDTHxHEIGHT in pixels, 64 to 8192 each, e.g. 480x700";
                return std::nullopt;
            }
            o.windowWidth = w;
            o.windowHeight = h;
        } else if (a == "--input-script") {
            if (!(v = need(i, "--input-script"))) return std::nullopt;
            o.inputScript = v;
        } else if (a == "--replay") {
            if (!(v = need(i, "--replay"))) return std::nullopt;
            o.replayFile = v;
        } else if (a == "--screenshot") {
            if (!(v = need(i, "--screenshot"))) return std::nullopt;
            std::string s = v;
            size_t at = s.rfind('@');
            double secs = 0;
            if (at == std::string::npos || at == 0 || !ReadSeconds(s.c_str() + at + 1, 0.0, true, secs)) {
                error = "--screenshot takes FILE@SECONDS, e.g. shot.png@3";
                return std::nullopt;
            }
            o.screenshots.push_back({s.substr(0, at), secs});
        } else {
            error = "unknown option \"" + a + "\"";
            return std::nullopt;
        }
    }
    // Puts the pictures in order of time, as the Options field promises. The sort is stable, so
    // pictures asked for at the same second stay in command-line order.
    std::stable_sort(o.screenshots.begin(), o.screenshots.end(),
                     [](const Screenshot& a, const Screenshot& b) { return a.seconds < b.seconds; });
    // From here on the rules concern combinations, which can be judged only once every word has
    // been read. The first rule broken gives the message.
    if (o.watch && !o.autoplay && o.replayFile.empty()) {
        error = "--watch shows an --autoplay or --replay run";
        return std::nullopt;
    }
    if (!o.levels.empty() && !o.autoplay) {
        error = "--levels chooses the bot's levels: add --autoplay";
        return std::nullopt;
    }
    // With --levels ruled out, the game itself decides which level follows the last.
    if (o.soakLevels > 0 && (!o.autoplay || !o.levels.empty() || o.watch || !o.replayFile.empty() ||
                             !o.recordFile.empty())) {
        error = "--soak is the bot's long run: give it with --autoplay, without --levels, --watch, --record or --replay";
        return std::nullopt;
    }
    if (!o.reportOut.empty() && o.reportDirs.empty()) {
        error = "--out names the file of --report DIR";
        return std::nullopt;
    }
    if (!o.reportDirs.empty() && (o.headless || o.autoplay || o.checkContent || !o.replayFile.empty())) {
        error = "--report only reads data folders: leave out --headless, --autoplay, --replay and --check-content";
        return std::nullopt;
    }
    if (!o.inputScript.empty() && (o.headless || o.autoplay || !o.replayFile.empty())) {
        error =
            "--input-script plays keys and mouse into the window: leave out --headless, --autoplay and "
            "--replay";
        return std::nullopt;
    }
    // Reached with --watch only when --autoplay or --replay was given too, since the earlier rule
    // has already refused --watch alone.
    if (o.watch && o.headless) {
        error = "--watch needs a window, not --headless";
        return std::nullopt;
    }
    return o;
}

// The first source that is set wins, and a variable set to an empty string counts as not set. The
// folder is only named here; it may not exist yet.
std::string ResolveDataDir(const Options& options) {
    if (!options.dataDir.empty()) return options.dataDir;
    // The bot rewrites the progress it plays from: it keeps to a folder of its own, never the player's.
    if (options.autoplay) {
        // Asks again as if the player were starting the game, then goes one folder deeper: with
        // XDG_DATA_HOME=/data and no TABBY_DATA_DIR the bot gets /data/tabby-riot/autoplay.
        // Clearing autoplay in the copy is what ends the recursion.
        Options player = options;
        player.autoplay = false;
        std::string dir = ResolveDataDir(player);
        // An empty result must stay empty. Joined with "autoplay" it would become a relative path,
        // and the caller could no longer tell that no data folder is known.
        return dir.empty() ? dir : (std::filesystem::path(dir) / "autoplay").string();
    }
    // TABBY_DATA_DIR names the data folder itself, while the two below name a parent under which
    // tabby-riot gets a folder of its own.
    if (const char* env = std::getenv("TABBY_DATA_DIR"); env && *env) return env;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return (std::filesystem::path(xdg) / "tabby-riot").string();
    if (const char* home = std::getenv("HOME"); home && *home)
        return (std::filesystem::path(home) / ".local/share/tabby-riot").string();
    // No home at all (a bare service environment): a folder wherever the program happens to be started
    // would scatter the progress, so there is none and the caller refuses to start.
    return {};
}

// The content folder is tested first, so its fault is the one reported when both folders are
// wrong. `error` is set only when the answer is false.
bool CheckFolders(const Options& options, const std::string& contentDir, std::string& error) {
    // Passing an error_code keeps the filesystem calls from throwing; a path that can't be
    // examined then simply answers false.
    std::error_code ec;
    if (!std::filesystem::is_directory(contentDir, ec)) {
        error = "the content folder " + contentDir + " does not exist";
        return false;
    }
    if (!std::filesystem::is_regular_file(std::filesystem::path(contentDir) / "resources.json", ec)) {
        error = "the content folder " + contentDir + " has no resources.json";
        return false;
    }
    if (options.checkContent) return true;  // the check keeps nothing
    const std::string dataDir = ResolveDataDir(options);
    if (dataDir.empty()) {
        error = "no data folder: give --data-dir DIR, or set TABBY_DATA_DIR, XDG_DATA_HOME or HOME";
        return false;
    }
    // A data folder that does not exist yet is accepted. Only a path that exists as something
    // else, such as a plain file, is refused.
    if (std::filesystem::exists(dataDir, ec) && !std::filesystem::is_directory(dataDir, ec)) {
        error = "the data folder " + dataDir + " is not a folder";
        return false;
    }
    return true;
}

}  // namespace tabby
