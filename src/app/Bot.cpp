// The autoplay bot.
#include "app/Bot.h"

#include "core/Constant.h"
#include "core/GameManager.h"
#include "core/LevelData.h"
#include "core/LevelManager.h"
#include "core/PrefManager.h"
#include "kids/AiLocomotionKid.h"
#include "platform/character/CharacterController.h"
#include "platform/graphics/FollowCamera.h"
#include "platform/graphics/Outline.h"
#include "platform/nav/NavMeshSystem.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Engine.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiSelectable.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/UiText.h"
#include "player/ConeDetection.h"
#include "player/PickableItem.h"
#include "player/PickableItemNew.h"
#include "player/ThrowObject.h"
#include "teacher/AiLocomotion.h"
#include "ui/UIManager.h"
#include "ui/tutorial/HintManager.h"
#include "ui/tutorial/TutorialBehaviour.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace tabby {

namespace {

constexpr int kTapGapTicks = 6;         // between two screen taps, like a player's fingers
constexpr float kCornerReached = 0.3f;  // metres: a path corner this close is passed
constexpr double kRepathSeconds = 0.5;
constexpr double kRechooseSeconds = 1.0;
constexpr double kStuckSeconds = 1.5;  // without 0.3 m of progress while walking
constexpr double kBanSeconds = 12.0;
constexpr float kThrowRange = 3.2f;      // metres: close enough for the target cone (5 m), out of reach
constexpr double kHeldUpSeconds = 2.0;   // walking without kFreeWalk of progress: held up
constexpr float kFreeWalk = 0.3f;        // metres
constexpr double kWalkGapSeconds = 0.1;  // a walk resumed after this long starts its hold-up count afresh
constexpr float kOvertakeReach = 1.5f;   // metres ahead: Miss Krumb this near in the way is gone round
constexpr float kOvertakeWidth = 0.8f;   // metres either side of the way
constexpr float kOvertakeSide = 1.5f;    // how hard the cat veers, against going on ahead
constexpr float kBlockerReach = 1.0f;    // metres: a kid this near, ahead, is what holds the cat up
constexpr float kBlockerFaceDegrees = 25.0f;
constexpr double kBlockerSlapGap = 0.6;  // seconds between two scratches of the kid in the way
constexpr float kTooNearToAim = 0.6f;    // metres: a victim this near is under the cat, not in front of it
constexpr float kPickReach = 1.0f;       // metres from an item whose pick button counts as its own
constexpr float kSafeDistance =
    14.0f;  // metres: a teacher with a cause to chase nearer than this is run from
constexpr float kPrankDistance = 7.0f;  // metres from the teacher kept for the pranks that are not on her
constexpr float kRefugeSpacing = 2.5f;  // metres between the places a fleeing cat may run to
constexpr double kFleeReplanSeconds = 0.5;
constexpr float kClearance = 2.5f;          // metres the way to a refuge keeps from the teacher
constexpr float kTeacherChaseSpeed = 1.6f;  // m/s
constexpr float kCatSpeed = 3.0f;           // m/s
constexpr float kTurnStick = 0.2f;          // a small push turns the cat with little walking
constexpr float kCameraStepTurn = 4.0f;     // degrees a tick: more than the camera step asks
constexpr double kHoldLimit = 25.0;         // seconds with an item in the paw before it is thrown anyway
constexpr int kFingerId = 1;                // the bot's finger on the canvas
constexpr int kAimTicks = 12;               // the throw button is held this long before letting go
constexpr float kAimLiftPerTick = 0.25f;    // canvas units dragged up each tick: 15 degrees over the hold

bool ShownSelf(const platform::Handle<platform::SceneObject>& o) {
    return o && o->activeSelf();
}
bool Shown(const platform::Handle<platform::SceneObject>& o) {
    return o && o->activeInHierarchy();
}
bool Shown(const platform::SceneObject* o) {
    return o && o->activeInHierarchy();
}

// The path of an object from its root, as the canvas presses buttons by it.
std::string PathOf(const platform::SceneObject& o) {
    std::string path = o.name;
    for (const platform::SceneObject* p = o.parent(); p; p = p->parent()) path = p->name + "/" + path;
    return path;
}

glm::vec3 Flat(const glm::vec3& v) {
    return {v.x, 0.0f, v.z};
}
float FlatDistance(const glm::vec3& a, const glm::vec3& b) {
    return glm::length(Flat(a - b));
}

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

platform::SceneObject* CatObject() {
    auto* gm = GameManager::instance.Get();
    return gm ? gm->playerControllerTP.Get() : nullptr;
}

bool PawFull(platform::SceneObject* cat) {
    auto* thrower = cat ? cat->GetComponent<ThrowObject>() : nullptr;
    return thrower && thrower->handObject && thrower->handObject->activeSelf();
}

bool InCone(platform::SceneObject* cat, const platform::SceneObject* who) {
    auto* cone = cat ? cat->GetComponentInChildren<ConeDetection>() : nullptr;
    if (!cone || !who) return false;
    for (auto& h : cone->detected)
        if (auto* o = h.Get())
            for (const platform::SceneObject* p = o; p; p = p->parent())
                if (p == who) return true;
    return false;
}

}  // namespace

