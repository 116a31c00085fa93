// What the engine keeps between reads (world poses, activation in the hierarchy, the tick lists) always
// reads as a fresh walk of the tree would, whatever was written, moved or switched in between.
#include "platform/content/Library.h"
#include "platform/content/Registry.h"
#include "platform/scene/Engine.h"

#include <gtest/gtest.h>
#include <glm/gtc/matrix_transform.hpp>

#include <functional>
#include <memory>

using namespace platform;

namespace {

// The world position by matrices, the slow way, to hold the kept value against.
glm::vec3 ByMatrices(const Transform& t) {
    return glm::vec3(t.localToWorld() * glm::vec4(0, 0, 0, 1));
}

void ExpectNear(const glm::vec3& a, const glm::vec3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

// root > mid > leaf, turned, moved and scaled; and another root to move things under.
struct Chain {
    Engine engine;
    SceneObject* root = engine.CreateObject("root");
    SceneObject* mid = engine.CreateObject("mid", root);
    SceneObject* leaf = engine.CreateObject("leaf", mid);
    SceneObject* other = engine.CreateObject("other");
    Chain() {
        root->transform().SetLocalPosition({1, 0, 0});
        root->transform().SetLocalEulerAngles({0, 90, 0});
        mid->transform().SetLocalPosition({0, 2, 1});
        mid->transform().SetLocalScale(glm::vec3(2.0f));
        leaf->transform().SetLocalPosition({0, 0, 1});
        other->transform().SetLocalPosition({5, 5, 5});
        other->transform().SetLocalEulerAngles({0, 0, 90});
    }
};

TEST(KeptPose, AWriteAnywhereAboveIsSeenBelowAfterTheLeafWasRead) {
    // Each row writes one transform after the leaf's pose was read (and so kept) and expects the leaf to
    // follow.
    struct Row {
        const char* what;
        std::function<void(Chain&)> write;
    };
    // clang-format off
    const Row rows[] = {
        {"root moved", [](Chain& c) { c.root->transform().SetPosition({-3, 1, 2}); }},
        {"root turned", [](Chain& c) { c.root->transform().SetLocalEulerAngles({30, 10, 0}); }},
        {"mid scaled", [](Chain& c) { c.mid->transform().SetLocalScale({1, 3, 0.5f}); }},
        {"mid moved", [](Chain& c) { c.mid->transform().SetLocalPosition({4, 0, 0}); }},
        {"leaf moved", [](Chain& c) { c.leaf->transform().SetPosition({0, 7, 0}); }},
        {"mid reparented, staying", [](Chain& c) { c.mid->SetParent(c.other, true); }},
        {"mid reparented, not staying", [](Chain& c) { c.mid->SetParent(c.other, false); }},
        {"leaf to the root", [](Chain& c) { c.leaf->SetParent(nullptr, false); }},
    };
    // clang-format on
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Chain c;
        const Transform& leaf = c.leaf->transform();
        (void)leaf.position();
        (void)leaf.rotation();
        (void)leaf.lossyScale();
        uint64_t versionBefore = leaf.version();
        row.write(c);
        ExpectNear(leaf.position(), ByMatrices(leaf));
        ExpectNear(leaf.lossyScale(), {glm::length(glm::vec3(leaf.localToWorld()[0])),
                                       glm::length(glm::vec3(leaf.localToWorld()[1])),
                                       glm::length(glm::vec3(leaf.localToWorld()[2]))});
        ExpectNear(leaf.forward(), glm::normalize(glm::vec3(leaf.localToWorld()[2])));
        EXPECT_GT(leaf.version(), versionBefore) << "followers must see the write";
    }
}

TEST(KeptPose, KeptValuesAreBitForBitWhatAWalkGives) {
    // The walk the engine always made: each parent's TransformPoint of the child's local position.
    Chain c;
    SceneObject* root = c.root;
    SceneObject* mid = c.mid;
    const Transform& leaf = c.leaf->transform();
    glm::vec3 walked = root->transform().TransformPoint(
        mid->transform().localPosition() +
        mid->transform().localRotation() * (mid->transform().localScale() * leaf.localPosition()));
    EXPECT_EQ(leaf.position(), walked);
    EXPECT_EQ(leaf.position(), walked) << "a second read is the kept value";
    EXPECT_EQ(leaf.rotation(),
              root->transform().localRotation() * mid->transform().localRotation() * leaf.localRotation());
}

TEST(KeptPose, ReadingAChildFirstStillLetsAParentWriteThrough) {
    Chain c;
    SceneObject* root = c.root;
    SceneObject* mid = c.mid;
    SceneObject* leaf = c.leaf;
    // Only the leaf is read; its ancestors' values are kept on the way, so the next write to the root
    // reaches down.
    (void)leaf->transform().position();
    root->transform().SetLocalPosition({10, 0, 0});
    ExpectNear(leaf->transform().position(), ByMatrices(leaf->transform()));
    (void)leaf->transform().rotation();
    mid->transform().SetLocalRotation(glm::angleAxis(1.0f, glm::vec3(1, 0, 0)));
    ExpectNear(leaf->transform().forward(), glm::normalize(glm::vec3(leaf->transform().localToWorld()[2])));
}

struct Counter : Component {
    std::vector<std::string>* calls = nullptr;
    std::string label;
    SceneObject* wake = nullptr;  // switched on in this one's Update
    void Update() override {
        calls->push_back(label);
        if (wake) wake->SetActive(true);
    }
};
struct FixedOnly : Component {
    int steps = 0;
    void FixedUpdate() override { ++steps; }
};
struct Quiet : Component {};

TEST(TickLists, CallbackOverridesAreKnownFromTheType) {
    static_assert(CallbacksOf<Counter>() == kHasUpdate);
    static_assert(CallbacksOf<FixedOnly>() == kHasFixedUpdate);
    static_assert(CallbacksOf<Quiet>() == 0);
    struct Below : Counter {};  // inherits Counter's Update
    static_assert(CallbacksOf<Below>() == kHasUpdate);
}

TEST(TickLists, AnObjectSwitchedOnEarlierInTheTickUpdatesAtItsPlaceThatTick) {
    Engine engine;
    std::vector<std::string> calls;
    SceneObject* a = engine.CreateObject("a");
    SceneObject* b = engine.CreateObject("b");
    SceneObject* c = engine.CreateObject("c");
    for (auto [o, name] : {std::pair{a, "a"}, {b, "b"}, {c, "c"}}) {
        auto* k = o->AddComponent<Counter>();
        k->calls = &calls;
        k->label = name;
    }
    engine.Tick();  // all started
    b->SetActive(false);
    a->GetComponent<Counter>()->wake = b;
    calls.clear();
    engine.Tick();
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "c"}));
    // Switched off again between ticks and on from a: the list still holds it in its place.
    b->SetActive(false);
    calls.clear();
    engine.Tick();
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "c"}));
}

