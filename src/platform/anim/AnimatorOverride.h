// An override of a controller's clips (a costume's own reactions), read from
// content/animators/overrides/<name>.json:
//
//   {"controller": "Teacher", "clips": {"Hit": {"length": 0.8, "events": [...]}, "Walk": {...}}}
//
// A key names a clip of the controller, or a state (whose clip it then replaces). The state machine, its
// parameters and transitions stay the controller's.
#pragma once

#include "platform/anim/AnimationClip.h"
#include "platform/content/Registry.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class AnimatorController;

class AnimatorOverride {
  public:
    static std::shared_ptr<const AnimatorOverride> Parse(const std::string& name, const std::string& file,
                                                         const json& j, std::vector<std::string>& errors);

    const std::string& name() const { return name_; }
    const std::string& file() const { return file_; }
    // The controller it was written for ("" when it does not say).
    const std::string& controller() const { return controller_; }
    const std::map<std::string, AnimationClip, std::less<>>& clips() const { return clips_; }
    // The clip replacing state `state` of `base`: by the state's clip name, then by the state's name.
    const AnimationClip* ClipFor(const AnimatorController& base, int state) const;

  private:
    std::string name_, file_, controller_;
    std::map<std::string, AnimationClip, std::less<>> clips_;
};

// A field naming an override ("Bunny" for content/animators/overrides/Bunny.json); checked when content
// loads.
struct AnimatorOverrideRef {
    std::string name;
    bool empty() const { return name.empty(); }
    friend bool operator==(const AnimatorOverrideRef&, const AnimatorOverrideRef&) = default;
};

template <>
struct FieldCodec<AnimatorOverrideRef> {
    static void Read(const json& j, AnimatorOverrideRef& v, LoadContext& ctx, const std::string& p);
};

}  // namespace platform
