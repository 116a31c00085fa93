// Inside the physics module only: the state behind PhysicsWorld, shared by its bodies, joints, contacts and
// queries files.
#pragma once

#include "platform/physics/Collider.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/PhysicsProxy.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

#include <BulletCollision/CollisionDispatch/btGhostObject.h>
#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

namespace platform::detail {

constexpr float kEnterDistance = 0.0f;     // m: shapes this close (or overlapping) begin a contact
constexpr float kHoldDistance = 0.02f;     // m: an existing contact lasts while the shapes stay this close
constexpr float kPushImpulse = 1e-5f;      // N·s: a solver push below this is round-off, not a hit
constexpr float kTeleportDistance = 1.0f;  // m per step: a kinematic jump this long is a teleport, not a push
constexpr float kRayLength = 10000.0f;     // m, stands in for an unlimited ray
constexpr float kMinExtent = 1e-4f;        // m, the thinnest shape Bullet is given

inline PhysicsProxy* ProxyOf(const btCollisionObject* o) {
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
        return m_predictiveManifolds;
    }
};

inline int DepthOf(const SceneObject& o) {
    int d = 0;
    for (SceneObject* p = o.parent(); p; p = p->parent()) ++d;
    return d;
}

// A pair of colliders in contact, keyed by (object id, collider serial) of each side, lower side first.
struct ContactPair {
    uint64_t objectA = 0, serialA = 0, objectB = 0, serialB = 0;
    bool trigger = false;
    Handle<Collider> a, b;
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};    // from b towards a
    glm::vec3 relative{0.0f};  // b's velocity minus a's at the point
    int count = 0;
    auto Key() const { return std::tie(objectA, serialA, objectB, serialB); }
};

// Calls `call` on every active and enabled component of an object, robust against callbacks that add or
// remove components.
template <class F>
void Notify(SceneObject& object, F&& call) {
    std::vector<Handle<Component>> targets;
    targets.reserve(object.components().size());
    for (auto& c : object.components()) targets.emplace_back(c.get());
    for (auto& h : targets)
        if (Component* c = h.Get(); c && c->isActiveAndEnabled()) call(*c);
}

// The turn that takes +Y onto a unit direction.
inline glm::quat FromUp(const glm::vec3& dir) {
    float d = dir.y;
    if (d > 0.99999f) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    if (d < -0.99999f) return glm::angleAxis(glm::pi<float>(), glm::vec3(1, 0, 0));
    glm::vec3 c = glm::cross(glm::vec3(0, 1, 0), dir);
    return glm::normalize(glm::quat(1.0f + d, c.x, c.y, c.z));
}

inline btTransform FrameFromAxis(const btVector3& origin, const btVector3& axis) {
    btVector3 x = axis.length2() > 1e-12f ? axis.normalized() : btVector3(1, 0, 0);
    btVector3 y, z;
    btPlaneSpace1(x, y, z);
    btMatrix3x3 basis(x.x(), y.x(), z.x(), x.y(), y.y(), z.y(), x.z(), y.z(), z.z());
    return btTransform(basis, origin);
}

}  // namespace platform::detail

namespace platform {

// A joint: a hinge component's, or a rag doll's ball joint between two bones.
struct JointRecord {
    enum class Kind { Hinge, Ball };
    Kind kind = Kind::Hinge;
    Handle<Rigidbody> body;       // the door, or the child bone
    Handle<Rigidbody> connected;  // empty: the world
    bool toWorld = true;
    HingeJoint* hinge = nullptr;  // settings, read every step
    glm::vec3 anchor{0.0f};       // hinge: local to the body's object; ball: world at creation
    glm::vec3 axis{0.0f, 1.0f, 0.0f};
    float swing = 0.0f, twist = 0.0f;  // radians
    bool framesSet = false;
    btTransform frameConnected, frameBody;
    std::unique_ptr<btTypedConstraint> constraint;
    bool inWorld = false;
    // The hinge settings last handed to Bullet.
    std::tuple<bool, float, float, float, bool, float, float> applied{false, -1.0f, -1.0f, 0.0f,
                                                                      false, 0.0f,  0.0f};
    bool settingsApplied = false;
};

struct PhysicsWorld::Impl {
    using PhysicsProxy = detail::PhysicsProxy;
    using Kind = detail::PhysicsProxy::Kind;
    using ContactPair = detail::ContactPair;

