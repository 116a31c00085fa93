// The physics world (Bullet): proxies for colliders and bodies, the fixed step, contact events, queries,
// joints.
#include "platform/physics/PhysicsWorld.h"

#include "platform/physics/Collider.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/PhysicsProxy.h"
#include "platform/physics/Rigidbody.h"

#include <BulletCollision/CollisionDispatch/btGhostObject.h>
#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <tuple>

namespace platform {

using detail::PhysicsProxy;
using detail::ToBt;
using detail::ToGlm;
using Kind = detail::PhysicsProxy::Kind;

namespace {

constexpr float kEnterDistance = 0.0f;     // m: shapes this close (or overlapping) begin a contact
constexpr float kHoldDistance = 0.02f;     // m: an existing contact lasts while the shapes stay this close
// Example: a light ball that bounces off a wall gets an impulse far above this, while a neighbour
// that only lies close gets zero. The threshold separates the two without comparing a float with
// exactly 0.
constexpr float kPushImpulse = 1e-5f;      // N·s: a solver push below this is round-off, not a hit
constexpr float kTeleportDistance = 1.0f;  // m per step: a kinematic jump this long is a teleport, not a push
constexpr float kRayLength = 10000.0f;     // m, stands in for an unlimited ray
// A box with size 0 on one axis, say a flat floor plate, is still built with this half extent
// there, since shapes without thickness give the collision code no usable normal.
constexpr float kMinExtent = 1e-4f;        // m, the thinnest shape Bullet is given

// The user pointer is set when a proxy's Bullet object is created. Objects that are not proxies,
// such as the probe built for overlap queries, carry none and give null, which callers treat as
// "not ours".
PhysicsProxy* ProxyOf(const btCollisionObject* o) {
    return o ? static_cast<PhysicsProxy*>(o->getUserPointer()) : nullptr;
}

// Bullet's world, letting the contact report tell the sweep's contacts from the others.
class BulletWorld : public btDiscreteDynamicsWorld {
  public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
    // The manifolds of the last step's sweeps: a fast convex body (a thrown item) swept along its move
    // and met something within the step. Each has one point: the body's centre where the sweep met the
    // other side, with no child index on either side.
    const btAlignedObjectArray<btPersistentManifold*>& SweepManifolds() const {
        // The array is a protected member of Bullet's world, which is the reason for deriving from
        // it. Its manifolds also appear in the dispatcher's list, so Contacts() uses this one only
        // to tell which of them came from a sweep.
        return m_predictiveManifolds;
    }
};

// Counts the ancestors: 0 for a root object, 1 for its child. The walk goes up the whole chain, so
// the cost grows with nesting.
int DepthOf(const SceneObject& o) {
    int d = 0;
    for (SceneObject* p = o.parent(); p; p = p->parent()) ++d;
    return d;
}

// A pair of colliders in contact, keyed by (object id, collider serial) of each side, lower side first.
struct ContactPair {
    // The ids and serials are copied out of the colliders so that a pair can still be sorted and
    // compared after one of its colliders has been destroyed.
    uint64_t objectA = 0, serialA = 0, objectB = 0, serialB = 0;
    bool trigger = false;
    // Handles, not pointers: a pair outlives the step that found it, and either collider may be
    // gone by the time the exit is delivered.
    Handle<Collider> a, b;
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};    // from b towards a
    glm::vec3 relative{0.0f};  // b's velocity minus a's at the point
    int count = 0;
    // Compares the four numbers in order, first objectA, then serialA and so on. Both the pair
    // list and the touch list are sorted by this key, which the search and the merge in Contacts()
    // depend on.
    auto Key() const { return std::tie(objectA, serialA, objectB, serialB); }
};

// Calls `call` on every active and enabled component of an object, robust against callbacks that add or
// remove components.
template <class F>
void Notify(SceneObject& object, F&& call) {
    // The components are first copied into handles, because a callback that adds or removes one
    // would invalidate an iterator over the live list. Each handle is looked up again just before
    // its call, so a component destroyed or disabled by an earlier callback is skipped, and one
    // added meanwhile is not called.
    std::vector<Handle<Component>> targets;
    targets.reserve(object.components().size());
    for (auto& c : object.components()) targets.emplace_back(c.get());
    for (auto& h : targets)
        if (Component* c = h.Get(); c && c->isActiveAndEnabled()) call(*c);
}

// The turn that takes +Y onto a unit direction.
glm::quat FromUp(const glm::vec3& dir) {
    // The quaternion (1 + d, up × dir), once normalised, turns by the angle between the two
    // directions. For dir = +X, d is 0 and the cross product is (0, 0, -1), which gives -90
    // degrees about Z. Close to -Y both parts shrink to zero and the axis is lost, so that case is
    // a fixed half turn about X.
    float d = dir.y;
    if (d > 0.99999f) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    if (d < -0.99999f) return glm::angleAxis(glm::pi<float>(), glm::vec3(1, 0, 0));
    glm::vec3 c = glm::cross(glm::vec3(0, 1, 0), dir);
    return glm::normalize(glm::quat(1.0f + d, c.x, c.y, c.z));
}

// Builds a joint frame whose X axis runs along `axis`; the direction of Y and Z around it does not
// matter to the callers beyond being perpendicular. A zero axis falls back to world X instead of
// dividing by zero. btMatrix3x3 takes its numbers row by row, so x, y and z end up as the columns.
btTransform FrameFromAxis(const btVector3& origin, const btVector3& axis) {
    btVector3 x = axis.length2() > 1e-12f ? axis.normalized() : btVector3(1, 0, 0);
    btVector3 y, z;
    btPlaneSpace1(x, y, z);
    btMatrix3x3 basis(x.x(), y.x(), z.x(), x.y(), y.y(), z.y(), x.z(), y.z(), z.z());
    return btTransform(basis, origin);
}

}  // namespace

// A joint: a hinge component's, or a rag doll's ball joint between two bones.
struct JointRecord {
    enum class Kind { Hinge, Ball };
    Kind kind = Kind::Hinge;
    // Handles, because the bodies can be destroyed while the record stays. A record whose body is
    // gone is never ready and keeps out of the solver.
    Handle<Rigidbody> body;       // the door, or the child bone
    Handle<Rigidbody> connected;  // empty: the world
    // Kept apart from `connected`, since an empty handle can also mean that the other body has
    // been destroyed. In that case the joint stops working and does not turn into one fixed to the
    // world.
    bool toWorld = true;
    // A raw pointer, read at every joint sync, so the record has to be removed before the
    // component goes away. Null for a ball joint.
    HingeJoint* hinge = nullptr;  // settings, read every step
    glm::vec3 anchor{0.0f};       // hinge: local to the body's object; ball: world at creation
    glm::vec3 axis{0.0f, 1.0f, 0.0f};
    float swing = 0.0f, twist = 0.0f;  // radians
    // The two frames are worked out once, on the first build, and kept after that. If the
    // constraint is dropped and built again with its body, the zero angle is still the pose of the
    // first build and not the pose at that moment.
    bool framesSet = false;
    btTransform frameConnected, frameBody;
    // The constraint refers to the Bullet bodies directly, so it must be destroyed before either
    // of them. The record lives on without it and builds a new one once the bodies are back.
    std::unique_ptr<btTypedConstraint> constraint;
    bool inWorld = false;
    // The hinge settings last handed to Bullet.
    std::tuple<bool, float, float, float, bool, float, float> applied{false, -1.0f, -1.0f, 0.0f,
                                                                      false, 0.0f,  0.0f};
    // False for a fresh constraint, which forces the first ApplyHinge to write everything even if
    // the component's values happen to equal `applied`.
    bool settingsApplied = false;
};

