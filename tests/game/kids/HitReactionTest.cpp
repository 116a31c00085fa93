// A thrown item hitting a kid: the reaction of the hit-reaction table for that item, held for the length of
// its clips, and then the kid walks its round again.
#include "KidsFixture.h"

#include "audio/SoundManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/graphics/MeshShape.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "player/PickableItem.h"
#include "player/PickableItemNew.h"

#include <functional>
#include <set>

namespace tabby::testing {

namespace {

// What the thrown item is: its tag, or the kind of its offer volume.
struct Item {
    std::string tag;
    PickableTypes offer = PickableTypes::None;
};

struct Reaction {
    const char* name;
    Item item;
    std::set<std::string> states;  // the animator states the reaction shows, one of them at least
    // Held still at `heldUntil` seconds after the hit, walking again by `walksBy`.
    double heldUntil, walksBy;
    // What the body shows while the reaction lasts, checked a second after the hit (may be empty).
    std::function<bool(KidHitReaction&)> showing;
};

bool Shown(const platform::Handle<platform::SceneObject>& o) {
    return o && o->activeInHierarchy();
}

void PrintTo(const Reaction& r, std::ostream* os) {
    *os << r.name;
}

}  // namespace

class KidHits : public KidsFixture {
  public:
    // A thrown item as the cat's throw leaves it: flagged as thrown, coming down hard on the kid's head (from
    // above, so no desk or wall is in the way).
    PickableItem& ThrowOnto(AiLocomotionKid& kid, const Item& item) {
        platform::SceneObject* o = engine->CreateObject("Thrown " + item.tag, nullptr, true);
        o->tag = item.tag.empty() ? "Item" : item.tag;
        o->layer = engine->registry().LayerIndex("Item");
        o->AddComponent<platform::Rigidbody>()->mass = 1.0f;
        o->AddComponent<platform::SphereCollider>()->radius = 0.07f;
        auto* pickable = o->AddComponent<PickableItem>();
        if (item.offer != PickableTypes::None) {
            platform::SceneObject* offer = engine->CreateObject("Offer", o, true);
            offer->AddComponent<PickableItemNew>()->itemType = item.offer;
        }
        constexpr float kSpeed = 12.0f;  // m/s
        constexpr float kDrop = 1.5f;    // metres above the head
        // Aimed where the kid will be when the item arrives.
        const glm::vec3 head = kid.transform().position() + kid.NavAgent->velocity() * (kDrop / kSpeed) +
                               glm::vec3(0.0f, 1.0f, 0.0f);
        o->transform().SetPosition(head + glm::vec3(0.0f, kDrop, 0.0f));
        engine->Awaken(*o);
        o->GetComponent<platform::Rigidbody>()->SetVelocity({0.0f, -kSpeed, 0.0f});
        pickable->isThrownByPlayer = true;
        pickable->checkTask = true;
        return *pickable;
    }

    static bool WalksAgain(AiLocomotionKid& kid) {
        const std::string state = StateOf(kid);
        const bool walkingState = state == "Walking" || state == "Movement" || state.rfind("Task", 0) == 0;
        return walkingState && !kid.IsDistracted && !kid.isInWaterPuddle &&
               kid.NavAgent->isActiveAndEnabled() &&
               (kid.KidState == KidState::Walk || kid.KidState == KidState::performTask);
    }

