// A keypad lock's code: four different digits from 1 to 8, drawn when the level starts; each drawn digit's
// key lights up with the next fingerprint smudge, in the order they were drawn.
#pragma once

#include "core/GameLayer.h"

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <string>
#include <vector>

namespace platform {
class ContentRegistry;
class SceneObject;
}  // namespace platform

namespace tabby {

class CentralLock : public platform::Component {
  public:
    static void Register(platform::ContentRegistry& registry);

    // The keys' smudge objects by digit (entry d for digit d; 0 and 9 are never drawn).
    std::vector<platform::Handle<platform::SceneObject>> digits;
    // The smudges given to the drawn keys, first drawn first.
    std::vector<std::string> fingerPrints;
    int code = 0;

    static constexpr int kDigits = 4;

    void Start() override { GenrateCode(); }
    void GenrateCode();
};

}  // namespace tabby