    // Only the pair rules decide which proxies meet in the broadphase.
    struct PairFilter : btOverlapFilterCallback {
        Impl* impl = nullptr;
        bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
            PhysicsProxy* pa = detail::ProxyOf(static_cast<btCollisionObject*>(a->m_clientObject));
            PhysicsProxy* pb = detail::ProxyOf(static_cast<btCollisionObject*>(b->m_clientObject));
            return pa && pb && impl->ProxiesInteract(*pa, *pb);
        }
    };
    explicit Impl(Engine& e);

    ~Impl();
    Engine& engine;
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    detail::BulletWorld world{&dispatcher, &broadphase, &solver, &config};
    PairFilter filter;
    std::array<uint32_t, 32> layerMatrix{};
    std::vector<Collider*> colliders;  // registered, in registration order
    std::vector<Rigidbody*> bodies;
    std::vector<std::unique_ptr<PhysicsProxy>> proxies;  // creation order
    std::vector<PhysicsProxy*> writeBackOrder;           // simulated bodies, parents first
    bool writeBackDirty = true;
    bool structureDirty = false;
    bool attachmentDirty = false;
    bool needsSync = true;
    uint64_t writesAtStepSync = 0;  // Transform::writeCount() when the last step had synced
    uint64_t lastSyncFrame = ~0ull;
    uint64_t nextSerial = 0;
    uint64_t nextProxyOrder = 0;
    uint64_t steps = 0;
    float lastStep = 0.02f;
    struct Touch;
    std::vector<ContactPair> pairs;                   // touching at the last step, sorted
    std::vector<Touch> touches;                       // reused every step
    std::vector<const btPersistentManifold*> sweeps;  // the step's sweep manifolds, sorted, reused

    std::map<uint64_t, std::unique_ptr<JointRecord>> joints;
    bool jointsDirty =
        true;  // a body joined, left or was rebuilt, or a joint came or went, since the last sync
    uint64_t nextJoint = 0;

    // Pair rules (PhysicsWorld.cpp).
    bool LayersCollide(int a, int b) const;
    bool ProxiesInteract(const PhysicsProxy& a, const PhysicsProxy& b) const;

    // Registration (PhysicsBodies.cpp).
    static Rigidbody* FindBody(const Collider& c);
    static const Component* FindController(const Collider& c);

    // Pairs are keyed by serial: a collider that joins again, or turns from solid to trigger or back, starts
    // new pairs (a fresh enter) instead of carrying on the old ones.
    void Built(Collider& c, bool asTrigger);
    void AddCollider(Collider& c, PhysicsWorld& self);
    void RemoveCollider(Collider& c);
    void AddBody(Rigidbody& rb, PhysicsWorld& self);
    void RemoveBody(Rigidbody& rb);

    // Takes a collider out of whatever Bullet object carries it.
    void Detach(Collider& c);
    void DestroyProxy(PhysicsProxy& p);

    // Bullet objects (PhysicsBodies.cpp).
    void AddToWorld(PhysicsProxy& p);
    void RemoveFromWorld(PhysicsProxy& p);

    // Removes and adds a proxy so the broadphase asks the pair rules again (layer, kind or flags changed).
    void Refresh(PhysicsProxy& p);
    std::unique_ptr<btCollisionShape> BuildShape(const ColliderShape& s, glm::vec3 scale, bool allowConcave,
                                                 PhysicsProxy& p);
    btTransform ColliderPose(const Collider& c) const;
    void BuildColliderShape(PhysicsProxy& p);
    void CreateColliderProxy(Collider& c);
    void CreateBody(Rigidbody& rb);

    // Gathers a body's solid colliders into its shape (one shape, or a compound of all of them) and puts
    // the body in the world.
    void RebuildBody(PhysicsProxy& p);
    void ApplyBodySettings(PhysicsProxy& p, bool force);

    // Structure and sync (PhysicsBodies.cpp).
    void Flush();
    void FlushOnce();
    void SyncProxy(PhysicsProxy& p, std::vector<Collider*>& rekind);

    // A trigger rests like the bodies do: Bullet only compares two shapes while one of them is awake, and
    // a resting trigger's overlaps with resting bodies cannot change until one of them moves. One that
    // moves stays awake for the step after, so its last overlaps are measured where it stopped.
    static void Rouse(PhysicsProxy& p);
    void LetTriggersRest();
    void SyncTransforms();
    void Prepare();

