// The bot's pranks with the props the cat operates: it fetches the item a prop needs (the screwdriver, the
// metal utensil, the firecracker), carries it into the prop's volume and presses Interact (F), then waits
// for the prank to play out; the microwave's tutorial is followed step by step as its prompt line says.
#include "app/Bot.h"

#include "core/GameManager.h"
#include "platform/input/InputCommand.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Engine.h"
#include "platform/ui/UiText.h"
#include "player/PickableItem.h"
#include "player/PickableItemNew.h"
#include "player/ThrowObject.h"
#include "props/FireCrackerBlastReaction.h"
#include "props/InteractionObject.h"
#include "props/MicrowaveBlastReaction.h"
#include "ui/UIManager.h"

#include <string>

namespace tabby {

namespace {

constexpr double kInteractGapSeconds = 0.5;  // between two presses of the interaction key
constexpr float kPropReach = 0.3f;           // metres from the middle of a prop's volume
constexpr float kItemReach = 1.0f;           // metres from an item whose pick button counts as its own
constexpr float kAtPropReach = 1.5f;         // metres from the middle of a prop's volume: inside it

std::string LowerText(const platform::Handle<platform::UiText>& text) {
    std::string s = text ? text->text : "";
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

bool Says(const std::string& line, const char* words) {
    return line.find(words) != std::string::npos;
}

platform::SceneObject* Cat() {
    auto* gm = GameManager::instance.Get();
    return gm ? gm->playerControllerTP.Get() : nullptr;
}

// What the paw shows, None when empty.
PickableTypes Carried(platform::SceneObject* cat) {
    auto* thrower = cat ? cat->GetComponent<ThrowObject>() : nullptr;
    if (!thrower || !thrower->handObject || !thrower->handObject->activeSelf()) return PickableTypes::None;
    return thrower->currentPickable;
}

// The nearest offer of `kind` that is out and waiting to be picked.
PickableItemNew* NearestOffer(platform::Engine& engine, PickableTypes kind, const glm::vec3& from) {
    PickableItemNew* best = nullptr;
    float nearest = 1e9f;
    for (PickableItemNew* offer : engine.FindObjectsOfType<PickableItemNew>()) {
        if (offer->itemType != kind || !offer->gameObject().activeInHierarchy()) continue;
        auto* volume = offer->gameObject().GetComponent<platform::Collider>();
        if (!volume || !volume->enabled()) continue;
        const glm::vec3 d = offer->transform().position() - from;
        const float distance = glm::length(glm::vec2(d.x, d.z));
        if (distance < nearest) {
            nearest = distance;
            best = offer;
        }
    }
    return best;
}

// The prop the current objective is about: its object, the item it needs, and whether it is busy with a
// prank already.
struct PropGoal {
    platform::SceneObject* prop = nullptr;
    PickableTypes item = PickableTypes::None;
    bool busy = false;
};

PropGoal ReadPropGoal(platform::Engine& engine, const std::string& objective) {
    PropGoal goal;
    if (Says(objective, "vending")) {
        goal.item = PickableTypes::Screwdriver;
        for (auto* machine : engine.FindObjectsOfType<InteractionObject>()) {
            goal.prop = &machine->gameObject();
            goal.busy = !machine->isAccessible;
            break;
        }
    } else if (Says(objective, "microwave")) {
        goal.item = PickableTypes::MetalUtensil;
        for (auto* oven : engine.FindObjectsOfType<MicrowaveBlastReaction>()) {
            goal.prop = &oven->gameObject();
            goal.busy = oven->Armed();
            break;
        }
    } else if (Says(objective, "firecracker")) {
        goal.item = PickableTypes::Firecracker;
        for (auto* cracker : engine.FindObjectsOfType<FireCrackerBlastReaction>()) {
            goal.prop = &cracker->gameObject();
            goal.busy = cracker->Armed();
            break;
        }
    }
    return goal;
}

// Whether the cat stands in the prop's own interaction volume, seen from above: the button shows for any
// operated prop the cat stands at (the microwave stands on the vending machine's way through the cafeteria),
// and pressed at another prop it does nothing for this one.
bool InVolume(const platform::SceneObject& prop, const glm::vec3& cat) {
    auto* volume = prop.GetComponent<platform::Collider>();
    if (!volume) return false;
    const platform::ColliderBounds box = volume->bounds();
    return cat.x >= box.min.x && cat.x <= box.max.x && cat.z >= box.min.z && cat.z <= box.max.z;
}

// The middle of the prop's interaction volume, on the floor.
glm::vec3 VolumeMiddle(const platform::SceneObject& prop) {
    glm::vec3 at = prop.transform().position();
    if (auto* volume = prop.GetComponent<platform::Collider>())
        at = prop.transform().TransformPoint(volume->center);
    at.y = 0.0f;
    return at;
}

}  // namespace

bool Bot::ServesNamedItem(const PickableItem& item) {
    struct Named {
        const char* word;
        PickableTypes kind;
    };
    static constexpr Named kNamed[] = {
        {"plunger", PickableTypes::Plunger}, {"ketchup", PickableTypes::Ketchup},
        {"fart", PickableTypes::FartBomb},   {"food", PickableTypes::Burger},
        {"burger", PickableTypes::Burger},   {"banana", PickableTypes::Banana},
    };
    UIManager* ui = UIManager::instance.Get();
    const std::string objective = ui ? LowerText(ui->objectiveText) : "";
    PickableItemNew* offer = item.pickableItemNew.Get();
    const PickableTypes kind = offer ? offer->itemType : PickableTypes::None;
    bool named = false;
    for (const Named& n : kNamed) {
        if (!Says(objective, n.word)) continue;
        named = true;
        if (n.kind == kind) return true;
    }
    return !named;
}

bool Bot::PlayPropPranks(platform::Engine& engine, platform::InputCommand& command) {
    UIManager* ui = UIManager::instance.Get();
    platform::SceneObject* cat = Cat();
    if (!ui || !cat) return false;
    const double now = engine.clock().time();
    const glm::vec3 at = cat->transform().position();
    const auto interact = static_cast<uint32_t>(platform::Button::Interact);
    const bool interactionOffered = ui->interactionButton && ui->interactionButton->activeInHierarchy();
    auto pressInteract = [&] {
        if (now - lastInteract_ < kInteractGapSeconds) return;
        lastInteract_ = now;
        command.pressed |= interact;
    };

    // The interaction tutorial's prompts come first: to the microwave, its button, then the utensil.
    std::string prompt = ui->tutorialObjective && ui->tutorialObjective->activeSelf()
                             ? LowerText(ui->tutorialObjectiveTxt)
                             : "";
    // The first prompt goes as the cat starts to walk: a player keeps heading where it said.
    if (!prompt.empty()) tutorialPrompt_ = Says(prompt, "toward the microwave") ? prompt : "";
    if (prompt.empty()) prompt = tutorialPrompt_;
    std::string objective = LowerText(ui->objectiveText);
    if (Says(prompt, "microwave")) objective = "microwave";
    const PropGoal goal = ReadPropGoal(engine, objective);
    if (!goal.prop) return false;
    if (goal.busy) {
        Doing("wait for the prop's prank to play out", goal.prop);
        return true;  // the cat waits where it is
    }

    const bool tutorialAtOven = Says(prompt, "microwave");
    const PickableTypes carried = Carried(cat);
    if (carried == goal.item || tutorialAtOven) {
        // Empty-pawed at the oven, only when the tutorial asks for the button.
        if (interactionOffered && InVolume(*goal.prop, at) &&
            (carried == goal.item || Says(prompt, "interaction"))) {
            // The tutorial's hand over the button is looked at first, as a player would.
            if (platform::SceneObject* hand = ui->interactionHandTutorial.Get();
                hand && hand->activeInHierarchy() && !DoneReading(engine, *hand))
                return true;
            Doing("press Interact at the prop", goal.prop);
            pressInteract();
            return true;
        }
        Doing("carry the prop's item to it", goal.prop);
        WalkAround(engine, command, VolumeMiddle(*goal.prop), kPropReach);
        return true;
    }
    if (carried != PickableTypes::None) {
        // Something else in the paw: thrown away to free it.
        Doing("throw away what the paw holds, to free it for the prop's item");
        AimedThrow(engine, command, ui->throwBtn.Get(), static_cast<uint32_t>(platform::Button::Throw));
        return true;
    }
    PickableItemNew* offer = NearestOffer(engine, goal.item, at);
    if (!offer) return false;
    Doing("fetch the prop's item", &offer->gameObject());
    const glm::vec3 there = offer->transform().position();
    const glm::vec3 d = there - at;
    if (ui->pickBtn && ui->pickBtn->activeSelf() && glm::length(glm::vec2(d.x, d.z)) < kItemReach) {
        Doing("pick the prop's item", &offer->gameObject());
        Press(command, ui->pickBtn.Get(), static_cast<uint32_t>(platform::Button::Pick));
        return true;
    }
    WalkAround(engine, command, there, 0.1f);
    return true;
}

}  // namespace tabby