// Owns everything behind the public class. Components only register here and set flags; Flush()
// later turns them into Bullet objects, SyncTransforms() copies object poses and settings in,
// Step() simulates and writes poses back, and Contacts() turns manifolds into enter and exit
// events. Queries call Prepare() first, so they see the same synced state. Each proxy, each
// component link and each Bullet user pointer refer to one another, so they have to be changed
// together.
struct PhysicsWorld::Impl {
    // Only the pair rules decide which proxies meet in the broadphase.
    struct PairFilter : btOverlapFilterCallback {
        Impl* impl = nullptr;
        // Bullet asks this when the boxes of two objects begin to overlap and keeps the answer for
        // as long as the pair lasts. A change to anything the pair rules read therefore has no
        // effect until the proxy has been taken out and added again, which Refresh() does.
        bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
            PhysicsProxy* pa = ProxyOf(static_cast<btCollisionObject*>(a->m_clientObject));
            PhysicsProxy* pb = ProxyOf(static_cast<btCollisionObject*>(b->m_clientObject));
            return pa && pb && impl->ProxiesInteract(*pa, *pb);
        }
    };

    explicit Impl(Engine& e) : engine(e) {
        filter.impl = this;
        world.getPairCache()->setOverlapFilterCallback(&filter);
        // Bullet then updates boxes only for objects that are awake. Whatever moves a resting or
        // static object has to call updateSingleAabb itself, as SyncProxy does, or the broadphase
        // keeps looking for it in its old place.
        world.setForceUpdateAllAabbs(false);
        world.setGravity(btVector3(0.0f, -9.81f, 0.0f));
        // All bits set: at the start every layer collides with every other and with itself.
        layerMatrix.fill(0xFFFFFFFFu);
    }

    // Takes things apart from the outside in: constraints leave the world before the bodies they
    // refer to, and the objects leave before their proxies free them. The registered components
    // can outlive this world, so their links are cleared to keep them from pointing at freed
    // proxies.
    ~Impl() {
        for (auto& [id, j] : joints)
            if (j->inWorld) world.removeConstraint(j->constraint.get());
        joints.clear();
        for (auto& p : proxies) RemoveFromWorld(*p);
        for (Collider* c : colliders) {
            c->link_.proxy = nullptr;
            c->link_.registered = false;
        }
        for (Rigidbody* rb : bodies) {
            rb->link_.proxy = nullptr;
            rb->link_.registered = false;
        }
        proxies.clear();
    }

    Engine& engine;
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    // Members are built in the order they are declared, and the world is handed the addresses of
    // the four parts above it. Keep those parts first, so that they exist before the world and
    // outlast it.
    BulletWorld world{&dispatcher, &broadphase, &solver, &config};
    PairFilter filter;
    // Bit b of row a says whether layers a and b collide. SetLayerCollision writes both halves, so
    // the matrix stays symmetric and LayersCollide needs to look at only one row.
    std::array<uint32_t, 32> layerMatrix{};

    std::vector<Collider*> colliders;  // registered, in registration order
    std::vector<Rigidbody*> bodies;
    // Held by pointer, so a proxy keeps its address when the vector grows. Component links and
    // Bullet's user pointers store that address.
    std::vector<std::unique_ptr<PhysicsProxy>> proxies;  // creation order
    std::vector<PhysicsProxy*> writeBackOrder;           // simulated bodies, parents first
    // Set whenever a proxy is made or destroyed or a body changes between simulated and kinematic.
    // The order list holds plain pointers, so it must be refilled before it is next walked.
    bool writeBackDirty = true;
    // Something is waiting to be built or rebuilt; Flush() does nothing while this is false.
    bool structureDirty = false;
    // A body came or went, so each collider has to look for its nearest body again. It is only
    // read inside FlushOnce and must be set together with structureDirty.
    bool attachmentDirty = false;
    // Set after each step. Together with the frame number below it lets several queries in one
    // frame share a single sync.
    bool needsSync = true;
    uint64_t lastSyncFrame = ~0ull;
    uint64_t nextSerial = 0;
    uint64_t nextProxyOrder = 0;
    uint64_t steps = 0;
    // The length of the last step. Drag is turned into Bullet's damping from it, and before the
    // first step this starting value stands in.
    float lastStep = 0.02f;

    struct Touch;
    std::vector<ContactPair> pairs;                   // touching at the last step, sorted
    std::vector<Touch> touches;                       // reused every step
    std::vector<const btPersistentManifold*> sweeps;  // the step's sweep manifolds, sorted, reused

    // Ordered by id, so joints are walked in the order they were made. Ids start at 1, which
    // leaves 0 free to mean "no joint".
    std::map<uint64_t, std::unique_ptr<JointRecord>> joints;
    uint64_t nextJoint = 0;

    // --- pair rules -----------------------------------------------------------------------------------

    bool LayersCollide(int a, int b) const {
        // Layers outside 0 to 31 have no row or bit in the matrix and collide with everything; the
        // check also keeps the shift below within 32 bits.
        if (a < 0 || a > 31 || b < 0 || b > 31) return true;
        return (layerMatrix[static_cast<size_t>(a)] >> b) & 1u;
    }

    // The test order matters. Two parts of one owner never meet, so a door's trigger ignores the
    // door itself. Then the layers decide. A trigger needs a body or a character on at least one
    // side, though it may be kinematic. Two solids need one that is simulated, so a character
    // against a wall or a kinematic body against a static collider makes no pair.
    bool ProxiesInteract(const PhysicsProxy& a, const PhysicsProxy& b) const {
        if (&a == &b) return false;
        if (a.owner && a.owner == b.owner) return false;
        if (!LayersCollide(a.layer, b.layer)) return false;
        if (a.kind == Kind::Trigger || b.kind == Kind::Trigger) return a.countsAsBody || b.countsAsBody;
        return a.dynamic || b.dynamic;
    }

    // --- registration -----------------------------------------------------------------------------------

    static Rigidbody* FindBody(const Collider& c) {
        // Starts at the collider's own object and walks up, so the nearest registered body wins. A
        // collider on a hand with its own Rigidbody belongs to the hand and not to the torso above
        // it. Bodies that are not registered are passed over and the search goes on upwards.
        for (const SceneObject* o = &c.gameObject(); o; o = o->parent()) {
            for (auto& comp : o->components())
                if (auto* rb = dynamic_cast<Rigidbody*>(comp.get()); rb && rb->link_.registered) return rb;
        }
        return nullptr;
    }

    static const Component* FindController(const Collider& c) {
        // Finds the nearest registered character collider at or above the object. Colliders hung
        // below a character then share its owner, so the character does not collide with the
        // things it carries.
        for (const SceneObject* o = &c.gameObject(); o; o = o->parent())
            for (auto& comp : o->components())
                if (auto* k = dynamic_cast<Collider*>(comp.get());
                    k && k->isCharacter() && k->link_.registered)
                    return k;
        return nullptr;
    }

    // Pairs are keyed by serial: a collider that joins again, or turns from solid to trigger or back, starts
    // new pairs (a fresh enter) instead of carrying on the old ones.
    void Built(Collider& c, bool asTrigger) {
        int kind = asTrigger ? 1 : 0;
        // builtAs is -1 until the first build, then 0 for solid or 1 for trigger. The first build
        // keeps the serial from registration; only a real change of kind takes a new one. A plain
        // rebuild, after a resize for example, leaves the serial alone, so contacts go on without
        // an exit and a new enter.
        if (c.link_.builtAs != -1 && c.link_.builtAs != kind) c.link_.serial = ++nextSerial;
        c.link_.builtAs = kind;
    }

    void AddCollider(Collider& c, PhysicsWorld& self) {
        // Registering only records the collider and asks for a build. The Bullet object is made at
        // the next flush, so several components that are enabled together are built once, in
        // whatever order they arrive.
        if (c.link_.registered) return;
        c.link_.registered = true;
        c.link_.world = &self;
        c.link_.serial = ++nextSerial;
        c.link_.builtAs = -1;
        c.link_.attached = FindBody(c);
        c.link_.needsBuild = true;
        colliders.push_back(&c);
        structureDirty = true;
    }

    void RemoveCollider(Collider& c) {
        if (!c.link_.registered) return;
        // Detach comes first, while the link still names the proxy. Pairs that held this collider
        // are not touched here: the next step no longer finds them and reports their exit.
        Detach(c);
        colliders.erase(std::remove(colliders.begin(), colliders.end(), &c), colliders.end());
        c.link_.registered = false;
        c.link_.needsBuild = false;
        c.link_.attached = nullptr;
    }

    void AddBody(Rigidbody& rb, PhysicsWorld& self) {
        if (rb.link_.registered) return;
        rb.link_.registered = true;
        rb.link_.world = &self;
        rb.link_.needsBuild = true;
        bodies.push_back(&rb);
        // Colliders already registered below this body may have been attached to another body or
        // to none, so all attachments are worked out again at the next flush.
        attachmentDirty = structureDirty = true;
    }

    void RemoveBody(Rigidbody& rb) {
        if (!rb.link_.registered) return;
        if (PhysicsProxy* p = rb.link_.proxy) {
            if (btRigidBody* b = p->rigid()) {
                // The speeds are saved in the link because the Bullet body is about to be
                // destroyed. If this component is registered again, the forced ApplyBodySettings
                // hands them to the new body, so switching a moving body off and on does not stop
                // it.
                rb.link_.velocity = ToGlm(b->getLinearVelocity());
                rb.link_.angularVelocity = ToGlm(b->getAngularVelocity());
            }
            DestroyProxy(*p);
        }
        for (Collider* c : colliders)
            if (c->link_.attached == &rb) {
                // The pointer has to go now, since the body may be destroyed before the next
                // flush. That flush then finds the next body further up, or makes the collider
                // static if there is none.
                c->link_.attached = nullptr;
                c->link_.needsBuild = true;
            }
        bodies.erase(std::remove(bodies.begin(), bodies.end(), &rb), bodies.end());
        rb.link_.registered = false;
        rb.link_.needsBuild = false;
        rb.link_.proxy = nullptr;
        attachmentDirty = structureDirty = true;
    }

    // Takes a collider out of whatever Bullet object carries it.
    void Detach(Collider& c) {
        PhysicsProxy* p = c.link_.proxy;
        c.link_.proxy = nullptr;
        if (!p) return;
        if (p->kind == Kind::Body) {
            // In a body the entry is emptied and not erased, because the indices of the compound's
            // children must go on matching `parts` until the rebuild. For the other kinds the
            // proxy belongs to this one collider and goes with it.
            for (auto& part : p->parts)
                if (part == &c) part = nullptr;
            p->shapeDirty = true;
            structureDirty = true;
        } else {
            DestroyProxy(*p);
        }
    }

    void DestroyProxy(PhysicsProxy& p) {
        // Joints go first: DropJointsOf finds them through the body's link to this proxy, which is
        // cleared further down. The constraints refer to the Bullet body and must not outlast it.
        DropJointsOf(p);
        RemoveFromWorld(p);
        for (Collider* part : p.parts)
            if (part && part->link_.proxy == &p) {
                part->link_.proxy = nullptr;
                // Colliders that are still registered ask for a new home; one that is being
                // removed does not.
                part->link_.needsBuild = part->link_.registered;
            }
        if (p.body && p.body->link_.proxy == &p) p.body->link_.proxy = nullptr;
        writeBackDirty = true;
        auto it = std::find_if(proxies.begin(), proxies.end(), [&](auto& up) { return up.get() == &p; });
        // Erasing frees the proxy, so `p` is a dead reference after this line. Callers must not
        // use it again, and none of this may run while `proxies` is being walked.
        if (it != proxies.end()) proxies.erase(it);
    }

    // --- Bullet objects -----------------------------------------------------------------------------------

    void AddToWorld(PhysicsProxy& p) {
        if (p.inWorld) return;
        // These values let everything through, which leaves the choice of broadphase pairs to the
        // PairFilter.
        const int group = btBroadphaseProxy::DefaultFilter, mask = btBroadphaseProxy::AllFilter;
        if (btRigidBody* b = p.rigid()) {
            world.addRigidBody(b, group, mask);
            if (p.dynamic) {
                // A simulated body enters the world awake, whatever state it had when it left, so
                // it reacts if its support has changed in the meantime.
                b->forceActivationState(ACTIVE_TAG);
                b->activate(true);
                if (p.body && !p.body->useGravity) b->setGravity(btVector3(0, 0, 0));
            } else {
                // Kinematic bodies and the character capsule must never fall asleep: Bullet works
                // out a kinematic body's speed from its move only while it is awake, and without
                // that speed it would not push what it touches.
                b->forceActivationState(DISABLE_DEACTIVATION);
            }
        } else {
            world.addCollisionObject(p.object3d.get(), group, mask);
            // Static colliders rest for good. A new trigger is awake for two steps, long enough to
            // find bodies already lying inside it that are asleep themselves.
            p.object3d->forceActivationState(p.kind == Kind::Trigger ? ACTIVE_TAG : ISLAND_SLEEPING);
            p.awakeSteps = p.kind == Kind::Trigger ? 2 : 0;
        }
        p.inWorld = true;
        // Brings back the joints that RemoveFromWorld took out with this proxy. Joints without a
        // constraint are left for SyncJoints, which builds them.
        for (auto& [id, j] : joints)
            if (j->constraint && !j->inWorld && JointReady(*j)) AddJointToWorld(*j);
    }

    void RemoveFromWorld(PhysicsProxy& p) {
        if (!p.inWorld) return;
        // Bullet's solver would go on using a constraint whose body has left, so the joints are
        // taken out first. They keep their constraint and return with AddToWorld.
        for (auto& [id, j] : joints)
            if (j->inWorld && JointUses(*j, p)) {
                world.removeConstraint(j->constraint.get());
                j->inWorld = false;
            }
        if (btRigidBody* b = p.rigid()) {
            world.removeRigidBody(b);
        } else {
            world.removeCollisionObject(p.object3d.get());
        }
        p.inWorld = false;
    }

    // Removes and adds a proxy so the broadphase asks the pair rules again (layer, kind or flags changed).
    void Refresh(PhysicsProxy& p) {
        if (!p.inWorld) return;
        RemoveFromWorld(p);
        AddToWorld(p);
    }

    std::unique_ptr<btCollisionShape> BuildShape(const ColliderShape& s, glm::vec3 scale, bool allowConcave,
                                                 PhysicsProxy& p) {
        // Only the size of the scale counts: a unit box on an object scaled (-2, 1, 1) is built 2
        // m wide, like one scaled (2, 1, 1).
        scale = glm::abs(scale);
        switch (s.kind) {
            case ColliderShapeKind::Box: {
                glm::vec3 half = glm::max(glm::abs(s.size) * scale * 0.5f, glm::vec3(kMinExtent));
                auto box = std::make_unique<btBoxShape>(ToBt(half));
                // The margin rounds Bullet's box inwards, and its usual 0.04 m is too much for
                // thin boxes. A board 0.1 m thick has a half extent of 0.05, so it gets 0.01
                // instead.
                box->setMargin(std::min(0.04f, 0.2f * std::min({half.x, half.y, half.z})));
                return box;
            }
            case ColliderShapeKind::Sphere:
                // A sphere cannot be stretched, so the largest of the three scales is used: radius
                // 0.5 at scale (1, 3, 2) becomes 1.5.
                return std::make_unique<btSphereShape>(
                    std::max(std::abs(s.radius) * std::max({scale.x, scale.y, scale.z}), kMinExtent));
            case ColliderShapeKind::Capsule: {
                int axis = std::clamp(s.axis, 0, 2);
                float across = 0.0f;
                for (int i = 0; i < 3; ++i)
                    if (i != axis) across = std::max(across, scale[i]);
                float r = std::max(std::abs(s.radius) * across, kMinExtent);
                // The height includes both round ends, while Bullet wants the straight part alone.
                // Height 2 with radius 0.5 leaves 1; height 0.8 with radius 0.5 would leave less
                // than nothing, so it is held at 0 and the capsule is a ball.
                float cylinder = std::max(std::abs(s.height) * scale[axis] - 2.0f * r, 0.0f);
                if (axis == 0) return std::make_unique<btCapsuleShapeX>(r, cylinder);
                if (axis == 2) return std::make_unique<btCapsuleShapeZ>(r, cylinder);
                return std::make_unique<btCapsuleShape>(r, cylinder);
            }
            case ColliderShapeKind::ConvexMesh:
            case ColliderShapeKind::TriangleMesh: {
                // Nothing to build from. Callers put an empty shape in place of the null, so the
                // collider stays registered but touches nothing.
                if (!s.vertices || s.vertices->empty()) return nullptr;
                const auto& v = *s.vertices;
                // A triangle mesh has no volume and cannot be simulated as a moving body. Where
                // allowConcave is false, as for bodies and characters, the same points become a
                // convex hull further down.
                if (s.kind == ColliderShapeKind::TriangleMesh && allowConcave) {
                    auto mesh = std::make_unique<btTriangleMesh>();
                    auto corner = [&](size_t i) { return ToBt(v[i] * scale); };
                    if (s.indices && !s.indices->empty()) {
                        const auto& idx = *s.indices;
                        // Takes three indices at a time, so one or two left over at the end are
                        // dropped: 8 indices give 2 triangles.
                        for (size_t i = 0; i + 2 < idx.size(); i += 3) {
                            int a = idx[i], b = idx[i + 1], c = idx[i + 2];
                            int n = static_cast<int>(v.size());
                            // Skips a triangle that names a vertex outside the list and keeps the
                            // rest of the mesh.
                            if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) continue;
                            mesh->addTriangle(corner(size_t(a)), corner(size_t(b)), corner(size_t(c)));
                        }
                    } else {
                        for (size_t i = 0; i + 2 < v.size(); i += 3)
                            mesh->addTriangle(corner(i), corner(i + 1), corner(i + 2));
                    }
                    // Bullet's triangle tree cannot be built over zero triangles, which is what
                    // remains when all the indices were bad or there are fewer than three points.
                    if (mesh->getNumTriangles() == 0) return nullptr;
                    auto shape = std::make_unique<btBvhTriangleMeshShape>(mesh.get(), true);
                    // The shape only refers to the triangle data, so the proxy keeps it alive.
                    // Moving the pointer into the vector does not move the mesh itself.
                    p.meshes.push_back(std::move(mesh));
                    return shape;
                }
                auto hull = std::make_unique<btConvexHullShape>();
                // `false` puts off the bounds update for each point; the one recalcLocalAabb after
                // the loop does it for all of them.
                for (const auto& point : v) hull->addPoint(ToBt(point * scale), false);
                hull->recalcLocalAabb();
                hull->setMargin(0.01f);
                return hull;
            }
        }
        return nullptr;
    }

    btTransform ColliderPose(const Collider& c) const { return ToBt(c.WorldCenter(), c.WorldRotation()); }

    void BuildColliderShape(PhysicsProxy& p) {
        Collider& c = *p.collider;
        // Frees the triangles that the old shape may still refer to, so the proxy has to be out of
        // the world when this is called. SyncProxy removes it first, and a new proxy has not been
        // added yet.
        p.meshes.clear();
        ColliderShape s = c.shape();
        glm::vec3 scale = c.WorldScale();
        auto shape = BuildShape(s, scale, p.kind != Kind::Character, p);
        if (!shape) shape = std::make_unique<btEmptyShape>();
        // The Bullet object is pointed at the new shape before the next line frees the old one.
        p.object3d->setCollisionShape(shape.get());
        p.shape = std::move(shape);
        // Remembers what the shape was made from, so SyncProxy can tell an edited collider from an
        // unchanged one without building anything.
        p.builtShapes.assign(1, s);
        p.builtScales.assign(1, scale);
    }

    void CreateColliderProxy(Collider& c) {
        auto up = std::make_unique<PhysicsProxy>();
        PhysicsProxy& p = *up;
        // Being a character wins over isTrigger, so a character collider gets a capsule that takes
        // part as a solid.
        p.kind = c.isCharacter() ? Kind::Character : (c.isTrigger ? Kind::Trigger : Kind::Static);
        p.collider = &c;
        p.object = &c.gameObject();
        p.parts = {&c};
        p.layer = p.object->layer;
        p.order = ++nextProxyOrder;
        Rigidbody* attached = c.link_.attached;
        // A trigger on a body is owned by that body, a character by itself, and anything else by
        // the character above it, if there is one. Proxies with the same owner never form a pair.
        p.owner = attached ? static_cast<const Component*>(attached)
                           : (p.kind == Kind::Character ? &c : FindController(c));
        p.countsAsBody = attached != nullptr || p.kind == Kind::Character;
        switch (p.kind) {
            case Kind::Static:
                p.object3d = std::make_unique<btCollisionObject>();
                p.object3d->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
                break;
            case Kind::Trigger:
                p.object3d = std::make_unique<btGhostObject>();
                // A ghost that is not static is still compared with static and kinematic objects,
                // and without contact response the solver never pushes what enters it.
                p.object3d->setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE |
                                              btCollisionObject::CF_KINEMATIC_OBJECT);
                break;
            default: {
                // Zero mass together with the kinematic flag: the capsule follows its object, and
                // forces do not move it.
                btRigidBody::btRigidBodyConstructionInfo info(0.0f, nullptr, nullptr);
                auto body = std::make_unique<btRigidBody>(info);
                body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
                p.object3d = std::move(body);
                break;
            }
        }
        BuildColliderShape(p);
        p.object3d->setUserPointer(&p);
        btTransform pose = ColliderPose(c);
        p.object3d->setWorldTransform(pose);
        // Bullet takes the interpolation transform as the pose of the last step. Making it equal
        // to the start pose keeps the first step from reading the placement as a huge move.
        p.object3d->setInterpolationWorldTransform(pose);
        p.syncedVersion = p.object->transform().version();
        c.link_.proxy = &p;
        c.link_.part = 0;
        Built(c, p.kind == Kind::Trigger);
        proxies.push_back(std::move(up));
        AddToWorld(p);
    }

    // Makes an empty body at the object's pose and marks its shape dirty. The colliders, the mass
    // and the entry into the world come from RebuildBody in the same flush, so the body is never
    // simulated half built.
    void CreateBody(Rigidbody& rb) {
        auto up = std::make_unique<PhysicsProxy>();
        PhysicsProxy& p = *up;
        p.kind = Kind::Body;
        p.body = &rb;
        p.object = &rb.gameObject();
        p.owner = &rb;
        p.countsAsBody = true;
        p.dynamic = !rb.isKinematic;
        p.layer = p.object->layer;
        p.order = ++nextProxyOrder;
        p.shape = std::make_unique<btEmptyShape>();
        btRigidBody::btRigidBodyConstructionInfo info(0.0f, nullptr, p.shape.get());
        p.object3d = std::make_unique<btRigidBody>(info);
        p.object3d->setUserPointer(&p);
        const Transform& t = p.object->transform();
        btTransform pose = ToBt(t.position(), t.rotation());
        p.object3d->setWorldTransform(pose);
        p.object3d->setInterpolationWorldTransform(pose);
        p.syncedVersion = t.version();
        p.shapeDirty = true;
        rb.link_.proxy = &p;
        writeBackDirty = true;
        proxies.push_back(std::move(up));
    }

    // Gathers a body's solid colliders into its shape (one shape, or a compound of all of them) and puts
    // the body in the world.
    void RebuildBody(PhysicsProxy& p) {
        RemoveFromWorld(p);
        for (Collider* c : p.parts)
            if (c && c->link_.proxy == &p) {
                // A part that turned into a trigger (or left) gets its own proxy at the next flush.
                c->link_.proxy = nullptr;
                // All parts are let go first, then those that still belong are claimed again
                // below, which clears needsBuild. What remains marked is exactly the colliders
                // that left, and structureDirty makes another round pick them up.
                c->link_.needsBuild = c->link_.registered;
                structureDirty = true;
            }
        p.parts.clear();
        p.builtShapes.clear();
        p.builtScales.clear();
        // Walks the registration order, so the part indices come out the same for the same
        // history. Triggers and characters keep proxies of their own even when they hang on a
        // body.
        for (Collider* c : colliders)
            if (c->link_.attached == p.body && !c->isTrigger && !c->isCharacter()) p.parts.push_back(c);

        std::vector<std::unique_ptr<btCollisionShape>> children;
        std::vector<std::unique_ptr<btTriangleMesh>> oldMeshes = std::move(p.meshes);
        p.meshes.clear();
        std::unique_ptr<btCollisionShape> shape;
        const Transform& t = p.object->transform();
        btTransform bodyPose = ToBt(t.position(), t.rotation());
        // One centred collider on the body's own object needs no offset, so its shape is used
        // directly. That is cheaper than a compound, and Bullet's sweep for fast bodies works only
        // on convex shapes, which a compound is not.
        bool direct = p.parts.size() == 1 && &p.parts[0]->gameObject() == p.object &&
                      p.parts[0]->center == glm::vec3(0.0f);
        if (direct) {
            Collider& c = *p.parts[0];
            p.builtShapes.push_back(c.shape());
            p.builtScales.push_back(c.WorldScale());
            shape = BuildShape(p.builtShapes[0], p.builtScales[0], false, p);
            p.compound = false;
        }
        // Also reached when the direct shape could not be built, as with an empty mesh. The part
        // is then listed again in a compound with an empty child, so `parts` and the children
        // still match.
        if (!direct || !shape) {
            p.compound = !p.parts.empty();
            if (p.compound) {
                auto compound = std::make_unique<btCompoundShape>(false, static_cast<int>(p.parts.size()));
                btTransform inverse = bodyPose.inverse();
                p.builtShapes.clear();
                p.builtScales.clear();
                for (Collider* c : p.parts) {
                    p.builtShapes.push_back(c->shape());
                    p.builtScales.push_back(c->WorldScale());
                    auto child = BuildShape(p.builtShapes.back(), p.builtScales.back(), false, p);
                    if (!child) child = std::make_unique<btEmptyShape>();
                    // Children are placed relative to the body. With the body at (1, 0, 0) and a
                    // collider at (1, 2, 0), neither turned, the child sits at (0, 2, 0).
                    compound->addChildShape(inverse * ColliderPose(*c), child.get());
                    children.push_back(std::move(child));
                }
                shape = std::move(compound);
            } else {
                shape = std::make_unique<btEmptyShape>();
            }
        }
        // First the object switches to the new shape, then the old shape is freed, and last the
        // old children, which the old compound refers to but does not own.
        p.object3d->setCollisionShape(shape.get());
        p.shape = std::move(shape);
        p.childShapes = std::move(children);
        for (size_t i = 0; i < p.parts.size(); ++i) {
            // The link and the index let a contact or a hit on child i lead back to this collider.
            p.parts[i]->link_.proxy = &p;
            p.parts[i]->link_.part = static_cast<int>(i);
            p.parts[i]->link_.needsBuild = false;
            Built(*p.parts[i], false);
        }
        p.shapeDirty = false;
        // Forced, because mass and inertia depend on the shape that has just changed. This call
        // also puts the body into the world, so the one after it normally finds nothing to do.
        ApplyBodySettings(p, true);
        AddToWorld(p);
    }

    void ApplyBodySettings(PhysicsProxy& p, bool force) {
        Rigidbody& rb = *p.body;
        btRigidBody* b = p.rigid();
        // The step length is one of the compared values because the damping below is worked out
        // from it; a new fixed step makes every body apply its settings again.
        detail::AppliedBodySettings want{
            rb.mass,           rb.drag,        rb.angularDrag,     lastStep,
            rb.useGravity,     rb.isKinematic, rb.freezeRotationX, rb.freezeRotationY,
            rb.freezeRotationZ};
        if (!force && want == p.applied) return;
        bool kindChanged = force || want.isKinematic != p.applied.isKinematic;
        bool wasIn = p.inWorld;
        // Bullet sorts a body into its static or moving lists when it is added, and the pair rules
        // look at `dynamic` as well. A change between the two has to happen outside the world.
        if (kindChanged) RemoveFromWorld(p);

        int flags = b->getCollisionFlags();
        if (rb.isKinematic) {
            b->setMassProps(0.0f, btVector3(0, 0, 0));
            b->setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
        } else {
            // Bullet reads a mass of 0 as "cannot move", so a simulated body gets at least a tiny
            // one.
            float mass = std::max(rb.mass, 1e-4f);
            btVector3 inertia(0, 0, 0);
            int type = p.shape->getShapeType();
            if (type != EMPTY_SHAPE_PROXYTYPE && !(p.compound && p.parts.empty()))
                p.shape->calculateLocalInertia(mass, inertia);
            if (inertia.length2() <= 0.0f) inertia = btVector3(0.1f, 0.1f, 0.1f) * mass;
            b->setCollisionFlags(flags & ~btCollisionObject::CF_KINEMATIC_OBJECT);
            // The mass has to follow the flags. A body starts with zero mass and so with Bullet's
            // static flag, which the saved flags still contain; setMassProps with a real mass is
            // what clears it.
            b->setMassProps(mass, inertia);
            // Fast thrown items must not pass through thin walls between two steps.
            btVector3 lo, hi;
            p.shape->getAabb(btTransform::getIdentity(), lo, hi);
            btVector3 extent = hi - lo;
            // Half the smallest extent, at least 0.005 m. A ball of radius 0.1 is swept once it
            // moves more than 0.1 m in a step, which is 5 m/s at 0.02 s, and the sweep uses a
            // sphere of 0.08 m that stays inside the ball.
            float thin = 0.5f * std::max(std::min({extent.x(), extent.y(), extent.z()}), 0.01f);
            b->setCcdMotionThreshold(thin);
            b->setCcdSweptSphereRadius(0.8f * thin);
        }
        b->updateInertiaTensor();
        // Drag removes drag·dt of the velocity each step; Bullet scales by (1 - d)^dt.
        auto damping = [&](float drag) {
            // Example: drag 0.5 at a step of 0.02 s keeps 0.99 of the speed. The value for Bullet
            // is 1 - 0.99^50, about 0.395, and its own (1 - 0.395)^0.02 gives the 0.99 back. A
            // drag of 50 or more stops the body within a step, since `keep` does not go below 0.
            float keep = std::max(0.0f, 1.0f - drag * lastStep);
            return std::clamp(1.0f - std::pow(keep, 1.0f / lastStep), 0.0f, 1.0f);
        };
        b->setDamping(damping(std::max(rb.drag, 0.0f)), damping(std::max(rb.angularDrag, 0.0f)));
        // A factor of 0 makes the solver ignore all turning about that world axis, whether it
        // comes from a contact or from a torque.
        b->setAngularFactor(btVector3(rb.freezeRotationX ? 0.0f : 1.0f, rb.freezeRotationY ? 0.0f : 1.0f,
                                      rb.freezeRotationZ ? 0.0f : 1.0f));
        if (rb.useGravity) {
            // The flag matters as well as the vector: for a body without it, Bullet puts the
            // world's gravity back whenever the body is added.
            b->setFlags(b->getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
            b->setGravity(world.getGravity());
        } else {
            b->setFlags(b->getFlags() | BT_DISABLE_WORLD_GRAVITY);
            b->setGravity(btVector3(0, 0, 0));
        }
        if (kindChanged) {
            // Has to be set before AddToWorld, which reads it to choose the activation state and,
            // through the pair rules, the partners.
            p.dynamic = !rb.isKinematic;
            writeBackDirty = true;
            if (wasIn || force) AddToWorld(p);
            if (p.dynamic) {
                // While it was kinematic the body kept its last pose here to measure its move. Now
                // that it is simulated, the measurement starts again from where it stands.
                b->setInterpolationWorldTransform(b->getWorldTransform());
                b->activate(true);
            }
        } else if (p.dynamic) {
            b->activate(true);
        }
        // Hands over a velocity that was stored while there was no Bullet body, then clears it so
        // that a later rebuild does not apply it a second time.
        if (force && p.dynamic &&
            (rb.link_.velocity != glm::vec3(0.0f) || rb.link_.angularVelocity != glm::vec3(0.0f))) {
            b->setLinearVelocity(ToBt(rb.link_.velocity));
            b->setAngularVelocity(ToBt(rb.link_.angularVelocity));
            rb.link_.velocity = rb.link_.angularVelocity = glm::vec3(0.0f);
        }
        p.applied = want;
    }

    // --- structure and sync -----------------------------------------------------------------------------

    void Flush() {
        // Building one thing can ask for another (a body rebuilt hands a collider that became a trigger its
        // own proxy), so run until settled.
        for (int round = 0; round < 4 && structureDirty; ++round) FlushOnce();
    }

    void FlushOnce() {
        // Cleared before the work, not after it: the steps below set it again when they leave
        // something for another round.
        structureDirty = false;
        if (attachmentDirty) {
            attachmentDirty = false;
            for (Collider* c : colliders) {
                Rigidbody* a = FindBody(*c);
                // Only colliders whose nearest body has really changed are moved, so adding one
                // body does not rebuild the rest of the scene.
                if (a != c->link_.attached) {
                    Detach(*c);
                    c->link_.attached = a;
                    c->link_.needsBuild = true;
                }
            }
        }
        // Bodies come before colliders, because the loop below marks the shape of an attached
        // collider's body and needs its proxy to exist.
        for (Rigidbody* rb : bodies)
            if (rb->link_.needsBuild) {
                rb->link_.needsBuild = false;
                if (!rb->link_.proxy) CreateBody(*rb);
            }
        for (Collider* c : colliders) {
            if (!c->link_.needsBuild) continue;
            c->link_.needsBuild = false;
            // The collider may already have a home, in which case there is nothing to make.
            if (c->link_.proxy) continue;
            Rigidbody* a = c->link_.attached;
            if (c->isTrigger || c->isCharacter() || !a) {
                CreateColliderProxy(*c);
            } else if (a->link_.proxy) {
                // Only marks the body. When five colliders join one body in the same flush, it is
                // rebuilt once, in the loop below.
                a->link_.proxy->shapeDirty = true;
            }
        }
        for (auto& p : proxies)
            if (p->kind == Kind::Body && p->shapeDirty) RebuildBody(*p);
        SyncJoints();
    }

    void SyncProxy(PhysicsProxy& p, std::vector<Collider*>& rekind) {
        SceneObject& o = *p.object;
        if (o.layer != p.layer) {
            p.layer = o.layer;
            // Proxies in the world keep the pairs they were given under the old layer, so the
            // proxy is taken out and put back.
            Refresh(p);
        }
        uint64_t v = o.transform().version();
        if (p.kind == Kind::Body) {
            ApplyBodySettings(p, false);
            for (size_t i = 0; i < p.parts.size(); ++i) {
                Collider* c = p.parts[i];
                // Looks at each part: gone, turned into a trigger, reshaped, or scaled. The scale
                // is read only after the transform's version has moved, which keeps the check
                // cheap for bodies that stand still.
                if (!c || c->isTrigger || i >= p.builtShapes.size() || !(c->shape() == p.builtShapes[i]))
                    p.shapeDirty = true;
                else if (v != p.syncedVersion && c->WorldScale() != p.builtScales[i])
                    p.shapeDirty = true;
            }
            btRigidBody* b = p.rigid();
            // A version that differs from the one noted after the last sync or write-back means
            // that something other than the physics moved the object. The body then jumps to the
            // new pose.
            if (v != p.syncedVersion) {
                const Transform& t = o.transform();
                btTransform pose = ToBt(t.position(), t.rotation());
                b->setWorldTransform(pose);
                // A simulated body that was placed by hand must not gain speed from the jump. A
                // kinematic one keeps its old interpolation pose for short moves, because the
                // difference becomes the speed with which it pushes; beyond kTeleportDistance it
                // counts as placed and pushes nothing.
                if (p.dynamic ||
                    (pose.getOrigin() - b->getInterpolationWorldTransform().getOrigin()).length() >
                        kTeleportDistance)
                    b->setInterpolationWorldTransform(pose);
                if (p.dynamic) b->activate(true);
                if (p.inWorld) world.updateSingleAabb(b);
                p.syncedVersion = v;
            }
            if (p.shapeDirty) RebuildBody(p);
            return;
        }
        Collider& c = *p.collider;
        if (p.kind != Kind::Character && c.isTrigger != (p.kind == Kind::Trigger)) {
            // Changing kind needs a different Bullet class and so a new proxy. That cannot be done
            // here, while SyncTransforms is walking the list, so the collider is noted for later.
            rekind.push_back(&c);
            return;
        }
        bool reshape = !(c.shape() == p.builtShapes[0]);
        if (v != p.syncedVersion || reshape) {
            if (reshape || c.WorldScale() != p.builtScales[0]) {
                // Out of the world while the shape is swapped, since Bullet keeps contact data for
                // the old shape as long as the object is in.
                bool wasIn = p.inWorld;
                RemoveFromWorld(p);
                BuildColliderShape(p);
                if (wasIn) AddToWorld(p);
            }
            btTransform pose = ColliderPose(c);
            p.object3d->setWorldTransform(pose);
            // Statics and triggers have no use for a speed, so both poses are set together. The
            // character capsule keeps the old one for moves of up to a metre and gets its speed
            // from the difference.
            if (p.kind != Kind::Character ||
                (pose.getOrigin() - p.object3d->getInterpolationWorldTransform().getOrigin()).length() >
                    kTeleportDistance)
                p.object3d->setInterpolationWorldTransform(pose);
            if (p.inWorld) world.updateSingleAabb(p.object3d.get());
            if (p.inWorld && p.kind == Kind::Trigger) Rouse(p);
            p.syncedVersion = v;
        }
    }

    // A trigger rests like the bodies do: Bullet only compares two shapes while one of them is awake, and
    // a resting trigger's overlaps with resting bodies cannot change until one of them moves. One that
    // moves stays awake for the step after, so its last overlaps are measured where it stopped.
    static void Rouse(PhysicsProxy& p) {
        p.object3d->forceActivationState(ACTIVE_TAG);
        // Counted down after each step: moved before step n it reads 2, after step n it is 1, and
        // after step n + 1 it is 0 and the trigger rests.
        p.awakeSteps = 2;
    }

    void LetTriggersRest() {
        for (auto& p : proxies)
            if (p->kind == Kind::Trigger && p->awakeSteps > 0 && --p->awakeSteps == 0 && p->inWorld)
                p->object3d->forceActivationState(ISLAND_SLEEPING);
    }

    void SyncTransforms() {
        Flush();
        std::vector<Collider*> rekind;
        // Nothing in this loop adds or removes a proxy; shapes are replaced in place. Colliders
        // that need a new proxy are handled below, once the walk is over.
        for (size_t i = 0; i < proxies.size(); ++i) SyncProxy(*proxies[i], rekind);
        for (Collider* c : rekind) {
            Detach(*c);
            c->link_.needsBuild = true;
            structureDirty = true;
        }
        Flush();
        // Called here as well as in the flush, because a flush with nothing to build returns at
        // once and the hinge settings still have to be read at every step.
        SyncJoints();
        needsSync = false;
        lastSyncFrame = engine.clock().frameCount();
    }

    void Prepare() {
        if (structureDirty) Flush();
        // Runs the full sync once per frame and once after each step. An object moved between two
        // queries of the same frame is therefore found in its old place by the second one, unless
        // SyncTransforms() is called in between.
        if (needsSync || lastSyncFrame != engine.clock().frameCount()) SyncTransforms();
    }

    // --- joints
    // ---------------------------------------------------------------------------------------------

    static bool JointUses(const JointRecord& j, const PhysicsProxy& p) {
        Rigidbody* a = j.body.Get();
        Rigidbody* b = j.connected.Get();
        // The comparison goes through the bodies' links, so it answers correctly only while those
        // links are still set.
        return (a && a->link_.proxy == &p) || (b && b->link_.proxy == &p);
    }

    static bool JointReady(const JointRecord& j) {
        Rigidbody* body = j.body.Get();
        Rigidbody* other = j.connected.Get();
        PhysicsProxy* a = body ? body->link_.proxy : nullptr;
        PhysicsProxy* b = other ? other->link_.proxy : nullptr;
        // The body needs a proxy in the world, and so does the other side unless the joint is
        // fixed to the world. BuildJoint relies on this and follows the links without checking
        // them.
        return a && a->inWorld && (j.toWorld || (b && b->inWorld));
    }

    void AddJointToWorld(JointRecord& j) {
        // `true` turns off collisions between the two joined bodies, which usually overlap at the
        // joint and would be pushed apart against it.
        world.addConstraint(j.constraint.get(), true);
        j.inWorld = true;
    }

    void DropJointsOf(PhysicsProxy& p) {
        for (auto& [id, j] : joints)
            if (JointUses(*j, p)) {
                if (j->inWorld) world.removeConstraint(j->constraint.get());
                j->inWorld = false;
                // Destroyed and not merely removed, because it refers to a Bullet body that is
                // about to be freed. The frames stay in the record for the next build.
                j->constraint.reset();
            }
    }

    void BuildJoint(JointRecord& j) {
        btRigidBody* body = j.body->link_.proxy->rigid();
        // Bullet's shared fixed body stands in for the world. It has no mass and never moves, so
        // its frame is given directly in world coordinates.
        btRigidBody* other =
            j.toWorld ? &btTypedConstraint::getFixedBody() : j.connected->link_.proxy->rigid();
        if (!j.framesSet) {
            btTransform world0;
            if (j.kind == JointRecord::Kind::Hinge) {
                const Transform& t = j.body->transform();
                world0 = FrameFromAxis(ToBt(t.TransformPoint(j.anchor)), ToBt(t.TransformDirection(j.axis)));
            } else {
                world0 = FrameFromAxis(ToBt(j.anchor), ToBt(j.axis));
            }
            // The one world frame is expressed in the space of each body, so both frames coincide
            // at this moment and the joint starts with an angle of zero.
            j.frameBody = body->getWorldTransform().inverse() * world0;
            j.frameConnected = j.toWorld ? world0 : other->getWorldTransform().inverse() * world0;
            j.framesSet = true;
        }
        if (j.kind == JointRecord::Kind::Hinge) {
            // The connected side is passed first and the door second, which makes the door
            // Bullet's body B. JointSpeed and the sign of the angle depend on that order.
            auto c = std::make_unique<btGeneric6DofSpring2Constraint>(*other, *body, j.frameConnected,
                                                                      j.frameBody);
            // Equal lower and upper limits lock all three directions of movement, so only turning
            // remains.
            c->setLinearLowerLimit(btVector3(0, 0, 0));
            c->setLinearUpperLimit(btVector3(0, 0, 0));
            j.constraint = std::move(c);
            j.settingsApplied = false;
        } else {
            auto c = std::make_unique<btConeTwistConstraint>(*other, *body, j.frameConnected, j.frameBody);
            // Both swing limits get the same angle, which makes the cone round. The twist is
            // measured about the frame's X axis, the line from the parent bone to the child.
            c->setLimit(j.swing, j.swing, j.twist);
            j.constraint = std::move(c);
        }
    }

    void ApplyHinge(JointRecord& j) {
        if (!j.hinge || !j.constraint) return;
        const HingeJoint& h = *j.hinge;
        auto want = std::make_tuple(h.useSpring, h.spring, h.damper, h.targetAngle, h.useLimits, h.minAngle,
                                    h.maxAngle);
        // Without this early return each sync would wake the door again at the end, and it would
        // never come to rest.
        if (j.settingsApplied && want == j.applied) return;
        auto* c = static_cast<btGeneric6DofSpring2Constraint*>(j.constraint.get());
        // Bullet measures the angle the other way round from the right-hand rule about the axis.
        float lo = h.useLimits ? -glm::radians(std::max(h.minAngle, h.maxAngle)) : 1.0f;
        float hi = h.useLimits ? -glm::radians(std::min(h.minAngle, h.maxAngle)) : -1.0f;  // lo > hi: free
        // The hinge line is X in both frames. Y and Z get the range 0 to 0 here and stay locked,
        // whether or not the limits are in use.
        c->setAngularLowerLimit(btVector3(lo, 0, 0));
        c->setAngularUpperLimit(btVector3(hi, 0, 0));
        // Bullet numbers the axes 0 to 2 for movement and 3 to 5 for turning, so 3 is the turn
        // about X, the hinge line.
        c->enableSpring(3, h.useSpring);
        c->setStiffness(3, std::max(h.spring, 0.0f));
        c->setDamping(3, std::max(h.damper, 0.0f));
        c->setEquilibriumPoint(3, -glm::radians(h.targetAngle));
        j.applied = want;
        j.settingsApplied = true;
        // A door at rest would not notice a new spring or target until something touched it, so a
        // change of settings wakes it.
        if (PhysicsProxy* p = j.body->link_.proxy; p && p->inWorld) p->object3d->activate(true);
    }

    void SyncJoints() {
        for (auto& [id, jp] : joints) {
            JointRecord& j = *jp;
            // A joint whose body is missing or out of the world is taken out but keeps its record,
            // and it is tried again at each later sync.
            if (!JointReady(j)) {
                if (j.inWorld) {
                    world.removeConstraint(j.constraint.get());
                    j.inWorld = false;
                }
                continue;
            }
            if (!j.constraint) BuildJoint(j);
            // Settings go in before the constraint is added, so a new hinge is never solved
            // without its limits.
            if (j.kind == JointRecord::Kind::Hinge) ApplyHinge(j);
            if (!j.inWorld) AddJointToWorld(j);
        }
    }

    // --- the step -----------------------------------------------------------------------------------------

    void ApplyPending(float dt) {
        for (Rigidbody* rb : bodies) {
            Rigidbody::Pending& f = rb->pending_;
            if (!f.any) continue;
            PhysicsProxy* p = rb->link_.proxy;
            if (!p || !p->inWorld || !p->dynamic) {
                // Pending forces of a body that has no place in the world yet are kept and applied
                // at the first step after it gets one.
                if (p && p->inWorld) f = {};  // a kinematic body ignores forces
                continue;
            }
            btRigidBody* b = p->rigid();
            float mass = b->getInvMass() > 0 ? 1.0f / b->getInvMass() : 0.0f;
            // Everything is gathered into one impulse. Forces and accelerations act over the step,
            // impulses and velocity changes at once, and the two that ignore mass are multiplied
            // by it first. With mass 2, an acceleration of 3 and dt 0.02, the impulse is 0.12,
            // which changes the speed by 0.06.
            b->applyCentralImpulse(
                ToBt(f.impulse + f.force * dt + mass * (f.acceleration * dt + f.velocityChange)));
            b->applyTorqueImpulse(ToBt(f.torqueImpulse + f.torque * dt));
            glm::vec3 dw = f.angularAcceleration * dt + f.angularVelocityChange;
            if (dw != glm::vec3(0.0f))
                b->setAngularVelocity(b->getAngularVelocity() + ToBt(dw) * b->getAngularFactor());
            b->activate(true);
            f = {};
        }
    }

    // Scales an excessive speed back without changing its direction. A cap of 0 or less means no
    // limit. Step calls it before the simulation, for pending pushes, and after it, for what the
    // solver added.
    static void Clamp(PhysicsProxy& p) {
        btRigidBody* b = p.rigid();
        if (!b->isActive()) return;
        const Rigidbody& rb = *p.body;
        if (rb.maxLinearVelocity > 0.0f) {
            btVector3 v = b->getLinearVelocity();
            if (v.length() > rb.maxLinearVelocity)
                b->setLinearVelocity(v * (rb.maxLinearVelocity / v.length()));
        }
        if (rb.maxAngularVelocity > 0.0f) {
            btVector3 w = b->getAngularVelocity();
            if (w.length() > rb.maxAngularVelocity)
                b->setAngularVelocity(w * (rb.maxAngularVelocity / w.length()));
        }
    }

    void OrderWriteBack() {
        // A refilled list is in creation order, so it must be sorted whatever the depths say.
        bool sorted = !writeBackDirty;
        if (writeBackDirty) {
            writeBackOrder.clear();
            for (auto& p : proxies)
                if (p->kind == Kind::Body && p->dynamic) writeBackOrder.push_back(p.get());
            writeBackDirty = false;
        }
        int last = -1;
        for (PhysicsProxy* p : writeBackOrder) {
            // Worked out again at each step, because moving an object to another parent does not
            // set writeBackDirty. The sort then runs only when a depth is found out of order.
            p->depth = DepthOf(*p->object);
            if (p->depth < last) sorted = false;
            last = p->depth;
        }
        if (!sorted)
            std::stable_sort(writeBackOrder.begin(), writeBackOrder.end(),
                             [](PhysicsProxy* a, PhysicsProxy* b) {
                                 // Equal depths fall back to creation order, so the result is the
                                 // same from run to run.
                                 return std::tie(a->depth, a->order) < std::tie(b->depth, b->order);
                             });
    }

    void Step(float dt) {
        // A step of no length would divide by zero in the velocity and damping sums, so it does
        // nothing: no events and no count.
        if (dt <= 0.0f) return;
        // Stored before the sync, since ApplyBodySettings works out the damping from it.
        lastStep = dt;
        SyncTransforms();
        ApplyPending(dt);
        for (auto& p : proxies) {
            if (!p->inWorld) continue;
            if (p->kind == Kind::Body && p->dynamic) Clamp(*p);
            if (btRigidBody* b = p->rigid()) {
                // Taken after the pending forces and the clamp but before the solver. The solver's
                // answer to a hit already contains the bounce, while contact reports want the
                // speed at which the two sides met.
                p->preLinear = ToGlm(b->getLinearVelocity());
                p->preAngular = ToGlm(b->getAngularVelocity());
            }
        }
        // Kinematic velocities come from the move since the last step.
        for (auto& p : proxies)
            if (p->inWorld && !p->dynamic && p->rigid()) {
                btVector3 lin, ang;
                // Bullet works out the same speeds inside its step, but after that step the old
                // pose has been overwritten. They are computed here while both poses are still
                // available.
                btTransformUtil::calculateVelocity(p->object3d->getInterpolationWorldTransform(),
                                                   p->object3d->getWorldTransform(), dt, lin, ang);
                p->preLinear = ToGlm(lin);
                p->preAngular = ToGlm(ang);
            }
        // Zero substeps tells Bullet to advance once by exactly dt and not to collect time for its
        // own fixed step. The engine's clock already does that.
        world.stepSimulation(dt, 0, dt);
        ++steps;
        LetTriggersRest();

        OrderWriteBack();
        // Parents before children: a world pose written to a child first would be carried along
        // when its parent moves afterwards.
        for (PhysicsProxy* p : writeBackOrder) {
            if (!p->inWorld) continue;
            btRigidBody* b = p->rigid();
            Clamp(*p);
            // A resting body has not moved, so its transform is left alone and its version does
            // not change for nothing.
            if (!b->isActive()) continue;
            const btTransform& t = b->getWorldTransform();
            p->object->transform().SetPositionAndRotation(ToGlm(t.getOrigin()), ToGlm(t.getRotation()));
        }
        // Noted only after all poses are written, because moving a parent can also change a
        // child's version. Otherwise the next sync would take the physics' own writes for moves
        // made by the game.
        for (PhysicsProxy* p : writeBackOrder) p->syncedVersion = p->object->transform().version();
        needsSync = true;
        // Last, when all the poses are written, so that handlers see the scene as it is after the
        // step.
        Contacts();
    }

    // --- contacts -----------------------------------------------------------------------------------------

    static glm::vec3 VelocityAt(const PhysicsProxy& p, const glm::vec3& point) {
        if (!p.rigid()) return glm::vec3(0.0f);
        glm::vec3 origin = ToGlm(p.object3d->getWorldTransform().getOrigin());
        // The speed of a point on a turning body: at 2 rad/s, a point 0.5 m from the centre and at
        // right angles to the axis adds 1 m/s to the body's own movement. Static colliders and
        // triggers have no rigid body and count as standing still.
        return p.preLinear + glm::cross(p.preAngular, point - origin);
    }

    // A touching pair found in this step's manifolds, before it is compared with the last step's.
    struct Touch {
        uint64_t objectA = 0, serialA = 0, objectB = 0, serialB = 0;
        bool trigger = false;
        bool swap = false;  // collider A sits on the manifold's body 1
        Collider* a = nullptr;
        Collider* b = nullptr;
        const btPersistentManifold* manifold = nullptr;
        const PhysicsProxy* p0 = nullptr;
        const PhysicsProxy* p1 = nullptr;
        int point = 0;
        bool swept = false;     // a sweep's point (see BulletWorld::SweepManifolds)
        float distance = 0.0f;  // m, of the point, negative when overlapping
        int order = 0;          // the manifold's place in the dispatcher
        auto Key() const { return std::tie(objectA, serialA, objectB, serialB); }
        // A pair may have several manifolds (a sweep's beside the shapes' own); the one reported is the
        // shapes' own before a sweep's, then the closest.
        auto Rank() const {
            return std::make_tuple(objectA, serialA, objectB, serialB, swept, distance, order);
        }
    };

    bool WasTouching(const Touch& t) const {
        // A binary search, which works because `pairs` still holds the last step's list in key
        // order; it is replaced only after all the touches have been judged.
        auto it = std::lower_bound(pairs.begin(), pairs.end(), t,
                                   [](const ContactPair& p, const Touch& k) { return p.Key() < k.Key(); });
        return it != pairs.end() && it->Key() == t.Key();
    }

    // The collider of a proxy that a contact point lies on (`local`: the point in the proxy's own frame).
    // Bullet names the child of a compound in each point, except in a sweep's point, which names none
    // (index -1): a thrown ball's sweep that meets a kid's body. Then the child nearest the point is the
    // one the sweep met. Compound bodies are never swept themselves, and the points of compound against
    // compound or of a trigger against a compound do name their children.
    static Collider* PartAt(const PhysicsProxy& p, int index, const btVector3& local) {
        if (p.kind != Kind::Body || !p.compound || index >= 0) return p.Part(index);
        const auto* compound = static_cast<const btCompoundShape*>(p.shape.get());
        int n = std::min(compound->getNumChildShapes(), static_cast<int>(p.parts.size()));
        Collider* nearest = nullptr;
        btScalar nearestDistance = SIMD_INFINITY;
        // Parts and children share their indices. The smaller of the two counts limits the walk,
        // and parts that have left are passed over.
        for (int i = 0; i < n; ++i) {
            Collider* c = p.parts[static_cast<size_t>(i)];
            if (!c) continue;
            const btCollisionShape* child = compound->getChildShape(i);
            const btTransform& pose = compound->getChildTransform(i);
            btScalar d = SIMD_INFINITY;
            if (child->isConvex()) {
                btGjkEpaSolver2::sResults r;
                d = btGjkEpaSolver2::SignedDistance(local, 0.0f, static_cast<const btConvexShape*>(child),
                                                    pose, r);
            }
            if (d == SIMD_INFINITY) {  // not convex, or the distance failed: the child's box will do
                btVector3 lo, hi;
                child->getAabb(pose, lo, hi);
                btVector3 outside(0, 0, 0);
                for (int axis = 0; axis < 3; ++axis)
                    outside[axis] = std::max({lo[axis] - local[axis], local[axis] - hi[axis], btScalar(0)});
                d = outside.length();
            }
            // Strictly less, so of two children at the same distance the earlier one is taken.
            if (d < nearestDistance) {
                nearestDistance = d;
                nearest = c;
            }
        }
        return nearest;
    }

    ContactPair Begin(const Touch& t) const {
        ContactPair pair;
        pair.objectA = t.objectA;
        pair.serialA = t.serialA;
        pair.objectB = t.objectB;
        pair.serialB = t.serialB;
        pair.trigger = t.trigger;
        pair.a = t.a;
        pair.b = t.b;
        // Counts the points of the one manifold that was reported, even if the pair had others.
        // For a trigger pair this is all that is filled in besides the identities.
        pair.count = t.manifold->getNumContacts();
        if (!t.trigger) {
            const btManifoldPoint& pt = t.manifold->getContactPoint(t.point);
            glm::vec3 normalOn0 = ToGlm(pt.m_normalWorldOnB);  // from body 1 towards body 0
            glm::vec3 point = 0.5f * (ToGlm(pt.getPositionWorldOnA()) + ToGlm(pt.getPositionWorldOnB()));
            // A sweep's point is the swept body's centre where its sweep sphere met body 1: the surface it
            // met lies one sweep radius from there, against the normal.
            if (t.swept)
                point =
                    ToGlm(pt.getPositionWorldOnB()) - normalOn0 * t.p0->object3d->getCcdSweptSphereRadius();
            glm::vec3 rel0 = VelocityAt(*t.p1, point) - VelocityAt(*t.p0, point);
            pair.point = point;
            // Normal and relative speed were measured from body 0's side. When collider a sits on
            // body 1 both are turned round, so that they always read from a's point of view.
            pair.normal = t.swap ? -normalOn0 : normalOn0;
            pair.relative = t.swap ? -rel0 : rel0;
        }
        return pair;
    }

    // When a pair begins to touch. Bullet's solver meets a fast item before the shapes overlap: its
    // contacts reach a little ahead of the shapes (and a swept item's the whole step ahead), so a ball
    // that bounces off a kid's flank can end every step a millimetre or more away and never overlap. So a
    // new pair of solid colliders counts when its shapes overlap or when the solver pushed them apart at
    // one of its points during the step, which it does only when they were closing fast enough to meet
    // within the step. A neighbour at rest gets no push however close it lies, so it stays quiet. A pair
    // that began lasts while its shapes stay within kHoldDistance or the solver keeps pushing. Trigger
    // pairs get no push (no contact response): theirs begin on an overlap.
    void Contacts() {
        std::vector<Touch>& now = touches;
        now.clear();
        const auto& swept = world.SweepManifolds();
        sweeps.clear();
        for (int i = 0; i < swept.size(); ++i) sweeps.push_back(swept[i]);
        // Sorted by address only to allow the binary search below. The addresses do not affect
        // which pair is reported.
        std::sort(sweeps.begin(), sweeps.end(), std::less<>());
        int count = dispatcher.getNumManifolds();
        for (int i = 0; i < count; ++i) {
            const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
            int points = m->getNumContacts();
            // Bullet keeps a manifold as soon as two boxes overlap; without points the shapes
            // inside them are apart.
            if (points == 0) continue;
            const PhysicsProxy* p0 = ProxyOf(m->getBody0());
            const PhysicsProxy* p1 = ProxyOf(m->getBody1());
            if (!p0 || !p1 || !ProxiesInteract(*p0, *p1)) continue;
            int best = 0;
            bool pushed = false;
            for (int k = 0; k < points; ++k) {
                const btManifoldPoint& q = m->getContactPoint(k);
                // Finds the closest point, with the smallest distance, while any one of the points
                // is enough to show a push.
                if (q.getDistance() < m->getContactPoint(best).getDistance()) best = k;
                pushed = pushed || q.getAppliedImpulse() > kPushImpulse;
            }
            const btManifoldPoint& pt = m->getContactPoint(best);
            Collider* c0 = PartAt(*p0, pt.m_index0, pt.m_localPointA);
            Collider* c1 = PartAt(*p1, pt.m_index1, pt.m_localPointB);
            if (!c0 || !c1 || c0 == c1) continue;
            Touch t;
            t.trigger = p0->kind == Kind::Trigger || p1->kind == Kind::Trigger;
            // Puts the lower (object id, serial) first. Bullet may list the same two bodies either
            // way round, and without a fixed order one contact could appear under two keys and
            // look like an exit plus an enter.
            t.swap = std::make_tuple(c1->gameObject().id(), c1->link_.serial) <
                     std::make_tuple(c0->gameObject().id(), c0->link_.serial);
            t.a = t.swap ? c1 : c0;
            t.b = t.swap ? c0 : c1;
            t.objectA = t.a->gameObject().id();
            t.serialA = t.a->link_.serial;
            t.objectB = t.b->gameObject().id();
            t.serialB = t.b->link_.serial;
            t.distance = pt.getDistance();
            // Example: a solid pair at 0.01 m does not begin without a push, but if it was already
            // touching at the last step it goes on, since 0.01 is within kHoldDistance. The gap
            // between the two limits keeps a pair from flickering between enter and exit.
            bool touching = t.distance <= kEnterDistance || (pushed && !t.trigger) ||
                            (t.distance <= kHoldDistance && WasTouching(t));
            if (!touching) continue;
            t.manifold = m;
            t.p0 = p0;
            t.p1 = p1;
            t.point = best;
            t.swept = !sweeps.empty() && std::binary_search(sweeps.begin(), sweeps.end(), m, std::less<>());
            t.order = i;
            now.push_back(t);
        }
        // Sorted by rank, the touches of one pair stand together with the best one first, so
        // `unique` keeps that one. Two bodies with several colliders each still give one entry for
        // each pair of colliders.
        std::sort(now.begin(), now.end(), [](const Touch& x, const Touch& y) { return x.Rank() < y.Rank(); });
        now.erase(std::unique(now.begin(), now.end(),
                              [](const Touch& x, const Touch& y) { return x.Key() == y.Key(); }),
                  now.end());

        // Merge with the last step's pairs: gone ones exit, new ones enter, the rest carry on as they were.
        std::vector<ContactPair> next;
        next.reserve(now.size());
        std::vector<ContactPair> ended;
        std::vector<size_t> entered;
        size_t i = 0, k = 0;
        // Walks two sorted lists side by side. With pairs A, B before and B, C now: A is smaller
        // than B and ends, B matches and moves over, C is left and enters. `next` is then B, C,
        // already in order for the next step.
        while (i < pairs.size() || k < now.size()) {
            if (k == now.size() || (i < pairs.size() && pairs[i].Key() < now[k].Key())) {
                ended.push_back(std::move(pairs[i++]));
            } else if (i == pairs.size() || now[k].Key() < pairs[i].Key()) {
                // Stores the place in the new list and not a pointer, because `next` is still
                // growing.
                entered.push_back(next.size());
                next.push_back(Begin(now[k++]));
            } else {
                next.push_back(std::move(pairs[i++]));
                ++k;
            }
        }
        pairs.swap(next);
        // Handlers may change the world (colliders off, bodies destroyed); the pair lists are settled first.
        for (const ContactPair& e : ended) Deliver(e, false);
        for (size_t index : entered) {
            ContactPair copy = pairs[index];  // a handler may not touch `pairs`, but stay safe from reentry
            Deliver(copy, true);
        }
    }

    // Tells object a first and then b. A pair with a collider that no longer exists is dropped
    // without any call, so an object does not hear of an exit from something that has been
    // destroyed. A collider that was only disabled still gets its exit.
    static void Deliver(const ContactPair& pair, bool enter) {
        Collider* a = pair.a.Get();
        Collider* b = pair.b.Get();
        if (!a || !b) return;
        if (pair.trigger) {
            Notify(a->gameObject(), [&](Component& c) {
                if (Collider* other = pair.b.Get())
                    enter ? c.OnTriggerEnter(*other) : c.OnTriggerExit(*other);
            });
            // The handlers of the first side may have destroyed either collider, so both are
            // looked up again before the second side is told.
            if (!(b = pair.b.Get()) || !(a = pair.a.Get())) return;
            Notify(b->gameObject(), [&](Component& c) {
                if (Collider* other = pair.a.Get())
                    enter ? c.OnTriggerEnter(*other) : c.OnTriggerExit(*other);
            });
            return;
        }
        auto about = [&](Collider& other, float sign) {
            Collision hit;
            hit.collider = &other;
            hit.gameObject = &other.gameObject();
            hit.rigidbody = other.attachedRigidbody();
            // An exit carries no point, normal or speed: the shapes are apart, and the values
            // stored with the pair date from when it began.
            if (enter) {
                hit.point = pair.point;
                // The stored normal points towards a. The report for b gets the opposite sign, so
                // each side sees the normal pointing towards itself.
                hit.normal = sign * pair.normal;
                hit.relativeVelocity = sign * pair.relative;
                hit.contactCount = pair.count;
            }
            return hit;
        };
        Collision forA = about(*b, 1.0f);
        Notify(a->gameObject(),
               [&](Component& c) { enter ? c.OnCollisionEnter(forA) : c.OnCollisionExit(forA); });
        if (!(b = pair.b.Get()) || !(a = pair.a.Get())) return;
        Collision forB = about(*a, -1.0f);
        Notify(b->gameObject(),
               [&](Component& c) { enter ? c.OnCollisionEnter(forB) : c.OnCollisionExit(forB); });
    }

    // --- queries ------------------------------------------------------------------------------------------

    struct Query {
        const Impl* impl;
        QueryFilter filter;
        // The first, cheap test on a whole Bullet object. `ignoreOwner` matches a body with
        // everything it owns as well as a single collider, so a character can leave itself out of
        // its own sweeps.
        bool ProxyPasses(const PhysicsProxy& p) const {
            if (filter.ignoreOwner && (p.owner == filter.ignoreOwner || p.collider == filter.ignoreOwner))
                return false;
            if (!filter.dynamicBodies && p.dynamic) return false;
            if (p.kind == Kind::Trigger && filter.triggers == QueryTriggers::Ignore) return false;
            return true;
        }
        // The layer is tested for each collider and not for the proxy, because the colliders of
        // one body can sit on child objects with different layers.
        bool ColliderPasses(const Collider& c) const {
            if (!filter.mask.Contains(c.gameObject().layer)) return false;
            if (c.isTrigger && !c.isCharacter() && filter.triggers == QueryTriggers::Ignore) return false;
            return true;
        }
        const PhysicsProxy* Proxy(btBroadphaseProxy* bp) const {
            const PhysicsProxy* p = ProxyOf(static_cast<btCollisionObject*>(bp->m_clientObject));
            return p && ProxyPasses(*p) ? p : nullptr;
        }
        // Turns a Bullet hit into a collider, or null if the filter rejects it. Callers treat null
        // as "carry on", so a rejected collider never hides the one behind it.
        Collider* Pick(const btCollisionObject* o, int part) const {
            const PhysicsProxy* p = ProxyOf(o);
            if (!p || !ProxyPasses(*p)) return nullptr;
            Collider* c = p->Part(part);
            return c && ColliderPasses(*c) ? c : nullptr;
        }
    };

    static int PartOf(const btCollisionWorld::LocalShapeInfo* info) {
        // For a compound Bullet reports shape part -1 and puts the child's number in the triangle
        // index. For a triangle mesh the same field holds a real triangle number, which must not
        // be used as a part, hence the 0.
        return info && info->m_shapePart == -1 ? info->m_triangleIndex : 0;
    }

    static void Fill(RaycastHit& hit, Collider& c, const glm::vec3& point, const glm::vec3& normal,
                     float distance) {
        hit.collider = &c;
        hit.gameObject = &c.gameObject();
        hit.rigidbody = c.attachedRigidbody();
        hit.point = point;
        // A zero normal is passed on as it is, since normalising it would divide by zero.
        hit.normal = glm::length(normal) > 0 ? glm::normalize(normal) : normal;
        hit.distance = distance;
    }

    bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                 const QueryFilter& filter, RaycastHit* out) {
        Prepare();
        float len = glm::length(direction);
        // Written as !(x > 0) so that a NaN distance is refused too, along with zero and negative
        // ones.
        if (len <= 0.0f || !(maxDistance > 0.0f)) return false;
        glm::vec3 dir = direction / len;
        float reach = std::min(maxDistance, kRayLength);
        struct Callback : btCollisionWorld::RayResultCallback {
            Query q;
            Collider* best = nullptr;
            btVector3 normal;
            bool needsCollision(btBroadphaseProxy* bp) const override { return q.Proxy(bp) != nullptr; }
            btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
                Collider* c = q.Pick(r.m_collisionObject, PartOf(r.m_localShapeInfo));
                // Returning the old fraction leaves the ray as long as it was, so Bullet goes on
                // looking beyond a rejected hit. A hit that is accepted shortens the ray, and the
                // nearest one remains at the end.
                if (!c || r.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
                best = c;
                m_collisionObject = r.m_collisionObject;
                m_closestHitFraction = r.m_hitFraction;
                normal = normalInWorld
                             ? r.m_hitNormalLocal
                             : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
                return m_closestHitFraction;
            }
        } cb;
        cb.q = Query{this, filter};
        btVector3 from = ToBt(origin), to = ToBt(origin + dir * reach);
        world.rayTest(from, to, cb);
        if (!cb.best) return false;
        if (out) {
            // The fraction runs from 0 at the origin to 1 at `reach`. With a reach of 10000 m a
            // fraction of 0.0005 is 5 m.
            float d = cb.m_closestHitFraction * reach;
            Fill(*out, *cb.best, origin + dir * d, ToGlm(cb.normal), d);
        }
        return true;
    }

    // Every collider touching a shape placed at `pose`, with its deepest contact.
    std::vector<Penetration> Touching(const btCollisionShape& shape, const btTransform& pose,
                                      const QueryFilter& filter) {
        // The sync must come first, since the test reads the boxes and poses in Bullet's world.
        // The probe is never added to that world and lives only for this call.
        Prepare();
        btCollisionObject probe;
        probe.setCollisionShape(const_cast<btCollisionShape*>(&shape));
        probe.setWorldTransform(pose);
        struct Callback : btCollisionWorld::ContactResultCallback {
            Query q;
            const btCollisionObject* self = nullptr;
            std::vector<Penetration> found;
            bool needsCollision(btBroadphaseProxy* bp) const override { return q.Proxy(bp) != nullptr; }
            btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                                     const btCollisionObjectWrapper* w1, int, int index1) override {
                // Bullet may pass the probe as either side, so both the part index and the sign of
                // the normal depend on which one it is. The result always points out of the
                // collider and towards the probe.
                bool selfFirst = w0->getCollisionObject() == self;
                const btCollisionObject* other =
                    selfFirst ? w1->getCollisionObject() : w0->getCollisionObject();
                Collider* c = q.Pick(other, selfFirst ? index1 : index0);
                if (!c) return 0;
                // normalWorldOnB points from body B towards body A.
                glm::vec3 out = ToGlm(cp.m_normalWorldOnB) * (selfFirst ? 1.0f : -1.0f);
                float depth = -cp.getDistance();
                // Bullet reports each contact point by itself. A box under a sphere may give
                // several, and only the deepest is kept for each collider.
                for (auto& f : found)
                    if (f.collider == c) {
                        if (depth > f.depth) {
                            f.depth = depth;
                            f.normal = out;
                        }
                        return 0;
                    }
                found.push_back({c, out, depth});
                return 0;
            }
        } cb;
        cb.q = Query{this, filter};
        cb.self = &probe;
        world.contactTest(&probe, cb);
        // Bullet's order depends on its internal tree. Sorting by object id and serial makes the
        // result repeatable, also when the caller's buffer is too small for all of it.
        std::sort(cb.found.begin(), cb.found.end(), [](const Penetration& x, const Penetration& y) {
            return std::make_tuple(x.collider->gameObject().id(), x.collider->link_.serial) <
                   std::make_tuple(y.collider->gameObject().id(), y.collider->link_.serial);
        });
        return std::move(cb.found);
    }

    static std::unique_ptr<btConvexShape> CapsuleAlong(const glm::vec3& p0, const glm::vec3& p1, float radius,
                                                       btTransform& pose) {
        glm::vec3 axis = p1 - p0;
        float len = glm::length(axis);
        glm::quat rot(1.0f, 0.0f, 0.0f, 0.0f);
        // Bullet's capsule stands along its own Y axis, so it is turned from +Y onto the line
        // between the two ends.
        if (len > 1e-6f) rot = FromUp(axis / len);
        pose = ToBt(0.5f * (p0 + p1), rot);
        radius = std::max(radius, kMinExtent);
        if (len <= 1e-6f) return std::make_unique<btSphereShape>(radius);
        // p0 and p1 are the centres of the round ends, and their distance is the straight part.
        // From (0, 0.5, 0) to (0, 1.5, 0) with radius 0.5, the capsule is 2 m tall with its middle
        // at y = 1.
        return std::make_unique<btCapsuleShape>(radius, len);
    }

    bool CapsuleCast(const glm::vec3& p0, const glm::vec3& p1, float radius, const glm::vec3& direction,
                     float maxDistance, RaycastHit& hit, const QueryFilter& filter) {
        Prepare();
        float len = glm::length(direction);
        if (len <= 0.0f || !(maxDistance > 0.0f)) return false;
        glm::vec3 dir = direction / len;
        float reach = std::min(maxDistance, kRayLength);
        btTransform from;
        auto shape = CapsuleAlong(p0, p1, radius, from);
        btTransform to = from;
        // Only the origin changes between start and end, so the capsule slides without turning.
        to.setOrigin(from.getOrigin() + ToBt(dir * reach));
        struct Callback : btCollisionWorld::ConvexResultCallback {
            Query q;
            glm::vec3 dir{0.0f};
            Collider* best = nullptr;
            glm::vec3 point{0.0f}, normal{0.0f};
            bool needsCollision(btBroadphaseProxy* bp) const override { return q.Proxy(bp) != nullptr; }
            btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorld) override {
                Collider* c = q.Pick(r.m_hitCollisionObject, PartOf(r.m_localShapeInfo));
                if (!c || r.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
                btVector3 n = normalInWorld ? r.m_hitNormalLocal
                                            : r.m_hitCollisionObject->getWorldTransform().getBasis() *
                                                  r.m_hitNormalLocal;
                // A shape that starts in contact would otherwise report a hit at distance 0 in
                // whatever direction it moves, and could never leave.
                if (glm::dot(ToGlm(n), dir) >= 0.0f) return m_closestHitFraction;  // moving away from it
                best = c;
                m_closestHitFraction = r.m_hitFraction;
                point = ToGlm(r.m_hitPointLocal);
                normal = ToGlm(n);
                return m_closestHitFraction;
            }
        } cb;
        cb.q = Query{this, filter};
        cb.dir = dir;
        world.convexSweepTest(shape.get(), from, to, cb, 0.0f);
        if (!cb.best) return false;
        // The distance is how far the shape travelled, not how far the hit point lies from p0. The
        // point itself comes from Bullet in world space.
        Fill(hit, *cb.best, cb.point, cb.normal, cb.m_closestHitFraction * reach);
        return true;
    }
};

