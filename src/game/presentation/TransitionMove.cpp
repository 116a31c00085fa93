// The sliding screen element.
#include "presentation/TransitionMove.h"

#include "platform/content/Registry.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneObject.h"

namespace tabby {

// Slides a screen element between two anchored positions. playForward and playReverse set the
// direction and the clock t_, then start Run, which moves t_ each frame and places the element
// through these easing functions. Here b is the start, c the change, and t / d the progress; with
// b 10, c 20 and half the time gone, ease-in gives 15, linear 20 and ease-out 25. A duration of
// zero or less counts as finished and gives b + c.
float Easing::change(EaseType ease, float b, float c, float t, float d) {
    const float x = d > 0.0f ? t / d : 1.0f;
    switch (ease) {
        case EaseType::EaseInQuad:
            return b + c * x * x;
        case EaseType::EaseOutQuad:
            return b - c * x * (x - 2.0f);
        case EaseType::Linear:
        default:
            return b + c * x;
    }
}

glm::vec2 Easing::changeVector2(EaseType ease, glm::vec2 from, glm::vec2 to, float t, float d) {
    return {change(ease, from.x, to.x - from.x, t, d), change(ease, from.y, to.y - from.y, t, d)};
}

platform::UiRect* TransitionMove::Rect() {
    // Found on first use and kept; an empty handle is looked up again at the next call, and Place
    // does nothing while there is no rect.
    if (!rectTransform_) rectTransform_ = gameObject().GetComponent<platform::UiRect>();
    return rectTransform_.Get();
}

void TransitionMove::Place(glm::vec2 p) {
    if (platform::UiRect* r = Rect()) r->anchoredPosition = p;
}

void TransitionMove::Start() {
    if (runOnStart) playForward();
}

void TransitionMove::playForward() {
    dir_ = 1;
    t_ = 0.0f;
    // An earlier run must stop first, or two routines would both advance t_.
    StopAllRoutines();
    StartRoutine(Run());
}

void TransitionMove::playReverse() {
    dir_ = -1;
    // Starting at the full duration and counting down retraces the same curve backwards.
    t_ = duration;
    StopAllRoutines();
    StartRoutine(Run());
}

// Moves the element without stopping a run, so one in progress places it again on its next frame.
void TransitionMove::resetPositionToBegin() {
    Place(from);
}
void TransitionMove::resetPositionToEnd() {
    Place(to);
}

platform::Routine TransitionMove::Run() {
    isRunning_ = true;
    // Waited once per run and not between the legs of a repeating one.
    if (delay > 0.0f) co_await platform::WaitSeconds(delay);
    for (;;) {
        co_await platform::NextFrame();
        t_ += engine().clock().deltaTime() * static_cast<float>(dir_);
        const bool ended = dir_ > 0 ? t_ >= duration : t_ <= 0.0f;
        if (!ended) {
            Place(Easing::changeVector2(easing, from, to, t_, duration));
            continue;
        }
        // The last step usually passes the end, so the element is put exactly on it. With duration
        // 1 and steps of 0.3, t_ ends at 1.2.
        Place(dir_ > 0 ? to : from);
        if (type == TweenType::Once) {
            isRunning_ = false;
            completeAction.Invoke();
            // Listeners of a single run are dropped after being told, so a replay needs them added
            // again.
            completeAction.RemoveAllListeners();
        } else if (type == TweenType::PingPong) {
            dir_ = -dir_;
            completeAction.Invoke();
        } else {
            // The repeating case jumps back to its starting side and keeps its direction.
            t_ = dir_ > 0 ? 0.0f : duration;
            Place(dir_ > 0 ? from : to);
            completeAction.Invoke();
        }
        // Ends after the first leg whatever the type, and removes this component, so nothing may
        // touch it afterwards.
        if (oneTime) {
            isRunning_ = false;
            engine().Destroy(this);
            co_return;
        }
        if (type == TweenType::Once) co_return;
    }
}

void TransitionMove::Register(platform::ContentRegistry& r) {
    using T = TransitionMove;
    r.Register<T>("TransitionMove")
        .Field("from", &T::from)
        .Field("to", &T::to)
        .Field("duration", &T::duration)
        .Field("delay", &T::delay)
        .Field("type", &T::type)
        .Field("easing", &T::easing)
        .Field("runOnStart", &T::runOnStart)
        .Field("oneTime", &T::oneTime)
        .Field("completeAction", &T::completeAction)
        .Op("playForward", &T::playForward)
        .Op("playReverse", &T::playReverse)
        .Op("resetPositionToBegin", &T::resetPositionToBegin)
        .Op("resetPositionToEnd", &T::resetPositionToEnd);
}

}  // namespace tabby