TEST(TickLists, TypesTheListsCannotSeeAreStillCalled) {
    // Added through a plain Component pointer and unknown to the registry: taken as having both callbacks.
    Engine engine;
    std::vector<std::string> calls;
    SceneObject* o = engine.CreateObject("o");
    auto counter = std::make_unique<Counter>();
    counter->calls = &calls;
    counter->label = "plain";
    o->AddComponent(std::unique_ptr<Component>(std::move(counter)));
    auto* fixed =
        static_cast<FixedOnly*>(o->AddComponent(std::unique_ptr<Component>(std::make_unique<FixedOnly>())));
    engine.clock().SetFixedDeltaTime(1.0 / 120.0);
    engine.Tick();
    engine.Tick();
    EXPECT_EQ(calls.size(), 2u);
    EXPECT_GE(fixed->steps, 2);
}

TEST(TickLists, ARegisteredTypeBuiltFromContentKeepsItsCallbacks) {
    Engine engine;
    engine.registry().Register<FixedOnly>("FixedOnly");
    engine.registry().Register<Quiet>("Quiet");
    SceneObject* o = engine.CreateObject("o");
    Component* made = o->AddComponent(engine.registry().Find("FixedOnly")->create());
    o->AddComponent(engine.registry().Find("Quiet")->create());
    engine.clock().SetFixedDeltaTime(1.0 / 120.0);
    for (int i = 0; i < 3; ++i) engine.Tick();
    EXPECT_GE(static_cast<FixedOnly*>(made)->steps, 3) << "two steps a tick from its first started tick";
}

TEST(ActiveInHierarchy, FollowsSwitchesAndMovesOfEveryAncestor) {
    Engine engine;
    SceneObject* a = engine.CreateObject("a");
    SceneObject* b = engine.CreateObject("b", a);
    SceneObject* c = engine.CreateObject("c", b);
    SceneObject* off = engine.CreateObject("off");
    off->SetActive(false);
    a->SetActive(false);
    EXPECT_FALSE(c->activeInHierarchy());
    c->SetActive(false);
    a->SetActive(true);
    EXPECT_TRUE(b->activeInHierarchy());
    EXPECT_FALSE(c->activeInHierarchy()) << "its own switch is still off";
    c->SetActive(true);
    EXPECT_TRUE(c->activeInHierarchy());
    b->SetParent(off);
    EXPECT_FALSE(c->activeInHierarchy()) << "moved under an inactive object";
    SceneObject* fresh = engine.CreateObject("fresh", c);
    EXPECT_FALSE(fresh->activeInHierarchy()) << "born under an inactive object";
    b->SetParent(nullptr);
    EXPECT_TRUE(fresh->activeInHierarchy());
}

TEST(ActiveInHierarchy, ACopyOfAnInactiveObjectHasInactiveChildren) {
    Engine engine;
    SceneObject* original = engine.CreateObject("box");
    engine.CreateObject("lid", original);
    original->SetActive(false);
    SceneObject* copy = engine.content().Copy(*original, nullptr);
    ASSERT_NE(copy, nullptr);
    ASSERT_EQ(copy->childCount(), 1u);
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_FALSE(copy->GetChild(0)->activeInHierarchy());
    copy->SetActive(true);
    EXPECT_TRUE(copy->GetChild(0)->activeInHierarchy());
}

}  // namespace