// --- PhysicsWorld
// -------------------------------------------------------------------------------------------

PhysicsWorld::PhysicsWorld(Engine& engine) : impl_(std::make_unique<Impl>(engine)) {}
// Defined here and not in the header, because destroying the unique_ptr needs the complete Impl.
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::OnPhase(Engine& engine, TickPhase phase) {
    // The other phases pass without effect. The clock's fixed step is used, so the simulation does
    // not depend on the frame rate.
    if (phase == TickPhase::PhysicsStep) Step(engine.clock().fixedDeltaTime());
}

void PhysicsWorld::Step(float seconds) {
    impl_->Step(seconds);
}
void PhysicsWorld::SyncTransforms() {
    impl_->SyncTransforms();
}

glm::vec3 PhysicsWorld::gravity() const {
    return ToGlm(impl_->world.getGravity());
}
void PhysicsWorld::SetGravity(const glm::vec3& g) {
    impl_->world.setGravity(ToBt(g));
    // Bullet passes a new world gravity only to bodies that are awake. The loop reaches the
    // sleeping ones and wakes them, so a crate at rest starts to fall if gravity turns round.
    for (auto& p : impl_->proxies)
        if (p->kind == Kind::Body && p->dynamic && p->body->useGravity) {
            p->rigid()->setGravity(ToBt(g));
            p->rigid()->activate(true);
        }
}