bool Bot::InTargetCone(platform::Engine& /*engine*/, const platform::SceneObject& who) {
    return InCone(CatObject(), &who);
}

std::optional<BotEntry> ParseBotEntry(const std::string& text) {
    BotEntry e;
    e.name = text;
    if (text == "tutorial") {
        e.tutorial = true;
        e.level = 0;
        return e;
    }
    int n = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (ec != std::errc() || end != text.data() + text.size() || n < 1 || n > Constant::totalLevels)
        return std::nullopt;
    e.level = n;
    return e;
}

std::optional<std::vector<BotEntry>> ParseBotEntries(const std::vector<std::string>& levels,
                                                     std::string& error) {
    std::vector<BotEntry> entries;
    for (const std::string& text : levels.empty() ? std::vector<std::string>{"tutorial"} : levels) {
        auto entry = ParseBotEntry(text);
        if (!entry) {
            error = "--levels takes \"tutorial\" or level numbers 1 to " +
                    std::to_string(Constant::totalLevels) + ", not \"" + text + "\"";
            return std::nullopt;
        }
        entries.push_back(*entry);
    }
    return entries;
}

void PrepareStoreFor(const BotEntry& entry) {
    // The first tutorial is a fresh install's: nothing stored at all, so the run is the one a new player
    // (or a replay of this run on an empty folder) gets.
    if (entry.tutorial) {
        if (platform::Engine* engine = platform::Engine::Current()) {
            engine->store().DeleteAll();
            engine->store().Save();
        }
        return;
    }
    // A player who has reached the entry: past the first launch, every earlier level done once, and every
    // tutorial of an earlier level seen.
    const int level = entry.tutorial ? 0 : entry.level;
    const bool done = !entry.tutorial;
    PrefManager::SetFirstGameLaunch(false);
    PrefManager::SetIsTutorialLevel(done);
    PrefManager::SetLevelNumber(done ? level : 1);
    PrefManager::SetCompletedLevels(level);
    PrefManager::SetCurrentLevelForProgression(level + 1);
    PrefManager::SetIsLevelFailed(false);
    PrefManager::SetCafeArea(level > 3);
    PrefManager::SetTutorialShown(done);
    PrefManager::SetisObjectiveTutorialShown(done);
    PrefManager::SetisUITutorialShown(done);
    PrefManager::SetisSwipeTutorialShown(done);
    PrefManager::SetisTaskTutorialShown(level > 1);
    PrefManager::SetisSlapTutorialShown(level > 2);
    PrefManager::SetisScratchTutorialShown(level > 2);
    PrefManager::SetisTeacherThrowTutorial(level > 3);
    PrefManager::SetisTeacherThrowTutorialShowing(level > 3);
    const bool microwaveDone = level > 5;
    PrefManager::SetisInteractionTutorialShown(microwaveDone);
    PrefManager::SetisInteractionTutorialFirstStep(microwaveDone);
    PrefManager::SetisInteractionTutorial2nd(microwaveDone);
    PrefManager::SetisInteractionTutorial3rd(microwaveDone);
    PrefManager::SetisInteractionTutorialLast(microwaveDone);
    PrefManager::Save();
}

std::string Bot::ReportLine() const {
    const char* result = outcome_ == Outcome::Completed ? "completed"
                         : outcome_ == Outcome::Failed  ? "failed"
                                                        : "not completed";
    char line[200];
    std::snprintf(line, sizeof line, "%s: %s in %.2f s of game time, tasks %d/%d, catches %d",
                  entry_.name.c_str(), result, levelSeconds_, tasksDone_, totalTasks_, catches_);
    return line;
}

namespace {

template <typename E>
std::string_view NameOf(E value) {
    for (const auto& [name, v] : platform::EnumNames<E>::values)
        if (v == value) return name;
    return "?";
}

std::string Where(const glm::vec3& p) {
    char text[40];
    std::snprintf(text, sizeof text, "(%.1f, %.1f)", p.x, p.z);
    return text;
}

}  // namespace

void Bot::Doing(const char* verb, platform::SceneObject* on) {
    doing_ = verb;
    doingOn_ = on;
}

