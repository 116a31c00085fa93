// The pencils a thrown geometry box scatters: they lure a few kids (also in a food fight), and the teacher,
// a kid or the cat that steps on them trips. Nothing counts.
#pragma once

#include "core/GameLayer.h"

#include "props/SlipTrap.h"

namespace tabby {

class PencilSlip : public SlipTrap {
  public:
    // Seconds after the lure when the kids that have not stepped on them go back to their rounds.
    float lureSeconds = 12.0f;

    void OnEnable() override;
    void SlipDelay() override {}

    static void Register(platform::ContentRegistry& registry);

  protected:
    void OnTeacher(MissKrumb& teacher) override;
    void OnCat(PlayerKidReactions& cat) override;
    void OnKid(KidReactions& kid) override;
};

}  // namespace tabby