void PhysicsWorld::SetLayerCollision(int a, int b, bool collide) {
    if (a < 0 || a > 31 || b < 0 || b > 31) return;
    // Sets one half of the matrix; the two calls below write both. For layers 3 and 5, row 3
    // changes bit 5 and row 5 changes bit 3.
    auto set = [&](int x, int y) {
        uint32_t bit = 1u << y;
        auto& row = impl_->layerMatrix[static_cast<size_t>(x)];
        row = collide ? (row | bit) : (row & ~bit);
    };
    set(a, b);
    set(b, a);
    // Existing pairs were allowed or refused under the old matrix, so each proxy is taken out and
    // put back. That costs time in a large scene and wakes the simulated bodies, so it suits setup
    // more than use in every frame.
    for (auto& p : impl_->proxies) impl_->Refresh(*p);
}

bool PhysicsWorld::GetLayerCollision(int a, int b) const {
    return impl_->LayersCollide(a, b);
}

LayerMask PhysicsWorld::CollisionMask(int layer) const {
    // A layer without a row collides with everything, the same answer LayersCollide gives.
    if (layer < 0 || layer > 31) return LayerMask::All();
    return LayerMask{impl_->layerMatrix[static_cast<size_t>(layer)]};
}

bool PhysicsWorld::Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit,
                           float maxDistance, LayerMask mask, QueryTriggers triggers) {
    QueryFilter f;
    f.mask = mask;
    f.triggers = triggers;
    return impl_->Raycast(origin, direction, maxDistance, f, &hit);
}