    // A kid of the main building, walking.
    AiLocomotionKid& WalkingKid(const std::string& group = "NonCafeKids") {
        for (auto* kid : Kids())
            if (kid->gameObject().parent()->name == group) {
                EXPECT_TRUE(RunUntil(
                    [&] { return kid->KidState == KidState::Walk && !kid->NavAgent->pathPending(); }));
                return *kid;
            }
        ADD_FAILURE() << "no kid of " << group;
        return *Kids().front();
    }
};

class KidHitTable : public KidHits, public ::testing::WithParamInterface<Reaction> {};

TEST_P(KidHitTable, TheItemPlaysItsReactionAndTheKidWalksAgain) {
    const Reaction& r = GetParam();
    // Level 4: the cafeteria and the main building, and no bully to take the hits.
    PlayLevel(4);
    AiLocomotionKid& kid = WalkingKid(r.item.tag == "Ketchup" ? "CafeKids" : "NonCafeKids");
    KidHitReaction& body = *kid.hitReaction();
    ThrowOnto(kid, r.item);
    ASSERT_TRUE(RunUntil([&] { return r.states.count(StateOf(kid)) > 0 && !WalksAgain(kid); }, 1.0))
        << r.name << ": the kid shows " << StateOf(kid);
    const double hit = engine->clock().time();
    RunSeconds(1.0);
    if (r.showing) {
        EXPECT_TRUE(r.showing(body)) << r.name;
    }
    RunSeconds(r.heldUntil - 1.0);
    EXPECT_FALSE(WalksAgain(kid)) << r.name << ": handed back before its clips were over";
    ASSERT_TRUE(RunUntil([&] { return WalksAgain(kid); }, r.walksBy - (engine->clock().time() - hit)))
        << r.name << ": still held in " << StateOf(kid);
    // Nothing of the reaction stays on the kid.
    EXPECT_FALSE(Shown(body.cryParticles) || Shown(body.countingStarsFx) || Shown(body.plungerInFace) ||
                 Shown(body.beeHiveProp) || Shown(body.discoBallProps))
        << r.name;
    EXPECT_FALSE(kid.soloDancing);
}

INSTANTIATE_TEST_SUITE_P(
    Items, KidHitTable,
    ::testing::Values(
        Reaction{"Ketchup",
                 {"Ketchup"},
                 {"KetchupReaction"},
                 5.0,
                 7.5,
                 [](KidHitReaction& b) { return b.kidLocomotion->isKetchupHit; }},
        Reaction{"Banana",
                 {"Banana"},
                 {"BananaSlip"},
                 2.7,
                 4.0,
                 [](KidHitReaction& b) { return b.kidLocomotion->isInWaterPuddle; }},
        Reaction{"Calculator",
                 {"Calculator"},
                 {"CalculatorCount"},
                 3.6,
                 5.0,
                 [](KidHitReaction& b) { return Shown(b.countingStarsFx); }},
        Reaction{"Plunger",
                 {"Plunger"},
                 {"PlungerHit"},
                 3.2,
                 4.5,
                 [](KidHitReaction& b) { return Shown(b.plungerInFace); }},
        Reaction{"FartBomb",
                 {"FartBomb"},
                 {"FartBomb"},
                 2.7,
                 4.0,
                 [](KidHitReaction& b) { return Shown(b.fartFx); }},
        Reaction{"ChalkPowder", {"ChalkPowder"}, {"KidSneeze"}, 1.7, 3.0, nullptr},
        Reaction{"ColorBottle", {"", PickableTypes::ColorBottle}, {"ColorRun"}, 7.5, 10.0, nullptr},
        Reaction{"BeeHive",
                 {"BeeHive"},
                 {"KidBeeHive"},
                 7.5,
                 10.0,
                 [](KidHitReaction& b) { return Shown(b.beeHiveProp) && b.kidLocomotion->soloDancing; }},
        Reaction{"DiscoBall",
                 {"DiscoBall"},
                 {"KidDance0"},
                 7.5,
                 9.5,
                 [](KidHitReaction& b) { return Shown(b.discoBallProps) && b.kidLocomotion->isDancing; }},
        Reaction{"PaperBall",
                 {"Item"},
                 {"Walking", "Movement"},
                 3.6,
                 5.5,
                 [](KidHitReaction& b) { return !b.kidLocomotion->NavAgent->enabled(); }}),
    [](const ::testing::TestParamInfo<Reaction>& info) { return std::string(info.param.name); });

// A colour bottle paints the kid one of four colours, and it stays painted until its restart gives it its
// own colours back.
TEST_F(KidHits, AColourBottleKidStaysColouredUntilItsRestart) {
    PlayLevel(4);
    AiLocomotionKid& kid = WalkingKid();
    auto* shirt = kid.NormalModel->Find("Hips")->GetComponent<platform::MeshShape>();
    const glm::vec4 own = shirt->colour;
    ThrowOnto(kid, {"", PickableTypes::ColorBottle});
    ASSERT_TRUE(RunUntil([&] { return StateOf(kid) == "ColorRun"; }, 1.0));
    const std::set<std::vector<float>> paints = {
        {0.5f, 0, 0.5f, 1}, {1, 0, 0, 1}, {0, 1, 0, 1}, {1, 0.4f, 0.7f, 1}};
    EXPECT_TRUE(paints.count({shirt->colour.r, shirt->colour.g, shirt->colour.b, shirt->colour.a}));
    RunSeconds(7.0);
    EXPECT_NE(shirt->colour, own) << "the paint wore off before the restart";
    ASSERT_TRUE(RunUntil([&] { return WalksAgain(kid); }, 3.0));
    EXPECT_EQ(shirt->colour, own);
}

// A disco ball makes every kid of the level dance, and all of them walk again when the dance is over.
TEST_F(KidHits, ADiscoBallMakesEveryKidDance) {
    PlayLevel(4);
    AiLocomotionKid& kid = WalkingKid();
    ThrowOnto(kid, {"DiscoBall"});
    RunSeconds(0.5);
    for (auto* k : Kids()) {
        EXPECT_EQ(StateOf(*k), "KidDance0") << k->gameObject().name;
        EXPECT_TRUE(k->isDancing);
    }
    RunSeconds(8.5);
    for (auto* k : Kids()) EXPECT_TRUE(WalksAgain(*k)) << k->gameObject().name << " in " << StateOf(*k);
}

// A plain hit sets one of exactly four reactions, each with its own sound: two ways to cry, two to be angry.
TEST_F(KidHits, APlainHitCriesOrAngersTheKid) {
    std::set<std::string> seen;
    for (uint64_t seed = 1; seed <= 12 && seen.size() < 4; ++seed) {
        PlayLevel(1, seed);
        AiLocomotionKid& kid = WalkingKid();
        kid.hitReaction()->OnHitReactionKid(false, false);
        RunSeconds(2.0 / 60);
        const std::string state = StateOf(kid);
        EXPECT_TRUE(state == "KidCry0" || state == "KidCry1" || state == "KidAngry2" || state == "KidAngry3")
            << state;
        seen.insert(state);
        auto* generic = SoundManager::instance ? SoundManager::instance->genericAudioSource.Get() : nullptr;
        if (generic && SoundManager::instance->kidCrySound && SoundManager::instance->kidAngrySound) {
            EXPECT_EQ(generic->clip, state.rfind("KidCry", 0) == 0 ? SoundManager::instance->kidCrySound
                                                                   : SoundManager::instance->kidAngrySound);
        }
        ASSERT_TRUE(RunUntil([&] { return WalksAgain(kid); }, 4.0)) << state;
    }
    EXPECT_EQ(seen.size(), 4u);
}

}  // namespace tabby::testing
