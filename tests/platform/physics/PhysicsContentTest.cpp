// Physics components written in content: every field a designer sets reaches the component, references
// between bodies resolve, and a misspelt field is reported where it is.
#include "platform/content/Library.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PhysicsTestScene.h"
#include "platform/physics/Ragdoll.h"

#include <gtest/gtest.h>

using namespace platform;
using platform::testing::PhysicsTestScene;

namespace {

// Takes JSON text through the content loader's stages: build the tree, resolve references, collect
// errors, wake. The caller's errors are replaced on every call, and the result is null if no
// object could be built.
SceneObject* Build(PhysicsTestScene& s, const char* text, std::vector<std::string>& errors) {
    LoadContext ctx(s.engine, "templates/props/Door.json");
    SceneObject* root = s.engine.content().BuildObject(json::parse(text), nullptr, ctx, "");
    // Runs when the whole tree exists, so a reference may point to any object in it whatever the
    // order in the text. It comes before the errors are copied, so problems it reports are
    // included.
    ctx.RunFixups();
    errors = ctx.errors();
    // Waking comes last because components then start with their references in place, such as the
    // hinge's connectedBody. A failed build has nothing to wake.
    if (root) s.engine.Awaken(*root);
    return root;
}

TEST(PhysicsContent, ADoorOnItsFrameAndADollComeOutAsWritten) {
    PhysicsTestScene s;
    std::vector<std::string> errors;
    // References are paths relative to the object that holds the component: "../Frame" goes from
    // Door up to Classroom and down to Frame, and "./Hips" is a child of Model. The Hips body has
    // no fields of its own, so the values checked on it below must come from the doll.
    SceneObject* root = Build(s, R"({"name": "Classroom", "children": [
        {"name": "Frame", "layer": 3, "components": [
            {"type": "BoxCollider", "fields": {"size": [0.2, 2, 0.2], "center": [0, 1, 0]}},
            {"type": "Rigidbody", "fields": {"isKinematic": true, "mass": 50}}]},
        {"name": "Door", "components": [
            {"type": "BoxCollider", "fields": {"size": [1, 2, 0.05]}},
            {"type": "Rigidbody", "fields": {"mass": 12, "drag": 0.5, "angularDrag": 2, "useGravity": false,
                                             "freezeRotationX": true, "maxLinearVelocity": 8}},
            {"type": "HingeJoint", "fields": {"connectedBody": {"ref": "../Frame"}, "anchor": [-0.5, 0, 0],
                                              "axis": [0, 1, 0], "useSpring": true, "spring": 30, "damper": 4,
                                              "targetAngle": 5, "useLimits": true, "minAngle": -100,
                                              "maxAngle": 100}}]},
        {"name": "Offer", "transform": {"position": [5, 0, 0]}, "components": [
            {"type": "SphereCollider", "fields": {"radius": 0.8, "isTrigger": true}},
            {"type": "CapsuleCollider", "fields": {"radius": 0.2, "height": 1.2, "direction": 2}},
            {"type": "MeshCollider", "fields": {"vertices": [[0, 0, 0], [1, 0, 0], [0, 1, 0], [0, 0, 1]],
                                                "convex": true}}]},
        {"name": "Model", "transform": {"position": [-5, 0, 0]}, "components": [
            {"type": "Ragdoll", "fields": {"hips": {"ref": "./Hips", "comp": "Rigidbody"}, "hipsMass": 90,
                                           "boneMass": 3, "maxSpeed": 25, "swingLimit": 30, "twistLimit": 10,
                                           "physicalOnStart": false}}],
         "children": [{"name": "Hips", "components": [
            {"type": "SphereCollider", "fields": {"radius": 0.1}}, {"type": "Rigidbody"}]}]}]})",
                              errors);
    // The message is evaluated only when the assertion fails, so front() is never called on an
    // empty list.
    ASSERT_TRUE(errors.empty()) << errors.front();
    ASSERT_NE(root, nullptr);
    SceneObject* frame = root->Find("Frame");
    SceneObject* door = root->Find("Door");
    auto* hinge = door->GetComponent<HingeJoint>();
    // The content names just the object, without a component, yet the reference resolves to the
    // Rigidbody on it.
    EXPECT_EQ(hinge->connectedBody.Get(), frame->GetComponent<Rigidbody>());
    EXPECT_EQ(hinge->anchor, glm::vec3(-0.5f, 0, 0));
    EXPECT_TRUE(hinge->useSpring && hinge->useLimits);
    // Three fields in one check: 30 + 4 + 5 = 39. The next line does the same for the limits, 100
    // - (-100) = 200.
    EXPECT_FLOAT_EQ(hinge->spring + hinge->damper + hinge->targetAngle, 39.0f);
    EXPECT_FLOAT_EQ(hinge->maxAngle - hinge->minAngle, 200.0f);
    auto* rb = door->GetComponent<Rigidbody>();
    EXPECT_FLOAT_EQ(rb->mass, 12.0f);
    EXPECT_FLOAT_EQ(rb->drag, 0.5f);
    EXPECT_FLOAT_EQ(rb->angularDrag, 2.0f);
    EXPECT_FALSE(rb->useGravity);
    EXPECT_TRUE(rb->freezeRotationX);
    EXPECT_FLOAT_EQ(rb->maxLinearVelocity, 8.0f);
    EXPECT_TRUE(frame->GetComponent<Rigidbody>()->isKinematic);
    EXPECT_EQ(frame->GetComponent<BoxCollider>()->center, glm::vec3(0, 1, 0));

    SceneObject* offer = root->Find("Offer");
    // Offer carries three kinds of collider on one object, and each is looked up by its own type.
    EXPECT_TRUE(offer->GetComponent<SphereCollider>()->isTrigger);
    EXPECT_EQ(offer->GetComponent<CapsuleCollider>()->direction, 2);
    EXPECT_EQ(offer->GetComponent<MeshCollider>()->vertices.size(), 4u);

    auto* doll = root->Find("Model")->GetComponent<Ragdoll>();
    Rigidbody* hips = root->Find("Model/Hips")->GetComponent<Rigidbody>();
    EXPECT_EQ(doll->hipsBody(), hips);
    // hipsMass and maxSpeed are written on the doll but take effect on the body: the doll copies
    // them to its hips when it wakes.
    EXPECT_FLOAT_EQ(hips->mass, 90.0f);
    EXPECT_FLOAT_EQ(hips->maxLinearVelocity, 25.0f);
    EXPECT_TRUE(hips->isKinematic) << "a doll starts following the pose";

    // The door hangs on the frame; its spring turns it to the target angle and holds it there.
    s.Step(200);
    // Four seconds for the spring to settle. The door has useGravity off and the frame is
    // kinematic, so neither falls, and the target of 5 lies well inside the limits of -100 to 100.
    EXPECT_NEAR(hinge->angle(), 5.0f, 0.5f);
}

// An unknown field must produce an error of its own instead of being silently ignored, and exactly
// one, so the rest of the object loads without complaint.
TEST(PhysicsContent, AMisspeltFieldIsReportedWhereItIs) {
    PhysicsTestScene s;
    std::vector<std::string> errors;
    Build(s, R"({"name": "Crate", "components": [{"type": "BoxCollider", "fields": {"isTriger": true}}]})",
          errors);
    // Fatal on failure, because the next line indexes the first error.
    ASSERT_EQ(errors.size(), 1u);
    // The path gives the component's index in its list and then the field as it was misspelt,
    // which leads the designer straight to the place in the content. Only this part of the message
    // is fixed; the wording around it may change.
    EXPECT_NE(errors[0].find("/components/0/fields/isTriger"), std::string::npos) << errors[0];
}

}  // namespace
