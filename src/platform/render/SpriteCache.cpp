// Sprite textures for the canvas, read with stb_image.
#include "platform/render/SpriteCache.h"

#include <stb/stb_image.h>

#include <algorithm>
#include <vector>

namespace platform {

// Turns PNG files into GL textures on first request and remembers each result, failures included,
// under the sprite's name. Get answers from the map when it can; otherwise it checks the name,
// decodes the file, shrinks the pixels as the quality asks and uploads them. A changed folder or
// quality empties the map, so later requests load again and pointers returned earlier must not be
// used. Loading and deleting textures need the GL context to be current.
SpriteCache::~SpriteCache() {
    Clear();
}

void SpriteCache::Clear() {
    for (auto& [name, sprite] : loaded_)
        if (sprite.texture) glDeleteTextures(1, &sprite.texture);
    loaded_.clear();
}

void SpriteCache::SetFolder(std::filesystem::path folder) {
    if (folder == folder_) return;
    Clear();
    folder_ = std::move(folder);
}

void SpriteCache::SetQuality(int textureLimit, bool anisotropic) {
    // Clamped before the comparison, so asking for 9 when 4 is already set keeps the loaded
    // textures.
    textureLimit = std::clamp(textureLimit, 0, 4);
    if (textureLimit == textureLimit_ && anisotropic == anisotropic_) return;
    Clear();
    textureLimit_ = textureLimit;
    anisotropic_ = anisotropic;
}

bool SpriteCache::IsSafeName(std::string_view name) {
    if (name.empty() || name.front() == '/') return false;
    if (name.find('\\') != std::string_view::npos || name.find('\0') != std::string_view::npos) return false;
    std::filesystem::path p{std::string(name)};
    if (p.has_root_path()) return false;
    // Compared part by part: "a/../b" is refused, while "a..b" passes.
    for (const auto& part : p)
        if (part == "..") return false;
    return true;
}

const SpriteCache::Sprite* SpriteCache::Get(std::string_view name) {
    if (auto it = loaded_.find(name); it != loaded_.end()) return it->second.texture ? &it->second : nullptr;
    // The entry goes in before anything can fail. Each early return below leaves its texture at 0,
    // so the next call gets nullptr from the map without another warning or disk read.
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
    // Halved `textureLimit_` times by averaging each 2 x 2 block, as a lower mip level would be.
    std::vector<stbi_uc> scaled(pixels, pixels + static_cast<size_t>(w) * h * 4);
    int sw = w, sh = h;
    // Stops early once either side is 1 pixel. An odd last row or column is dropped: 100 x 50 at
    // limit 2 becomes 50 x 25, then 25 x 12.
    for (int level = 0; level < textureLimit_ && sw > 1 && sh > 1; ++level) {
        const int nw = sw / 2, nh = sh / 2;
        std::vector<stbi_uc> half(static_cast<size_t>(nw) * nh * 4);
        for (int y = 0; y < nh; ++y)
            for (int x = 0; x < nw; ++x)
                for (int c = 0; c < 4; ++c) {
                    auto at = [&](int px, int py) { return scaled[(static_cast<size_t>(py) * sw + px) * 4 + c]; };
                    int sum = at(2 * x, 2 * y) + at(2 * x + 1, 2 * y) + at(2 * x, 2 * y + 1) + at(2 * x + 1, 2 * y + 1);
                    half[(static_cast<size_t>(y) * nw + x) * 4 + c] = static_cast<stbi_uc>(sum / 4);
                }
        scaled.swap(half);
        sw = nw;
        sh = nh;
    }
    glGenTextures(1, &sprite.texture);
    glBindTexture(GL_TEXTURE_2D, sprite.texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, sw, sh, 0, GL_RGBA, GL_UNSIGNED_BYTE, scaled.data());
    if (epoxy_has_gl_extension("GL_EXT_texture_filter_anisotropic"))
        glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, anisotropic_ ? 4.0f : 1.0f);
    stbi_image_free(pixels);
    // The size stays that of the file, not of the shrunken texture, so it doesn't change with the
    // quality.
    sprite.size = {w, h};
    return &sprite;
}

}  // namespace platform
