// Costs of the sound path: one SDL callback's mix of a busy level, synthesising a music loop, and the
// audio system's share of a tick.
#include "platform/audio/AudioSystem.h"
#include "platform/audio/ClipSynthesizer.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/services/Services.h"

#include <benchmark/benchmark.h>

#include <cmath>

using namespace platform;

namespace {

AudioClipPtr Tone(const std::string& name, double seconds) {
    std::vector<float> s(static_cast<size_t>(seconds * 44100));
    for (size_t i = 0; i < s.size(); ++i) s[i] = 0.2f * std::sin(0.0627f * static_cast<float>(i));
    return std::make_shared<AudioClip>(name, 44100, 1, std::move(s));
}

// One 1024-frame callback with `voices` clips sounding, resampled from 44.1 to 48 kHz.
void BM_MixCallback(benchmark::State& state) {
    Mixer mixer(48000, 2);
    std::vector<AudioVoice> voices;
    auto clip = Tone("loop", 2.0);
    for (int i = 0; i < state.range(0); ++i) {
        AudioVoice v;
        v.id = static_cast<uint64_t>(i + 1);
        v.clip = clip;
        v.loop = true;
        v.gain = 0.5f;
        v.pitch = 1.0f + 0.01f * static_cast<float>(i);
        voices.push_back(v);
    }
    mixer.Sync(voices, 1.0f);
    std::vector<float> out(1024 * 2);
    for (auto _ : state) {
        mixer.Mix(out.data(), 1024);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations() * 1024);
}
BENCHMARK(BM_MixCallback)->Arg(1)->Arg(8)->Arg(32);

// An eight-bar square-wave tune over a bass line and a filtered noise beat, as a costume's music loop.
void BM_SynthesiseMusicLoop(benchmark::State& state) {
    const char* text = R"({"loop": true, "layers": [
        {"wave": "square", "volume": 0.3, "envelope": {"attack": 0.01, "decay": 0.1, "sustain": 0.6, "release": 0.1},
         "sequence": {"bpm": 132, "repeat": 4, "notes": "C5 E5 G5 E5 F5 A5 G5:2 E5 D5 C5 D5 E5:2 r:2"}},
        {"wave": "triangle", "volume": 0.5, "sequence": {"bpm": 132, "repeat": 8, "notes": "C3:2 G2:2 A2:2 F2:2"}},
        {"noise": "white", "volume": 0.2, "duration": 0.05, "filter": {"type": "highpass", "freq": 5000}}]})";
    std::vector<std::string> errors;
    auto d = SoundDescription::Parse(nlohmann::json::parse(text), errors);
    for (auto _ : state) benchmark::DoNotOptimize(ClipSynthesizer::Render(*d, "music"));
}
BENCHMARK(BM_SynthesiseMusicLoop)->Unit(benchmark::kMillisecond);

// The audio system's part of a tick with `sources` sources each playing a clip and a one-shot.
void BM_AudioTick(benchmark::State& state) {
    Engine engine;
    engine.log().echo = false;
    InstallAudio(engine, std::make_unique<NullAudioDevice>());
    auto clip = Tone("loop", 2.0);
    for (int i = 0; i < state.range(0); ++i) {
        auto* s = engine.CreateObject("speaker")->AddComponent<AudioSource>();
        s->clip = clip;
        s->loop = true;
        s->Play();
        s->PlayOneShot(clip);
    }
    AudioSystem& system = *engine.system<AudioSystem>();
    for (auto _ : state) system.OnPhase(engine, TickPhase::LateTick);
}
BENCHMARK(BM_AudioTick)->Arg(16)->Arg(128);

}  // namespace
