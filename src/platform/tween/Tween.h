// Tweens: moves, turns, scales, shakes and value fades over time, with easing, loops, delays, callbacks
// and sequences. A tween belongs to its target and ends quietly (no callbacks) once the target is gone.
//
//   Tween::Scale(button.transform(), 0.7f, 0.1f).SetEase(Ease::OutBounce).SetUpdate(true).OnComplete(...);
//   Tween seq = Tween::Sequence(&machine);
//   seq.Append(Tween::ShakePosition(t, 0.3f, 0.1f)).Append(Tween::Scale(t, {1.2f, 0.8f, 1},
//   0.1f)).SetLoops(5);
//
// Tweens run in the engine's tween phase, after the animators, on scaled time unless SetUpdate(true).
// A tween made during a tick first moves in that tick's tween phase by the whole tick.
#pragma once

#include "platform/scene/Handle.h"
#include "platform/tween/Easing.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>

namespace platform {

class Engine;
class Transform;
class TweenCore;

template <class V>
concept TweenValue = std::same_as<V, float> || std::same_as<V, glm::vec2> || std::same_as<V, glm::vec3> ||
    std::same_as<V, glm::vec4>;

class Tween {
  public:
    // An empty handle: every call on it does nothing and IsActive() is false.
    Tween() = default;

    // Transform tweens belong to the transform's object. Rotations take the shorter way.
    static Tween Move(Transform& transform, const glm::vec3& position, float seconds);
    static Tween MoveLocal(Transform& transform, const glm::vec3& localPosition, float seconds);
    static Tween Rotate(Transform& transform, const glm::vec3& eulerDegrees, float seconds);
    static Tween Rotate(Transform& transform, const glm::quat& rotation, float seconds);
    static Tween RotateLocal(Transform& transform, const glm::vec3& eulerDegrees, float seconds);
    static Tween RotateLocal(Transform& transform, const glm::quat& rotation, float seconds);
    static Tween Scale(Transform& transform, const glm::vec3& localScale, float seconds);
    static Tween Scale(Transform& transform, float uniformScale, float seconds);
    // Jitters the local position around where it was and comes back to it: `vibrato` shakes a second,
    // each new direction turned up to `randomness` degrees from the reverse of the last, strength
    // (metres per axis) fading to nothing when `fadeOut`. Default ease: Linear.
    static Tween ShakePosition(Transform& transform, float seconds, const glm::vec3& strength,
                               int vibrato = 10, float randomness = 90.0f, bool snapping = false,
                               bool fadeOut = true);
    static Tween ShakePosition(Transform& transform, float seconds, float strength, int vibrato = 10,
                               float randomness = 90.0f, bool snapping = false, bool fadeOut = true);

    // Any value: from the getter's value when the tween starts to `to`. `target` owns the tween (an object,
    // a component, a canvas element); null for a tween that belongs to nobody.
    template <TweenValue V>
    static Tween To(const Lifetime* target, std::function<V()> getter, std::function<void(const V&)> setter,
                    std::type_identity_t<V> to, float seconds);
    // Any value between two given ends.
    template <TweenValue V>
    static Tween FromTo(const Lifetime* target, std::function<void(const V&)> setter, V from,
                        std::type_identity_t<V> to, float seconds);

    // An empty sequence (ease Linear); fill it before the next tween phase.
    static Tween Sequence(const Lifetime* target = nullptr);

    // Settings, chained. Defaults: ease OutQuad (Linear for sequences and shakes), one loop, no delay,
    // scaled time.
    Tween& SetEase(Ease ease);
    // count: how many times it plays (-1 forever); Yoyo plays every other loop backward.
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    Tween& SetDelay(float seconds);
    // true: real time, so it also runs while the time scale is 0 (pause screens, button feedback).
    Tween& SetUpdate(bool realTime);
    // The tween also ends quietly when `other` is gone (the component whose callbacks it calls).
    Tween& SetLink(const Lifetime& other);
    Tween& OnComplete(std::function<void()> call);
    // After every loop, the last one included.
    Tween& OnStepComplete(std::function<void()> call);

    // Sequences only. A tween put into a sequence is run by it from then on: its own handle can still
    // read IsActive() (the sequence's), but Kill and Restart on it do nothing.
    Tween& Append(const Tween& tween);
    Tween& Join(const Tween& tween);  // at the start of the last thing added
    Tween& Insert(float atSeconds, const Tween& tween);
    Tween& AppendInterval(float seconds);
    Tween& AppendCallback(std::function<void()> call);
    Tween& InsertCallback(float atSeconds, std::function<void()> call);

    // Stops it where it is; with `complete`, first jumps to its end (an endless one to the end of its
    // current loop) and calls OnComplete.
    void Kill(bool complete = false);
    // Back to its start values and delay; plays again from the beginning.
    void Restart();
    // Not yet completed, killed or ended with its target.
    bool IsActive() const;
    // Seconds of one loop, or of every loop (infinity when endless), delay excluded.
    float Duration(bool includeLoops = true) const;

  private:
    explicit Tween(std::shared_ptr<TweenCore> core) : core_(std::move(core)) {}
    static Tween Start(Engine* engine, std::shared_ptr<TweenCore> core);
    static Tween Make(Engine* engine, const Lifetime* target, float seconds, std::function<void()> start,
                      std::function<void(float)> apply);
    bool Editable() const;
    Tween& InsertAt(int64_t atMicros, const Tween& tween);
    Tween& InsertCallbackAt(int64_t atMicros, std::function<void()> call);

    std::shared_ptr<TweenCore> core_;
};

}  // namespace platform