std::string Bot::StateLine(platform::Engine& engine) const {
    const double now = engine.clock().time();
    std::string line = std::string("bot: ") + doing_;
    if (const platform::SceneObject* on = doingOn_.Get())
        line += " (" + on->name + " at " + Where(on->transform().position()) + ")";
    if (pathTarget_.x < 1e8f && now - pathTime_ < 2.0 * kRepathSeconds)
        line += ", walking to " + Where(pathTarget_);
    if (now - lastWalk_ < 1.0 && now - walkSince_ > kHeldUpSeconds)
        line += " (held up " + std::to_string(static_cast<int>(now - walkSince_)) + " s)";
    if (const PickableItem* item = item_.Get(); item && !PawFull(CatObject()))
        line += ", item in view " + item->gameObject().name + " at " + Where(item->transform().position());
    if (const platform::SceneObject* cat = CatObject()) {
        auto* thrower = cat->GetComponent<ThrowObject>();
        line += "; cat at " + Where(cat->transform().position()) + " holding " +
                std::string(PawFull(CatObject()) && thrower ? NameOf(thrower->currentPickable) : "nothing");
    } else {
        line += "; no cat";
    }
    UIManager* ui = UIManager::instance.Get();
    // What keeps the paw from offers: a throw still counted as in flight, a pick button not shown.
    if (GameManager* gm = GameManager::instance.Get(); gm && gm->isObjectThrownByPlayer) line += ", a throw in flight";
    if (ui && !Shown(ui->pickBtn)) line += ", no pick button";
    line += "; task \"" + (ui && ui->objectiveText ? ui->objectiveText->text : std::string()) + "\" " +
            std::to_string(tasksDone_) + "/" + std::to_string(totalTasks_);
    if (AiLocomotion* teacher = AiLocomotion::Live())
        line += "; Miss Krumb " + std::string(NameOf(teacher->TeacherState)) +
                (teacher->HasChaseCause() ? " with a cause to chase" : "") + " at " +
                Where(teacher->transform().position());
    return line;
}

platform::InputCommand Bot::Next(platform::Engine& engine) {
    platform::InputCommand command;
    if (outcome_ != Outcome::Playing) return command;
    platform::Scene* scene = engine.activeScene();
    const std::string name = scene ? scene->name() : "";
    if (name == "GamePlay") {
        if (nextPressed_) {
            // Next led back into play: the entry is over.
            outcome_ = Outcome::Completed;
            return command;
        }
        OnGameplay(engine, command);
    } else if (name == "LevelEnd") {
        OnLevelEnd(engine, command);
    }
    return command;
}

void Bot::OnLevelEnd(platform::Engine& engine, platform::InputCommand& command) {
    if (!levelEnded_) {
        levelEnded_ = true;
        levelSeconds_ = levelStart_ < 0 ? 0.0 : engine.clock().time() - levelStart_;
    }
    platform::SceneObject* failed = engine.Find("LevelEndCanvas/LevelFailPanel");
    if (Shown(failed)) {
        outcome_ = Outcome::Failed;
        return;
    }
    if (AnswerCostumeFiller(engine, command)) return;
    platform::SceneObject* next = engine.Find("LevelEndCanvas/LevelCompletePanel/NextButton");
    auto* button = next ? next->GetComponent<platform::UiButton>() : nullptr;
    if (!nextPressed_ && button && button->interactable &&
        engine.clock().frameCount() > lastTapFrame_ + kTapGapTicks && DoneReading(engine, *next)) {
        command.uiClicks.push_back(PathOf(*next));
        lastTapFrame_ = engine.clock().frameCount();
        nextPressed_ = true;
    }
}

bool Bot::DoneReading(platform::Engine& engine, const platform::SceneObject& control) {
    // Real time: a screen may stop the game's clock.
    const double now = engine.clock().realtimeSinceStartup();
    if (control.id() != readingId_) {
        readingId_ = control.id();
        readingSince_ = now;
    }
    return now - readingSince_ >= readingSeconds_;
}

bool Bot::TapScreens(platform::Engine& engine, platform::InputCommand& command) {
    UIManager* ui = UIManager::instance.Get();
    if (!ui || engine.clock().frameCount() <= lastTapFrame_ + kTapGapTicks) return false;
    auto tap = [&](platform::SceneObject* o) {
        // A screen that is up but not yet taking taps (the tutorial image under the film) is waited for.
        auto* control = o->GetComponent<platform::UiSelectable>();
        if (control && !control->IsInteractable()) return false;
        if (!DoneReading(engine, *o)) return true;
        command.uiClicks.push_back(PathOf(*o));
        lastTapFrame_ = engine.clock().frameCount();
        return true;
    };
    // The film that opens a level: skipped, as an impatient player does.
    if (Shown(ui->introCinematicObject))
        if (auto* skip = ui->introCinematicObject->FindInChildren("SkipButton"); Shown(skip))
            return tap(skip);
    if (Shown(ui->chapterPanel))
        if (auto* play = ui->chapterPanel->FindInChildren("PlayButton")) return tap(play);
    if (Shown(ui->tutorialImage)) return tap(ui->tutorialImage.Get());
    if (AnswerFreeCostumeScreen(engine, command)) return true;
    if (AnswerPowerUpOffer(engine, command)) return true;
    for (auto* panel : {&ui->TaskTutorail, &ui->SlapTutorial, &ui->LetterPanel, &ui->objectiveTutorialPanel})
        if (Shown(*panel))
            if (auto* ok = (*panel)->FindInChildren("OkButton")) return tap(ok);
    return false;
}

