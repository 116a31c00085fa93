// A talking zone: when exactly as many kids as it takes to talk are inside it, each of them chats at its
// next waypoint instead of doing its task.
#pragma once

#include "core/GameLayer.h"

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <vector>

namespace platform {
class ContentRegistry;
class Collider;
}  // namespace platform

namespace tabby {

class KidHitReaction;

class AIKidTalkingManager : public platform::Component {
  public:
    static void Register(platform::ContentRegistry& registry);

    int numOfKidsReqToTalk = 2;
    std::vector<platform::Handle<KidHitReaction>> kidsInRange;

    void OnTriggerEnter(platform::Collider& other) override;
    void OnTriggerExit(platform::Collider& other) override;
};

}  // namespace tabby
