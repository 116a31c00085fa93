// The autoplay bot: plays one level through the game's real flow (splash, chapter panel, the tutorial's
// steps, the level, the level-end scene and its Next button) with nothing but the per-tick input command,
// deciding from what a player can see: the objective line, the screens, where things are.
#pragma once

#include "app/InputSources.h"
#include "core/GameTypes.h"
#include "platform/nav/NavPath.h"
#include "platform/scene/Handle.h"

#include <glm/glm.hpp>

#include <optional>
#include <string>
#include <vector>

namespace platform {
class SceneObject;
}

namespace tabby {

class AiLocomotion;
class HidingSpot;
class PickableItem;

// One entry of --levels: the first tutorial, or a level by number.
struct BotEntry {
    bool tutorial = false;
    int level = 1;
    std::string name;  // as written: "tutorial", "3"
};

// "tutorial" or a level number from 1 to the last authored level; nullopt for anything else.
std::optional<BotEntry> ParseBotEntry(const std::string& text);

// The entries of --levels ("tutorial" alone when empty); nullopt and a line for the user on a bad one.
std::optional<std::vector<BotEntry>> ParseBotEntries(const std::vector<std::string>& levels,
                                                     std::string& error);

// Sets the store as a player who has reached the entry would have it (the engine's store, through the
// game's own keys).
void PrepareStoreFor(const BotEntry& entry);

class Bot : public InputSource {
  public:
    enum class Outcome { Playing, Completed, Failed };

    explicit Bot(BotEntry entry) : entry_(std::move(entry)) {}

    platform::InputCommand Next(platform::Engine& engine) override;

    // Seconds of game time the bot looks at a newly shown screen before tapping it (0: at once). A
    // watched run reads them, so the person watching sees each one.
    void SetReadingSeconds(double seconds) { readingSeconds_ = seconds; }

    Outcome outcome() const { return outcome_; }
    const BotEntry& entry() const { return entry_; }
    // Seconds of game time from the level's start to its end (0 before it ends).
    double levelSeconds() const { return levelSeconds_; }
    int tasksDone() const { return tasksDone_; }
    int totalTasks() const { return totalTasks_; }
    int catches() const { return catches_; }
    // "tutorial: completed in 38.20 s of game time, tasks 1/1, catches 0"
    std::string ReportLine() const;
    // What the bot is about as it reads the game now, for a level that stalls: its verb and the place it
    // walks to, what the paw holds, where the cat stands, the objective line and count, and Miss Krumb's
    // state and place. Reads only.
    std::string StateLine(platform::Engine& engine) const;

  private:
    enum class Goal { Teacher, Kids, Break };

    void OnGameplay(platform::Engine& engine, platform::InputCommand& command);
    void OnLevelEnd(platform::Engine& engine, platform::InputCommand& command);
    // Taps the first shown screen that waits for one (tutorial image, panels); true when it did.
    bool TapScreens(platform::Engine& engine, platform::InputCommand& command);
    void Play(platform::Engine& engine, platform::InputCommand& command);
    // The verb of the tick and what it is done to, for StateLine: a phrase that lives as long as the
    // program (a literal).
    void Doing(const char* verb, platform::SceneObject* on = nullptr);
    const char* doing_ = "nothing yet";
    platform::Handle<platform::SceneObject> doingOn_;

