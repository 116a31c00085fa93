// Picking items into the cat's paw: one item at a time, the vase's colliders, the tutorial burger's marker.
#include "PlayerFixture.h"

#include "platform/graphics/FollowCamera.h"
#include "platform/graphics/MeshShape.h"
#include "platform/physics/Collider.h"
#include "player/ObjectPickerManager.h"

using namespace tabby;
using namespace tabby::testing;

namespace {

// Brings the cat to an item, taps the pick and throw buttons, and checks what is offered, what the
// paw shows and what becomes of the item. CatTo comes before the pick, because an item is offered
// once the cat is in its volume. A pick puts the real item away under the hand and shows a
// matching one in the paw; a throw empties the paw, and time must then run for the landing and any
// break.
class PickUp : public PlayerFixture {};

// Whether the segment from `a` to `b` passes through the box.
bool SegmentCrosses(const platform::Bounds& box, const glm::vec3& a, const glm::vec3& b) {
    float enter = 0.0f, leave = 1.0f;
    const glm::vec3 d = b - a;
    for (int i = 0; i < 3; ++i) {
        if (std::abs(d[i]) < 1e-6f) {
            if (a[i] < box.min[i] || a[i] > box.max[i]) return false;
            continue;
        }
        float t0 = (box.min[i] - a[i]) / d[i], t1 = (box.max[i] - a[i]) / d[i];
        if (t0 > t1) std::swap(t0, t1);
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
        if (enter > leave) return false;
    }
    return true;
}

TEST_F(PickUp, TheCarriedBurgerShowsInThePawFromThePlayersCamera) {
    PlayLevel(1);
    PickableItem* burger = LevelItem("Burger 1");
    ASSERT_NE(burger, nullptr);
    CatTo(*burger);
    Tap(kPickButton);
    RunSeconds(0.2);
    platform::SceneObject* model = Thrower()->handObject.Get();
    ASSERT_EQ(model, Thrower()->inHandBurger.Get());
    ASSERT_TRUE(model->activeInHierarchy());
    const glm::vec3 seen = model->GetComponent<platform::MeshShape>()->worldBounds().center();
    // Seen as the player walks: the camera behind the cat.
    auto* camera = GameManager::instance->playerCam->GetComponent<platform::FollowCamera>();
    const glm::vec3 facing = Cat()->transform().forward();
    camera->yaw = glm::degrees(std::atan2(facing.x, facing.z));
    camera->Follow();
    const glm::vec3 eye = camera->transform().position();
    // The cat's own body parts, head and muzzle included: none stands between the camera and the burger,
    // nor holds it inside.
    for (auto* part : Cat()->GetComponentsInChildren<platform::MeshShape>()) {
        if (&part->gameObject() == model || !part->gameObject().activeInHierarchy()) continue;
        EXPECT_FALSE(SegmentCrosses(part->worldBounds(), eye, seen)) << part->gameObject().name;
    }
}

TEST_F(PickUp, TheVolumeOffersItsItemAndThePickPutsItInThePaw) {
    PlayLevel(1);
    PickableItem* book = LevelItem("Book 1");
    ASSERT_NE(book, nullptr);
    EXPECT_FALSE(PickOffered());
    CatTo(*book);
    ASSERT_TRUE(PickOffered());
    Tap(kPickButton);
    EXPECT_TRUE(PawFull());
    // The paw shows the cat's own in-hand book and not the one picked, which is switched off and
    // hangs under the hand position until it is thrown.
    EXPECT_EQ(Thrower()->handObject.Get(), Thrower()->inHandBook.Get());
    EXPECT_EQ(Thrower()->currentPickable, PickableTypes::Book);
    EXPECT_FALSE(book->gameObject().activeSelf()) << "the real item is put away while carried";
    EXPECT_EQ(book->gameObject().parent(), Picker()->handPosition.Get());
    EXPECT_TRUE(Picker()->m_Pick);
    EXPECT_FALSE(PickOffered());
    EXPECT_TRUE(ui().throwBtn->activeSelf());
    EXPECT_TRUE(Has(DesignEvents(), "GamePlay:PlayerActivity:CollectItem"));
}

TEST_F(PickUp, ASecondItemIsNotOfferedToAFullPawButOffersItselfAfresOnceTheThrowIsOver) {
    PlayLevel(1);
    PickableItem* book = LevelItem("Book 1");
    PickableItem* burger = LevelItem("Burger 1");
    ASSERT_TRUE(book && burger);
    CatTo(*book);
    Tap(kPickButton);
    ASSERT_TRUE(PawFull());

    // The burger comes to the cat: its volume is entered with the paw full.
    glm::vec3 cat = Cat()->transform().position();
    // The item is moved and not the cat, so the volume is entered while the paw is full.
    PutItem(*burger, cat + glm::vec3(0.6f, 0.05f, 0.0f));
    RunSeconds(0.2);
    EXPECT_FALSE(PickOffered()) << "one item at a time";
    // The volume is remembered though nothing is offered. Without that the cat would have to step
    // out and in again after the throw.
    EXPECT_FALSE(ObjectPickerManager::instance->pickUpObjectColliders.empty());

    Tap(kThrowButton);
    EXPECT_FALSE(PawFull());
    RunSeconds(0.5);
    EXPECT_FALSE(PickOffered()) << "no volume reacts while the throw is in flight";
    // 0.9 s since the throw in all: nothing is offered at 0.5 s, and by now the throw is over.
    RunSeconds(0.4);
    ASSERT_TRUE(PickOffered()) << "the remembered volume is met afresh once the throw is over";
    Tap(kPickButton);
    EXPECT_EQ(Thrower()->handObject.Get(), Thrower()->inHandBurger.Get());
    EXPECT_EQ(burger->gameObject().parent(), Picker()->handPosition.Get());
}

TEST_F(PickUp, AVaseGivesUpItsFirstColliderForGoodAndItsBreakLeavesTheOtherOne) {
    PlayLevel(1);
    PickableItem* vase = LevelItem("Vase 1");
    ASSERT_NE(vase, nullptr);
    ASSERT_EQ(vase->gameObject().GetComponents<platform::Collider>().size(), 2u);
    CatTo(*vase);
    Tap(kPickButton);
    // One more frame runs before the colliders are counted, so that the removal has gone through.
    Tick();
    auto colliders = vase->gameObject().GetComponents<platform::Collider>();
    ASSERT_EQ(colliders.size(), 1u);
    // A handle and not a bare pointer, because it can be tested after the break: it would read as
    // empty if the collider had been destroyed.
    platform::Handle<platform::Collider> kept(colliders.front());

    // Down the hallway, where it lands on the floor.
    PutCat(Cat()->transform().position(), 90.0f);
    Tap(kThrowButton);
    RunSeconds(2.0);
    RunSeconds(1.0);
    EXPECT_TRUE(Has(DesignEvents(), "GamePlay:PlayerActivity:ThrowItem"));
    EXPECT_EQ(vase->gameObject().tag, "Untagged") << "broken";
    // The broken vase loses its own body, and the shards carry bodies of their own to fly with.
    EXPECT_EQ(vase->gameObject().GetComponent<platform::Rigidbody>(), nullptr);
    ASSERT_TRUE(kept);
    EXPECT_TRUE(kept->enabled()) << "the vase's break leaves its collider alone";
    auto* shard = vase->gameObject().FindInChildren("Shard 1");
    ASSERT_NE(shard, nullptr);
    EXPECT_NE(shard->GetComponent<platform::Rigidbody>(), nullptr) << "its shards fly";
}

TEST_F(PickUp, AMugsBreakSwitchesItsOwnColliderOffAndItIsOfferedNoMore) {
    PlayLevel(1);
    PickableItem* mug = LevelItem("Mug 1");
    ASSERT_NE(mug, nullptr);
    CatTo(*mug);
    Tap(kPickButton);
    Tap(kThrowButton);
    RunSeconds(3.0);
    // The mug still has its collider, only switched off, whereas the vase loses one at the pick
    // and keeps the other switched on. Its pick volume goes off too, and that ends the offer.
    auto* own = mug->gameObject().GetComponent<platform::Collider>();
    ASSERT_NE(own, nullptr);
    EXPECT_FALSE(own->enabled());
    EXPECT_FALSE(mug->pickableItemNew->gameObject().activeSelf());
}

TEST_F(PickUp, TheTutorialBurgerLosesItsMarkerWhenPicked) {
    PlayTutorial();
    Tap("Player/TutorialCanvas/TutorialImage");
    PickableItem* burger = LevelItem("TutorialBurger");
    ASSERT_NE(burger, nullptr);
    EXPECT_EQ(burger->itemName, ItemsEnums::Tutorial);
    // The marker is found by position as the burger's first child, so the order of the children
    // matters here.
    platform::SceneObject* marker = burger->gameObject().GetChild(0);
    ASSERT_TRUE(marker && marker->activeSelf());
    // The tutorial's burger offers itself only after the camera step.
    burger->pickableItemNew->gameObject().GetComponent<platform::Collider>()->SetEnabled(true);
    CatTo(*burger);
    ASSERT_TRUE(ui().pickBtn->activeSelf());
    // In the tutorial the pick is made by tapping the hand image and not the usual pick button.
    Tap("Player/TutorialCanvas/PickButtonHandTutorial");
    EXPECT_FALSE(marker->activeSelf());
    EXPECT_EQ(Thrower()->handObject.Get(), Thrower()->inHandBurger.Get()) << "a burger in the paw";
    // The item is named Tutorial but its kind is Burger, and the kind decides what the paw shows.
    EXPECT_EQ(Thrower()->currentPickable, PickableTypes::Burger);
}

}  // namespace

