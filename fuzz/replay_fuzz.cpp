// The replay reader on any recording file: it never crashes or reads past what it was given, and every
// command it accepts writes and reads back as the same command.
#include "FuzzFile.h"
#include "app/InputSources.h"
#include "platform/scene/Engine.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <cstdlib>

namespace {
bool Same(const platform::InputCommand& a, const platform::InputCommand& b) {
    if (a.joystick != b.joystick || a.look != b.look || a.held != b.held || a.pressed != b.pressed ||
        a.uiClicks != b.uiClicks || a.keys != b.keys || a.heldKeys != b.heldKeys ||
        a.pointers.size() != b.pointers.size())
        return false;
    for (size_t i = 0; i < a.pointers.size(); ++i)
        if (a.pointers[i].id != b.pointers[i].id || a.pointers[i].phase != b.pointers[i].phase ||
            a.pointers[i].position != b.pointers[i].position)
            return false;
    return true;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto file = fuzz::ScratchDir("replay") / "run.jsonl";
    fuzz::WriteFile(file, data, size);
    std::string error;
    tabby::ReplayInput replay(file.string(), error);
    if (!error.empty()) return 0;
    static platform::Engine engine;  // no folders: the replay only hands out what it read
    while (replay.HasMore()) {
        const platform::InputCommand c = replay.Next(engine);
        const platform::InputCommand back =
            nlohmann::json::parse(nlohmann::json(c).dump()).get<platform::InputCommand>();
        if (!Same(c, back)) {
            std::fprintf(stderr, "a command does not read back as written: %s\n",
                         nlohmann::json(c).dump().c_str());
            std::abort();
        }
    }
    return 0;
}
