// In the window, a save the disk refused is shown to the player: a red band across the top of the screen.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

#include "scenario/ProgramRun.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// How many of a few points along the top band are plainly red.
int RedPointsAtTheTop(const fs::path& png) {
    // Asking for 3 channels gives three bytes per pixel whatever the PNG holds, which the index
    // below relies on. An unreadable image gives -1, apart from a count of 0.
    int w = 0, h = 0, channels = 0;
    unsigned char* pixels = stbi_load(png.c_str(), &w, &h, &channels, 3);
    if (!pixels) return -1;
    int red = 0;
    for (float at : {0.12f, 0.3f, 0.7f, 0.88f}) {
        // A point on pixel row 20: at a width of 1280, 0.12 falls on column 153, byte (25600 +
        // 153) * 3 = 77259.
        const unsigned char* p = pixels + (20 * w + static_cast<int>(at * w)) * 3;
        // Red must be more than twice both green and blue, so white or grey never counts, however
        // bright.
        if (p[0] > 80 && p[0] > 2 * p[1] && p[0] > 2 * p[2]) ++red;
    }
    stbi_image_free(pixels);
    return red;
}

int RunWindow(const fs::path& dataDir, const fs::path& shot, const fs::path& out) {
    const std::string cmd = "SDL_AUDIODRIVER=dummy xvfb-run -a -s '-screen 0 1280x720x24' " +
                            std::string(TABBY_APP_BINARY) + " --data-dir '" + dataDir.string() +
                            "' --screenshot '" + shot.string() + "@4' > '" + out.string() + "' 2>&1";
    const int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(SaveNotice, TheWindowShowsThatTheProgressWasNotSaved) {
    if (std::system("command -v xvfb-run > /dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
    const fs::path dir = tabby::testing::FreshDir("savenotice", "window");
    // A plain file stands where a folder is needed, so the data folder below it cannot be created,
    // whatever rights the user has. The screenshot goes beside it and can still be written.
    std::ofstream(dir / "afile") << "x";
    EXPECT_EQ(RunWindow(dir / "afile" / "data", dir / "refused.png", dir / "refused.txt"), 1)
        << "a run whose progress was not kept fails; see " << dir / "refused.txt";
    EXPECT_EQ(RedPointsAtTheTop(dir / "refused.png"), 4);
    EXPECT_EQ(RunWindow(dir / "data", dir / "kept.png", dir / "kept.txt"), 0);
    EXPECT_LT(RedPointsAtTheTop(dir / "kept.png"), 4) << "without a failed save there is no band";
}

}  // namespace
