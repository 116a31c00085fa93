// The physics world's bodies: registering colliders and bodies, their Bullet objects and shapes, and bringing
// them to their transforms.

#include <cmath>
#include "platform/physics/PhysicsWorldImpl.h"

namespace platform {

using detail::ToBt;
using detail::ToGlm;
using namespace detail;  // the module's own helpers
using Kind = detail::PhysicsProxy::Kind;

// Walks from the collider's own object up to the root and returns the first registered body it
// meets, so with nested bodies the nearest one takes the collider. An unregistered body is passed
// over, which lets a collider fall to a body further up once the inner one has been removed.
Rigidbody* PhysicsWorld::Impl::FindBody(const Collider& c) {
    for (const SceneObject* o = &c.gameObject(); o; o = o->parent()) {
        for (auto& comp : o->components())
            if (auto* rb = dynamic_cast<Rigidbody*>(comp.get()); rb && rb->link_.registered) return rb;
    }
    return nullptr;
}

// The same walk for a registered character collider. CreateColliderProxy uses it to give a
// collider without a body the character above it as owner.
const Component* PhysicsWorld::Impl::FindController(const Collider& c) {
    for (const SceneObject* o = &c.gameObject(); o; o = o->parent())
        for (auto& comp : o->components())
            if (auto* k = dynamic_cast<Collider*>(comp.get()); k && k->isCharacter() && k->link_.registered)
                return k;
    return nullptr;
}

// Pairs are keyed by serial: a collider that joins again, or turns from solid to trigger or back, starts
// new pairs (a fresh enter) instead of carrying on the old ones.
void PhysicsWorld::Impl::Built(Collider& c, bool asTrigger) {
    int kind = asTrigger ? 1 : 0;
    // A builtAs of -1 means nothing was built since AddCollider, which has just drawn a fresh
    // serial, so a second one is not needed. Going from 0 to 1 or back draws a new one.
    if (c.link_.builtAs != -1 && c.link_.builtAs != kind) c.link_.serial = ++nextSerial;
    c.link_.builtAs = kind;
}

// Registers the collider and marks it; its Bullet object is made at the next flush. Adding it
// twice does nothing.
void PhysicsWorld::Impl::AddCollider(Collider& c, PhysicsWorld& self) {
    if (c.link_.registered) return;
    c.link_.registered = true;
    c.link_.world = &self;
    c.link_.serial = ++nextSerial;
    c.link_.builtAs = -1;
    // This finds bodies registered so far. A body that joins later sets attachmentDirty, and
    // FlushOnce then repeats the search for all colliders.
    c.link_.attached = FindBody(c);
    c.link_.needsBuild = true;
    colliders.push_back(&c);
    structureDirty = true;
}

void PhysicsWorld::Impl::RemoveCollider(Collider& c) {
    if (!c.link_.registered) return;
    // Detach runs first, while the link still names the proxy. After it no Bullet object refers to
    // this collider, so it can leave the list.
    Detach(c);
    colliders.erase(std::remove(colliders.begin(), colliders.end(), &c), colliders.end());
    c.link_.registered = false;
    c.link_.needsBuild = false;
    c.link_.attached = nullptr;
}

void PhysicsWorld::Impl::AddBody(Rigidbody& rb, PhysicsWorld& self) {
    if (rb.link_.registered) return;
    rb.link_.registered = true;
    rb.link_.world = &self;
    rb.link_.needsBuild = true;
    bodies.push_back(&rb);
    // Colliders already registered at or below this object may now belong to this body, so the
    // attachments have to be searched again, not just the body built.
    attachmentDirty = structureDirty = true;
}

void PhysicsWorld::Impl::RemoveBody(Rigidbody& rb) {
    if (!rb.link_.registered) return;
    if (PhysicsProxy* p = rb.link_.proxy) {
        if (btRigidBody* b = p->rigid()) {
            // The velocities are kept in the link because the Bullet body is about to go.
            // ApplyBodySettings puts them back when the body is registered and built again, so it
            // carries on at its old speed.
            rb.link_.velocity = ToGlm(b->getLinearVelocity());
            rb.link_.angularVelocity = ToGlm(b->getAngularVelocity());
        }
        DestroyProxy(*p);
    }
    // These colliders lose their carrier and need a new one. The attachment pass of the next flush
    // runs before anything is built, so each can find a body further up first and otherwise gets a
    // proxy of its own.
    for (Collider* c : colliders)
        if (c->link_.attached == &rb) {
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
void PhysicsWorld::Impl::Detach(Collider& c) {
    PhysicsProxy* p = c.link_.proxy;
    // The link is cleared before DestroyProxy, which marks for rebuilding just those parts that
    // still point at the proxy. A detached collider is therefore not marked here; a caller that
    // wants it rebuilt sets needsBuild itself.
    c.link_.proxy = nullptr;
    if (!p) return;
    if (p->kind == Kind::Body) {
        // The slot is emptied, not erased, so the other parts keep their indices in step with
        // builtShapes and the compound's children until RebuildBody renews them all.
        for (auto& part : p->parts)
            if (part == &c) part = nullptr;
        p->shapeDirty = true;
        structureDirty = true;
    } else {
        DestroyProxy(*p);
    }
}

// Joints and the Bullet object leave the world first, then the links that point here are cleared,
// and the erase at the end frees the proxy. The reference is dead when this returns, and a loop
// over proxies must not call it.
void PhysicsWorld::Impl::DestroyProxy(PhysicsProxy& p) {
    jointsDirty = true;
    DropJointsOf(p);
    RemoveFromWorld(p);
    for (Collider* part : p.parts)
        if (part && part->link_.proxy == &p) {
            part->link_.proxy = nullptr;
            part->link_.needsBuild = part->link_.registered;
        }
    if (p.body && p.body->link_.proxy == &p) p.body->link_.proxy = nullptr;
    writeBackDirty = true;
    auto it = std::find_if(proxies.begin(), proxies.end(), [&](auto& up) { return up.get() == &p; });
    if (it != proxies.end()) proxies.erase(it);
}

void PhysicsWorld::Impl::AddToWorld(PhysicsProxy& p) {
    if (p.inWorld) return;
    jointsDirty = true;
    // Passed explicitly, since Bullet's default for static and kinematic bodies is a group that
    // does not meet its own kind. With one group for all, the broadphase filter bits exclude
    // nothing.
    const int group = btBroadphaseProxy::DefaultFilter, mask = btBroadphaseProxy::AllFilter;
    if (btRigidBody* b = p.rigid()) {
        world.addRigidBody(b, group, mask);
        if (p.dynamic) {
            b->forceActivationState(ACTIVE_TAG);
            b->activate(true);
            // Bullet gives a dynamic body the world's gravity on adding it unless its flag forbids
            // that, so a body without gravity is set back to zero after the add.
            if (p.body && !p.body->useGravity) b->setGravity(btVector3(0, 0, 0));
        } else {
            // A kinematic body or a character stays awake for good, so Bullet goes on comparing it
            // with sleeping neighbours.
            b->forceActivationState(DISABLE_DEACTIVATION);
        }
    } else {
        world.addCollisionObject(p.object3d.get(), group, mask);
        // A trigger starts awake for two steps, so that overlaps existing at its start are
        // measured even with resting bodies. A static collider starts asleep and leaves it to its
        // neighbours to be awake.
        p.object3d->forceActivationState(p.kind == Kind::Trigger ? ACTIVE_TAG : ISLAND_SLEEPING);
        p.awakeSteps = p.kind == Kind::Trigger ? 2 : 0;
    }
    p.inWorld = true;
    // A joint may have been taken out with this object or may have waited for it. It goes in as
    // soon as JointReady accepts it, whichever of its objects was added last.
    for (auto& [id, j] : joints)
        if (j->constraint && !j->inWorld && JointReady(*j)) AddJointToWorld(*j);
}

void PhysicsWorld::Impl::RemoveFromWorld(PhysicsProxy& p) {
    if (!p.inWorld) return;
    jointsDirty = true;
    // Constraints go before the body they hold. They are kept, with inWorld cleared, so that
    // AddToWorld can put them back after a refresh or rebuild.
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
void PhysicsWorld::Impl::Refresh(PhysicsProxy& p) {
    if (!p.inWorld) return;
    RemoveFromWorld(p);
    AddToWorld(p);
}

// Makes the Bullet shape for a collider at its world scale. The result is null when a mesh has no
// vertices or no usable triangle, and callers then put an empty shape in its place. Triangle data
// is stored in the proxy, since the shape goes on reading it.
std::unique_ptr<btCollisionShape> PhysicsWorld::Impl::BuildShape(const ColliderShape& s, glm::vec3 scale,
                                                                 bool allowConcave, PhysicsProxy& p) {
    scale = glm::abs(scale);
    switch (s.kind) {
        case ColliderShapeKind::Box: {
            // Size (2, 1, 1) at scale (1, 3, 1) gives half extents (1, 1.5, 0.5). The lower bound
            // keeps a flat or zero-sized box from having no thickness.
            glm::vec3 half = glm::max(glm::abs(s.size) * scale * 0.5f, glm::vec3(kMinExtent));
            auto box = std::make_unique<btBoxShape>(ToBt(half));
            // The margin shrinks with the thinnest side: a smallest half extent of 0.5 keeps 0.04,
            // one of 0.1 gets 0.02. A fixed margin could be larger than a thin box.
            box->setMargin(std::min(0.04f, 0.2f * std::min({half.x, half.y, half.z})));
            return box;
        }
        case ColliderShapeKind::Sphere:
            // A sphere cannot be stretched, so the largest axis of the scale counts: radius 0.5 at
            // scale (1, 2, 1) becomes 1.
            return std::make_unique<btSphereShape>(
                std::max(std::abs(s.radius) * std::max({scale.x, scale.y, scale.z}), kMinExtent));
        case ColliderShapeKind::Capsule: {
            int axis = std::clamp(s.axis, 0, 2);
            float across = 0.0f;
            for (int i = 0; i < 3; ++i)
                if (i != axis) across = std::max(across, scale[i]);
            float r = std::max(std::abs(s.radius) * across, kMinExtent);
            // Bullet wants the length between the cap centres, not the full height. Radius 0.5,
            // height 2 and axis 1 at scale (1, 2, 3) give r = 1.5 and a cylinder of 4 - 3 = 1.
            // When the caps alone fill the height, it is 0 and the capsule is a sphere.
            float cylinder = std::max(std::abs(s.height) * scale[axis] - 2.0f * r, 0.0f);
            if (axis == 0) return std::make_unique<btCapsuleShapeX>(r, cylinder);
            if (axis == 2) return std::make_unique<btCapsuleShapeZ>(r, cylinder);
            return std::make_unique<btCapsuleShape>(r, cylinder);
        }
        case ColliderShapeKind::ConvexMesh:
        case ColliderShapeKind::TriangleMesh: {
            if (!s.vertices || s.vertices->empty()) return nullptr;
            const auto& v = *s.vertices;
            // Triangles are used for static colliders and triggers. Bodies and characters pass
            // allowConcave as false, and their triangle meshes go on to the hull below.
            if (s.kind == ColliderShapeKind::TriangleMesh && allowConcave) {
                auto mesh = std::make_unique<btTriangleMesh>();
                auto corner = [&](size_t i) { return ToBt(v[i] * scale); };
                if (s.indices && !s.indices->empty()) {
                    const auto& idx = *s.indices;
                    // Leftover indices that make no full triangle are ignored: seven indices give
                    // two triangles.
                    for (size_t i = 0; i + 2 < idx.size(); i += 3) {
                        int a = idx[i], b = idx[i + 1], c = idx[i + 2];
                        int n = static_cast<int>(v.size());
                        // A triangle with an index outside the vertex list is dropped on its own;
                        // the rest of the mesh is still built.
                        if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) continue;
                        mesh->addTriangle(corner(size_t(a)), corner(size_t(b)), corner(size_t(c)));
                    }
                } else {
                    for (size_t i = 0; i + 2 < v.size(); i += 3)
                        mesh->addTriangle(corner(i), corner(i + 1), corner(i + 2));
                }
                if (mesh->getNumTriangles() == 0) return nullptr;
                auto shape = std::make_unique<btBvhTriangleMeshShape>(mesh.get(), true);
                // The shape keeps a plain pointer to the mesh, so the proxy must hold the mesh as
                // long as the shape is in use. Moving the unique_ptr does not move the mesh
                // itself.
                p.meshes.push_back(std::move(mesh));
                return shape;
            }
            auto hull = std::make_unique<btConvexHullShape>();
            // The false puts off the bounding box until all points are in, so recalcLocalAabb must
            // follow the loop.
            for (const auto& point : v) hull->addPoint(ToBt(point * scale), false);
            hull->recalcLocalAabb();
            hull->setMargin(0.01f);
            return hull;
        }
    }
    return nullptr;
}

btTransform PhysicsWorld::Impl::ColliderPose(const Collider& c) const {
    return ToBt(c.WorldCenter(), c.WorldRotation());
}

// Call it with the proxy out of the Bullet world, as both callers do: the old triangle data is
// freed before the new shape is set.
void PhysicsWorld::Impl::BuildColliderShape(PhysicsProxy& p) {
    Collider& c = *p.collider;
    p.meshes.clear();
    ColliderShape s = c.shape();
    glm::vec3 scale = c.WorldScale();
    auto shape = BuildShape(s, scale, p.kind != Kind::Character, p);
    // An empty shape keeps the proxy alive, so a mesh filled in later is noticed by SyncProxy and
    // built then.
    if (!shape) shape = std::make_unique<btEmptyShape>();
    p.object3d->setCollisionShape(shape.get());
    p.shape = std::move(shape);
    // SyncProxy compares the collider with these copies to tell whether the shape must be built
    // again.
    p.builtShapes.assign(1, s);
    p.builtScales.assign(1, scale);
}

void PhysicsWorld::Impl::CreateColliderProxy(Collider& c) {
    auto up = std::make_unique<PhysicsProxy>();
    PhysicsProxy& p = *up;
    p.kind = c.isCharacter() ? Kind::Character : (c.isTrigger ? Kind::Trigger : Kind::Static);
    p.collider = &c;
    p.object = &c.gameObject();
    p.parts = {&c};
    p.layer = p.object->layer;
    p.order = ++nextProxyOrder;
    Rigidbody* attached = c.link_.attached;
    // An attached body comes first, even for a character collider. Without one a character owns
    // itself, and others belong to the character above them, or to nobody when that is null.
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
            // Contacts with a trigger are reported but push nothing, and kinematic lets it be
            // moved by its transform.
            p.object3d->setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE |
                                          btCollisionObject::CF_KINEMATIC_OBJECT);
            break;
        default: {
            // A character is a kinematic rigid body, not a plain collision object, so VelocityAt
            // can give its speed at a contact.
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
    p.object3d->setInterpolationWorldTransform(pose);
    p.syncedVersion = p.object->transform().version();
    c.link_.proxy = &p;
    c.link_.part = 0;
    Built(c, p.kind == Kind::Trigger);
    proxies.push_back(std::move(up));
    AddToWorld(p);
}

// Makes the Bullet body with a placeholder shape and no mass, and leaves it out of the world. The
// shapeDirty mark has RebuildBody gather its colliders, set its mass and add it, later in the same
// flush.
void PhysicsWorld::Impl::CreateBody(Rigidbody& rb) {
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
void PhysicsWorld::Impl::RebuildBody(PhysicsProxy& p) {
    RemoveFromWorld(p);
    // All old parts are let go and marked first. Those gathered again below have the mark cleared,
    // so it remains on the ones that left.
    for (Collider* c : p.parts)
        if (c && c->link_.proxy == &p) {
            // A part that turned into a trigger (or left) gets its own proxy at the next flush.
            c->link_.proxy = nullptr;
            c->link_.needsBuild = c->link_.registered;
            structureDirty = true;
        }
    p.parts.clear();
    p.builtShapes.clear();
    p.builtScales.clear();
    for (Collider* c : colliders)
        if (c->link_.attached == p.body && !c->isTrigger && !c->isCharacter()) p.parts.push_back(c);

    std::vector<std::unique_ptr<btCollisionShape>> children;
    // The old shape is still set on the Bullet object and reads these meshes, so they are held
    // here until the new shape has replaced it.
    std::vector<std::unique_ptr<btTriangleMesh>> oldMeshes = std::move(p.meshes);
    p.meshes.clear();
    std::unique_ptr<btCollisionShape> shape;
    const Transform& t = p.object->transform();
    btTransform bodyPose = ToBt(t.position(), t.rotation());
    // A single collider on the body's own object without an offset shares the body's pose, so its
    // shape can be used as it is. Any other arrangement needs a compound to hold the offsets.
    bool direct =
        p.parts.size() == 1 && &p.parts[0]->gameObject() == p.object && p.parts[0]->center == glm::vec3(0.0f);
    if (direct) {
        Collider& c = *p.parts[0];
        p.builtShapes.push_back(c.shape());
        p.builtScales.push_back(c.WorldScale());
        shape = BuildShape(p.builtShapes[0], p.builtScales[0], false, p);
        p.compound = false;
    }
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
                // An empty child fills the place of a shape that could not be built. The child
                // index must equal the index in parts, because PartAt uses one to find the other.
                if (!child) child = std::make_unique<btEmptyShape>();
                // The child's pose is wanted in the body's frame: an unrotated body at (10, 0, 0)
                // with a collider centred at (10, 1, 0) gives a child at (0, 1, 0).
                compound->addChildShape(inverse * ColliderPose(*c), child.get());
                children.push_back(std::move(child));
            }
            shape = std::move(compound);
        } else {
            shape = std::make_unique<btEmptyShape>();
        }
    }
    p.object3d->setCollisionShape(shape.get());
    // The old compound is freed here, before its children on the next line.
    p.shape = std::move(shape);
    p.childShapes = std::move(children);
    for (size_t i = 0; i < p.parts.size(); ++i) {
        p.parts[i]->link_.proxy = &p;
        p.parts[i]->link_.part = static_cast<int>(i);
        p.parts[i]->link_.needsBuild = false;
        Built(*p.parts[i], false);
    }
    p.shapeDirty = false;
    ApplyBodySettings(p, true);
    AddToWorld(p);
}

// Copies the component's fields to the Bullet body when they differ from those last applied.
// RebuildBody forces it, because inertia and sweep size depend on the shape. The step length is
// compared too, as the damping is worked out from it.
void PhysicsWorld::Impl::ApplyBodySettings(PhysicsProxy& p, bool force) {
    Rigidbody& rb = *p.body;
    btRigidBody* b = p.rigid();
    detail::AppliedBodySettings want{
        rb.mass,           rb.drag,        rb.angularDrag,     lastStep,
        rb.useGravity,     rb.isKinematic, rb.freezeRotationX, rb.freezeRotationY,
        rb.freezeRotationZ};
    if (!force && want == p.applied) return;
    bool kindChanged = force || want.isKinematic != p.applied.isKinematic;
    bool wasIn = p.inWorld;
    // Bullet sorts a body as static or moving when it is added, so it has to be out of the world
    // while its flags and mass change.
    if (kindChanged) RemoveFromWorld(p);

    int flags = b->getCollisionFlags();
    if (rb.isKinematic) {
        b->setMassProps(0.0f, btVector3(0, 0, 0));
        b->setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
    } else {
        // Bullet takes a mass of zero as immovable, so a dynamic body keeps a tiny mass at least.
        float mass = std::max(rb.mass, 1e-4f);
        btVector3 inertia(0, 0, 0);
        int type = p.shape->getShapeType();
        if (type != EMPTY_SHAPE_PROXYTYPE && !(p.compound && p.parts.empty()))
            p.shape->calculateLocalInertia(mass, inertia);
        // Zero inertia would mean the body cannot be turned. The stand-by value grows with the
        // mass: 2 kg gives 0.2 about each axis.
        if (inertia.length2() <= 0.0f) inertia = btVector3(0.1f, 0.1f, 0.1f) * mass;
        b->setCollisionFlags(flags & ~btCollisionObject::CF_KINEMATIC_OBJECT);
        b->setMassProps(mass, inertia);
        // Fast thrown items must not pass through thin walls between two steps.
        btVector3 lo, hi;
        p.shape->getAabb(btTransform::getIdentity(), lo, hi);
        btVector3 extent = hi - lo;
        // Half the thinnest extent, with a floor for flat or empty shapes. An item 0.1 thick gets
        // 0.05: moving further than that in a step makes Bullet sweep it, with a sphere of radius
        // 0.04.
        float thin = 0.5f * std::max(std::min({extent.x(), extent.y(), extent.z()}), 0.01f);
        b->setCcdMotionThreshold(thin);
        b->setCcdSweptSphereRadius(0.8f * thin);
    }
    b->updateInertiaTensor();
    // Drag removes drag·dt of the velocity each step; Bullet scales by (1 - d)^dt.
    auto damping = [&](float drag) {
        // With drag 2 and a step of 0.02, keep is 0.96 and the damping is 1 - 0.96^50, about 0.87;
        // Bullet raises the rest to the power 0.02 and is back at 0.96. Drag of 50 or more stops
        // the body within one such step. The step length must be above zero.
        float keep = std::max(0.0f, 1.0f - drag * lastStep);
        return std::clamp(1.0f - std::pow(keep, 1.0f / lastStep), 0.0f, 1.0f);
    };
    b->setDamping(damping(std::max(rb.drag, 0.0f)), damping(std::max(rb.angularDrag, 0.0f)));
    b->setAngularFactor(btVector3(rb.freezeRotationX ? 0.0f : 1.0f, rb.freezeRotationY ? 0.0f : 1.0f,
                                  rb.freezeRotationZ ? 0.0f : 1.0f));
    if (rb.useGravity) {
        b->setFlags(b->getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        b->setGravity(world.getGravity());
    } else {
        // Without the flag, Bullet would hand the body the world's gravity again when it is added
        // or when the world's gravity changes.
        b->setFlags(b->getFlags() | BT_DISABLE_WORLD_GRAVITY);
        b->setGravity(btVector3(0, 0, 0));
    }
    if (kindChanged) {
        p.dynamic = !rb.isKinematic;
        writeBackDirty = true;
        // After a forced call the body goes in even if it was out, since RebuildBody took it out
        // beforehand. A mere change of kind leaves an absent body absent.
        if (wasIn || force) AddToWorld(p);
        if (p.dynamic) {
            b->setInterpolationWorldTransform(b->getWorldTransform());
            b->activate(true);
        }
    } else if (p.dynamic) {
        b->activate(true);
    }
    if (force && p.dynamic &&
        (rb.link_.velocity != glm::vec3(0.0f) || rb.link_.angularVelocity != glm::vec3(0.0f))) {
        b->setLinearVelocity(ToBt(rb.link_.velocity));
        b->setAngularVelocity(ToBt(rb.link_.angularVelocity));
        // Cleared once used, so a later rebuild does not throw the body at the old speed again.
        rb.link_.velocity = rb.link_.angularVelocity = glm::vec3(0.0f);
    }
    p.applied = want;
}

// Gives up after four rounds; structureDirty then stays set and the next call goes on from there.
void PhysicsWorld::Impl::Flush() {
    // Building one thing can ask for another (a body rebuilt hands a collider that became a trigger its
    // own proxy), so run until settled.
    for (int round = 0; round < 4 && structureDirty; ++round) FlushOnce();
}

void PhysicsWorld::Impl::FlushOnce() {
    // Cleared before the work, so that anything below which sets it again asks for another round.
    // The order matters: attachments, then bodies, then colliders that look for their body's
    // proxy, then shapes, and joints last.
    structureDirty = false;
    if (attachmentDirty) {
        attachmentDirty = false;
        for (Collider* c : colliders) {
            Rigidbody* a = FindBody(*c);
            if (a != c->link_.attached) {
                Detach(*c);
                c->link_.attached = a;
                c->link_.needsBuild = true;
            }
        }
    }
    for (Rigidbody* rb : bodies)
        if (rb->link_.needsBuild) {
            rb->link_.needsBuild = false;
            if (!rb->link_.proxy) CreateBody(*rb);
        }
    for (Collider* c : colliders) {
        if (!c->link_.needsBuild) continue;
        c->link_.needsBuild = false;
        if (c->link_.proxy) continue;
        Rigidbody* a = c->link_.attached;
        if (c->isTrigger || c->isCharacter() || !a) {
            CreateColliderProxy(*c);
        } else if (a->link_.proxy) {
            // A solid collider on a body gets no proxy. The body is marked once however many
            // colliders ask, and the loop below rebuilds it.
            a->link_.proxy->shapeDirty = true;
        }
    }
    // RebuildBody must not create or destroy proxies while this loop runs over them, which is why
    // it just marks the colliders it lets go.
    for (auto& p : proxies)
        if (p->kind == Kind::Body && p->shapeDirty) RebuildBody(*p);
    SyncJoints();
}

// Brings one proxy up to its component and transform. The transform's version tells whether it was
// written since the last sync, so an unmoved object skips the pose work.
void PhysicsWorld::Impl::SyncProxy(PhysicsProxy& p, std::vector<Collider*>& rekind) {
    SceneObject& o = *p.object;
    if (o.layer != p.layer) {
        p.layer = o.layer;
        Refresh(p);
    }
    uint64_t v = o.transform().version();
    if (p.kind == Kind::Body) {
        ApplyBodySettings(p, false);
        for (size_t i = 0; i < p.parts.size(); ++i) {
            Collider* c = p.parts[i];
            // An emptied slot, a part turned trigger or a changed shape all call for a rebuild.
            // Scales are compared just when the transform has changed.
            if (!c || c->isTrigger || i >= p.builtShapes.size() || !(c->shape() == p.builtShapes[i]))
                p.shapeDirty = true;
            else if (v != p.syncedVersion && c->WorldScale() != p.builtScales[i])
                p.shapeDirty = true;
        }
        btRigidBody* b = p.rigid();
        if (v != p.syncedVersion) {
            const Transform& t = o.transform();
            btTransform pose = ToBt(t.position(), t.rotation());
            b->setWorldTransform(pose);
            // A dynamic body is simply put in its new place. For a kinematic one Bullet takes the
            // velocity from the gap between the two poses, so the old one is kept; a jump beyond
            // kTeleportDistance closes the gap, or it would hit things at a huge speed.
            if (p.dynamic || (pose.getOrigin() - b->getInterpolationWorldTransform().getOrigin()).length() >
                                 kTeleportDistance)
                b->setInterpolationWorldTransform(pose);
            if (p.dynamic) b->activate(true);
            // Refreshes the bounds now, so a query made before the next step finds the body at its
            // new place.
            if (p.inWorld) world.updateSingleAabb(b);
            p.syncedVersion = v;
        }
        if (p.shapeDirty) RebuildBody(p);
        return;
    }
    Collider& c = *p.collider;
    if (p.kind != Kind::Character && c.isTrigger != (p.kind == Kind::Trigger)) {
        // Solid and trigger need different Bullet objects. The swap waits in this list because
        // replacing a proxy here would change the vector SyncTransforms is walking through.
        rekind.push_back(&c);
        return;
    }
    bool reshape = !(c.shape() == p.builtShapes[0]);
    if (v != p.syncedVersion || reshape) {
        if (reshape || c.WorldScale() != p.builtScales[0]) {
            bool wasIn = p.inWorld;
            RemoveFromWorld(p);
            BuildColliderShape(p);
            if (wasIn) AddToWorld(p);
        }
        btTransform pose = ColliderPose(c);
        p.object3d->setWorldTransform(pose);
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
void PhysicsWorld::Impl::Rouse(PhysicsProxy& p) {
    p.object3d->forceActivationState(ACTIVE_TAG);
    p.awakeSteps = 2;
}

// Counts down once per step. A trigger roused at 2 drops to 1 after the step it moved in and stays
// awake, then reaches 0 after the next and sleeps.
void PhysicsWorld::Impl::LetTriggersRest() {
    for (auto& p : proxies)
        if (p->kind == Kind::Trigger && p->awakeSteps > 0 && --p->awakeSteps == 0 && p->inWorld)
            p->object3d->forceActivationState(ISLAND_SLEEPING);
}

// Flushes first so that new colliders and bodies have proxies to sync. The second flush builds
// what the sync itself found, such as a collider that switched between solid and trigger.
void PhysicsWorld::Impl::SyncTransforms() {
    Flush();
    std::vector<Collider*> rekind;
    for (size_t i = 0; i < proxies.size(); ++i) SyncProxy(*proxies[i], rekind);
    for (Collider* c : rekind) {
        Detach(*c);
        c->link_.needsBuild = true;
        structureDirty = true;
    }
    Flush();
    SyncJoints();
    needsSync = false;
    lastSyncFrame = engine.clock().frameCount();
}

// Readies the world for a query at the least cost: structural changes are built at once, and the
// first call of a frame does a full sync.
void PhysicsWorld::Impl::Prepare() {
    if (structureDirty) Flush();
    if (lastSyncFrame != engine.clock().frameCount()) {
        SyncTransforms();
    } else if (needsSync) {
        // After a step in the same tick: when no transform anywhere was written since the step synced (its
        // write-back included), every body and collider already stands where Bullet has it, and the query
        // runs on that (a plain field changed since then, a collider's size or layer, is picked up by the
        // next tick's first query or step).
        if (Transform::writeCount() == writesAtStepSync) {
            needsSync = false;
        } else {
            SyncTransforms();
        }
    }
}

}  // namespace platform
