// The off-screen marker: joining the main camera's list and the colours a designer or the game gives it.
#include "ui/OffscreenMarker.h"

#include "platform/graphics/Camera.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneObject.h"
#include "platform/services/Services.h"
#include "ui/OffscreenMarkersCameraScript.h"

#include <array>
#include <cctype>
#include <utility>

namespace tabby {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The colour names an HTML colour string may use instead of digits.
constexpr std::array<std::pair<std::string_view, unsigned>, 23> kNamedColors{{
    {"red", 0xff0000},       {"cyan", 0x00ffff},   {"blue", 0x0000ff},    {"darkblue", 0x0000a0},
    {"lightblue", 0xadd8e6}, {"purple", 0x800080}, {"yellow", 0xffff00},  {"lime", 0x00ff00},
    {"fuchsia", 0xff00ff},   {"white", 0xffffff},  {"silver", 0xc0c0c0},  {"grey", 0x808080},
    {"gray", 0x808080},      {"black", 0x000000},  {"orange", 0xffa500},  {"brown", 0xa52a2a},
    {"maroon", 0x800000},    {"green", 0x008000},  {"olive", 0x808000},   {"navy", 0x000080},
    {"teal", 0x008080},      {"aqua", 0x00ffff},   {"magenta", 0xff00ff},
}};

}  // namespace

void OffscreenMarker::Start() {
    platform::Camera* camera = platform::Camera::Main(engine());
    if (!camera) {
        engine().log().Warning("OffscreenMarkersCameraScript: Couldn't find main camera.");
        return;
    }
    auto* script = camera->gameObject().GetComponent<OffscreenMarkersCameraScript>();
    if (!script) script = camera->gameObject().AddComponent<OffscreenMarkersCameraScript>();
    instance = script;
    script->Track(*this);
}

void OffscreenMarker::InitOffscreenMarker(const std::string& color, const std::string& iconColor) {
    const glm::vec4 white(1.0f);
    Color = ParseHtmlColor(color).value_or(white);
    IconColor = ParseHtmlColor(iconColor).value_or(white);
}

std::optional<glm::vec4> OffscreenMarker::ParseHtmlColor(std::string_view text) {
    if (text.empty()) return std::nullopt;
    if (text[0] != '#') {
        for (auto& [name, rgb] : kNamedColors) {
            if (name.size() != text.size()) continue;
            bool same = true;
            for (size_t i = 0; i < name.size() && same; ++i)
                same = name[i] == std::tolower(static_cast<unsigned char>(text[i]));
            if (same)
                return glm::vec4(static_cast<float>((rgb >> 16) & 0xff) / 255.0f,
                                 static_cast<float>((rgb >> 8) & 0xff) / 255.0f,
                                 static_cast<float>(rgb & 0xff) / 255.0f, 1.0f);
        }
        return std::nullopt;
    }
    std::string_view digits = text.substr(1);
    // One digit a channel stands for that digit twice ("#f00" is "#ff0000").
    size_t perChannel = (digits.size() == 3 || digits.size() == 4) ? 1 : 2;
    if (digits.size() != 3 * perChannel && digits.size() != 4 * perChannel) return std::nullopt;
    glm::vec4 c(1.0f);
    for (size_t channel = 0; channel * perChannel < digits.size(); ++channel) {
        int value = 0;
        for (size_t k = 0; k < perChannel; ++k) {
            int d = HexDigit(digits[channel * perChannel + k]);
            if (d < 0) return std::nullopt;
            value = value * 16 + d;
        }
        if (perChannel == 1) value *= 17;
        c[static_cast<int>(channel)] = static_cast<float>(value) / 255.0f;
    }
    return c;
}

void OffscreenMarker::Register(platform::ContentRegistry& registry) {
    registry.Register<OffscreenMarker>("OffscreenMarker")
        .Field("Icon", &OffscreenMarker::Icon)
        .Field("Arrow", &OffscreenMarker::Arrow)
        .Field("Color", &OffscreenMarker::Color)
        .Field("IconColor", &OffscreenMarker::IconColor);
}

}  // namespace tabby