    Goal ReadGoal() const;
    PickableItem* HintedItem() const;
    PickableItem* ChooseItem(platform::Engine& engine, Goal goal, const glm::vec3& from);
    platform::SceneObject* ChooseVictim(platform::Engine& engine, Goal goal, const glm::vec3& from);
    // Runs from the teacher while she is nearer than `safeDistance`; false when she is not.
    bool Flee(platform::Engine& engine, platform::InputCommand& command, const glm::vec3& chaser,
              float safeDistance);
    // Where a task asks for a long row of hits on her, the cat pelts Miss Krumb while she chases it and
    // fetches the next item meanwhile (src/app/BotBarrage.cpp); false when it runs from her instead.
    bool PeltChasingTeacher(platform::Engine& engine, platform::InputCommand& command);
    // Whether a way keeps clear of the teacher (see kClearance).
    static bool KeepsClear(const std::vector<glm::vec3>& corners, const glm::vec3& chaser,
                           const glm::vec3& cat);
    // Walks along the navigation mesh towards `target`; false when the cat is already within `stopAt`.
    bool WalkTo(platform::Engine& engine, platform::InputCommand& command, const glm::vec3& target,
                float stopAt);
    // WalkTo that gets past what holds the cat up where the path cannot see it (kids queueing across it):
    // the kid in the way is scratched and leaves its place.
    bool WalkAround(platform::Engine& engine, platform::InputCommand& command, const glm::vec3& target,
                    float stopAt);
    bool roundHoldUps_ = false;  // the walk under way is WalkAround's
    glm::vec2 StickTowards(const glm::vec3& direction) const;
    void Press(platform::InputCommand& command, platform::SceneObject* button, uint32_t fallbackButton);
    // A throw with no one in the cone: the finger holds the throw button, drags up to lift the arc and
    // lets go. A tutorial hand over the button, or no button, is a plain press.
    void AimedThrow(platform::Engine& engine, platform::InputCommand& command, platform::SceneObject* button,
                    uint32_t fallbackButton);
    // Lifts a finger left on the throw button (the paw emptied or the button went while aiming).
    bool EndAim(platform::InputCommand& command);
    bool Stuck(platform::Engine& engine, const glm::vec3& cat);
    // Held up walking `way`: scratches the kid standing in it; false when there is none.
    bool ScratchAside(platform::Engine& engine, platform::InputCommand& command, platform::SceneObject& cat,
                      const glm::vec3& way);

    // Hiding (src/app/BotHide.cpp): chased, with Miss Krumb close and a hiding spot nearer to the cat than
    // she is, reachable by a way clear of her, the cat runs into it and presses Hide (true: the tick is
    // taken); once hidden it stays in until her chase has run out and presses Out (true while hidden).
    static bool Chasing(const AiLocomotion* teacher);
    bool HideFrom(platform::Engine& engine, platform::InputCommand& command, const AiLocomotion& teacher);
    bool StayHidden(platform::Engine& engine, platform::InputCommand& command);
    platform::Handle<HidingSpot> hideSpot_;
    double hideChooseTime_ = -1.0;
    double hiddenSince_ = -1.0;
    uint64_t lastHidePress_ = 0;
    // The pranks of the paw (src/app/BotPranks.cpp): scratching the teacher or kids and bursting balloons,
    // by walking up to them and slapping. True when the objective is one of them (the tick is theirs).
    bool PlayPawPranks(platform::Engine& engine, platform::InputCommand& command, bool chased);
    platform::SceneObject* ChoosePawTarget(platform::Engine& engine, const std::string& objective,
                                           const glm::vec3& from);
    // The play area's pranks (src/app/BotPlayArea.cpp): the item a prop wants fetched, carried to the prop
    // and applied with the interaction button. True when the objective is one of them (the tick is theirs).
    bool PlayPlayAreaPranks(platform::Engine& engine, platform::InputCommand& command);
    // Walks to the nearest item of `kind` on offer and picks it; false when none is on offer.
    bool FetchItem(platform::Engine& engine, platform::InputCommand& command, PickableTypes kind,
                   platform::SceneObject& cat);
    platform::Handle<platform::SceneObject> fetchTarget_;  // the item being fetched, and since when
    double fetchSince_ = 0.0;
    double fetchLast_ = -1.0;
    // A slip is made with what leaves a trap where it lands: a water bottle's puddle, a tipped dustbin's
    // banana peel. Thrown at a kid, the trap is left in the kids' way. (BotPranks.cpp)
    static bool SlipObjective();
    static bool ServesSlipPrank(const PickableItem& item);
    // The costume screens (src/app/BotWardrobe.cpp): the unlock filler on the level-complete panel, watched
    // until its bar stops and claimed when it offers a costume (No Thanks when no advert comes), and the
    // costume tutorial's free-costume screen, claimed or else closed. True while one of them takes the tick.
    bool AnswerCostumeFiller(platform::Engine& engine, platform::InputCommand& command);
    bool AnswerFreeCostumeScreen(platform::Engine& engine, platform::InputCommand& command);
    // The disco ball's or the bee hive's full-screen offer: declined, as the bot plays without adverts.
    bool AnswerPowerUpOffer(platform::Engine& engine, platform::InputCommand& command);
    bool TapOnce(platform::Engine& engine, platform::InputCommand& command, platform::SceneObject* control);
    bool claimTried_ = false;
    bool freeCostumeTried_ = false;
    // The cafeteria (src/app/BotCafeteria.cpp): the bully is the victim while the objective is the food
    // fight; once he is hit the cat waits the fight out in the hallway (true: the tick is taken). On the
    // bully's level a throw waits while it could reach a kid or Miss Krumb instead of its victim. Ketchup is
    // the item of the ketchup task.
    static platform::SceneObject* FoodFightTarget(platform::Engine& engine);
    bool PlayCafeteria(platform::Engine& engine, platform::InputCommand& command);
    static bool HoldFire(platform::Engine& engine, const platform::SceneObject& victim, const glm::vec3& cat);
    static bool InTargetCone(platform::Engine& engine, const platform::SceneObject& who);
    static bool ServesKetchupPrank(const PickableItem& item);
    // A ketchup task: its people are the kids as much as Miss Krumb, and a kid splashed sets no one after
    // the cat, so the kids are its victims.
    static bool KetchupObjective();
    // The pranks of an operated prop (src/app/BotInteract.cpp): the vending machine, the microwave and the
    // firecracker, each by carrying its item to it and pressing Interact, and the microwave's interaction
    // tutorial as its prompt line asks. True when the objective or the tutorial is one of them.
    bool PlayPropPranks(platform::Engine& engine, platform::InputCommand& command);
    // An objective that names an item ("Plunger people", "Hit 3 kids with food") is served by that item
    // alone; one that names none, by any. (BotInteract.cpp)
    static bool ServesNamedItem(const PickableItem& item);
    double lastInteract_ = -1.0;
    std::string tutorialPrompt_;  // the microwave tutorial's last prompt, kept after it is hidden
    double foodFightSeen_ = -1e9;  // game time the food fight was last seen going on
    platform::Handle<platform::SceneObject> pawTarget_;
    double pawChooseTime_ = -1.0;
    double lastSlap_ = -1.0;

