// The banana peel a tipped dustbin leaves: it lures a few kids (also in a food fight); a kid that steps on
// it slips and the first such slip counts for a slip task; the cat slips too; the teacher steps over it.
#pragma once

#include "core/GameLayer.h"

#include "props/SlipTrap.h"

namespace tabby {

class BananaSlip : public SlipTrap {
  public:
    // Seconds after the lure when the kids that have not stepped on it go back to their rounds.
    float lureSeconds = 12.0f;

    void OnEnable() override;
    void SlipDelay() override;

    static void Register(platform::ContentRegistry& registry);

  protected:
    void OnTeacher(MissKrumb& teacher) override;
    void OnCat(PlayerKidReactions& cat) override;
    void OnKid(KidReactions& kid) override;
};

}  // namespace tabby
