// The canvas's sprites: PNG files of the content folder's sprites/ directory, loaded into GL textures the
// first time a screen names them. A name that is not a plain relative path inside that folder, or has no
// file, is refused once with a warning and drawn as its plain colour.
#pragma once

#include <epoxy/gl.h>
#include <glm/glm.hpp>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace platform {

class SpriteCache {
  public:
    struct Sprite {
        GLuint texture = 0;
        glm::ivec2 size{0};
    };
    using Warn = std::function<void(const std::string&)>;

    SpriteCache() = default;
    ~SpriteCache();
    SpriteCache(const SpriteCache&) = delete;
    SpriteCache& operator=(const SpriteCache&) = delete;

    // Where "<name>.png" files are looked for; changing it forgets every texture.
    void SetFolder(std::filesystem::path folder);
    const std::filesystem::path& folder() const { return folder_; }
    void SetWarn(Warn warn) { warn_ = std::move(warn); }
    // Textures kept at 1 / 2^limit of their size (0 full size), with anisotropic filtering or without;
    // a change reloads them.
    void SetQuality(int textureLimit, bool anisotropic);

    // nullptr when the sprite cannot be had.
    const Sprite* Get(std::string_view name);

    // Whether a sprite name stays inside the sprites folder: relative, no "..", no backslash or NUL.
    static bool IsSafeName(std::string_view name);

  private:
    void Clear();
    std::filesystem::path folder_;
    std::map<std::string, Sprite, std::less<>> loaded_;  // texture 0: tried and missing
    Warn warn_;
    int textureLimit_ = 0;
    bool anisotropic_ = true;
};

}  // namespace platform