void Bot::OnGameplay(platform::Engine& engine, platform::InputCommand& command) {
    if (levelStart_ < 0) levelStart_ = engine.clock().time();
    GameManager* gm = GameManager::instance.Get();
    if (gm) {
        if (gm->isPlayerCaught && !wasCaught_) ++catches_;
        wasCaught_ = gm->isPlayerCaught;
    }
    if (auto* loader = LevelManager::Instance.Get())
        if (LevelData* level = loader->currentLevel.Get()) {
            totalTasks_ = level->totalTasks;
            tasksDone_ = std::min(level->taskNo, level->totalTasks);
        }
    if (!levelEnded_) levelSeconds_ = engine.clock().time() - levelStart_;
    if (TapScreens(engine, command)) return Doing("tap a screen");
    Play(engine, command);
}

Bot::Goal Bot::ReadGoal() const {
    UIManager* ui = UIManager::instance.Get();
    std::string line = ui && ui->objectiveText ? Lower(ui->objectiveText->text) : "";
    if (line.find("break") != std::string::npos || line.find("smash") != std::string::npos)
        return Goal::Break;
    // "People" are kids or Miss Krumb: a kid, who sends no one after the cat, is the one aimed at.
    if (line.find("kid") != std::string::npos || line.find("people") != std::string::npos || SlipObjective() ||
        KetchupObjective())
        return Goal::Kids;
    return Goal::Teacher;
}

glm::vec2 Bot::StickTowards(const glm::vec3& direction) const {
    glm::vec3 d = Flat(direction);
    if (glm::length(d) < 1e-4f) return glm::vec2(0.0f);
    d = glm::normalize(d);
    return {glm::dot(d, camRight_), glm::dot(d, camForward_)};
}

void Bot::Press(platform::InputCommand& command, platform::SceneObject* button, uint32_t fallbackButton) {
    if (Shown(button))
        command.uiClicks.push_back(PathOf(*button));
    else
        command.pressed |= fallbackButton;
}

void Bot::AimedThrow(platform::Engine& engine, platform::InputCommand& command, platform::SceneObject* button,
                     uint32_t fallbackButton) {
    UIManager* ui = UIManager::instance.Get();
    auto* canvas = engine.system<platform::UiSystem>();
    const bool aimable = ui && button == ui->throwBtn.Get() && Shown(button) && canvas;
    if (!aiming_) {
        if (!aimable || !canvas->PointerPointOf(*button, finger_)) {
            Press(command, button, fallbackButton);
            return;
        }
        command.pointers.push_back({kFingerId, platform::PointerPhase::Down, finger_});
        aiming_ = true;
        aimTicks_ = 0;
        return;
    }
    if (!aimable) {
        // The paw emptied or the button went while the finger was down.
        EndAim(command);
        return;
    }
    if (++aimTicks_ < kAimTicks) {
        finger_.y -= kAimLiftPerTick;
        command.pointers.push_back({kFingerId, platform::PointerPhase::Move, finger_});
        return;
    }
    EndAim(command);
}

bool Bot::EndAim(platform::InputCommand& command) {
    if (!aiming_) return false;
    command.pointers.push_back({kFingerId, platform::PointerPhase::Up, finger_});
    aiming_ = false;
    return true;
}

bool Bot::Stuck(platform::Engine& engine, const glm::vec3& cat) {
    const double now = engine.clock().time();
    if (FlatDistance(cat, progressFrom_) > 0.3f) {
        progressFrom_ = cat;
        progressTime_ = now;
        return false;
    }
    return now - progressTime_ > kStuckSeconds;
}

