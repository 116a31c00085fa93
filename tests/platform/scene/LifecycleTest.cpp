// The order in which the engine calls components, and what handles see when objects go away.
#include "platform/content/Library.h"
#include "platform/scene/Engine.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

// Where recorders write. It is set only while a Lifecycle fixture test runs; in the plain TESTs it
// stays null and recorders are silent.
std::vector<std::string>* gCalls = nullptr;

struct Recorder : Component {
    std::string label;
    // Used only by the copy test, which needs a handle from one object to another inside the
    // copied tree.
    Handle<SceneObject> buddy;
    void Note(const char* what) {
        if (gCalls) gCalls->push_back(label + "." + what);
    }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
};

class Lifecycle : public ::testing::Test {
protected:
    void SetUp() override { gCalls = &calls; }
    // The list belongs to the fixture, so the global is cleared before the fixture goes away.
    // Engines are locals of the test bodies and are already destroyed by then.
    void TearDown() override { gCalls = nullptr; }
    Recorder* Add(SceneObject* o, std::string label) {
        auto* r = o->AddComponent<Recorder>();
        // Set once AddComponent has returned, so anything noted during that call would have an
        // empty label. Tests that check the waking calls build unwoken objects or clear the list
        // first.
        r->label = std::move(label);
        return r;
    }
    std::vector<std::string> calls;
};

TEST_F(Lifecycle, BuiltTreeWakesInHierarchyOrderAndStartsOnTheNextTick) {
    Engine engine;
    // The last argument keeps the object asleep until Awaken, so the tree can be completed before
    // any component runs.
    SceneObject* root = engine.CreateObject("root", nullptr, true);
    SceneObject* child = engine.CreateObject("child", root, true);
    Add(root, "r");
    Add(child, "c");
    EXPECT_TRUE(calls.empty()) << "nothing runs while the tree is being built";
    engine.Awaken(*root);
    // Each object gets Awake and OnEnable together before its child gets either; it is not all the
    // Awakes first and then all the OnEnables.
    EXPECT_EQ(calls, (std::vector<std::string>{"r.Awake", "r.OnEnable", "c.Awake", "c.OnEnable"}));
    calls.clear();
    engine.Tick();
    EXPECT_EQ(calls, (std::vector<std::string>{"r.Start", "c.Start", "r.Update", "c.Update"}));
}