bool PhysicsWorld::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                           LayerMask mask, QueryTriggers triggers) {
    QueryFilter f;
    f.mask = mask;
    f.triggers = triggers;
    // Passing null for the hit skips filling it in; the ray itself costs the same.
    return impl_->Raycast(origin, direction, maxDistance, f, nullptr);
}

bool PhysicsWorld::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                           RaycastHit& hit, const QueryFilter& filter) {
    return impl_->Raycast(origin, direction, maxDistance, filter, &hit);
}

int PhysicsWorld::OverlapSphere(const glm::vec3& center, float radius, LayerMask mask, Collider** buffer,
                                int capacity, QueryTriggers triggers) {
    auto all = OverlapSphere(center, radius, mask, triggers);
    // Results beyond the capacity are dropped, and the return value is the number written, not the
    // number found. A negative capacity counts as 0, so `buffer` is then never touched.
    int n = std::min(static_cast<int>(all.size()), std::max(capacity, 0));
    for (int i = 0; i < n; ++i) buffer[i] = all[static_cast<size_t>(i)];
    return n;
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const glm::vec3& center, float radius, LayerMask mask,
                                                   QueryTriggers triggers) {
    QueryFilter f;
    f.mask = mask;
    f.triggers = triggers;
    // A radius of 0 or less becomes a tiny ball, so the call can still be used to test a point.
    btSphereShape sphere(std::max(radius, kMinExtent));
    btTransform pose(btQuaternion::getIdentity(), ToBt(center));
    std::vector<Collider*> out;
    for (auto& p : impl_->Touching(sphere, pose, f)) out.push_back(p.collider);
    return out;
}

