// The settings store's reader on any file: it never crashes, and what it accepts and writes reads back the
// same. Property: read(x) -> write -> w1; read(w1) gives no warning -> write -> w2; w1 == w2.
#include "FuzzFile.h"
#include "platform/store/SettingsStore.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto& dir = fuzz::ScratchDir("store");
    const auto file = dir / "settings.json";
    fuzz::WriteFile(file, data, size);
    // A key no file of the game holds, written the same way in both rounds so each round has a save to do.
    const std::string mark = "\x01fuzz";
    std::string w1;
    {
        platform::SettingsStore first(file);
        first.SetString(mark, "");
        if (!first.Save()) std::abort();
        w1 = fuzz::ReadFile(file);
    }
    std::string warning;
    platform::SettingsStore second(file, [&](const std::string& w) { warning = w; });
    if (!warning.empty()) {
        std::fprintf(stderr, "what the store wrote it warns about: %s\n", warning.c_str());
        std::abort();
    }
    second.SetString(mark, "");
    if (!second.Save()) std::abort();
    if (fuzz::ReadFile(file) != w1) {
        std::fprintf(stderr, "the second save differs from the first\n");
        std::abort();
    }
    return 0;
}
