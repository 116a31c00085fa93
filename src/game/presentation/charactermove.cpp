// The keyboard test controller: held debug keys become the body's velocity and turn, a pressed Space a jump.
#include "presentation/charactermove.h"

#include "platform/content/Registry.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Transform.h"
#include "platform/services/Services.h"

namespace tabby {

// Awake fills the empty handles from the object itself and its children and warns about what it
// cannot find. Update then works in a fixed order: test the ground, turn, choose the speeds, set
// the velocity, jump. The order matters, since the heading is read after the turn and the jump
// relies on the ground result of the same frame. Without a body or an object to move, Update does
// nothing; a missing animator costs only the jump animation.
void charactermove::Awake() {
    if (!rigid) rigid = gameObject().GetComponent<platform::Rigidbody>();
    if (!anim) anim = gameObject().GetComponentInChildren<platform::Animator>();
    if (!trans) trans = &gameObject();
    if (!rigid) engine().log().Warning(gameObject().name + ": charactermove has no rigid body to move");
    platform::Animator* a = anim.Get();
    if (!a) {
        engine().log().Warning(gameObject().name + ": charactermove has no animator to jump with");
        return;
    }
    for (const char* state : {kJumpState, kRunJumpState})
        if (!a->HasState(state))
            engine().log().Warning(gameObject().name + ": charactermove's animator has no state \"" + state +
                                   "\" to jump with");
}

// Returns at the first ray that hits, so one corner of the feet over an edge still counts as
// standing. Without a physics world the answer is false, which also rules out a jump.
bool charactermove::OnGround(const platform::SceneObject& body) const {
    platform::PhysicsWorld* world = platform::Physics::World(engine());
    if (!world) return false;
    platform::QueryFilter filter;
    filter.triggers = platform::QueryTriggers::Ignore;
    filter.ignoreOwner = rigid.Get();  // the character's own collider is not its ground
    const platform::Transform& t = body.transform();
    for (float x : {-kFootSpread, kFootSpread})
        for (float z : {-kFootSpread, kFootSpread}) {
            // The corner offset turns with the body, but the rise is along world up because the
            // rays run along world down.
            const glm::vec3 from =
                t.position() + t.rotation() * glm::vec3(x, 0.0f, z) + glm::vec3(0, kRayRise, 0);
            platform::RaycastHit hit;
            if (world->Raycast(from, glm::vec3(0, -1, 0), kRayLength, hit, filter)) return true;
        }
    return false;
}

void charactermove::Update() {
    platform::Rigidbody* body = rigid.Get();
    platform::SceneObject* moved = trans.Get();
    if (!body || !moved) return;  // said once as it woke
    const platform::InputCommand& in = engine().input();
    gr = OnGround(*moved);

    float turn = 0.0f;  // positive turns to the right
    if (in.KeyHeld("D")) turn += 1.0f;
    if (in.KeyHeld("A")) turn -= 1.0f;
    platform::Transform& t = moved->transform();
    if (turn != 0.0f) {
        const float degrees = turn * kTurnDegreesPerSecond * engine().clock().deltaTime();
        // Multiplying on the left turns about the world's vertical axis even when the body leans.
        // A frame of 0.02 s turns it 1.8 degrees.
        t.SetRotation(platform::QuatFromEuler({0.0f, degrees, 0.0f}) * t.rotation());
    }

    // W wins over S; left Shift runs either way.
    const bool run = in.KeyHeld("LeftShift");
    float ahead = 0.0f;
    if (in.KeyHeld("W"))
        ahead = run ? kRunSpeed : kWalkSpeed;
    else if (in.KeyHeld("S"))
        ahead = run ? kRunBackSpeed : kWalkBackSpeed;
    float aside = 0.0f;
    if (in.KeyHeld("E")) aside += kStrafeSpeed;
    if (in.KeyHeld("Q")) aside -= kStrafeSpeed;

    glm::vec3 forward = t.forward();
    forward.y = 0.0f;
    // Flattening shortens a tilted heading, so it is brought back to length 1 to keep the speed; a
    // nearly vertical one is left alone, as normalizing it would divide by almost zero.
    if (glm::length(forward) > 1e-4f) forward = glm::normalize(forward);
    // A quarter turn in the ground plane: forward (0, 0, 1) gives right (1, 0, 0).
    const glm::vec3 right(forward.z, 0.0f, -forward.x);
    // Gravity and the jump keep the body's own fall and rise.
    body->SetVelocity(forward * ahead + right * aside + glm::vec3(0.0f, body->velocity().y, 0.0f));

    if (in.KeyPressed("Space") && gr) {
        body->AddForce({0.0f, jumpforce, 0.0f}, platform::ForceMode::Force);
        if (platform::Animator* a = anim.Get())
            a->Play(ahead != 0.0f || aside != 0.0f ? kRunJumpState : kJumpState);
    }
}

void charactermove::Register(platform::ContentRegistry& r) {
    r.Register<charactermove>("charactermove")
        .Field("anim", &charactermove::anim)
        .Field("rigid", &charactermove::rigid)
        .Field("trans", &charactermove::trans)
        .Field("jumpforce", &charactermove::jumpforce)
        .Field("gr", &charactermove::gr);
}

}  // namespace tabby