bool PhysicsWorld::CheckSphere(const glm::vec3& center, float radius, LayerMask mask,
                               QueryTriggers triggers) {
    // Collects all the overlaps and only then looks whether there are any, so it costs as much as
    // OverlapSphere.
    return !OverlapSphere(center, radius, mask, triggers).empty();
}

bool PhysicsWorld::CapsuleCast(const glm::vec3& p0, const glm::vec3& p1, float radius,
                               const glm::vec3& direction, float maxDistance, RaycastHit& hit,
                               const QueryFilter& filter) {
    return impl_->CapsuleCast(p0, p1, radius, direction, maxDistance, hit, filter);
}

int PhysicsWorld::CapsulePenetrations(const glm::vec3& p0, const glm::vec3& p1, float radius,
                                      const QueryFilter& filter, Penetration* out, int capacity) {
    btTransform pose;
    auto shape = Impl::CapsuleAlong(p0, p1, radius, pose);
    auto found = impl_->Touching(*shape, pose, filter);
    // When more colliders are found than fit, the first by object id are kept and not the deepest.
    // Give enough room if the deepest one matters.
    int n = std::min(static_cast<int>(found.size()), std::max(capacity, 0));
    for (int i = 0; i < n; ++i) out[i] = found[static_cast<size_t>(i)];
    return n;
}

