// A screen element sliding between two anchored positions: once, looping or back and forth, with a linear
// or quadratic ease, a delay, and a completion event at each end.
#pragma once

#include "core/GameLayer.h"

#include "platform/content/ContentValues.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/ui/UiEvent.h"
#include "platform/ui/UiRect.h"

#include <glm/glm.hpp>

#include <array>
#include <string_view>
#include <utility>

namespace tabby {

enum class TweenType { Once = 0, Loop = 1, PingPong = 2 };
enum class EaseType { Linear = 0, EaseInQuad = 1, EaseOutQuad = 2 };

struct Easing {
    // b the start, c the change, t the time into a run of d seconds, per component.
    static float change(EaseType ease, float b, float c, float t, float d);
    static glm::vec2 changeVector2(EaseType ease, glm::vec2 from, glm::vec2 to, float t, float d);
};

class TransitionMove : public platform::Component {
  public:
    glm::vec2 from{0.0f}, to{0.0f};  // anchored positions
    float duration = 1.0f;           // seconds
    float delay = 0.0f;              // seconds before a run starts
    TweenType type = TweenType::Once;
    EaseType easing = EaseType::Linear;
    bool runOnStart = true;
    bool oneTime = true;  // removes itself after its first end
    platform::UiEvent<> completeAction;
    bool isRunning_ = false;
    platform::Handle<platform::UiRect> rectTransform_;
    float t_ = 0.0f;
    int dir_ = 1;

    void Start() override;
    void playForward();
    void playReverse();
    void resetPositionToBegin();
    void resetPositionToEnd();

    static void Register(platform::ContentRegistry& registry);

  private:
    platform::UiRect* Rect();
    platform::Routine Run();
    void Place(glm::vec2 p);
};

}  // namespace tabby

namespace platform {
template <>
struct EnumNames<tabby::TweenType> {
    static constexpr std::array<std::pair<std::string_view, tabby::TweenType>, 3> values{
        {{"Once", tabby::TweenType::Once},
         {"Loop", tabby::TweenType::Loop},
         {"PingPong", tabby::TweenType::PingPong}}};
};
template <>
struct EnumNames<tabby::EaseType> {
    static constexpr std::array<std::pair<std::string_view, tabby::EaseType>, 3> values{
        {{"Linear", tabby::EaseType::Linear},
         {"EaseInQuad", tabby::EaseType::EaseInQuad},
         {"EaseOutQuad", tabby::EaseType::EaseOutQuad}}};
};
}  // namespace platform
