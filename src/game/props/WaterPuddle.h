// The puddle a thrown water bottle leaves: it lures a few kids, and whoever steps in slips. The first slip
// of the teacher or a kid counts for a slip task; the puddle then dries up. The cat slipping in it wipes
// it away at once.
#pragma once

#include "core/GameLayer.h"

#include "platform/routine/Routine.h"
#include "props/SlipTrap.h"

namespace tabby {

class WaterPuddle : public SlipTrap {
  public:
    // Its splash effects; the last one goes first as it dries up.
    std::vector<platform::Handle<platform::SceneObject>> particles;
    static constexpr float kFadeStepSeconds = 0.75f;

    void SlipDelay() override;

    static void Register(platform::ContentRegistry& registry);

  protected:
    bool LuresDuringFoodFight() const override { return false; }
    void OnTeacher(MissKrumb& teacher) override;
    void OnCat(PlayerKidReactions& cat) override;
    void OnKid(KidReactions& kid) override;

  private:
    platform::Routine FadeOut();
    bool fading_ = false;
};

}  // namespace tabby