// An item thrown over a wall or the play area's fence falls past the edge of the grounds; it is back where
// the level placed it, to be fetched again, whatever its kind. A breakable one smashed out there: its break
// counted as it left the paw, and it is gone.
TEST_F(PickUp, AnItemThrownOutOfTheGroundsIsBackInItsPlaceAndOfferedAgainUnlessItBreaks) {
    struct Case {
        int level;
        const char* item;
        bool back;
    };
    // clang-format off
    const Case cases[] = {
        {10, "FartBomb 3", true},   // a kind that is put back after a hit as well
        {10, "Plunger 1",  true},   // one that is not
        {11, "Burger 7",   true},
        {1,  "Vase 2",     false},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        PlayLevel(c.level);
        PickableItem* item = LevelItem(c.item);
        ASSERT_NE(item, nullptr);
        const glm::vec3 placed = item->transform().position();
        // Out over the north fence of the grounds, flying on as a throw that cleared it.
        PutItem(*item, {placed.x, 4.0f, 40.0f});
        item->isThrownByPlayer = true;
        item->gameObject().GetComponent<platform::Rigidbody>()->SetVelocity({0.0f, 2.0f, 6.0f});
        RunSeconds(4.0);
        EXPECT_FALSE(item->isThrownByPlayer);
        if (!c.back) {
            EXPECT_FALSE(item->gameObject().activeSelf());
            continue;
        }
        const glm::vec3 now = item->transform().position();
        EXPECT_LT(glm::length(now - placed), 0.05f) << "at " << now.x << ", " << now.y << ", " << now.z;
        CatTo(*item);
        RunSeconds(0.5);
        EXPECT_TRUE(PickOffered());
        Tap(kPickButton);
        RunSeconds(0.2);
        EXPECT_TRUE(PawFull());
    }
}

// Every item a level or the school places lies where the cat can pick it: none is placed inside furniture,
// from where physics presses it into the floor or out of the school (the bee hive in the party table, a fart
// bomb in a lab bench).
TEST_F(PickUp, NoPlacedItemSinksIntoTheFloorOrLeavesItsPlace) {
    for (int level = 1; level <= 11; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        PlayLevel(level);
        struct Placed {
            PickableItem* item;
            glm::vec3 at;
        };
        std::vector<Placed> placed;
        for (PickableItem* item : engine->FindObjectsOfType<PickableItem>())
            placed.push_back({item, item->transform().position()});
        RunSeconds(2.0);
        for (const Placed& p : placed) {
            if (!p.item->gameObject().activeInHierarchy()) continue;
            const glm::vec3 now = p.item->transform().position();
            // Pressed through the floor's top (its middle more than 3 cm under it), or out of the school.
            EXPECT_GT(now.y, -0.03f) << p.item->gameObject().name << " sank into the floor to " << now.y;
            EXPECT_LT(glm::length(glm::vec2(now.x - p.at.x, now.z - p.at.z)), 0.2f)
                << p.item->gameObject().name << " left its place";
        }
    }
}
