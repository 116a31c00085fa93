// How far each costume has come in this run of the game.
#include "costumes/CostumeProgress.h"

namespace tabby {

// Carries costume progress from scene to scene in a static list. Remember writes by costume number
// while Adopt reads by catalogue position, so the two must agree.
void CostumeProgress::Adopt(std::vector<CostumeData>& catalogue) {
    for (size_t i = 0; i < catalogue.size(); ++i) {
        if (i >= entries_.size()) {
            entries_.push_back({catalogue[i].fillAmount, catalogue[i].isUnlocked, catalogue[i].isPurchased});
            continue;
        }
        catalogue[i].fillAmount = entries_[i].fillAmount;
        catalogue[i].isUnlocked = entries_[i].isUnlocked;
        catalogue[i].isPurchased = entries_[i].isPurchased;
    }
}

void CostumeProgress::Remember(const std::vector<CostumeData>& catalogue) {
    for (const CostumeData& c : catalogue) Remember(c);
}

void CostumeProgress::Remember(const CostumeData& costume) {
    // A negative number would turn into a huge index.
    if (costume.costumeNumber < 0) return;
    const auto at = static_cast<size_t>(costume.costumeNumber);
    // Number 3 on an empty list makes four entries, the first three with default values.
    if (at >= entries_.size()) entries_.resize(at + 1);
    entries_[at] = {costume.fillAmount, costume.isUnlocked, costume.isPurchased};
}

void CostumeProgress::ForgetForNewProcess() {
    entries_.clear();
}

}  // namespace tabby