bool Bot::WalkTo(platform::Engine& engine, platform::InputCommand& command, const glm::vec3& target,
                 float stopAt) {
    platform::SceneObject* cat = CatObject();
    if (!cat) return false;
    const glm::vec3 at = cat->transform().position();
    if (FlatDistance(at, target) <= stopAt) return false;
    const double now = engine.clock().time();
    if (now - pathTime_ > kRepathSeconds || FlatDistance(target, pathTarget_) > 0.5f) {
        corners_.clear();
        platform::NavPath path;
        auto* nav = engine.system<platform::NavMeshSystem>();
        platform::NavMeshHit from, to;
        if (nav && nav->SamplePosition(at, 1.0f, from) && nav->SamplePosition(target, 1.5f, to) &&
            nav->CalculatePath(from.position, to.position, path))
            corners_ = path.corners;
        if (corners_.empty()) corners_ = {at, target};
        pathTarget_ = target;
        pathTime_ = now;
    }
    while (corners_.size() > 1 && FlatDistance(at, corners_.front()) < kCornerReached)
        corners_.erase(corners_.begin());
    glm::vec3 next = corners_.empty() ? target : corners_.front();
    if (corners_.size() == 1) next = target;
    glm::vec3 way = next - at;
    // Miss Krumb walking the same way, just ahead: the cat goes round her rather than trailing her at her
    // pace, passing on the side she is not on (unless she is where it is going).
    if (AiLocomotion* teacher = AiLocomotion::Live();
        teacher && glm::length(Flat(way)) > 1e-3f &&
        FlatDistance(target, teacher->transform().position()) > kOvertakeReach) {
        const glm::vec3 to = Flat(teacher->transform().position() - at);
        const glm::vec3 ahead = glm::normalize(Flat(way));
        const float along = glm::dot(to, ahead);
        if (along > 0.0f && along < kOvertakeReach && glm::length(to - ahead * along) < kOvertakeWidth) {
            glm::vec3 side(ahead.z, 0.0f, -ahead.x);
            if (glm::dot(side, to) > 0.0f) side = -side;
            way = ahead + side * kOvertakeSide;
        }
    }
    if (!roundHoldUps_) {
        command.joystick = StickTowards(way);
        return true;
    }
    // Held up where the path cannot see what is in the way (kids queueing across it): the kid is scratched
    // out of its place.
    if (now - lastWalk_ > kWalkGapSeconds || FlatDistance(at, walkFrom_) > kFreeWalk) {
        walkFrom_ = at;
        walkSince_ = now;
    }
    lastWalk_ = now;
    if (now - walkSince_ > kHeldUpSeconds && ScratchAside(engine, command, *cat, way)) return true;
    command.joystick = StickTowards(way);
    return true;
}

bool Bot::WalkAround(platform::Engine& engine, platform::InputCommand& command, const glm::vec3& target,
                     float stopAt) {
    roundHoldUps_ = true;
    const bool walking = WalkTo(engine, command, target, stopAt);
    roundHoldUps_ = false;
    return walking;
}

bool Bot::ScratchAside(platform::Engine& engine, platform::InputCommand& command, platform::SceneObject& cat,
                       const glm::vec3& way) {
    // A kid standing in the way (a queue across the path) is scratched: it leaves its place and walks on.
    const glm::vec3 at = cat.transform().position();
    platform::SceneObject* blocker = nullptr;
    float nearest = kBlockerReach;
    for (auto* kid : engine.FindObjectsOfType<AiLocomotionKid>()) {
        const glm::vec3 to = Flat(kid->transform().position() - at);
        const float d = glm::length(to);
        const bool ahead = glm::dot(to, Flat(way)) > 0.0f;
        if (ahead && d < nearest && d > 1e-3f) {
            nearest = d;
            blocker = &kid->gameObject();
        }
    }
    if (!blocker) return false;
    Doing("scratch the kid in the way", blocker);
    const glm::vec3 to = Flat(blocker->transform().position() - at);
    const glm::vec3 facing = Flat(cat.transform().forward());
    if (glm::length(facing) > 1e-3f &&
        glm::dot(glm::normalize(to), glm::normalize(facing)) < std::cos(glm::radians(kBlockerFaceDegrees))) {
        command.joystick = StickTowards(to) * kTurnStick;
        return true;
    }
    const double now = engine.clock().time();
    if (now - lastSlap_ < kBlockerSlapGap) return true;
    lastSlap_ = now;
    UIManager* ui = UIManager::instance.Get();
    Press(command, ui ? ui->slapBtn.Get() : nullptr, static_cast<uint32_t>(platform::Button::Slap));
    return true;
}

