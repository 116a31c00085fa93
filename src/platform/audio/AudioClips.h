// The engine's clips by name: described by content/sounds/*.json or read from content/sounds/*.wav on
// first use, then kept for the engine's life; clips made in code can be added. A described clip is known
// by its length at once; its samples are made when a device that sounds is first handed it (from the sound
// cache when that holds them), so a headless run synthesises nothing.
//
// A clip's name is its file's name without the extension ("sounds/pop.json" is "pop"), or its key in a
// bank file ({"clips": {"pop": {...}}}). Only names found in the sounds folder are ever opened, so a name
// from content cannot reach a file elsewhere.
#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/audio/SoundCache.h"

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace platform {

class Engine;

// Described clips by cache key. Engines given the same bank (every engine of the game's process: the bot
// makes one per entry it plays) share their clips, so a sound is made at most once a process; a key names
// the exact samples, so sharing between different content folders is safe too.
class SoundBank {
  public:
    AudioClipPtr Find(uint64_t key) const;
    void Keep(AudioClipPtr clip);

  private:
    mutable std::mutex mutex_;
    std::unordered_map<uint64_t, AudioClipPtr> clips_;
};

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
    // Reads every file and description of the sounds folder; their errors.
    std::vector<std::string> CheckAll();

    // Where described clips are shared (by default a bank of this engine's own).
    void ShareBank(std::shared_ptr<SoundBank> bank);
    // Where made samples are kept between launches; none by default.
    void UseCache(std::shared_ptr<SoundCache> cache) { cache_ = std::move(cache); }
    SoundCache* cache() const { return cache_.get(); }
    // Makes a clip's samples if they are not yet, through the cache.
    void Prepare(const AudioClip& clip) const { clip.PrepareSamples(cache_.get()); }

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
    std::shared_ptr<SoundBank> bank_;
    std::shared_ptr<SoundCache> cache_;
    bool indexed_ = false;
    std::map<std::string, Entry, std::less<>> entries_;
    std::vector<std::string> indexErrors_;
    std::map<std::string, Made, std::less<>> made_;
    std::map<std::string, bool, std::less<>> reported_;
};

}  // namespace platform
