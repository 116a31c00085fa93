// Reading the machine, and the low-memory notice.
#include "platform/services/DeviceInfo.h"

#include "platform/scene/Component.h"

#include <SDL2/SDL_cpuinfo.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace platform {

namespace {

// Gathers the machine's specs from kernel text files, with SDL giving the core count and a
// fallback for memory, and keeps the listeners of the low-memory notice. InstallDevice picks the
// reference or the measured specs, lets an environment variable replace them, and hands the result
// to a new engine system. A file that cannot be read comes back as empty text, which the parsers
// turn into a zero or an empty field.
std::string ReadText(const char* path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The value after the colon of each line whose key starts with `key`.
template <class F>
void EachValue(std::string_view text, std::string_view key, F&& f) {
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        // A last line without a newline still counts: it ends at the end of the text, and the next
        // start then lies past it and stops the loop.
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (line.starts_with(key))
            if (size_t colon = line.find(':'); colon != std::string_view::npos) {
                // The padding after the colon has to go, because std::from_chars in ToFloat does
                // not skip leading white space.
                std::string_view v = line.substr(colon + 1);
                while (!v.empty() && (v.front() == ' ' || v.front() == '\t')) v.remove_prefix(1);
                f(v);
            }
        start = end + 1;
    }
}

float ToFloat(std::string_view v) {
    float x = 0.0f;
    // Reading stops at the first character that cannot belong to the number, so "16384000 kB"
    // gives 16384000. Text that starts with no number leaves x at 0.
    std::from_chars(v.data(), v.data() + v.size(), x);
    return x;
}

}  // namespace

DeviceInfo* DeviceInfo::Of(Engine& engine) {
    return engine.system<DeviceInfo>();
}

float DeviceInfo::ParseCpuInfoMHz(std::string_view cpuinfo) {
    float best = 0.0f;
    EachValue(cpuinfo, "cpu MHz", [&](std::string_view v) { best = std::max(best, ToFloat(v)); });
    return best;
}

float DeviceInfo::ParseMemInfoMB(std::string_view meminfo) {
    float mb = 0.0f;
    // The kernel counts in kB: 16384000 kB / 1024 = 16000 MB.
    EachValue(meminfo, "MemTotal", [&](std::string_view v) { mb = ToFloat(v) / 1024.0f; });
    return mb;
}

std::string DeviceInfo::ParseCpuModel(std::string_view cpuinfo) {
    std::string model;
    EachValue(cpuinfo, "model name", [&](std::string_view v) {
        // The text repeats the model for each processor; the first one found is kept.
        if (model.empty()) model = std::string(v);
    });
    return model;
}

DeviceSpecs DeviceInfo::ReadMachine() {
    DeviceSpecs d;
    const std::string cpuinfo = ReadText("/proc/cpuinfo");
    d.model = ParseCpuModel(cpuinfo);
    // The top clock where the kernel tells it (kHz); the clock of the moment otherwise.
    float maxKHz = ToFloat(ReadText("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq"));
    // 3600000 kHz becomes 3600 MHz. A missing file has already turned into 0 and so selects the
    // fallback.
    d.processorFrequencyMHz = maxKHz > 0.0f ? maxKHz / 1000.0f : ParseCpuInfoMHz(cpuinfo);
    d.systemMemoryMB = ParseMemInfoMB(ReadText("/proc/meminfo"));
    // SDL reports megabytes already, so nothing is divided here.
    if (d.systemMemoryMB <= 0.0f) d.systemMemoryMB = static_cast<float>(SDL_GetSystemRAM());
    d.processorCount = SDL_GetCPUCount();
    return d;
}

DeviceSpecs DeviceInfo::Reference() {
    return {"reference machine", 2400.0f, 8000.0f, 8};
}

void DeviceInfo::OnLowMemory(Component& owner, std::function<void()> listener) {
    listeners_.push_back({Handle<Component>(&owner), std::move(listener)});
}

void DeviceInfo::RaiseLowMemory() {
    ++notices_;
    // Listeners whose owner is gone are dropped only here, so they stay in the list until the next
    // notice.
    std::erase_if(listeners_, [](const Listener& l) { return !l.owner; });
    // The calls run over a copy, since a listener may register another one and reallocate
    // listeners_. The owner is tested again before each call because an earlier listener may have
    // destroyed it.
    auto snapshot = listeners_;
    for (auto& l : snapshot)
        if (l.owner) l.call();
}

bool DeviceInfo::ParseSpecs(std::string_view text, DeviceSpecs& specs) {
    // "cores,MHz,MB", three positive numbers.
    DeviceSpecs d;
    d.model = "stand-in machine";
    const char* p = text.data();
    const char* end = text.data() + text.size();
    // Reads one number at p and moves p past it, so the calls below walk the text from left to
    // right.
    auto number = [&](float& out) {
        auto [next, ec] = std::from_chars(p, end, out);
        if (ec != std::errc() || out <= 0.0f) return false;
        p = next;
        return true;
    };
    float cores = 0.0f;
    // The order of the tests matters: p is compared with end before it is read, as the view need
    // not end in a zero byte. "4,1800,6000" passes; "4,1800" stops at the missing second comma,
    // and trailing text fails the last test.
    if (!number(cores) || p == end || *p++ != ',' || !number(d.processorFrequencyMHz) || p == end ||
        *p++ != ',' || !number(d.systemMemoryMB) || p != end)
        return false;
    d.processorCount = static_cast<int>(cores);
    // A fraction of a core passes the positive test above but truncates to 0: "0.5,1800,6000" is
    // refused here.
    if (d.processorCount <= 0) return false;
    specs = d;
    return true;
}

void InstallDevice(Engine& engine, bool headless) {
    // A device already installed wins, so a second call changes nothing.
    if (engine.system<DeviceInfo>()) return;
    DeviceSpecs specs = headless ? DeviceInfo::Reference() : DeviceInfo::ReadMachine();
    // A developer can try the weak-phone path on a desktop: TABBY_DEVICE_SPECS="4,1800,6000".
    if (const char* env = std::getenv("TABBY_DEVICE_SPECS");
        env && *env && !DeviceInfo::ParseSpecs(env, specs))
        std::fprintf(stderr, "TABBY_DEVICE_SPECS: expected cores,MHz,MB (three positive numbers); ignored\n");
    engine.AddSystem(std::make_unique<DeviceInfo>(std::move(specs)));
}

}  // namespace platform
