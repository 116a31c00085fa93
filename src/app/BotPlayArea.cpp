// The bot's pranks of the play area: it fetches the item a prop wants (the glue for the rocking horse, the
// soap for the slide, the confetti for the castle, and the key for the chest the confetti is locked in),
// carries it to the prop and presses the interaction button there, the way a player does; then it watches
// the prank play from out of the way. (The sand tub's firecracker is one of the operated props'.)
#include "app/Bot.h"

#include "core/GameManager.h"
#include "platform/input/InputCommand.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Engine.h"
#include "platform/ui/UiText.h"
#include "player/PickableItem.h"
#include "player/PickableItemNew.h"
#include "player/ThrowObject.h"
#include "props/ChestOpener.h"
#include "props/ConfettiLauncherReaction.h"
#include "props/RockingHorseReaction.h"
#include "props/SoapSlideReaction.h"
#include "ui/UIManager.h"

#include <algorithm>
#include <cmath>

namespace tabby {

namespace {

constexpr double kPlayAreaBanSeconds = 12.0;
constexpr double kFetchGiveUpSeconds = 25.0;
constexpr double kFetchBanSeconds = 40.0;
constexpr float kOfferReach = 0.45f;    // metres from an item: inside its offer volume
constexpr float kPropReach = 0.4f;      // metres from the volume's centre where the cat stops
constexpr float kWatchDistance = 3.0f;  // metres west of a prop the cat waits while its prank plays
constexpr float kWatchDegrees = 20.0f;  // the cat turns until the prop is this near straight ahead
constexpr float kWatchTurnStick = 0.2f;
constexpr float kWatchCameraStep = 3.0f;  // degrees a tick the camera turns towards the prop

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

// An item of `kind` on offer: its offer volume shown and switched on.
bool OnOffer(platform::Engine& engine, PickableTypes kind) {
    for (PickableItem* item : engine.FindObjectsOfType<PickableItem>()) {
        PickableItemNew* offer = item->pickableItemNew.Get();
        if (!offer || offer->itemType != kind || !offer->gameObject().activeInHierarchy()) continue;
        if (auto* volume = offer->gameObject().GetComponent<platform::Collider>();
            volume && volume->enabled())
            return true;
    }
    return false;
}

// The prank a play-area objective asks for: the item to bring and the prop to bring it to.
struct PlayAreaPrank {
    PickableTypes item = PickableTypes::None;
    platform::Component* prop = nullptr;
    bool applied = false;  // the item is on the prop already: the prank plays out by itself
    // Where the cat watches it from, and what it watches: west of the prop, facing it; the slide from its
    // south-west, so its ladder, deck and chute are all in view.
    glm::vec3 watchFrom{0.0f}, watchAt{0.0f};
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
            p.watchAt = slide->transform().position() + glm::vec3(0.0f, 0.0f, 4.0f);
            p.watchFrom = p.watchAt + glm::vec3(-5.0f, 0.0f, -6.0f);
        }
    } else if (Says(objective, "confetti")) {
        p.item = PickableTypes::Confetti;
        auto* castle = engine.FindObjectOfType<ConfettiLauncherReaction>();
        auto* chest = engine.FindObjectOfType<ChestOpener>();
        if (castle && castle->itemApplied) {
            p.prop = castle;
            p.applied = true;
        } else if (chest && !chest->IsOpen() && !OnOffer(engine, PickableTypes::Confetti)) {
            // Locked in the chest: the key first.
            p.item = PickableTypes::ChestKey;
            p.prop = chest;
        } else {
            p.prop = castle;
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
    platform::SceneObject* cat = gm ? gm->playerControllerTP.Get() : nullptr;
    const PlayAreaPrank prank = PrankFor(engine, objective);
    if (prank.item == PickableTypes::None) return false;
    if (!cat || !prank.prop) return true;
    const double now = engine.clock().time();
    const glm::vec3 prop = Ground(prank.prop->transform().position());
    const glm::vec3 watchAt = prank.watchAt == glm::vec3(0.0f) ? prop : Ground(prank.watchAt);
    const glm::vec3 watchFrom = prank.watchFrom == glm::vec3(0.0f)
                                    ? prop + glm::vec3(-kWatchDistance, 0.0f, 0.0f)
                                    : Ground(prank.watchFrom);

    // Applied: the cat waits by the prop, out of the kids' way, watching it, until the task changes.
    if (prank.applied) {
        if (WalkTo(engine, command, watchFrom, 0.5f)) return true;
        const glm::vec3 to = Ground(watchAt - cat->transform().position());
        const glm::vec3 facing = Ground(cat->transform().forward());
        if (glm::length(to) > 1e-3f && glm::length(facing) > 1e-3f &&
            glm::dot(glm::normalize(to), glm::normalize(facing)) < std::cos(glm::radians(kWatchDegrees)))
            command.joystick = StickTowards(to) * kWatchTurnStick;
        // And turns the camera to it, as a player watching would.
        if (glm::length(to) > 1e-3f) {
            const glm::vec3 want = glm::normalize(to);
            const float turn =
                glm::degrees(std::atan2(glm::cross(camForward_, want).y, glm::dot(camForward_, want)));
            command.look = {glm::clamp(turn, -kWatchCameraStep, kWatchCameraStep), 0.0f};
        }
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

    return FetchItem(engine, command, prank.item, *cat);
}

bool Bot::FetchItem(platform::Engine& engine, platform::InputCommand& command, PickableTypes kind,
                    platform::SceneObject& cat) {
    UIManager* ui = UIManager::instance.Get();
    const double now = engine.clock().time();
    const glm::vec3 at = cat.transform().position();
    // The paw is empty while fetching: the hold limit starts again with what is picked.
    heldSince_ = -1.0;
    // The nearest one on offer that is not banned.
    auto banned = [&](const platform::SceneObject& o) {
        return std::any_of(bans_.begin(), bans_.end(),
                           [&](const Ban& b) { return b.object == o.id() && b.until > now; });
    };
    PickableItem* best = nullptr;
    float nearest = 1e9f;
    for (PickableItem* item : engine.FindObjectsOfType<PickableItem>()) {
        PickableItemNew* offer = item->pickableItemNew.Get();
        if (!offer || offer->itemType != kind || !offer->gameObject().activeInHierarchy() ||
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
    if (!best) return false;
    // An item the cat walks after for too long without its pick offered (out of reach on a counter, behind
    // a gate) is left alone for a while.
    // Time spent on other things (running from the teacher) does not count.
    if (fetchTarget_.Get() != &best->gameObject() || now - fetchLast_ > 1.0) {
        fetchTarget_ = &best->gameObject();
        fetchSince_ = now;
    }
    fetchLast_ = now;
    if (now - fetchSince_ > kFetchGiveUpSeconds) {
        bans_.push_back({best->gameObject().id(), now + kFetchBanSeconds});
        fetchTarget_.Reset();
        return true;
    }
    const glm::vec3 target = best->transform().position();
    if (ui && ui->pickBtn && ui->pickBtn->activeSelf() && glm::length(Ground(target - at)) < 1.0f) {
        Press(command, ui->pickBtn.Get(), static_cast<uint32_t>(platform::Button::Pick));
        return true;
    }
    // Into the offer volume, short of the item: a walk into it would push it away.
    WalkTo(engine, command, target, kOfferReach);
    if (Stuck(engine, at)) {
        bans_.push_back({best->gameObject().id(), now + kPlayAreaBanSeconds});
        progressTime_ = now;
    }
    return true;
}

}  // namespace tabby