uint64_t PhysicsWorld::AddBallJoint(Rigidbody& body, Rigidbody& connected, const glm::vec3& worldAnchor,
                                    float swingDegrees, float twistDegrees) {
    auto j = std::make_unique<JointRecord>();
    j->kind = JointRecord::Kind::Ball;
    j->body = &body;
    j->connected = &connected;
    j->toWorld = false;
    j->anchor = worldAnchor;
    // The twist axis runs from the parent bone to the child. Two bones in the same place give no
    // direction, so up is used.
    glm::vec3 along = body.transform().position() - connected.transform().position();
    j->axis = glm::length(along) > 1e-4f ? along : glm::vec3(0, 1, 0);
    j->swing = glm::radians(std::max(swingDegrees, 0.0f));
    j->twist = glm::radians(std::max(twistDegrees, 0.0f));
    uint64_t id = ++impl_->nextJoint;
    impl_->joints[id] = std::move(j);
    // Nothing is built yet. The constraint is made at the next flush, once both bodies are in the
    // world, from the poses they have then.
    impl_->structureDirty = true;
    return id;
}

uint64_t PhysicsWorld::Add(HingeJoint& hinge) {
    // The hinge needs a Rigidbody on its own object. Without one there is no record, and the
    // returned 0 is an id that no joint has.
    auto* body = hinge.gameObject().GetComponent<Rigidbody>();
    if (!body) return 0;
    auto j = std::make_unique<JointRecord>();
    j->kind = JointRecord::Kind::Hinge;
    j->body = body;
    j->connected = hinge.connectedBody;
    // Decided once from the handle as it is now. The anchor and axis below are copies too, so
    // changing them on the component needs a new joint.
    j->toWorld = !hinge.connectedBody;
    j->hinge = &hinge;
    j->anchor = hinge.anchor;
    j->axis = hinge.axis;
    uint64_t id = ++impl_->nextJoint;
    impl_->joints[id] = std::move(j);
    impl_->structureDirty = true;
    return id;
}

