// Where each tick's input command comes from, and the recording of it.
#include "app/InputSources.h"

#include <nlohmann/json.hpp>

#include <cstdio>

namespace tabby {

// Keeps a run's input as text, one JSON value a line, and reads it back. InputRecorder writes a
// header with the seed, then a line for each command; ReplayInput loads the whole file up front
// and hands out one command per Next call. OpenReplay and OpenRecorder wrap the constructors and
// turn a file error into a null result.
ReplayInput::ReplayInput(const std::string& file, std::string& error) {
    std::ifstream in(file);
    if (!in) {
        error = "cannot open the recording " + file;
        return;
    }
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (line.empty()) continue;
        try {
            auto j = nlohmann::json::parse(line);
            // A file without the header is still accepted: its first line is read as a command and
            // the seed stays 1.
            if (number == 1 && j.contains("recording")) {
                seed_ = j.value("seed", uint64_t{1});
                continue;
            }
            commands_.push_back(j.get<platform::InputCommand>());
        } catch (const std::exception& e) {
            error = file + ":" + std::to_string(number) + ": not a recorded command (" + e.what() + ")";
            return;
        }
    }
}

platform::InputCommand ReplayInput::Next(platform::Engine&) {
    // Past the end the command is empty, so a caller that should stop there asks HasMore first.
    if (next_ >= commands_.size()) return {};
    return commands_[next_++];
}

InputRecorder::InputRecorder(const std::string& file, uint64_t seed) : out_(file, std::ios::trunc) {
    if (out_) out_ << nlohmann::json{{"recording", 1}, {"seed", seed}}.dump() << '\n';
}

void InputRecorder::Write(const platform::InputCommand& command) {
    out_ << nlohmann::json(command).dump() << '\n';
}

std::unique_ptr<ReplayInput> OpenReplay(const std::string& file, bool& failed) {
    std::string error;
    auto replay = std::make_unique<ReplayInput>(file, error);
    if (error.empty()) return replay;
    std::fprintf(stderr, "tabby-riot: %s\n", error.c_str());
    failed = true;
    return nullptr;
}

std::unique_ptr<InputRecorder> OpenRecorder(const std::string& file, uint64_t seed, bool& failed) {
    // Null with `failed` untouched means no recording was asked for, so callers test `failed`, not
    // the pointer.
    if (file.empty()) return nullptr;
    auto recorder = std::make_unique<InputRecorder>(file, seed);
    if (recorder->ok()) return recorder;
    std::fprintf(stderr, "tabby-riot: cannot write the recording %s\n", file.c_str());
    failed = true;
    return nullptr;
}

}  // namespace tabby