    BotEntry entry_;
    Outcome outcome_ = Outcome::Playing;
    bool levelEnded_ = false;  // the level-end scene was reached
    bool nextPressed_ = false;
    double levelStart_ = -1.0;  // game time when the level began
    double levelSeconds_ = 0.0;
    int tasksDone_ = 0;
    int totalTasks_ = 0;
    int catches_ = 0;
    bool wasCaught_ = false;
    uint64_t lastTapFrame_ = 0;  // one screen tap at a time, a few ticks apart

    // True once the control has been up for the reading time.
    bool DoneReading(platform::Engine& engine, const platform::SceneObject& control);
    double readingSeconds_ = 0.0;
    uint64_t readingId_ = 0;  // the control being read
    double readingSince_ = 0.0;

    // The finger on the throw button while aiming.
    bool aiming_ = false;
    int aimTicks_ = 0;
    glm::vec2 finger_{0.0f};  // canvas units

    // Walking.
    std::vector<glm::vec3> corners_;
    glm::vec3 pathTarget_{1e9f};
    double pathTime_ = -1.0;
    glm::vec3 camForward_{0.0f, 0.0f, 1.0f};
    glm::vec3 camRight_{1.0f, 0.0f, 0.0f};
    glm::vec3 progressFrom_{1e9f};
    double progressTime_ = 0.0;
    // A walk held up (see WalkAround).
    glm::vec3 walkFrom_{1e9f};
    double walkSince_ = 0.0;
    double lastWalk_ = -1.0;

    // Targets and their bans (an item that could not be reached is left alone for a while).
    platform::Handle<PickableItem> item_;
    double chooseTime_ = -1.0;
    struct Ban {
        uint64_t object;  // the banned object's id
        double until;     // game time
    };
    std::vector<Ban> bans_;
    glm::vec3 fleeTarget_{1e9f};
    double fleeTime_ = -1.0;
    std::vector<glm::vec3> refuges_;
    // The ways to each refuge from one start, kept while the start and the mesh stay exactly the same (a
    // cat at rest near a refuge plans again every tick; a teacher who stands still keeps her ways), so a
    // plan made again from the same places costs nothing and comes out the same.
    struct RefugeWays {
        glm::vec3 from{1e9f};
        const void* mesh = nullptr;
        int load = -1;
        std::vector<int8_t> found;  // per refuge: -1 not asked yet, 0 no path, 1 path
        std::vector<platform::NavPath> paths;
        // Makes the ways belong to this start, forgetting them when it moved.
        void From(const glm::vec3& start, const void* currentMesh, int sceneLoad, size_t refuges);
    };
    RefugeWays catWays_, teacherWays_;
    double heldSince_ = -1.0;
};

}  // namespace tabby
