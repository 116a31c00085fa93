// The bot's pranks of the play area: it fetches the item a prop wants (the glue for the rocking horse,
// the soap for the slide, the confetti for the castle), carries it to the prop and presses the
// interaction button there, the way a player does; then it keeps out of the way while the prank plays.
#include "app/Bot.h"

#include "core/GameManager.h"
#include "platform/input/InputCommand.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Engine.h"
#include "platform/ui/UiText.h"
#include "player/PickableItem.h"
#include "player/PickableItemNew.h"
#include "player/ThrowObject.h"
#include "props/ConfettiLauncherReaction.h"
#include "props/RockingHorseReaction.h"
#include "props/SoapSlideReaction.h"
#include "ui/UIManager.h"

#include <algorithm>
#include <cmath>

namespace tabby {

namespace {

constexpr double kPlayAreaBanSeconds = 12.0;
constexpr float kPropReach = 0.4f;  // metres from the volume's centre where the cat stops

std::string LowerText(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

bool Says(const std::string& line, const char* word) {
    return line.find(word) != std::string::npos;
}

glm::vec3 Ground(const glm::vec3& v) {
    return {v.x, 0.0f, v.z};
}

// The prank a play-area objective asks for: the item to bring and the prop to bring it to.
struct PlayAreaPrank {
    PickableTypes item = PickableTypes::None;
    platform::Component* prop = nullptr;
    bool applied = false;  // the item is on the prop already: the prank plays out by itself
};

PlayAreaPrank PrankFor(platform::Engine& engine, const std::string& objective) {
    PlayAreaPrank p;
    if (Says(objective, "rocking horse")) {
        p.item = PickableTypes::Glue;
        if (auto* horse = engine.FindObjectOfType<RockingHorseReaction>()) {
            p.prop = horse;
            p.applied = horse->itemApplied;
        }
    } else if (Says(objective, "slide")) {
        p.item = PickableTypes::Soap;
        if (auto* slide = engine.FindObjectOfType<SoapSlideReaction>()) {
            p.prop = slide;
            p.applied = slide->itemApplied;
        }
    } else if (Says(objective, "confetti")) {
        p.item = PickableTypes::Confetti;
        if (auto* castle = engine.FindObjectOfType<ConfettiLauncherReaction>()) {
            p.prop = castle;
            p.applied = castle->itemApplied;
        }
    }
    return p;
}

PickableTypes InPaw(platform::SceneObject& cat) {
    auto* thrower = cat.GetComponent<ThrowObject>();
    if (!thrower || !thrower->handObject || !thrower->handObject->activeSelf()) return PickableTypes::None;
    return thrower->currentPickable;
}

}  // namespace

bool Bot::PlayPlayAreaPranks(platform::Engine& engine, platform::InputCommand& command) {
    UIManager* ui = UIManager::instance.Get();
    GameManager* gm = GameManager::instance.Get();
    const std::string objective = ui && ui->objectiveText ? LowerText(ui->objectiveText->text) : "";
    const PlayAreaPrank prank = PrankFor(engine, objective);
    if (prank.item == PickableTypes::None) return false;
    platform::SceneObject* cat = gm ? gm->playerControllerTP.Get() : nullptr;
    if (!cat || !prank.prop) return true;
    const double now = engine.clock().time();
    const glm::vec3 at = cat->transform().position();
    const glm::vec3 prop = Ground(prank.prop->transform().position());

    // Applied: the cat waits by the prop, out of the kids' way, until the task changes.
    if (prank.applied) {
        WalkTo(engine, command, prop + glm::vec3(-3.0f, 0.0f, 0.0f), 0.5f);
        return true;
    }

    const PickableTypes held = InPaw(*cat);
    if (held == prank.item) {
        // At the prop: its volume shows the interaction button.
        if (ui->interactionButton && ui->interactionButton->activeInHierarchy()) {
            if (now - lastSlap_ < 0.5) return true;
            lastSlap_ = now;
            Press(command, ui->interactionButton.Get(), static_cast<uint32_t>(platform::Button::Interact));
            return true;
        }
        WalkTo(engine, command, prop, kPropReach);
        return true;
    }
    if (held != PickableTypes::None) {
        // Something else in the paw: it goes, thrown anywhere.
        AimedThrow(engine, command, ui->throwBtn.Get(), static_cast<uint32_t>(platform::Button::Throw));
        return true;
    }

    // Fetch the item: the nearest one on offer that is not banned.
    auto banned = [&](const platform::SceneObject& o) {
        return std::any_of(bans_.begin(), bans_.end(),
                           [&](const Ban& b) { return b.object == o.id() && b.until > now; });
    };
    PickableItem* best = nullptr;
    float nearest = 1e9f;
    for (PickableItem* item : engine.FindObjectsOfType<PickableItem>()) {
        PickableItemNew* offer = item->pickableItemNew.Get();
        if (!offer || offer->itemType != prank.item || !offer->gameObject().activeInHierarchy() ||
            banned(item->gameObject()))
            continue;
        auto* volume = offer->gameObject().GetComponent<platform::Collider>();
        if (!volume || !volume->enabled()) continue;
        const float d = glm::length(Ground(item->transform().position() - at));
        if (d < nearest) {
            nearest = d;
            best = item;
        }
    }
    if (!best) return true;
    const glm::vec3 target = best->transform().position();
    if (ui->pickBtn && ui->pickBtn->activeSelf() && glm::length(Ground(target - at)) < 1.0f) {
        Press(command, ui->pickBtn.Get(), static_cast<uint32_t>(platform::Button::Pick));
        return true;
    }
    WalkTo(engine, command, target, 0.1f);
    if (Stuck(engine, at)) {
        bans_.push_back({best->gameObject().id(), now + kPlayAreaBanSeconds});
        progressTime_ = now;
    }
    return true;
}

}  // namespace tabby