PickableItem* Bot::ChooseItem(platform::Engine& engine, Goal goal, const glm::vec3& from) {
    const double now = engine.clock().time();
    auto banned = [&](const platform::SceneObject& o) {
        return std::any_of(bans_.begin(), bans_.end(),
                           [&](const Ban& b) { return b.object == o.id() && b.until > now; });
    };
    auto* nav = engine.system<platform::NavMeshSystem>();
    PickableItem* best = nullptr;
    float bestLength = 1e9f;
    bool bestPreferred = false;
    for (PickableItem* item : engine.FindObjectsOfType<PickableItem>()) {
        platform::SceneObject& o = item->gameObject();
        PickableItemNew* offer = item->pickableItemNew.Get();
        if (!offer || !offer->gameObject().activeInHierarchy() || o.CompareTag("Untagged") || banned(o))
            continue;
        // The disco ball and the bee hive are had only for an advert.
        if (offer->itemType == PickableTypes::DiscoBall || offer->itemType == PickableTypes::Beehive) continue;
        auto* volume = offer->gameObject().GetComponent<platform::Collider>();
        if (!volume || !volume->enabled()) continue;
        if (auto* rb = o.GetComponent<platform::Rigidbody>(); rb && glm::length(rb->velocity()) > 0.3f)
            continue;
        const bool breakable = PickableItem::IsBreakableKind(item->itemName);
        if (goal == Goal::Break && !breakable) continue;
        // Breakables are kept for the break tasks while there is something else to throw.
        const bool preferred =
            (goal == Goal::Break || !breakable) && ServesSlipPrank(*item) && ServesKetchupPrank(*item) &&
            ServesNamedItem(*item);
        const glm::vec3 at = o.transform().position();
        float length = FlatDistance(from, at) * 1.5f;
        platform::NavPath path;
        platform::NavMeshHit a, b;
        if (nav && nav->SamplePosition(from, 1.0f, a) && nav->SamplePosition(at, 1.5f, b) &&
            nav->CalculatePath(a.position, b.position, path)) {
            if (path.status != platform::NavPathStatus::Complete) continue;
            length = path.Length();
        }
        if ((preferred && !bestPreferred) || (preferred == bestPreferred && length < bestLength)) {
            best = item;
            bestLength = length;
            bestPreferred = preferred;
        }
    }
    return best;
}

PickableItem* Bot::HintedItem() const {
    // The hint's arrow floats over the item it points at.
    auto* hints = dynamic_cast<HintManager*>(Hints::instance.Get());
    if (!hints || !Shown(hints->arrow) || !hints->currentHighlightedObject) return nullptr;
    auto* item = hints->currentHighlightedObject->gameObject().GetComponentInParent<PickableItem>();
    return item && item->gameObject().activeInHierarchy() ? item : nullptr;
}

platform::SceneObject* Bot::ChooseVictim(platform::Engine& engine, Goal goal, const glm::vec3& from) {
    if (platform::SceneObject* bully = FoodFightTarget(engine)) return bully;
    if (goal == Goal::Teacher) {
        AiLocomotion* teacher = AiLocomotion::Live();
        return teacher && teacher->gameObject().activeInHierarchy() ? &teacher->gameObject() : nullptr;
    }
    platform::SceneObject* best = nullptr;
    float nearest = 1e9f;
    for (auto* kid : engine.FindObjectsOfType<AiLocomotionKid>()) {
        float d = FlatDistance(from, kid->transform().position());
        // A kid under the cat's paws (lying where it slipped) is no one to aim at: the others come first.
        if (d < kTooNearToAim) d += 1e6f;
        if (d < nearest) {
            nearest = d;
            best = &kid->gameObject();
        }
    }
    return best;
}

