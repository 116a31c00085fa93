// The small switches of the teacher's reaction effects and sounds, shared by her animation events' helpers.
#pragma once

#include "core/GameLayer.h"

#include "platform/audio/AudioSource.h"
#include "platform/graphics/MeshShape.h"
#include "platform/graphics/ParticleBurst.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"
#include "teacher/TeacherLinks.h"

namespace tabby::effects {

inline void SetEffectActive(const platform::Handle<platform::SceneObject>& object, bool on) {
    platform::SceneObject* o = object.Get();
    if (!o) return;
    // An effect left on by an earlier reaction bursts again, so every reaction shows its effect.
    if (on && o->activeSelf())
        if (auto* burst = o->GetComponent<platform::ParticleBurst>()) burst->Play();
    o->SetActive(on);
}

inline void OneShot(platform::AudioSource* source, const platform::AudioClipPtr& clip, float scale = 1.0f) {
    if (source && clip) source->PlayOneShot(clip, scale);
}

inline void Paint(const platform::Handle<platform::MeshShape>& shape, const glm::vec4& colour) {
    if (auto* s = shape.Get()) s->colour = colour;
}

inline void StopAndUnloop(platform::AudioSource* source) {
    if (!source) return;
    source->Stop();
    source->loop = false;
}

// Her hit source, stopped: a reaction's new sound never plays over the last one.
inline platform::AudioSource* StoppedHitSource() {
    platform::AudioSource* source = TeacherLinks::TeacherHitSource();
    if (source) source->Stop();
    return source;
}

inline void PlayFromStart(platform::AudioSource& source, const platform::AudioClipPtr& clip) {
    source.clip = clip;
    source.Play();
}

}  // namespace tabby::effects
