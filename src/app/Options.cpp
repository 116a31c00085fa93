// The command line of tabby-riot.
#include "app/Options.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <filesystem>

namespace tabby {

// Turns argv into an Options value and works out which folder a run keeps its data in.
// ParseOptions reads the flags one by one, checks the values that must be numbers, then tests the
// combinations that only make sense once every flag is known. ResolveDataDir is called later with
// the finished options and falls back from the flag to the environment.
const char* UsageText() {
    return "usage: tabby-riot [options]\n"
           "  --headless               run without a window\n"
           "  --autoplay               let the bot play (with --levels tutorial,1,...)\n"
           "  --levels LIST            levels for the bot: entries 'tutorial' or level numbers\n"
           "  --seed N                 seed of the run's random stream (default 1)\n"
           "  --max-game-seconds S     stop after S seconds of game time\n"
           "  --data-dir DIR           settings, event log and debug log folder\n"
           "  --content DIR            another content folder\n"
           "  --check-content          load and check all content, then exit\n"
           "  --record FILE            write each tick's input command to FILE\n"
           "  --replay FILE            play back a recording (headless unless --watch)\n"
           "  --watch                  show an --autoplay or --replay run in the window\n"
           "  --screenshot FILE@SECONDS  write a PNG of the window at that game time (may repeat;\n"
           "                           the run ends after the last)\n"
           "  --debug-keys             enable the single-key debug shortcuts\n";
}

// The first mistake ends the parse, so `error` holds one message and no half-filled Options gets
// out. A flag given twice keeps its last value, except --levels and --screenshot, which add to
// their lists.
std::optional<Options> ParseOptions(int argc, char** argv, std::string& error) {
    Options o;
    // Moves the caller's `i` onto the value, so the loop's own step then passes over it. The next
    // argument is taken whatever it looks like, even if it starts with dashes.
    auto need = [&](int& i, const char* flag) -> const char* {
        if (i + 1 >= argc) {
            error = std::string(flag) + " needs a value";
            return nullptr;
        }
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
            auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), o.seed);
            // Both tests are needed: "12x" parses as 12 without an error but stops before the end,
            // while "-5" or a number too large for 64 bits sets `ec`.
            if (ec != std::errc() || end != s.data() + s.size()) {
                error = "--seed takes a whole number, not \"" + std::string(v) + "\"";
                return std::nullopt;
            }
        } else if (a == "--max-game-seconds") {
            if (!(v = need(i, "--max-game-seconds"))) return std::nullopt;
            char* end = nullptr;
            double s = std::strtod(v, &end);
            // "5s" is refused because parsing stops at the "s". Empty text gives 0 and falls to
            // the `s <= 0` test.
            if (!end || *end || s <= 0) {
                error = "--max-game-seconds takes a positive number, not \"" + std::string(v) + "\"";
                return std::nullopt;
            }
            o.maxGameSeconds = s;
        } else if (a == "--levels") {
            if (!(v = need(i, "--levels"))) return std::nullopt;
            std::string list = v;
            size_t start = 0;
            // With "tutorial,,3" the commas are at 8 and 9, so `start` goes 0, 9, 10 and the empty
            // entry between them is dropped. After a trailing comma `start` equals the size, which
            // substr still accepts and returns as empty. Whether an entry names a real level is
            // not checked here.
            while (start <= list.size()) {
                size_t comma = list.find(',', start);
                std::string entry =
                    list.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
                if (!entry.empty()) o.levels.push_back(entry);
                if (comma == std::string::npos) break;
                start = comma + 1;
            }
        } else if (a == "--record") {
            if (!(v = need(i, "--record"))) return std::nullopt;
            o.recordFile = v;
        } else if (a == "--replay") {
            if (!(v = need(i, "--replay"))) return std::nullopt;
            o.replayFile = v;
        } else if (a == "--screenshot") {
            if (!(v = need(i, "--screenshot"))) return std::nullopt;
            std::string s = v;
            size_t at = s.rfind('@');
            char* end = nullptr;
            // With no '@', `end` stays null and `secs` is -1, so strtod is never given a bad
            // position.
            double secs = at == std::string::npos ? -1 : std::strtod(s.c_str() + at + 1, &end);
            if (at == std::string::npos || at == 0 || !end || *end || secs < 0) {
                error = "--screenshot takes FILE@SECONDS, e.g. shot.png@3";
                return std::nullopt;
            }
            o.screenshots.push_back({s.substr(0, at), secs});
        } else {
            error = "unknown option \"" + a + "\"";
            return std::nullopt;
        }
    }
    // Pictures asked for at the same time keep their command-line order.
    std::stable_sort(o.screenshots.begin(), o.screenshots.end(),
                     [](const Screenshot& a, const Screenshot& b) { return a.seconds < b.seconds; });
    // These checks wait until the loop is done, so --watch may come before or after the flag it
    // depends on.
    if (o.watch && !o.autoplay && o.replayFile.empty()) {
        error = "--watch shows an --autoplay or --replay run";
        return std::nullopt;
    }
    if (o.watch && o.headless) {
        error = "--watch needs a window, not --headless";
        return std::nullopt;
    }
    return o;
}

std::string ResolveDataDir(const Options& options) {
    if (!options.dataDir.empty()) return options.dataDir;
    // The bot rewrites the progress it plays from: it keeps to a folder of its own, never the player's.
    if (options.autoplay) {
        // The copy with `autoplay` off makes the inner call skip this branch, so the recursion
        // goes one level deep and finds the player's folder by the usual lookup. With only HOME
        // set to /home/cat, the bot gets /home/cat/.local/share/tabby-riot/autoplay.
        Options player = options;
        player.autoplay = false;
        return (std::filesystem::path(ResolveDataDir(player)) / "autoplay").string();
    }
    // As with the two variables below, set but empty counts as unset; otherwise an empty
    // XDG_DATA_HOME would give a path relative to the working folder.
    if (const char* env = std::getenv("TABBY_DATA_DIR"); env && *env) return env;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return (std::filesystem::path(xdg) / "tabby-riot").string();
    if (const char* home = std::getenv("HOME"); home && *home)
        return (std::filesystem::path(home) / ".local/share/tabby-riot").string();
    // Last resort when no variable helps: a folder relative to where the program was started.
    return "tabby-riot-data";
}

}  // namespace tabby
