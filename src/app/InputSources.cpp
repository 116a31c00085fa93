// Where each tick's input command comes from, and the recording of it.
#include "app/InputSources.h"

#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace tabby {

namespace {

// The longest reason quoted in a refusal, in characters.
constexpr size_t kMaxQuotedChars = 200;

// What a recording's header names: 2 added the debug keys held each tick ("kh"); a game that knows only 1
// refuses a recording of 2 by its header rather than at its first held key.
constexpr int kRecordingVersion = 2;

// The whole of a recording file. Only a regular file is read: a folder or a pipe is not a recording, and
// opening a pipe for reading would wait for a writer for ever.
bool ReadRecordingFile(const std::string& file, std::string& text, std::string& error) {
    int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        error = "cannot open the recording " + file + ": " + std::strerror(errno);
        return false;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        error = "the recording " + file + " is not a file";
        return false;
    }
    char buffer[1 << 16];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            error = "cannot read the recording " + file + ": " + std::strerror(errno);
            ::close(fd);
            return false;
        }
        if (n == 0) break;
        text.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    return true;
}

}  // namespace

ReplayInput::ReplayInput(const std::string& file, std::string& error) {
    std::string text;
    if (!ReadRecordingFile(file, text, error)) return;
    int number = 0;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string_view line(text.data() + start, end - start);
        start = end + 1;
        ++number;
        if (line.empty()) continue;
        const std::string where = file + ":" + std::to_string(number) + ": ";
        try {
            auto j = nlohmann::json::parse(line);
            if (number == 1 && j.is_object() && j.contains("recording")) {
                // The header: {"recording": version, "seed": n}. Version 1 carries no held keys; its
                // lines read as they always did.
                if (j["recording"] != 1 && j["recording"] != kRecordingVersion) {
                    const auto& version = j["recording"];
                    error = where + "a recording of another version" +
                            (version.is_number() ? " (" + version.dump() + ")" : std::string());
                    return;
                }
                if (auto seed = j.find("seed"); seed != j.end()) {
                    if (!seed->is_number_unsigned()) {
                        error = where + "the seed is not a whole number from 0 up";
                        return;
                    }
                    seed_ = seed->get<uint64_t>();
                }
                continue;
            }
            commands_.push_back(j.get<platform::InputCommand>());
        } catch (const std::exception& e) {
            // The parser quotes what it read last, which may be a whole line of megabytes.
            std::string why = e.what();
            if (why.size() > kMaxQuotedChars) why = why.substr(0, kMaxQuotedChars) + "...";
            error = where + "not a recorded command (" + why + ")";
            return;
        }
    }
    if (commands_.empty()) error = "the recording " + file + " holds no ticks";
}

platform::InputCommand ReplayInput::Next(platform::Engine&) {
    // Past the end the command is empty, so a caller that should stop there asks HasMore first.
    if (next_ >= commands_.size()) return {};
    return commands_[next_++];
}

InputRecorder::InputRecorder(const std::string& file, uint64_t seed) : file_(file) {
    out_ = std::fopen(file.c_str(), "w");
    if (!out_) {
        error_ = std::strerror(errno);
        return;
    }
    Put(nlohmann::json{{"recording", kRecordingVersion}, {"seed", seed}}.dump());
}

InputRecorder::~InputRecorder() {
    if (out_) std::fclose(out_);
}

void InputRecorder::Put(const std::string& line) {
    if (!out_ || !error_.empty()) return;
    if (std::fputs(line.c_str(), out_) == EOF || std::fputc('\n', out_) == EOF) error_ = std::strerror(errno);
}

void InputRecorder::Write(const platform::InputCommand& command) {
    Put(nlohmann::json(command).dump());
}

bool InputRecorder::Finish() {
    if (out_) {
        // The buffered end of the recording reaches the disk only here: a full disk shows at the flush.
        if (std::fflush(out_) != 0 && error_.empty()) error_ = std::strerror(errno);
        if (std::fclose(out_) != 0 && error_.empty()) error_ = std::strerror(errno);
        out_ = nullptr;
    }
    return error_.empty();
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
    if (file.empty()) return nullptr;
    auto recorder = std::make_unique<InputRecorder>(file, seed);
    if (recorder->ok()) return recorder;
    std::fprintf(stderr, "tabby-riot: cannot write the recording %s: %s\n", file.c_str(),
                 recorder->error().c_str());
    failed = true;
    return nullptr;
}

bool FinishRecording(InputRecorder* recorder) {
    if (!recorder || recorder->Finish()) return true;
    std::fprintf(stderr, "tabby-riot: the recording %s is incomplete: %s\n", recorder->file().c_str(),
                 recorder->error().c_str());
    return false;
}

}  // namespace tabby