bool Bot::Flee(platform::Engine& engine, platform::InputCommand& command, const glm::vec3& chaser,
               float safeDistance) {
    platform::SceneObject* cat = CatObject();
    const glm::vec3 at = cat->transform().position();
    if (FlatDistance(at, chaser) > safeDistance) return false;
    const double now = engine.clock().time();
    auto* nav = engine.system<platform::NavMeshSystem>();
    if (!nav) return false;
    if (refuges_.empty()) {
        // Places on the floor of the main building, every few metres.
        for (float x = -19.0f; x <= 19.0f; x += kRefugeSpacing)
            for (float z = -11.0f; z <= 13.0f; z += kRefugeSpacing) {
                platform::NavMeshHit hit;
                if (nav->SamplePosition({x, 0.0f, z}, 0.6f, hit)) refuges_.push_back(hit.position);
            }
    }
    if (now - fleeTime_ > kFleeReplanSeconds || FlatDistance(at, fleeTarget_) < 1.0f) {
        // The place the cat reaches longest before the teacher could, by a way that keeps clear of her.
        platform::NavMeshHit from, her;
        const bool catOn = nav->SamplePosition(at, 1.0f, from),
                   herOn = nav->SamplePosition(chaser, 1.5f, her);
        float best = -1e9f;
        const void* mesh = nav->mesh();
        if (catOn) catWays_.From(from.position, mesh, engine.sceneLoadCount(), refuges_.size());
        if (herOn) teacherWays_.From(her.position, mesh, engine.sceneLoadCount(), refuges_.size());
        auto way = [&](RefugeWays& ways, size_t i) -> const platform::NavPath* {
            if (ways.found[i] < 0)
                ways.found[i] = nav->CalculatePath(ways.from, refuges_[i], ways.paths[i]) ? 1 : 0;
            return ways.found[i] ? &ways.paths[i] : nullptr;
        };
        for (size_t i = 0; i < refuges_.size(); ++i) {
            const glm::vec3& refuge = refuges_[i];
            const platform::NavPath* mine = catOn ? way(catWays_, i) : nullptr;
            if (!mine || mine->status != platform::NavPathStatus::Complete) continue;
            if (!KeepsClear(mine->corners, chaser, at)) continue;
            const platform::NavPath* hers = herOn ? way(teacherWays_, i) : nullptr;
            float herWay = hers ? hers->Length() : FlatDistance(chaser, refuge);
            float margin = herWay / kTeacherChaseSpeed - mine->Length() / kCatSpeed;
            if (margin > best) {
                best = margin;
                fleeTarget_ = refuge;
            }
        }
        // Nowhere clear: straight away from her.
        if (best < -1e8f)
            fleeTarget_ = at + glm::normalize(Flat(at - chaser) + glm::vec3(1e-4f, 0, 0)) * 4.0f;
        fleeTime_ = now;
    }
    WalkTo(engine, command, fleeTarget_, 0.5f);
    return true;
}

void Bot::RefugeWays::From(const glm::vec3& start, const void* currentMesh, int sceneLoad, size_t refuges) {
    if (start == from && currentMesh == mesh && sceneLoad == load && found.size() == refuges) return;
    from = start;
    mesh = currentMesh;
    load = sceneLoad;
    found.assign(refuges, -1);
    paths.resize(refuges);
}

bool Bot::KeepsClear(const std::vector<glm::vec3>& corners, const glm::vec3& chaser, const glm::vec3& cat) {
    // The way must stay kClearance from the teacher all along, leaving out its first metre and a half (the
    // cat is where it is); the first point too near decides.
    const glm::vec3 c = Flat(chaser), here = Flat(cat);
    float walked = 0.0f;
    for (size_t i = 1; i < corners.size(); ++i) {
        glm::vec3 a = Flat(corners[i - 1]), b = Flat(corners[i]);
        float length = glm::length(b - a);
        for (float s = 0.0f; s <= length; s += 0.5f) {
            glm::vec3 p = length > 0.0f ? a + (b - a) * (s / length) : a;
            if ((walked + s > 1.5f || glm::length(p - here) > 1.5f) && glm::length(p - c) < kClearance)
                return false;
        }
        walked += length;
    }
    return true;
}

