// The engine's clip cache and the index of the sounds folder.
#include "platform/audio/AudioClips.h"

#include "platform/audio/AudioSystem.h"
#include "platform/audio/ClipSynthesizer.h"
#include "platform/audio/WavFile.h"
#include "platform/scene/Engine.h"
#include "platform/services/Services.h"

#include <algorithm>
#include <fstream>

namespace platform {

namespace fs = std::filesystem;

// Turns clip names into shared clips in two steps: one scan of the sounds folder records what each
// name stands for, and the first Get of a name builds its clip and keeps the outcome, failures
// included. Described clips pass through a bank keyed by a hash of name and description; other
// engines may hold the same bank, so it locks a mutex on each access. Lookups consult kept
// outcomes before scanned entries, which lets a clip added in code take over a content name.
AudioClipPtr SoundBank::Find(uint64_t key) const {
    std::lock_guard lock(mutex_);
    auto it = clips_.find(key);
    return it == clips_.end() ? nullptr : it->second;
}

// emplace leaves an existing entry alone, so the first clip stored under a key stays. The key is
// read before the pointer is moved away.
void SoundBank::Keep(AudioClipPtr clip) {
    std::lock_guard lock(mutex_);
    const uint64_t key = clip->cacheKey();
    clips_.emplace(key, std::move(clip));
}

AudioClips::AudioClips(fs::path contentDir)
    : contentDir_(std::move(contentDir)), bank_(std::make_shared<SoundBank>()) {}

void AudioClips::ShareBank(std::shared_ptr<SoundBank> bank) {
    // Ignoring a null bank keeps bank_ non-null, which Make relies on. Clips already built stay as
    // they are.
    if (bank) bank_ = std::move(bank);
}

AudioClips* AudioClips::Of(Engine& engine) {
    auto* system = engine.system<AudioSystem>();
    return system ? &system->clips() : nullptr;
}

AudioClipPtr AudioClips::Get(Engine& engine, std::string_view name) {
    AudioClips* clips = Of(engine);
    if (!clips) {
        engine.log().Error("sound clip \"" + std::string(name) + "\": the audio module is not installed");
        return nullptr;
    }
    std::string error;
    AudioClipPtr clip = clips->Get(name, &error);
    // operator[] starts a name at false, so the first failure is logged and repeats stay silent,
    // even if game code asks every tick.
    if (!clip && !clips->reported_[std::string(name)]) {
        clips->reported_[std::string(name)] = true;
        engine.log().Error(error);
    }
    return clip;
}

void AudioClips::Index() {
    if (indexed_) return;
    // Set before the scan, so a missing folder also counts as done and files that appear later are
    // not picked up.
    indexed_ = true;
    if (contentDir_.empty()) return;
    const fs::path dir = contentDir_ / "sounds";
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) return;
    std::vector<fs::path> files;
    for (auto it = fs::recursive_directory_iterator(dir, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec))
        if (it->is_regular_file(ec)) files.push_back(it->path());
    // Directory order is the file system's; sort so duplicate names are reported the same way everywhere.
    std::sort(files.begin(), files.end());

    auto add = [this](const std::string& name, Entry entry) {
        // The first entry in path order keeps the name: with sounds/a/pop.json and
        // sounds/b/pop.wav, "pop" is the JSON clip and the WAV becomes an index error.
        if (auto it = entries_.find(name); it != entries_.end()) {
            indexErrors_.push_back(entry.file.generic_string() + ": sound clip \"" + name +
                                   "\" is also defined in " + it->second.file.generic_string());
            return;
        }
        entries_.emplace(name, std::move(entry));
    };
    for (const fs::path& path : files) {
        const fs::path relative = fs::relative(path, contentDir_, ec);
        std::string ext = path.extension().string();
        std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
        if (ext == ".wav") {
            add(path.stem().string(), Entry{relative, true, {}, {}});
        } else if (ext == ".json") {
            std::ifstream in(path);
            // With exceptions off, a parse failure comes back as a discarded value; a file that
            // cannot be opened reads as empty and ends the same way.
            nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
            if (doc.is_discarded()) {
                indexErrors_.push_back(relative.generic_string() + ": not valid JSON");
                continue;
            }
            if (doc.is_object() && doc.contains("clips")) {
                const auto& bank = doc["clips"];
                // A top-level "clips" key marks a bank, and a second key beside it rejects the
                // whole file, so none of its sounds get a name.
                if (!bank.is_object() || doc.size() != 1) {
                    indexErrors_.push_back(relative.generic_string() +
                                           ": a bank file is {\"clips\": {\"<name>\": {<sound>}, ...}}");
                    continue;
                }
                for (auto& [name, description] : bank.items())
                    add(name, Entry{relative, false, description, "/clips/" + name});
            } else {
                add(path.stem().string(), Entry{relative, false, std::move(doc), ""});
            }
        }
    }
}