void PhysicsWorld::RemoveJoint(uint64_t joint) {
    auto it = impl_->joints.find(joint);
    // An unknown id, including 0, is ignored, so removing a joint twice does no harm.
    if (it == impl_->joints.end()) return;
    if (it->second->inWorld) impl_->world.removeConstraint(it->second->constraint.get());
    impl_->joints.erase(it);
}

float PhysicsWorld::JointAngle(uint64_t joint) const {
    auto it = impl_->joints.find(joint);
    // 0 is also the answer before the joint has been built, so a door added in this frame reads as
    // closed until the next flush.
    if (it == impl_->joints.end() || !it->second->constraint || it->second->kind != JointRecord::Kind::Hinge)
        return 0.0f;
    auto* c = static_cast<btGeneric6DofSpring2Constraint*>(it->second->constraint.get());
    // Bullet stores the angle from its last solve. Working it out again here gives the value for
    // the bodies' present poses.
    c->calculateTransforms();
    // The minus turns Bullet's direction back into the right-hand rule, matching the minus signs
    // in ApplyHinge.
    return -glm::degrees(c->getAngle(0));
}

float PhysicsWorld::JointSpeed(uint64_t joint) const {
    auto it = impl_->joints.find(joint);
    if (it == impl_->joints.end() || !it->second->constraint) return 0.0f;
    const btTypedConstraint& c = *it->second->constraint;
    // Column 0 of the body's frame is the hinge line in the body's space; turning it by the body's
    // rotation gives the line in the world as it is now.
    btVector3 axis =
        c.getRigidBodyB().getWorldTransform().getBasis() * it->second->frameBody.getBasis().getColumn(0);
    // The speed of the door relative to the other side, along the hinge line. Two bodies that spin
    // together therefore read 0, and a door turning at 1 rad/s against the world reads about 57.3
    // degrees per second.
    btScalar w = (c.getRigidBodyB().getAngularVelocity() - c.getRigidBodyA().getAngularVelocity()).dot(axis);
    return glm::degrees(w);
}

uint64_t PhysicsWorld::stepCount() const {
    return impl_->steps;
}
int PhysicsWorld::colliderCount() const {
    return static_cast<int>(impl_->colliders.size());
}
int PhysicsWorld::bodyCount() const {
    return static_cast<int>(impl_->bodies.size());
}

void PhysicsWorld::Add(Collider& collider) {
    impl_->AddCollider(collider, *this);
}
void PhysicsWorld::Remove(Collider& collider) {
    impl_->RemoveCollider(collider);
}
void PhysicsWorld::Add(Rigidbody& body) {
    impl_->AddBody(body, *this);
}
void PhysicsWorld::Remove(Rigidbody& body) {
    // Joints of a body that leaves wait for it in their records; a hinge's own component removes its record.
    impl_->RemoveBody(body);
}
void PhysicsWorld::ApplySettings(Rigidbody& body) {
    // Applies changed settings at once and not at the next sync. A body that has no proxy yet is
    // skipped, since building it applies all its settings anyway.
    if (PhysicsProxy* p = body.link_.proxy) impl_->ApplyBodySettings(*p, false);
}

}  // namespace platform