TEST_F(Lifecycle, InactiveChildWaitsUntilActivated) {
    Engine engine;
    SceneObject* root = engine.CreateObject("root", nullptr, true);
    SceneObject* child = engine.CreateObject("child", root, true);
    // Switched off before Awaken, so the child is passed over and even its Awake is put off.
    child->SetActive(false);
    Add(root, "r");
    Add(child, "c");
    engine.Awaken(*root);
    engine.Tick();
    calls.clear();
    child->SetActive(true);
    // Waking happens inside SetActive itself, with no tick needed; only Start is left for the next
    // one.
    EXPECT_EQ(calls, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
    calls.clear();
    engine.Tick();
    // The child's late Start still comes before the root's Update: pending Starts are run before
    // the tick's Updates, whatever the place in the hierarchy.
    EXPECT_EQ(calls, (std::vector<std::string>{"c.Start", "r.Update", "c.Update"}));
    calls.clear();
    root->SetActive(false);
    // Switching off the root reaches the child too, parent first, although the child's own flag
    // was not touched.
    EXPECT_EQ(calls, (std::vector<std::string>{"r.OnDisable", "c.OnDisable"}));
    calls.clear();
    engine.Tick();
    EXPECT_TRUE(calls.empty()) << "inactive objects get no Update";
}

struct Killer : Component {
    Handle<SceneObject> victim;
    bool seenAfterDestroy = false;
    void Update() override {
        // Makes the component idle until a victim is set, and again once the destroyed object has
        // emptied the handle.
        if (!victim) return;
        engine().Destroy(victim.Get());
        seenAfterDestroy = static_cast<bool>(victim);  // still there until the tick ends
    }
};

TEST_F(Lifecycle, DestroyIsDeferredToTheEndOfTheTickAndEmptiesHandles) {
    Engine engine;
    // The killer comes first in hierarchy order, so the victim's Update of that tick is still ahead.
    auto* killer = engine.CreateObject("killer")->AddComponent<Killer>();
    SceneObject* o = engine.CreateObject("o");
    Recorder* r = Add(o, "o");
    Handle<SceneObject> ho = o;
    Handle<Recorder> hr = r;
    engine.Tick();
    // Drops the lines from waking and the first tick, so that what follows is only the tick in
    // which the object is destroyed.
    calls.clear();
    killer->victim = o;
    engine.Tick();
    EXPECT_TRUE(killer->seenAfterDestroy);
    EXPECT_EQ(calls, (std::vector<std::string>{"o.OnDisable", "o.OnDestroy"}))
        << "an object queued for destruction gets no more Updates";
    EXPECT_FALSE(ho);
    EXPECT_FALSE(hr);
}

// The disabled tick adds no Update, and coming back brings OnEnable alone: Awake and Start are not
// repeated.
TEST_F(Lifecycle, AComponentDisabledKeepsItsObjectAndComesBack) {
    Engine engine;
    SceneObject* o = engine.CreateObject("o");
    Recorder* r = Add(o, "o");
    engine.Tick();
    calls.clear();
    r->SetEnabled(false);
    engine.Tick();
    r->SetEnabled(true);
    engine.Tick();
    EXPECT_EQ(calls, (std::vector<std::string>{"o.OnDisable", "o.OnEnable", "o.Update"}));
}

TEST_F(Lifecycle, SceneLoadReplacesTheSceneButKeepsSurvivors) {
    Engine engine;
    int built = 0;
    engine.RegisterScene(0, "First", [&](Engine& e, Scene&) {
        ++built;
        Add(e.CreateObject("a", nullptr, true), "a");
    });
    engine.RegisterScene(1, "Second", [&](Engine& e, Scene&) { Add(e.CreateObject("b", nullptr, true), "b"); });
    std::vector<std::string> loaded;
    // Collects the names in the order of loading, to show that each load is reported once and the
    // asynchronous one too.
    engine.OnSceneLoaded([&](Scene& s) { loaded.push_back(s.name()); });

    engine.LoadScene(0);
    engine.Tick();
    SceneObject* keeper = engine.CreateObject("keeper");
    Add(keeper, "k");
    // Created after the first scene was loaded, so without this call the keeper would leave
    // together with it.
    engine.DontDestroyOnLoad(keeper);
    engine.Tick();
    calls.clear();

    // The request only queues the load. The next tick still runs the first scene; the one after it
    // runs the old scene's Updates, then swaps the scenes. That is why k and a are each updated
    // twice before a is disabled, and b wakes but has no Start yet.
    engine.LoadScene("Second", /*async=*/true);
    engine.Tick();
    EXPECT_EQ(engine.activeScene()->name(), "First") << "an asynchronous load completes on a later tick";
    engine.Tick();
    EXPECT_EQ(engine.activeScene()->name(), "Second");
    EXPECT_EQ(engine.activeScene()->buildIndex(), 1);
    EXPECT_EQ(loaded, (std::vector<std::string>{"First", "Second"}));
    EXPECT_NE(engine.Find("keeper"), nullptr);
    EXPECT_EQ(engine.Find("a"), nullptr);
    EXPECT_NE(engine.Find("b"), nullptr);
    // First scene's a goes, b wakes; the survivor keeps updating throughout.
    EXPECT_EQ(calls, (std::vector<std::string>{"k.Update", "a.Update", "k.Update", "a.Update", "a.OnDisable",
                                               "a.OnDestroy", "b.Awake", "b.OnEnable"}));
}

// Tears down, as it goes, what it made: a child object and a component on its own object.
struct TidyOnDestroy : Component {
    Handle<SceneObject> made;
    Handle<Component> extra;
    void OnDestroy() override {
        // Destroy only queues, and here it is called while the scene is already being torn down,
        // so the queue can end up naming objects that the load itself is about to free.
        engine().Destroy(made.Get());
        engine().Destroy(extra.Get());
    }
};

TEST(SceneLoad, CleanUpQueuedByTheLeavingSceneIsDroppedWithIt) {
    // The scene's OnDestroy calls queue objects and components that the load frees at once; the next
    // destroy pass must not reach them (it read freed memory).
    Engine engine;
    engine.RegisterScene(0, "First", [](Engine& e, Scene&) {
        SceneObject* owner = e.CreateObject("Owner", nullptr, true);
        auto* tidy = owner->AddComponent<TidyOnDestroy>();
        SceneObject* child = e.CreateObject("Made", owner, true);
        tidy->made = child;
        // The component sits on the child, so both queued items belong to the tree that leaves
        // with the scene.
        tidy->extra = child->AddComponent<Recorder>();
    });
    engine.RegisterScene(1, "Second", [](Engine& e, Scene&) { e.CreateObject("b", nullptr, true); });
    engine.LoadScene(0);
    engine.Tick();
    engine.LoadScene(1);
    engine.Tick();
    // One more tick, so that a destroy pass runs after the load has freed the first scene's
    // objects.
    engine.Tick();
    EXPECT_EQ(engine.Find("Made"), nullptr);
    EXPECT_NE(engine.Find("b"), nullptr);
}

TEST(Scene, FindsByNamePathTagAndType) {
    Engine engine;
    SceneObject* managers = engine.CreateObject("Managers");
    SceneObject* cat = engine.CreateObject("Cat", managers);
    cat->tag = "Player";
    SceneObject* hidden = engine.CreateObject("Hidden");
    hidden->SetActive(false);
    // Has the same tag as the cat, so a tag search that returns only the cat shows that inactive
    // objects are left out.
    hidden->tag = "Player";
    hidden->AddComponent<Recorder>();

    EXPECT_EQ(engine.Find("Cat"), cat);
    EXPECT_EQ(engine.Find("Managers/Cat"), cat);
    EXPECT_EQ(engine.Find("/Managers/Cat"), cat);
    EXPECT_EQ(engine.Find("Hidden"), nullptr) << "searches skip inactive objects";
    EXPECT_EQ(engine.FindGameObjectsWithTag("Player"), std::vector<SceneObject*>{cat});
    EXPECT_EQ(engine.FindObjectOfType<Recorder>(), nullptr);
    // The argument asks for inactive objects as well, the one search here that reaches the hidden
    // recorder.
    EXPECT_NE(engine.FindObjectOfType<Recorder>(true), nullptr);
    EXPECT_EQ(managers->Find("Cat"), cat);
    // Paths are relative when the search starts from an object, and ".." leads to its parent.
    EXPECT_EQ(cat->Find(".."), managers);
}

TEST(Scene, ReparentingKeepsTheWorldPose) {
    Engine engine;
    SceneObject* a = engine.CreateObject("a");
    a->transform().SetPosition({10, 0, 0});
    a->transform().SetEulerAngles({0, 90, 0});
    SceneObject* b = engine.CreateObject("b");
    b->transform().SetPosition({10, 0, 5});
    b->SetParent(a);
    EXPECT_NEAR(b->transform().position().z, 5.0f, 1e-4f);
    EXPECT_NEAR(b->transform().localPosition().x, -5.0f, 1e-4f) << "a faces +X, so world +Z is its local -X";
    a->transform().SetPosition({0, 0, 0});
    // The local offset stays as it was, so b follows its parent: when a moves from x = 10 to 0,
    // b's world x goes from 10 to 0 too.
    EXPECT_NEAR(b->transform().position().x, 0.0f, 1e-4f);
}

}  // namespace

