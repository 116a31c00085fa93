// The engine's clips by name: synthesised from content/sounds/*.json descriptions or read from
// content/sounds/*.wav on first use, then kept for the engine's life; clips made in code can be added.
//
// A clip's name is its file's name without the extension ("sounds/pop.json" is "pop"), or its key in a
// bank file ({"clips": {"pop": {...}}}). Only names found in the sounds folder are ever opened, so a name
// from content cannot reach a file elsewhere.
#pragma once

#include "platform/audio/AudioClip.h"

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Engine;

class AudioClips {
  public:
    // `contentDir` may be empty (no content: only added clips exist).
    explicit AudioClips(std::filesystem::path contentDir);

    // The clips of an engine with the audio module installed; nullptr otherwise.
    static AudioClips* Of(Engine& engine);
    // A clip by name for game code; nullptr (logged once per name) when it is unknown or broken.
    static AudioClipPtr Get(Engine& engine, std::string_view name);

    // nullptr, with the reason in `error` when given, if the name is unknown or its file is broken.
    AudioClipPtr Get(std::string_view name, std::string* error = nullptr);
    bool Has(std::string_view name);
    // A clip made in code under its own name; replaces a content clip of the same name.
    void Add(AudioClipPtr clip);
    std::vector<std::string> Names();
    // Makes every clip of the sounds folder; the errors of broken files and descriptions.
    std::vector<std::string> CheckAll();

  private:
    struct Entry {
        std::filesystem::path file;  // relative to the content folder
        bool wav = false;
        nlohmann::json description;  // JSON clips
        std::string pointer;         // of the description inside its file
    };
    struct Made {
        AudioClipPtr clip;
        std::string error;
    };
    void Index();
    Made Make(const std::string& name, const Entry& entry) const;

    std::filesystem::path contentDir_;
    bool indexed_ = false;
    std::map<std::string, Entry, std::less<>> entries_;
    std::vector<std::string> indexErrors_;
    std::map<std::string, Made, std::less<>> made_;
    std::map<std::string, bool, std::less<>> reported_;
};

}  // namespace platform
