// The tabby-riot program run by a scenario test: a fresh data folder, one run with what it printed and how it
// exited, and the logical events it logged.
#pragma once

#include <nlohmann/json.hpp>

#include <sys/wait.h>
#include <unistd.h>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace tabby::testing {

// An empty folder of its own for this test program and `name`; `program` keeps apart the test programs
// that run at once.
inline std::filesystem::path FreshDir(const std::string& program, const std::string& name) {
    std::filesystem::path d =
        std::filesystem::path(TABBY_TEST_TMP) / (program + "-" + std::to_string(::getpid())) / name;
    std::filesystem::remove_all(d);
    std::filesystem::create_directories(d);
    return d;
}

struct GameRun {
    int exitCode = -1;               // -1 when it did not exit by itself
    std::vector<std::string> lines;  // what it printed; what it wrote to stderr is dropped
};

inline GameRun RunGame(const std::string& args) {
    GameRun run;
    std::string cmd = std::string(TABBY_APP_BINARY) + " " + args + " 2>/dev/null";
    FILE* pipe = ::popen(cmd.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 512> buffer{};
    while (std::fgets(buffer.data(), static_cast<int>(buffer.size()), pipe)) {
        std::string line = buffer.data();
        if (!line.empty() && line.back() == '\n') line.pop_back();
        run.lines.push_back(line);
    }
    int status = ::pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// The logical events of an events.jsonl, without sequence numbers and time stamps.
inline std::vector<nlohmann::json> Events(const std::filesystem::path& file) {
    std::vector<nlohmann::json> out;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        auto j = nlohmann::json::parse(line);
        j.erase("seq");
        j.erase("t");
        out.push_back(j);
    }
    return out;
}

}  // namespace tabby::testing