    // Joints (PhysicsJoints.cpp).
    static bool JointUses(const JointRecord& j, const PhysicsProxy& p);
    static bool JointReady(const JointRecord& j);
    void AddJointToWorld(JointRecord& j);
    void DropJointsOf(PhysicsProxy& p);
    void BuildJoint(JointRecord& j);
    void ApplyHinge(JointRecord& j);
    void SyncJoints();

    // The step (PhysicsWorld.cpp).
    void ApplyPending(float dt);
    static void Clamp(PhysicsProxy& p);
    void OrderWriteBack();
    void Step(float dt);

    // Contacts (PhysicsContacts.cpp).
    static glm::vec3 VelocityAt(const PhysicsProxy& p, const glm::vec3& point);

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
    bool WasTouching(const Touch& t) const;

    // The collider of a proxy that a contact point lies on (`local`: the point in the proxy's own frame).
    // Bullet names the child of a compound in each point, except in a sweep's point, which names none
    // (index -1): a thrown ball's sweep that meets a kid's body. Then the child nearest the point is the
    // one the sweep met. Compound bodies are never swept themselves, and the points of compound against
    // compound or of a trigger against a compound do name their children.
    static Collider* PartAt(const PhysicsProxy& p, int index, const btVector3& local);
    ContactPair Begin(const Touch& t) const;

    // When a pair begins to touch. Bullet's solver meets a fast item before the shapes overlap: its
    // contacts reach a little ahead of the shapes (and a swept item's the whole step ahead), so a ball
    // that bounces off a kid's flank can end every step a millimetre or more away and never overlap. So a
    // new pair of solid colliders counts when its shapes overlap or when the solver pushed them apart at
    // one of its points during the step, which it does only when they were closing fast enough to meet
    // within the step. A neighbour at rest gets no push however close it lies, so it stays quiet. A pair
    // that began lasts while its shapes stay within kHoldDistance or the solver keeps pushing. Trigger
    // pairs get no push (no contact response): theirs begin on an overlap.
    void Contacts();
    static void Deliver(const ContactPair& pair, bool enter);

    // Queries (PhysicsQueries.cpp).
    struct Query {
        const Impl* impl;
        QueryFilter filter;
        bool ProxyPasses(const PhysicsProxy& p) const {
            if (filter.ignoreOwner && (p.owner == filter.ignoreOwner || p.collider == filter.ignoreOwner))
                return false;
            if (!filter.dynamicBodies && p.dynamic) return false;
            if (p.kind == Kind::Trigger && filter.triggers == QueryTriggers::Ignore) return false;
            return true;
        }
        bool ColliderPasses(const Collider& c) const {
            if (!filter.mask.Contains(c.gameObject().layer)) return false;
            if (c.isTrigger && !c.isCharacter() && filter.triggers == QueryTriggers::Ignore) return false;
            return true;
        }
        const PhysicsProxy* Proxy(btBroadphaseProxy* bp) const {
            const PhysicsProxy* p = detail::ProxyOf(static_cast<btCollisionObject*>(bp->m_clientObject));
            return p && ProxyPasses(*p) ? p : nullptr;
        }
        Collider* Pick(const btCollisionObject* o, int part) const {
            const PhysicsProxy* p = detail::ProxyOf(o);
            if (!p || !ProxyPasses(*p)) return nullptr;
            Collider* c = p->Part(part);
            return c && ColliderPasses(*c) ? c : nullptr;
        }
    };
    static int PartOf(const btCollisionWorld::LocalShapeInfo* info);
    static void Fill(RaycastHit& hit, Collider& c, const glm::vec3& point, const glm::vec3& normal,
                     float distance);
    bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                 const QueryFilter& filter, RaycastHit* out);

    // Every collider touching a shape placed at `pose`, with its deepest contact.
    std::vector<Penetration> Touching(const btCollisionShape& shape, const btTransform& pose,
                                      const QueryFilter& filter);
    static std::unique_ptr<btConvexShape> CapsuleAlong(const glm::vec3& p0, const glm::vec3& p1, float radius,
                                                       btTransform& pose);
    bool CapsuleCast(const glm::vec3& p0, const glm::vec3& p1, float radius, const glm::vec3& direction,
                     float maxDistance, RaycastHit& hit, const QueryFilter& filter);
};

}  // namespace platform
