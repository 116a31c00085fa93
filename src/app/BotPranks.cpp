// The bot's pranks of the paw: it walks up to Miss Krumb, a kid or a party balloon and slaps, the way a
// player scratches (she has no eyes for the cat until she has a cause to chase it).
#include "app/Bot.h"

#include "core/GameManager.h"
#include "kids/AiLocomotionKid.h"
#include "platform/input/InputCommand.h"
#include "platform/nav/NavMeshSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/Engine.h"
#include "platform/ui/UiText.h"
#include "player/PickableItem.h"
#include "player/PickableItemNew.h"
#include "teacher/AiLocomotion.h"
#include "ui/UIManager.h"

#include <algorithm>
#include <cmath>

namespace tabby {

namespace {

constexpr double kPawRechooseSeconds = 1.0;
constexpr double kSlapGapSeconds = 0.6;    // between two swings: the paw's volume is on for 0.3 s
constexpr double kKidRestSeconds = 8.0;    // a slapped kid is left alone meanwhile
constexpr double kPawBanSeconds = 10.0;    // a target that could not be reached
constexpr float kFaceDegrees = 20.0f;      // the paw swings once the target is this near straight ahead
constexpr float kPawTurnStick = 0.2f;      // a small push turns the cat with little walking
constexpr float kBalloonReach = 0.45f;     // metres from the centre where the cat stops and swings
constexpr float kKidReach = 0.7f;
constexpr float kTeacherReach = 0.6f;

glm::vec3 FlatOf(const glm::vec3& v) {
    return {v.x, 0.0f, v.z};
}

std::string LowerOf(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

platform::SceneObject* TheCat() {
    auto* gm = GameManager::instance.Get();
    return gm ? gm->playerControllerTP.Get() : nullptr;
}

bool Has(const std::string& line, const char* word) {
    return line.find(word) != std::string::npos;
}

// A balloon still waiting to burst: shown, with its volume on.
bool Unburst(const platform::SceneObject& o) {
    if (!o.activeInHierarchy() || !o.CompareTag("Ballon")) return false;
    auto* box = o.GetComponent<platform::BoxCollider>();
    return box && box->enabled();
}

}  // namespace

platform::SceneObject* Bot::ChoosePawTarget(platform::Engine& engine, const std::string& objective,
                                            const glm::vec3& from) {
    const double now = engine.clock().time();
    auto banned = [&](const platform::SceneObject& o) {
        return std::any_of(bans_.begin(), bans_.end(),
                           [&](const Ban& b) { return b.object == o.id() && b.until > now; });
    };
    if (Has(objective, "balloon")) {
        auto* nav = engine.system<platform::NavMeshSystem>();
        platform::SceneObject* best = nullptr;
        float bestLength = 1e9f;
        engine.VisitObjects(false, [&](platform::SceneObject& o) {
            if (!Unburst(o) || banned(o)) return true;
            const glm::vec3 at = o.transform().position();
            float length = glm::length(FlatOf(at - from)) * 1.5f;
            platform::NavPath path;
            platform::NavMeshHit a, b;
            if (nav && nav->SamplePosition(from, 1.0f, a) && nav->SamplePosition(at, 1.5f, b) &&
                nav->CalculatePath(a.position, b.position, path)) {
                if (path.status != platform::NavPathStatus::Complete) return true;
                length = path.Length();
            }
            if (length < bestLength) {
                bestLength = length;
                best = &o;
            }
            return true;
        });
        return best;
    }
    if (Has(objective, "kid")) {
        platform::SceneObject* best = nullptr;
        float nearest = 1e9f;
        for (auto* kid : engine.FindObjectsOfType<AiLocomotionKid>()) {
            if (banned(kid->gameObject())) continue;
            const float d = glm::length(FlatOf(kid->transform().position() - from));
            if (d < nearest) {
                nearest = d;
                best = &kid->gameObject();
            }
        }
        return best;
    }
    AiLocomotion* teacher = AiLocomotion::Live();
    return teacher && teacher->gameObject().activeInHierarchy() ? &teacher->gameObject() : nullptr;
}

bool Bot::PlayPawPranks(platform::Engine& engine, platform::InputCommand& command, bool chased) {
    UIManager* ui = UIManager::instance.Get();
    const std::string objective = ui && ui->objectiveText ? LowerOf(ui->objectiveText->text) : "";
    const bool balloons = Has(objective, "balloon");
    const bool scratch = Has(objective, "scratch");
    if (!balloons && !scratch) return false;
    platform::SceneObject* cat = TheCat();
    if (!cat) return true;
    const double now = engine.clock().time();
    const glm::vec3 at = cat->transform().position();
    const bool onKids = Has(objective, "kid");
    // No new scratch on a teacher who is still after the cat: it keeps out of her way until she gives up.
    if (scratch && !onKids && !balloons && chased) return true;

    platform::SceneObject* target = pawTarget_.Get();
    const bool stale = !target || !target->activeInHierarchy() || (balloons && !Unburst(*target)) ||
                       now - pawChooseTime_ > kPawRechooseSeconds;
    if (stale) {
        platform::SceneObject* chosen = ChoosePawTarget(engine, objective, at);
        if (chosen != target) progressTime_ = now;
        target = chosen;
        pawTarget_ = target;
        pawChooseTime_ = now;
    }
    if (!target) return true;

    const glm::vec3 there = target->transform().position();
    const float reach = balloons ? kBalloonReach : onKids ? kKidReach : kTeacherReach;
    if (WalkTo(engine, command, there, reach)) {
        if (Stuck(engine, at)) {
            bans_.push_back({target->id(), now + kPawBanSeconds});
            pawTarget_.Reset();
            progressTime_ = now;
        }
        return true;
    }
    // Close enough: the cat turns to face it, then swings.
    const glm::vec3 to = FlatOf(there - at);
    const glm::vec3 facing = FlatOf(cat->transform().forward());
    if (glm::length(to) > 1e-3f && glm::length(facing) > 1e-3f) {
        const float cosine = glm::dot(glm::normalize(to), glm::normalize(facing));
        if (cosine < std::cos(glm::radians(kFaceDegrees))) {
            command.joystick = StickTowards(to) * kPawTurnStick;
            return true;
        }
    }
    if (now - lastSlap_ < kSlapGapSeconds) return true;
    lastSlap_ = now;
    Press(command, ui ? ui->slapBtn.Get() : nullptr, static_cast<uint32_t>(platform::Button::Slap));
    if (onKids) {
        bans_.push_back({target->id(), now + kKidRestSeconds});
        pawTarget_.Reset();
    }
    return true;
}

bool Bot::SlipObjective() {
    UIManager* ui = UIManager::instance.Get();
    return ui && ui->objectiveText && Has(LowerOf(ui->objectiveText->text), "slip");
}

bool Bot::ServesSlipPrank(const PickableItem& item) {
    if (!SlipObjective()) return true;
    PickableItemNew* offer = item.pickableItemNew.Get();
    const PickableTypes kind = offer ? offer->itemType : PickableTypes::None;
    return kind == PickableTypes::WaterBottle || kind == PickableTypes::Dustbin;
}

}  // namespace tabby
