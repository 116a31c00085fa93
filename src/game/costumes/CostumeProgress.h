// How far each costume of the catalogue has come in this run of the game: its unlock filler's progress, and
// whether the filler unlocked it and a reward granted it. Like the catalogue's own values these last until
// the game is restarted; ownership itself is stored ("PurchaseCostumeNumber").
#pragma once

#include "core/GameLayer.h"
#include "core/Wardrobe.h"

#include <vector>

namespace tabby {

class CostumeProgress {
  public:
    // The catalogue as this run knows it: the content's values the first time a catalogue is seen, this
    // run's progress afterwards. The run's record grows to the catalogue's size.
    static void Adopt(std::vector<CostumeData>& catalogue);
    // Keeps what the catalogue's entries now say for the next scenes.
    static void Remember(const std::vector<CostumeData>& catalogue);
    static void Remember(const CostumeData& costume);
    // A new run of the game (tests): every bar starts again from the content.
    static void ForgetForNewProcess();

  private:
    struct Entry {
        float fillAmount = 0.0f;
        bool isUnlocked = false;
        bool isPurchased = false;
    };
    static inline std::vector<Entry> entries_;
};

}  // namespace tabby
