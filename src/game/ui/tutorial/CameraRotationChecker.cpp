// Watches the player's camera during the first tutorial's camera step.
#include "ui/tutorial/CameraRotationChecker.h"

#include "core/Constant.h"
#include "core/GameManager.h"
#include "core/PrefManager.h"
#include "platform/content/Registry.h"
#include "platform/scene/Transform.h"
#include "ui/UIManager.h"

#include <algorithm>
#include <cmath>

namespace tabby {

float CameraRotationChecker::AngleBetween(const glm::quat& a, const glm::quat& b) {
    float dot = std::min(std::abs(glm::dot(a, b)), 1.0f);
    return dot > 0.999999f ? 0.0f : glm::degrees(std::acos(dot) * 2.0f);
}

void CameraRotationChecker::Start() {
    if (PrefManager::IsTutorialLevel()) SetEnabled(false);
    _previousRotation = transform().rotation();
    if (auto* ui = UIManager::instance.Get()) _activeLookRegion = ui->lookRegion;
}

void CameraRotationChecker::Update() {
    auto* region = _activeLookRegion.Get();
    if (!Constant::CameraRotate || !region || !region->activeInHierarchy() || _hasRotated) return;
    const glm::quat now = transform().rotation();
    // A mouse dragged slowly turns the camera a fraction of a degree a frame: the turns add up.
    const float turn = AngleBetween(_previousRotation, now);
    _turnedDegrees += turn;
    if (turn > kTurnDegrees || _turnedDegrees > kTotalTurnDegrees) {
        _hasRotated = true;
        if (auto* gm = GameManager::instance.Get()) gm->CameraRotateTutorial();
    }
    _previousRotation = now;
}

void CameraRotationChecker::Register(platform::ContentRegistry& registry) {
    registry.Register<CameraRotationChecker>("CameraRotationChecker");
}

}  // namespace tabby
