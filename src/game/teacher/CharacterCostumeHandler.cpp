// The teacher's wardrobe: the catalogue and the costume model shown.
#include "teacher/CharacterCostumeHandler.h"

#include "core/PrefManager.h"

namespace tabby {

void CharacterCostumeHandler::OnEnable() {
    ActivateCostume(PrefManager::SelectedCostumeNumber());
}

void CharacterCostumeHandler::ActivateCostume(int index) {
    // A stored number the catalogue does not have (an old or edited save) would leave her without any look.
    if (index < 0 || index >= static_cast<int>(Costumes.size())) index = 0;
    ActivateCostumeForTutorial(index);
    PrefManager::SetSelectedCostumeNumber(index);
}

void CharacterCostumeHandler::ActivateCostumeForTutorial(int index) {
    for (size_t i = 0; i < Costumes.size(); ++i)
        if (auto* look = Costumes[i].Get()) look->SetActive(static_cast<int>(i) == index);
}

const CostumeData* CharacterCostumeHandler::Costume(int number) const {
    if (number < 0 || number >= static_cast<int>(costumeData.size())) return nullptr;
    return &costumeData[static_cast<size_t>(number)];
}

}  // namespace tabby
