// The small movers.
#include "presentation/MotionBehaviours.h"

#include "platform/content/Registry.h"
#include "platform/graphics/Camera.h"
#include "platform/routine/Scheduler.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Transform.h"

#include <algorithm>
#include <cmath>

namespace tabby {

// Small per-object movers that write to their own object's transform. The spinners, the billboard
// and the camera shake work from Update once a frame, the scale tween hands its motion to a
// platform tween held in tween_, and the scale pulse runs as an endless routine begun in Start.
// Both spinners share Turn and differ in the clock they pass to it. Turn multiplies the step onto
// the right of the local rotation, so the turn is about the object's own axes; at 90 degrees a
// second, speed 1 and a 0.02 s frame it adds 1.8 degrees.
void Rotate::Turn(float seconds) {
    const glm::vec3 degrees = rotateAngle * speed * seconds;
    transform().SetLocalRotation(transform().localRotation() * platform::QuatFromEuler(degrees));
}
void Rotate::Update() {
    Turn(engine().clock().deltaTime());
}
void Rotate::Register(platform::ContentRegistry& r) {
    r.Register<Rotate>("Rotate").Field("rotateAngle", &Rotate::rotateAngle).Field("speed", &Rotate::speed);
}

void RotateUnscale::Update() {
    Turn(engine().clock().unscaledDeltaTime());
}
void RotateUnscale::Register(platform::ContentRegistry& r) {
    r.Register<RotateUnscale>("RotateUnscale")
        .Field("rotateAngle", &RotateUnscale::rotateAngle)
        .Field("speed", &RotateUnscale::speed);
}

void YAxisBillboard::Awake() {
    // A target set in the scene wins. With no main camera either, the handle stays empty and
    // Update leaves the rotation alone.
    if (!target)
        if (platform::Camera* camera = platform::Camera::Main(engine())) target = &camera->gameObject();
}
void YAxisBillboard::Update() {
    platform::SceneObject* t = target.Get();
    if (!t) return;
    glm::vec3 d = t->transform().position() - transform().position();
    // Dropping the height difference keeps the look direction level, so the object stays upright
    // when the target is above or below it.
    d.y = 0.0f;
    // The limit is on the squared distance, so it is about 0.03 m on the ground plane. Nearer than
    // that the direction is unreliable, and at zero length normalize would divide by zero.
    if (glm::dot(d, d) <= 0.001f) return;
    transform().SetRotation(platform::LookRotation(glm::normalize(d)));
}
void YAxisBillboard::Register(platform::ContentRegistry& r) {
    r.Register<YAxisBillboard>("YAxisBillboard").Field("target", &YAxisBillboard::target);
}

void ScaleTween::Run(bool realTime) {
    // The previous tween goes first, otherwise two tweens would write the same scale.
    tween_.Kill();
    tween_ = platform::Tween::Scale(transform(), endScale, time)
                 .SetEase(EaseType)
                 .SetLoops(loops, loopType)
                 .SetUpdate(realTime)
                 .SetLink(*this);
}
void ScaleTween::OnEnable() {
    if (shouldResetStartScale) transform().SetLocalScale(startScale);
    Run(ignoreTimeScale);
}
void ScaleTween::OnDisable() {
    tween_.Kill();
}
// Unlike OnEnable, this goes back to startScale whatever shouldResetStartScale says, and runs on
// real time whatever ignoreTimeScale says.
void ScaleTween::AdjustScale() {
    transform().SetLocalScale(startScale);
    Run(true);
}
void ScaleTween::Register(platform::ContentRegistry& r) {
    using S = ScaleTween;
    r.Register<S>("ScaleTween")
        .Field("shouldResetStartScale", &S::shouldResetStartScale)
        .Field("startScale", &S::startScale)
        .Field("endScale", &S::endScale)
        .Field("EaseType", &S::EaseType)
        .Field("loopType", &S::loopType)
        .Field("loops", &S::loops)
        .Field("time", &S::time)
        .Field("ignoreTimeScale", &S::ignoreTimeScale)
        .Op("AdjustScale", &S::AdjustScale);
}

void ScaleUpDown::Start() {
    // Must be read before Pulse starts, because the pulse overwrites the scale and returns to this
    // value on every second leg.
    originalScale = transform().localScale();
    StartRoutine(Pulse());
}
platform::Routine ScaleUpDown::Pulse() {
    // Linear per frame, clamped, exactly on the end scale at the end of each swing.
    for (int leg = 0;; leg = 1 - leg) {
        // Leg 0 grows and leg 1 shrinks. From 1.0 to 1.2 over 2 s, the scale 0.5 s into the leg is
        // 1.05.
        const glm::vec3 from = transform().localScale();
        const glm::vec3 to = leg == 0 ? targetScale : originalScale;
        float elapsed = 0.0f;
        while (elapsed < scaleDuration) {
            elapsed += engine().clock().deltaTime();
            const float t = scaleDuration > 0.0f ? std::clamp(elapsed / scaleDuration, 0.0f, 1.0f) : 1.0f;
            transform().SetLocalScale(glm::mix(from, to, t));
            co_await platform::NextFrame();
        }
        transform().SetLocalScale(to);
        // The hold comes after the growing leg alone; the shrinking leg runs straight into the
        // next growth.
        if (leg == 0) co_await platform::WaitSeconds(delayDuration);
    }
}
void ScaleUpDown::Register(platform::ContentRegistry& r) {
    r.Register<ScaleUpDown>("ScaleUpDown")
        .Field("targetScale", &ScaleUpDown::targetScale)
        .Field("scaleDuration", &ScaleUpDown::scaleDuration)
        .Field("delayDuration", &ScaleUpDown::delayDuration);
}

void CameraShake::Start() {
    originalPosition = transform().localPosition();
}
void CameraShake::Update() {
    if (shakeTimeRemaining > 0.0f) {
        auto& random = engine().random();
        glm::vec3 p;
        // Points are drawn in a cube and redrawn until one falls inside the unit sphere, about two
        // draws on average. This favours no direction and keeps the offset within shakeAmount.
        do {
            p = {random.RangeFloatInclusive(-1, 1), random.RangeFloatInclusive(-1, 1),
                 random.RangeFloatInclusive(-1, 1)};
        } while (glm::dot(p, p) > 1.0f);
        transform().SetLocalPosition(originalPosition + p * shakeAmount);
        const float dt = engine().clock().deltaTime();
        shakeTimeRemaining -= dt;
        // The loss is proportional to what is left: 0.1 at speed 1 over a 0.02 s frame becomes
        // 0.098. The floor stops a long frame from turning the amount negative.
        shakeAmount = std::max(0.0f, shakeAmount - shakeAmount * shakeSpeed * dt);
    } else {
        originalPosition = transform().localPosition();
    }
}
void CameraShake::Shake() {
    // Sets the countdown and does not add to it, so a call during a shake extends it to one full
    // duration from now.
    shakeTimeRemaining = shakeDuration;
}
void CameraShake::Register(platform::ContentRegistry& r) {
    r.Register<CameraShake>("CameraShake")
        .Field("shakeAmount", &CameraShake::shakeAmount)
        .Field("shakeDuration", &CameraShake::shakeDuration)
        .Field("shakeSpeed", &CameraShake::shakeSpeed)
        .Op("Shake", &CameraShake::Shake);
}

}  // namespace tabby