AudioClips::Made AudioClips::Make(const std::string& name, const Entry& entry) const {
    Made made;
    if (entry.wav) {
        // The loader's message is expected to begin with this full path, whose length is cut off
        // below and replaced by the relative one.
        const fs::path file = contentDir_ / entry.file;
        made.clip = WavFile::Load(file, name, made.error);
        // Messages name files as the content folder does.
        if (!made.clip) made.error = entry.file.generic_string() + made.error.substr(file.string().size());
        return made;
    }
    // The bank is asked before the description is parsed, so a sound already built by another
    // engine costs a hash and a lookup.
    const uint64_t key = ClipSynthesizer::CacheKey(name, entry.description);
    if ((made.clip = bank_->Find(key))) return made;
    std::vector<std::string> errors;
    if (auto description = SoundDescription::Parse(entry.description, errors, entry.pointer)) {
        made.clip = ClipSynthesizer::Deferred(std::move(*description), name, key);
        bank_->Keep(made.clip);
        return made;
    }
    for (const std::string& e : errors)
        made.error += (made.error.empty() ? "" : "\n") + entry.file.generic_string() + ": " + e;
    return made;
}

AudioClipPtr AudioClips::Get(std::string_view name, std::string* error) {
    // A kept failure repeats its stored error without reopening the file.
    if (auto it = made_.find(name); it != made_.end()) {
        if (!it->second.clip && error) *error = it->second.error;
        return it->second.clip;
    }
    Index();
    auto entry = entries_.find(name);
    if (entry == entries_.end()) {
        if (error)
            *error = "unknown sound clip \"" + std::string(name) + "\" (no sounds/" + std::string(name) +
                     ".json, .wav or bank entry)";
        // Unknown names are not kept in made_, because Has and Names would then report them as
        // clips.
        return nullptr;
    }
    Made made = Make(entry->first, entry->second);
    if (!made.clip && error) *error = made.error;
    return made_.emplace(std::string(name), std::move(made)).first->second.clip;
}

bool AudioClips::Has(std::string_view name) {
    Index();
    return made_.contains(name) || entries_.contains(name);
}

void AudioClips::Add(AudioClipPtr clip) {
    if (!clip) return;
    // Copied first, because the clip is moved away in the next statement. Assignment, unlike
    // emplace, replaces an outcome already kept.
    std::string name = clip->name();
    made_[name] = Made{std::move(clip), {}};
}

std::vector<std::string> AudioClips::Names() {
    Index();
    std::vector<std::string> names;
    for (auto& [name, entry] : entries_) names.push_back(name);
    for (auto& [name, made] : made_)
        if (!entries_.contains(name)) names.push_back(name);
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string> AudioClips::CheckAll() {
    Index();
    std::vector<std::string> errors = indexErrors_;
    for (auto& [name, entry] : entries_) {
        std::string error;
        // Get changes made_ but not entries_, as Index has already run, so this loop's iterator
        // stays valid. Make joins several errors with newlines; here each becomes its own list
        // item.
        if (!Get(name, &error))
            for (size_t from = 0; from <= error.size();) {
                size_t nl = error.find('\n', from);
                errors.push_back(error.substr(from, nl == std::string::npos ? std::string::npos : nl - from));
                if (nl == std::string::npos) break;
                from = nl + 1;
            }
    }
    return errors;
}

}  // namespace platform
