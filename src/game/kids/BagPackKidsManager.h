// The pair of kids fighting over a bag: they stand fighting, their walks off, until one of them is hit; the
// other is then let go, and walks off too once the hit one is back on its round. Each kid's syncer starts
// the fight's clip.
#pragma once

#include "core/GameLayer.h"

#include "core/PropReactions.h"
#include "platform/scene/Handle.h"

#include <string>
#include <vector>

namespace platform {
class ContentRegistry;
}

namespace tabby {

class KidHitReaction;

class BagPackKidsManager : public BagPackPair {
  public:
    static void Register(platform::ContentRegistry& registry);
    // The first one created.
    static inline platform::Handle<BagPackKidsManager> instance;

    std::vector<platform::Handle<KidHitReaction>> bagPackKids;

    void Awake() override;

    // Every kid of the pair but `passedKid` gets its walk back, without walking yet.
    void DisableOtherKid(platform::SceneObject& passedKid) override;
    // The same, and each of those kids starts its round.
    void EnablePassedKid(platform::SceneObject& passedKid) override;

  private:
    // The pair's other kids; none when `passedKid` is not of the pair.
    std::vector<KidHitReaction*> Others(platform::SceneObject& passedKid) const;
};

// On a bag-pack kid's root: the kid's walk (its walking loop and agent) is off from its creation, and the
// fight's state plays on the first animator below it before its first frame.
class BagPackKidSyncer : public platform::Component {
  public:
    static void Register(platform::ContentRegistry& registry);
    std::string fightAnimName = "BagFight";
    void Awake() override;
    void Start() override;
};

}  // namespace tabby
