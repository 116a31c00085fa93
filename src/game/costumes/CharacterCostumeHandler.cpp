// The teacher's wardrobe: the catalogue and the costume model shown.
#include "costumes/CharacterCostumeHandler.h"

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

void CharacterCostumeHandler::Register(platform::ContentRegistry& registry) {
    registry.Register<CharacterCostumeHandler>("CharacterCostumeHandler")
        .Field("Costumes", &CharacterCostumeHandler::Costumes)
        .Field("costumeData", &CharacterCostumeHandler::costumeData)
        .Op("ActivateCostume", &CharacterCostumeHandler::ActivateCostume)
        .Op("ActivateCostumeForTutorial", &CharacterCostumeHandler::ActivateCostumeForTutorial);
}

}  // namespace tabby
