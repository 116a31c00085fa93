// A new player's first tutorial in the real window, played with the keyboard and the mouse alone: events
// go onto SDL's queue from an input script (no bot, no canvas presses by path). The film and the cards go
// with Return; D and W walk the cat to the stop; a slow drag with the right button looks around; E picks
// the burger; a tap of S turns the cat away and Space throws it wide. The relaunch carries the tutorial
// on, and this time a tap of W faces her and the burger hits: the tutorial level is complete.
#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

bool HaveXvfb() {
    return std::system("command -v xvfb-run > /dev/null 2>&1") == 0;
}

// Seconds of game time since the launch.
std::string Script(bool faceHer) {
    std::ostringstream s;
    // The film, the letter, the objective card and the tutorial's picture, each closed by Return.
    for (int i = 0; i < 10; ++i)
        s << 1.0 + 0.6 * i << " key down Return\n" << 1.05 + 0.6 * i << " key up Return\n";
    // Right along the hallway to the classroom's door, then up its aisle to the stop.
    s << "7.0 key down D\n7.65 key up D\n7.65 key down W\n11.4 key up W\n";
    // Looking around with the right button, two pixels at a time: a slow drag of 80 pixels.
    int x = 700;
    double t = 11.6;
    s << t << " mouse down right " << x << " 360\n";
    for (int i = 0; i < 40; ++i) {
        t += 0.04;
        x += 2;
        s << t << " move " << x << " 360\n";
    }
    s << t + 0.05 << " mouse up right " << x << " 360\n";
    // The burger is offered 1.5 s after the look: E. Then a tap towards her (W, the tutorial's camera
    // looks at her) or away from her (S), and Space.
    s << "15.2 key down E\n15.25 key up E\n";
    if (faceHer)
        s << "15.6 key down W\n15.75 key up W\n";
    else
        s << "15.6 key down S\n15.9 key up S\n";
    s << "16.2 key down Space\n16.25 key up Space\n";
    return s.str();
}

std::string Read(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

int Count(const std::string& text, const std::string& part) {
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

int Launch(const fs::path& dir, const std::string& name, bool faceHer, double seconds) {
    const fs::path script = dir / (name + ".txt");
    std::ofstream(script) << Script(faceHer);
    const std::string cmd = "SDL_AUDIODRIVER=dummy xvfb-run -a -s '-screen 0 1280x720x24' " +
                            std::string(TABBY_APP_BINARY) + " --data-dir " + (dir / "data").string() +
                            " --input-script " + script.string() + " --max-game-seconds " +
                            std::to_string(seconds) + " > " + (dir / (name + ".out")).string() + " 2>&1";
    return std::system(cmd.c_str());
}

TEST(KeyboardTutorial, AFreshInstallPlaysTheTutorialByKeysAndMouseAndARelaunchAfterAMissFinishesIt) {
    if (!HaveXvfb()) GTEST_SKIP() << "xvfb-run is not installed (scripts/setup installs it)";
    const fs::path dir = fs::path(TABBY_TEST_TMP) / ("keyboard-tutorial-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);

    int status = Launch(dir, "miss", false, 21);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << Read(dir / "miss.out");
    std::string events = Read(dir / "data" / "events.jsonl");
    for (const char* step :
         {"Tutorial1:Step1:End", "Tutorial1:Step2:End", "Tutorial1:Step3:End", "Tutorial1:Step4:End"})
        EXPECT_EQ(Count(events, std::string("\"") + step + "\""), 1) << step << "\n" << events;
    EXPECT_EQ(Count(events, "\"status\":\"Complete\""), 0) << "thrown away from her, the burger missed";

    status = Launch(dir, "hit", true, 22);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << Read(dir / "hit.out");
    events = Read(dir / "data" / "events.jsonl");
    EXPECT_EQ(Count(events, "\"Tutorial1:Step2:End\""), 2)
        << "the relaunch played the look-around step again";
    EXPECT_EQ(Count(events, "\"Tutorial1:Step4:End\""), 2);
    EXPECT_EQ(Count(events, "\"status\":\"Complete\""), 1)
        << "the burger hit her: the tutorial level is done";
    EXPECT_NE(Read(dir / "data" / "settings.json").find("\"IsTutorialLevel\": 1"), std::string::npos)
        << Read(dir / "data" / "settings.json");
}

}  // namespace
