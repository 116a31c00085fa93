// A scratch folder of one fuzzing process, and its input written as a file there.
#pragma once

#include <unistd.h>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace fuzz {

// An empty folder for this process (emptied again on each call).
inline const std::filesystem::path& ScratchDir(const char* name) {
    // In memory where the system has such a folder: the store syncs every save, and a disk's sync would
    // make the harness a hundred times slower.
    static const std::filesystem::path base = std::filesystem::is_directory("/dev/shm")
                                                  ? std::filesystem::path("/dev/shm")
                                                  : std::filesystem::temp_directory_path();
    static const std::filesystem::path dir =
        base / ("tabby-fuzz-" + std::string(name) + "-" + std::to_string(::getpid()));
    // The folder goes when the fuzzer ends (libFuzzer leaves through exit, a crash leaves it for a look).
    static const bool cleanedAtExit = [] {
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(dir, ec);
        });
        return true;
    }();
    (void)cleanedAtExit;
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    std::filesystem::create_directories(dir);
    return dir;
}

inline void WriteFile(const std::filesystem::path& file, const uint8_t* data, size_t size) {
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

inline std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

}  // namespace fuzz