void Bot::Play(platform::Engine& engine, platform::InputCommand& command) {
    // A hidden cat is switched off: it waits in its spot for the chase to run out.
    if (StayHidden(engine, command)) return;
    platform::SceneObject* cat = CatObject();
    UIManager* ui = UIManager::instance.Get();
    GameManager* gm = GameManager::instance.Get();
    if (!cat || !cat->activeInHierarchy() || !ui || !gm) return Doing("wait for the cat");
    auto* controller = cat->GetComponent<platform::CharacterController>();
    // The stick is relative to whichever camera the controller steers by (the tutorial's own, once it
    // takes over).
    if (controller) {
        const float yaw = glm::radians(controller->CameraYaw());
        camForward_ = {std::sin(yaw), 0.0f, std::cos(yaw)};
        camRight_ = {std::cos(yaw), 0.0f, -std::sin(yaw)};
    } else if (auto* cam = gm->playerCam ? gm->playerCam->GetComponent<platform::FollowCamera>() : nullptr) {
        camForward_ = cam->planarForward();
        camRight_ = cam->planarRight();
    }
    const double now = engine.clock().time();
    const glm::vec3 at = cat->transform().position();
    if (LevelData* level = LevelManager::Instance ? LevelManager::Instance->currentLevel.Get() : nullptr;
        level && level->allTasksCompleted)
        return Doing("wait for the level's end");

    // The camera step: a stopped cat with the look region up looks around.
    if (controller && controller->inputLocked()) {
        if (Constant::CameraRotate && Shown(ui->lookRegion)) command.look = {kCameraStepTurn, 0.0f};
        return Doing("wait while the cat's controls are locked");
    }

    // A throw being aimed is finished first: a fifth of a second with the finger on the button.
    if (aiming_) {
        AimedThrow(engine, command, ui->throwBtn.Get(), static_cast<uint32_t>(platform::Button::Throw));
        return Doing("aim a throw");
    }

    AiLocomotion* teacher = AiLocomotion::Live();
    // A prank gives her a cause to chase: the cat pelts her where the task asks for many hits, else hides
    // or keeps its distance until she has given up.
    const bool chased = Chasing(teacher);
    if (chased && PeltChasingTeacher(engine, command)) return Doing("pelt Miss Krumb through her chase");
    if (chased && HideFrom(engine, command, *teacher)) return Doing("hide from Miss Krumb");
    if (chased && Flee(engine, command, teacher->transform().position(), kSafeDistance))
        return Doing("run from Miss Krumb");

    // The first tutorial's path: its stop comes before anything is offered.
    if (!PrefManager::IsTutorialLevel())
        for (auto* path : engine.FindObjectsOfType<TutorialBehaviour>()) {
            Doing("walk the first tutorial's path");
            glm::vec3 stop = path->transform().position();
            if (!WalkTo(engine, command, stop, 0.0f)) command.joystick = StickTowards(camForward_);
            // The stick at its rim, as a player's first push.
            if (glm::length(command.joystick) > 0.0f) command.joystick = glm::normalize(command.joystick);
            return;
        }

    const Goal goal = ReadGoal();
    // A prank that is not on her is thrown out of her reach: a break sets her after the cat, and so does a
    // throw that strays onto her. Empty-pawed, fetching or scratching, the cat passes her.
    if (teacher && goal != Goal::Teacher && PawFull(cat) &&
        Flee(engine, command, teacher->transform().position(), kPrankDistance))
        return Doing("keep the paw's item away from Miss Krumb");
    if (PlayPropPranks(engine, command)) return;  // its verbs are its own
    if (PlayPawPranks(engine, command, chased)) return Doing("paw prank");
    if (PlayCafeteria(engine, command)) return Doing("wait out the food fight");
    if (PlayPlayAreaPranks(engine, command)) return Doing("play area prank");
    if (!PawFull(cat)) {
        heldSince_ = -1.0;
        PickableItem* item = item_.Get();
        if (!item || now - chooseTime_ > kRechooseSeconds) {
            item = HintedItem();
            if (!item) item = ChooseItem(engine, goal, at);
            if (item != item_.Get()) progressTime_ = now;
            item_ = item;
            chooseTime_ = now;
        }
        if (!item) return Doing("look for an item (none on offer)");
        const glm::vec3 target = item->transform().position();
        const bool offered = ShownSelf(ui->pickBtn) && FlatDistance(at, target) < kPickReach;
        if (offered) {
            platform::SceneObject* hand = ui->PickButtonHandTutorial.Get();
            Press(command, Shown(hand) ? hand : ui->pickBtn.Get(),
                  static_cast<uint32_t>(platform::Button::Pick));
            return Doing("pick an item");
        }
        Doing("fetch an item");
        WalkTo(engine, command, target, 0.1f);
        if (Stuck(engine, at)) {
            bans_.push_back({item->gameObject().id(), now + kBanSeconds});
            item_.Reset();
            progressTime_ = now;
        }
        return;
    }

    // Something in the paw.
    if (heldSince_ < 0) heldSince_ = now;
    platform::SceneObject* hand = ui->throwButtonHandTutorial.Get();
    platform::SceneObject* throwButton = Shown(hand) ? hand : ui->throwBtn.Get();
    const auto throwIt = static_cast<uint32_t>(platform::Button::Throw);
    if (goal == Goal::Break || now - heldSince_ > kHoldLimit) {
        // A break counts as the item leaves the paw.
        AimedThrow(engine, command, throwButton, throwIt);
        return Doing("throw the item away");
    }
    // No new prank on a teacher who is still after the cat.
    if (chased && goal == Goal::Teacher) return Doing("wait for Miss Krumb to give up the chase");
    platform::SceneObject* victim = ChooseVictim(engine, goal, at);
    if (!victim) return Doing("look for someone to throw at (no one)");
    const glm::vec3 there = victim->transform().position();
    if (FlatDistance(at, there) < kTooNearToAim) {
        // Too near for the cone to take it in: a step back.
        command.joystick = StickTowards(at - there + camForward_ * -1e-3f);
        return Doing("step back from the one to throw at", victim);
    }
    if (WalkTo(engine, command, there, kThrowRange)) return Doing("walk to the one to throw at", victim);
    if (InCone(cat, victim)) {
        const bool hold = HoldFire(engine, *victim, at);
        if (!hold) Press(command, throwButton, throwIt);
        return Doing(hold ? "hold fire (someone else could take the throw)" : "throw at someone", victim);
    }
    Doing("turn to the one to throw at", victim);
    command.joystick = StickTowards(there - at) * kTurnStick;
}

}  // namespace tabby
