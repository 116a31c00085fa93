// Where each tick's input command comes from (the window, the bot, a recording) and where it is written.
#pragma once

#include "platform/input/InputCommand.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class Engine;
}

namespace tabby {

class InputSource {
  public:
    virtual ~InputSource() = default;
    // The command for the tick about to run.
    virtual platform::InputCommand Next(platform::Engine& engine) = 0;
    // False once a recording has run out.
    virtual bool HasMore() const { return true; }
};

// No player: every tick's command is empty.
class IdleInput : public InputSource {
  public:
    platform::InputCommand Next(platform::Engine&) override { return {}; }
};

// Plays back a recording: a header line naming its version and seed, then one JSON command a line, in tick
// order. Recordings of version 1 (before held keys were kept) play back as well.
class ReplayInput : public InputSource {
  public:
    // Empty `error` on success. Only a regular file with at least one tick is a recording; a line that is
    // not a recorded command is an error naming the file and the line.
    ReplayInput(const std::string& file, std::string& error);
    platform::InputCommand Next(platform::Engine& engine) override;
    bool HasMore() const override { return next_ < commands_.size(); }
    uint64_t seed() const { return seed_; }

  private:
    std::vector<platform::InputCommand> commands_;
    size_t next_ = 0;
    uint64_t seed_ = 1;
};

// Writes every tick's command; the first line names the seed so a replay starts the same run.
class InputRecorder {
  public:
    InputRecorder(const std::string& file, uint64_t seed);
    ~InputRecorder();
    InputRecorder(const InputRecorder&) = delete;
    InputRecorder& operator=(const InputRecorder&) = delete;
    // False once any part of the recording could not be written (error() says why).
    bool ok() const { return error_.empty(); }
    void Write(const platform::InputCommand& command);
    // Flushes and closes the file; false when the recording is not whole.
    bool Finish();
    const std::string& error() const { return error_; }
    const std::string& file() const { return file_; }

  private:
    void Put(const std::string& line);
    std::string file_;
    std::FILE* out_ = nullptr;
    std::string error_;  // the first refusal of the disk
};

// The command line's recording files: the replay of --replay, or the recorder of --record (none when the flag
// is not given). On a file that cannot be used they say why on stderr and set `failed`.
std::unique_ptr<ReplayInput> OpenReplay(const std::string& file, bool& failed);
std::unique_ptr<InputRecorder> OpenRecorder(const std::string& file, uint64_t seed, bool& failed);
// Ends a recording (none: nothing to do); false, said on stderr, when the file is not the whole run.
bool FinishRecording(InputRecorder* recorder);

}  // namespace tabby
