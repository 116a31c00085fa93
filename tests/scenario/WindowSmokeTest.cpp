// The windowed game under a virtual X server with Mesa's software renderer: a screenshot of the running
// game is a real picture, not a blank frame.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <set>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// The shell's own lookup exits with 0 only when the command is found, and its output is discarded.
bool HaveXvfb() { return std::system("command -v xvfb-run > /dev/null 2>&1") == 0; }

TEST(WindowSmoke, AScreenshotOfTheRunningGameIsNotBlank) {
    if (!HaveXvfb()) GTEST_SKIP() << "xvfb-run is not installed (scripts/setup installs it)";
    // The process id keeps test programs that run at once out of each other's folders.
    fs::path dir = fs::path(TABBY_TEST_TMP) / ("window-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    fs::path shot = dir / "shot.png";
    // The -a option picks a free display number, so parallel runs do not collide. The screen size
    // given here is the size the picture is checked against below. All output goes to out.txt,
    // which the failure message points to.
    std::string cmd = "SDL_AUDIODRIVER=dummy xvfb-run -a -s '-screen 0 1280x720x24' " + std::string(TABBY_APP_BINARY) +
                      " --data-dir " + (dir / "data").string() + " --screenshot " + shot.string() + "@3 > " +
                      (dir / "out.txt").string() + " 2>&1";
    int status = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "see " << (dir / "out.txt");
    int w = 0, h = 0, channels = 0;
    // The last argument forces three bytes per pixel whatever the PNG holds, which the i * 3
    // offset below relies on; channels receives the file's own count.
    unsigned char* pixels = stbi_load(shot.c_str(), &w, &h, &channels, 3);
    ASSERT_NE(pixels, nullptr) << "no readable PNG at " << shot;
    EXPECT_EQ(w, 1280);
    EXPECT_EQ(h, 720);
    std::set<uint32_t> colours;
    // Every seventh pixel is enough: about 131,000 samples of 921,600. As 1280 is not a multiple
    // of 7, the sampled columns shift from row to row: row 0 starts at column 0, row 1 at column
    // 1.
    for (int i = 0; i < w * h; i += 7) {
        const unsigned char* p = pixels + i * 3;
        // Packs a pixel into one number so the set counts distinct colours: 255, 128, 0 becomes
        // 0xFF8000.
        colours.insert((p[0] << 16) | (p[1] << 8) | p[2]);
    }
    stbi_image_free(pixels);
    EXPECT_GT(colours.size(), 50u) << "the frame is (nearly) one colour";
}

TEST(WindowSmoke, TheBotPlaysTheTutorialInTheWindowAndTheRunEndsWithIt) {
    if (!HaveXvfb()) GTEST_SKIP() << "xvfb-run is not installed (scripts/setup installs it)";
    fs::path dir = fs::path(TABBY_TEST_TMP) / ("window-bot-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    // Two pictures out of order: both are taken, and the tutorial is over well before the later one.
    std::string cmd = "SDL_AUDIODRIVER=dummy xvfb-run -a -s '-screen 0 640x360x24' " + std::string(TABBY_APP_BINARY) +
                      " --watch --autoplay --levels tutorial --seed 1 --data-dir " + (dir / "data").string() +
                      " --screenshot " + (dir / "late.png").string() + "@30 --screenshot " +
                      (dir / "early.png").string() + "@1 > " + (dir / "out.txt").string() + " 2>&1";
    // Blocks until the program ends. No time limit is passed, so the exit has to come from the bot
    // finishing its list.
    int status = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "see " << (dir / "out.txt");
    std::ifstream in(dir / "out.txt");
    std::stringstream out;
    out << in.rdbuf();
    // Searched anywhere in the text, because out.txt mixes the bot's line with whatever was
    // written to stderr.
    EXPECT_NE(out.str().find("bot: tutorial: completed"), std::string::npos) << out.str();
    EXPECT_TRUE(fs::exists(dir / "early.png"));
    EXPECT_FALSE(fs::exists(dir / "late.png")) << "the run ended with the bot's only entry";
}

}  // namespace
