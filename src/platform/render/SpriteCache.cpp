// Sprite textures for the canvas, read with stb_image.
#include "platform/render/SpriteCache.h"

#include <stb/stb_image.h>

namespace platform {

// Loads each named PNG into a GL texture on first request and answers later requests from the map,
// failures included. Get checks the name with IsSafeName before joining it to the folder, and
// SetFolder drops all textures through Clear when the path differs. Creating and deleting textures
// needs the window's GL context current, so Window resets this cache before it deletes the
// context.
SpriteCache::~SpriteCache() {
    Clear();
}

void SpriteCache::Clear() {
    for (auto& [name, sprite] : loaded_)
        if (sprite.texture) glDeleteTextures(1, &sprite.texture);
    loaded_.clear();
}

void SpriteCache::SetFolder(std::filesystem::path folder) {
    // Window::Draw calls this every frame; without this return the textures would be loaded anew
    // each time.
    if (folder == folder_) return;
    Clear();
    folder_ = std::move(folder);
}

bool SpriteCache::IsSafeName(std::string_view name) {
    if (name.empty() || name.front() == '/') return false;
    if (name.find('\\') != std::string_view::npos || name.find('\0') != std::string_view::npos) return false;
    std::filesystem::path p{std::string(name)};
    if (p.has_root_path()) return false;
    // Whole path parts are compared, so "a/../b" is refused while "a..b" passes.
    for (const auto& part : p)
        if (part == "..") return false;
    return true;
}

const SpriteCache::Sprite* SpriteCache::Get(std::string_view name) {
    if (auto it = loaded_.find(name); it != loaded_.end()) return it->second.texture ? &it->second : nullptr;
    // The entry goes in before the checks, so a failed name stays with texture 0 and later calls
    // return nullptr without a second warning or disk read.
    Sprite& sprite = loaded_[std::string(name)];
    if (!IsSafeName(name)) {
        if (warn_) warn_("sprite \"" + std::string(name) + "\": not a name inside the sprites folder");
        return nullptr;
    }
    if (folder_.empty()) return nullptr;
    std::filesystem::path file = folder_ / (std::string(name) + ".png");
    int w = 0, h = 0, channels = 0;
    stbi_uc* pixels = stbi_load(file.c_str(), &w, &h, &channels, 4);
    if (!pixels) {
        if (warn_) warn_("sprite \"" + std::string(name) + "\": cannot read " + file.string());
        return nullptr;
    }
    glGenTextures(1, &sprite.texture);
    glBindTexture(GL_TEXTURE_2D, sprite.texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    stbi_image_free(pixels);
    sprite.size = {w, h};
    return &sprite;
}

}  // namespace platform