namespace {

TEST_F(Lifecycle, ACopyWakesAtOnceStartsOnTheNextTickAndPointsAtItsOwnChildren) {
    Engine engine;
    // Describes buddy to the registry, so that Copy can find the handle and point it at the
    // matching object in the new tree.
    engine.registry().Register<Recorder>("Recorder").Field("buddy", &Recorder::buddy);
    SceneObject* original = engine.CreateObject("item");
    SceneObject* part = engine.CreateObject("part", original);
    Recorder* r = Add(original, "item");
    r->buddy = part;
    Add(part, "part");
    engine.Tick();
    calls.clear();

    SceneObject* copy = engine.content().Copy(*original);
    ASSERT_NE(copy, nullptr);
    // Copy returns a tree that is already awake, parent before child. The labels are in place by
    // then, although only buddy was registered.
    EXPECT_EQ(calls, (std::vector<std::string>{"item.Awake", "item.OnEnable", "part.Awake", "part.OnEnable"}));
    EXPECT_EQ(copy->GetComponent<Recorder>()->buddy.Get(), copy->Find("part"));
    EXPECT_EQ(r->buddy.Get(), part) << "the original keeps its own";
    calls.clear();
    engine.Tick();
    // Only the copies get Start, since the originals had theirs in the earlier tick. Labels are
    // shared, so the two pairs of Updates are the original's and the copy's.
    EXPECT_EQ(calls, (std::vector<std::string>{"item.Start", "part.Start", "item.Update", "part.Update", "item.Update",
                                               "part.Update"}));
}

}  // namespace
