// Hides the slap button while its object is shown.
#include "ui/SlapBtnSwitcher.h"

#include "ui/UIManager.h"

namespace tabby {

void SlapBtnSwitcher::OnEnable() {
    if (auto* ui = UIManager::instance.Get()) ui->DisableSlapButton();
}

void SlapBtnSwitcher::OnDisable() {
    if (auto* ui = UIManager::instance.Get()) ui->EnableSlapButton();
}

void SlapBtnSwitcher::Register(platform::ContentRegistry& registry) {
    registry.Register<SlapBtnSwitcher>("SlapBtnSwitcher");
}

}  // namespace tabby
