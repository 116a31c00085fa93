// A character that walks the navigation mesh: the teacher and every kid. It follows its path corner to
// corner (a Detour path corridor), avoids nothing but walls, and writes its object's position and heading.
#include "platform/nav/NavAgent.h"

#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshSystem.h"
#include "platform/nav/OffMeshLink.h"
#include "platform/scene/Engine.h"

#include <DetourNavMeshQuery.h>
#include <DetourPathCorridor.h>

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// Corners looked ahead for steering: the next one is enough, the rest only tell whether it is the end.
constexpr int kSteerCorners = 3;
// Metres: closer than this to the end counts as there.
constexpr float kArrived = 1e-3f;
// Metres: a write of the object's position closer than this to the agent's own is no warp.
constexpr float kSamePlace = 1e-4f;

glm::vec3 Flat(const glm::vec3& v) {
    return {v.x, 0.0f, v.z};
}

float YawOf(const glm::quat& rotation) {
    glm::vec3 forward = rotation * glm::vec3(0.0f, 0.0f, 1.0f);
    return glm::degrees(std::atan2(forward.x, forward.z));
}

}  // namespace

struct NavAgent::Follower {
    enum class LinkStage { ToStart, Across, Waiting };

    Follower() { corridor.init(NavMesh::kMaxPathPolys); }

    dtPathCorridor corridor;
    const NavMesh* mesh = nullptr;  // the mesh the corridor is on; nullptr: not on a mesh
    glm::vec3 velocity{0.0f};       // steering velocity in the floor plane, metres per second
    glm::vec3 moved{0.0f};          // how it actually moved in its last step, metres per second
    bool hasPath = false;
    bool pathPending = false;
    bool arrived = false;
    glm::vec3 destination{0.0f};
    NavPathStatus status = NavPathStatus::Invalid;
    float remaining = 0.0f;
    std::vector<glm::vec3> corners;
    std::vector<float> toEnd;  // metres from each corner to the end of the path
    std::vector<glm::vec3> tail;
    std::vector<dtPolyRef> polys;

    // Finding corners is the follower's main cost: the next corners are kept until the corridor changes,
    // and the whole line of corners until its polygons do (moving along it only shortens its start).
    int edits = 0;        // every change of the corridor
    int pathVersion = 0;  // changes of its polygons, not of its start
    int steerEdits = -1;
    int cornersVersion = -1;
    int steerCount = 0;
    float steerVerts[kSteerCorners * 3];
    unsigned char steerFlags[kSteerCorners];
    dtPolyRef steerPolys[kSteerCorners];
    void Changed(bool newPolygons) {
        ++edits;
        if (newPolygons) ++pathVersion;
    }

    bool onLink = false;
    LinkStage stage = LinkStage::ToStart;
    bool linkAuto = true;
    OffMeshLinkData link;
    glm::vec3 linkPos{0.0f};  // where the agent is while it crosses a link

    // The object's transform as the agent last saw or wrote it: a newer version at another place is a warp.
    bool seen = false;
    uint64_t seenVersion = 0;
    glm::vec3 seenPosition{0.0f};

    glm::vec3 Position() const {
        const float* p = corridor.getPos();
        return onLink ? linkPos : glm::vec3(p[0], p[1], p[2]);
    }
};

NavAgent::FollowerSlot::FollowerSlot() : state(std::make_unique<Follower>()) {}
NavAgent::FollowerSlot::FollowerSlot(const FollowerSlot&) : state(std::make_unique<Follower>()) {}
NavAgent::FollowerSlot::~FollowerSlot() = default;

NavMeshSystem* NavAgent::System() const {
    return engine().system<NavMeshSystem>();
}

bool NavAgent::EnsurePlaced() const {
    NavMeshSystem* nav = System();
    if (!nav || !isActiveAndEnabled()) return false;
    // Fetching the mesh may bake it, which places every agent (this one too).
    const NavMesh* mesh = nav->mesh();
    if (!mesh) return false;
    if (slot_.state->mesh == mesh) return true;
    return Place(transform().position());
}

bool NavAgent::Place(const glm::vec3& position) const {
    Follower& f = *slot_.state;
    f.mesh = nullptr;
    f.onLink = false;
    f.link = {};
    NavMeshSystem* nav = System();
    const NavMesh* mesh = nav ? nav->mesh() : nullptr;
    if (!mesh) return false;
    glm::vec3 nearest;
    dtPolyRef ref = mesh->FindNearest(position, nav->settings().placementExtents, nearest);
    if (!ref) return false;
    f.corridor.reset(ref, &nearest.x);
    f.Changed(true);
    f.mesh = mesh;
    f.seen = true;
    f.seenVersion = transform().version();
    f.seenPosition = transform().position();
    if (f.hasPath && !Plan(f.destination)) {
        f.hasPath = false;
        f.status = NavPathStatus::Invalid;
    }
    return true;
}

void NavAgent::SyncFromTransform() const {
    Follower& f = *slot_.state;
    const Transform& t = transform();
    if (f.seen && t.version() == f.seenVersion) return;
    glm::vec3 p = t.position();
    bool elsewhere = !f.seen || glm::distance(p, f.seenPosition) > kSamePlace;
    f.seen = true;
    f.seenVersion = t.version();
    if (!elsewhere) return;  // a turn, or the same place written again
    f.seenPosition = p;
    if (f.onLink) {
        // The game carries the agent across the link (a climb): the crossing goes on from there.
        f.linkPos = p;
        return;
    }
    WarpTo(p, false);
}

bool NavAgent::WarpTo(const glm::vec3& position, bool moveObject) const {
    Follower& f = *slot_.state;
    NavMeshSystem* nav = System();
    const NavMesh* mesh = nav ? nav->mesh() : nullptr;
    glm::vec3 nearest;
    dtPolyRef ref = mesh ? mesh->FindNearest(position, nav->settings().placementExtents, nearest) : 0;
    if (!ref) {
        // Put off the mesh by the game: the agent waits, keeping its destination, until it is put back.
        if (!moveObject) {
            f.mesh = nullptr;
            f.onLink = false;
            f.link = {};
            f.velocity = f.moved = glm::vec3(0.0f);
        }
        return false;
    }
    f.onLink = false;
    f.link = {};
    f.corridor.reset(ref, &nearest.x);
    f.Changed(true);
    f.mesh = mesh;
    f.velocity = f.moved = glm::vec3(0.0f);
    f.arrived = false;
    if (moveObject) {
        transform().SetPosition(nearest);
        f.seen = true;
        f.seenVersion = transform().version();
        f.seenPosition = transform().position();
    }
    if (f.hasPath) {
        if (Plan(f.destination)) {
            f.pathPending = true;
        } else {
            f.hasPath = false;
            f.status = NavPathStatus::Invalid;
        }
    }
    RefreshCorners();
    return true;
}

bool NavAgent::Plan(const glm::vec3& target) const {
    Follower& f = *slot_.state;
    NavMeshSystem* nav = System();
    if (!f.mesh || !nav) return false;
    glm::vec3 end;
    dtPolyRef endRef = f.mesh->FindNearest(target, nav->settings().destinationExtents, end);
    if (!endRef) return false;
    const float* p = f.corridor.getPos();
    glm::vec3 reached;
    NavPathStatus status =
        f.mesh->FindPolygons(f.corridor.getFirstPoly(), {p[0], p[1], p[2]}, endRef, end, f.polys, reached);
    if (status == NavPathStatus::Invalid) return false;
    f.corridor.setCorridor(&reached.x, f.polys.data(), static_cast<int>(f.polys.size()));
    f.Changed(true);
    f.destination = target;
    f.status = status;
    f.hasPath = true;
    f.arrived = false;
    return true;
}

bool NavAgent::SetDestination(const glm::vec3& target) {
    if (!EnsurePlaced()) return false;
    SyncFromTransform();
    Follower& f = *slot_.state;
    if (!f.mesh || !Plan(target)) return false;
    f.pathPending = true;
    RefreshCorners();
    return true;
}

void NavAgent::ResetPath() {
    Follower& f = *slot_.state;
    f.hasPath = false;
    f.pathPending = false;
    f.arrived = false;
    f.status = NavPathStatus::Invalid;
    if (f.mesh) f.corridor.reset(f.corridor.getFirstPoly(), f.corridor.getPos());
    f.Changed(true);
    RefreshCorners();
}

bool NavAgent::Warp(const glm::vec3& position) {
    if (!isActiveAndEnabled() || !System()) return false;
    return WarpTo(position, true);
}

void NavAgent::CompleteOffMeshLink() {
    Follower& f = *slot_.state;
    if (!f.onLink) return;
    FinishLink();
    glm::vec3 end = f.Position();
    transform().SetPosition(end);
    f.seen = true;
    f.seenVersion = transform().version();
    f.seenPosition = transform().position();
    f.velocity = f.moved = glm::vec3(0.0f);
    RefreshCorners();
}

bool NavAgent::CalculatePath(const glm::vec3& target, NavPath& path) const {
    path.Clear();
    if (!EnsurePlaced()) return false;
    SyncFromTransform();
    NavMeshSystem* nav = System();
    return nav && nav->CalculatePath(slot_.state->Position(), target, path);
}

bool NavAgent::pathPending() const {
    return slot_.state->pathPending;
}
bool NavAgent::hasPath() const {
    return slot_.state->hasPath;
}
float NavAgent::remainingDistance() const {
    return slot_.state->remaining;
}
NavPathStatus NavAgent::pathStatus() const {
    return slot_.state->status;
}
glm::vec3 NavAgent::destination() const {
    return slot_.state->destination;
}
glm::vec3 NavAgent::velocity() const {
    return slot_.state->moved;
}
glm::vec3 NavAgent::nextPosition() const {
    return slot_.state->Position();
}
const std::vector<glm::vec3>& NavAgent::pathCorners() const {
    return slot_.state->corners;
}
bool NavAgent::isOnOffMeshLink() const {
    return slot_.state->onLink;
}
const OffMeshLinkData& NavAgent::currentOffMeshLinkData() const {
    return slot_.state->link;
}

glm::vec3 NavAgent::steeringTarget() const {
    const Follower& f = *slot_.state;
    if (f.onLink) return f.stage == Follower::LinkStage::ToStart ? f.link.startPos : f.link.endPos;
    return f.corners.size() > 1 ? f.corners[1] : f.Position();
}

bool NavAgent::isOnNavMesh() const {
    if (!EnsurePlaced()) return false;
    SyncFromTransform();
    return slot_.state->mesh != nullptr;
}

void NavAgent::OnEnable() {
    Forget();
    if (auto* nav = System()) nav->AddAgent(*this);
}

void NavAgent::OnDisable() {
    if (auto* nav = System()) nav->RemoveAgent(*this);
    Forget();
}

void NavAgent::Forget() {
    Follower& f = *slot_.state;
    f.mesh = nullptr;
    f.hasPath = f.pathPending = f.arrived = f.onLink = f.seen = false;
    f.link = {};
    f.status = NavPathStatus::Invalid;
    f.velocity = f.moved = glm::vec3(0.0f);
    f.corners.clear();
    f.remaining = 0.0f;
}

void NavAgent::MeshChanged() {
    Follower& f = *slot_.state;
    f.mesh = nullptr;
    f.onLink = false;
    f.link = {};
    if (!isActiveAndEnabled()) return;
    Place(transform().position());
    RefreshCorners();
}

void NavAgent::Step(float dt) {
    Follower& f = *slot_.state;
    if (!EnsurePlaced()) {
        f.pathPending = false;
        f.moved = glm::vec3(0.0f);
        return;
    }
    SyncFromTransform();
    f.pathPending = false;
    if (!f.mesh) {
        f.moved = glm::vec3(0.0f);
        return;
    }
    glm::vec3 before = f.Position();
    if (dt > 0.0f) {
        if (f.onLink) {
            StepLink(dt);
        } else {
            StepWalk(dt);
        }
    }
    WriteTransform(before, dt);
    RefreshCorners();
}

void NavAgent::StepWalk(float dt) {
    Follower& f = *slot_.state;
    const NavMesh& mesh = *f.mesh;
    glm::vec3 pos = f.Position();
    glm::vec3 target = pos;
    bool toEnd = false;
    if (f.hasPath && !f.arrived) {
        int n = SteerCorners(f);
        const float* cornerVerts = f.steerVerts;
        const unsigned char* cornerFlags = f.steerFlags;
        if (n == 0) {
            // Within a centimetre of the end: stand on it.
            const float* end = f.corridor.getTarget();
            if (stoppingDistance <= 0.0f) f.corridor.movePosition(end, &mesh.query(), &mesh.filter());
            f.Changed(false);
            f.arrived = true;
            f.velocity = glm::vec3(0.0f);
            return;
        }
        target = {cornerVerts[0], cornerVerts[1], cornerVerts[2]};
        bool linkAhead = (cornerFlags[0] & DT_STRAIGHTPATH_OFFMESH_CONNECTION) != 0;
        // Close enough to a link's start: the crossing begins (the corridor jumps to the link's far side).
        float trigger = std::max(radius, 0.1f) * 2.25f;
        if (linkAhead && glm::length(Flat(target - pos)) <= trigger) {
            dtPolyRef refs[2];
            float start[3], end[3];
            if (f.corridor.moveOverOffmeshConnection(f.steerPolys[0], refs, start, end, &mesh.query())) {
                f.Changed(true);
                f.linkPos = pos;
                StartLink(refs[1], start, end);
                StepLink(dt);
                return;
            }
        }
        toEnd = (cornerFlags[0] & DT_STRAIGHTPATH_END) != 0;
    }

    glm::vec3 toTarget = Flat(target - pos);
    float distance = glm::length(toTarget);
    glm::vec3 dir = distance > 1e-6f ? toTarget / distance : glm::vec3(0.0f);
    float stopAt = std::max(0.0f, stoppingDistance);
    float accel = std::max(0.0f, acceleration);
    float wanted = std::max(0.0f, speed);
    float left = distance - stopAt;
    if (toEnd) {
        if (left <= kArrived) {
            f.arrived = true;
            f.velocity = glm::vec3(0.0f);
            return;
        }
        // Brake so as to stand still at the end.
        wanted = std::min(wanted, std::sqrt(2.0f * accel * left));
    }
    if (isStopped || !f.hasPath || f.arrived) wanted = 0.0f;

    glm::vec3 change = dir * wanted - f.velocity;
    float maxChange = accel * dt;
    float changeLength = glm::length(change);
    if (changeLength > maxChange) change *= maxChange / changeLength;
    f.velocity += change;
    glm::vec3 step = f.velocity * dt;
    if (toEnd && wanted > 0.0f && glm::dot(step, dir) >= left) {
        glm::vec3 stand = stopAt <= 0.0f ? target : pos + dir * left;
        f.corridor.movePosition(&stand.x, &mesh.query(), &mesh.filter());
        f.Changed(false);
        f.arrived = true;
        f.velocity = glm::vec3(0.0f);
        return;
    }
    if (glm::dot(step, step) <= 0.0f) return;
    glm::vec3 next = pos + step;
    f.corridor.movePosition(&next.x, &mesh.query(), &mesh.filter());
    f.Changed(false);
    // Walls slow it: carry on with the speed it really had.
    f.velocity = Flat(f.Position() - pos) / dt;
}

void NavAgent::StartLink(unsigned int linkPoly, const float* startPos, const float* endPos) {
    Follower& f = *slot_.state;
    f.onLink = true;
    f.stage = Follower::LinkStage::ToStart;
    f.link.valid = true;
    f.link.startPos = {startPos[0], startPos[1], startPos[2]};
    f.link.endPos = {endPos[0], endPos[1], endPos[2]};
    OffMeshLink* component = System()->LinkComponent(f.mesh->LinkNumberOf(linkPoly));
    f.link.link = component;
    f.linkAuto = autoTraverseOffMeshLink && (!component || component->autoTraverse);
}

void NavAgent::StepLink(float dt) {
    Follower& f = *slot_.state;
    glm::vec3 before = f.linkPos;
    if (f.stage == Follower::LinkStage::Waiting || isStopped || speed <= 0.0f) {
        f.velocity = glm::vec3(0.0f);
        return;
    }
    // Along the link at the agent's own speed: first to its start, then across.
    float budget = speed * dt;
    while (budget > 0.0f) {
        glm::vec3 goal = f.stage == Follower::LinkStage::ToStart ? f.link.startPos : f.link.endPos;
        float d = glm::distance(f.linkPos, goal);
        if (d > budget) {
            f.linkPos += (goal - f.linkPos) * (budget / d);
            break;
        }
        f.linkPos = goal;
        budget -= d;
        if (f.stage == Follower::LinkStage::Across) {
            FinishLink();
            break;
        }
        if (!f.linkAuto) {
            f.stage = Follower::LinkStage::Waiting;
            break;
        }
        f.stage = Follower::LinkStage::Across;
    }
    f.velocity = Flat(f.Position() - before) / dt;
}

void NavAgent::FinishLink() const {
    // The corridor already stands at the link's end, on the polygon where the path goes on.
    Follower& f = *slot_.state;
    f.onLink = false;
    f.link = {};
}

void NavAgent::WriteTransform(const glm::vec3& before, float dt) {
    Follower& f = *slot_.state;
    glm::vec3 now = f.Position();
    bool moved = now != before;
    f.moved = dt > 0.0f ? (now - before) / dt : glm::vec3(0.0f);
    Transform& t = transform();
    bool turned = false;
    glm::quat rotation(1.0f, 0.0f, 0.0f, 0.0f);
    glm::vec3 heading = Flat(f.moved);
    if (updateRotation && dt > 0.0f && glm::dot(heading, heading) > 1e-6f) {
        float current = YawOf(t.rotation());
        float wanted = glm::degrees(std::atan2(heading.x, heading.z));
        float delta = std::remainder(wanted - current, 360.0f);
        float maxTurn = std::max(0.0f, angularSpeed) * dt;
        float turn = std::clamp(delta, -maxTurn, maxTurn);
        if (turn != 0.0f) {
            rotation = glm::angleAxis(glm::radians(current + turn), glm::vec3(0.0f, 1.0f, 0.0f));
            turned = true;
        }
    }
    if (moved && turned) {
        t.SetPositionAndRotation(now, rotation);
    } else if (moved) {
        t.SetPosition(now);
    } else if (turned) {
        t.SetRotation(rotation);
    }
    if (moved || turned) {
        f.seen = true;
        f.seenVersion = t.version();
        f.seenPosition = t.position();
    }
}

void NavAgent::RefreshCorners() const {
    Follower& f = *slot_.state;
    f.remaining = 0.0f;
    if (!f.hasPath || !f.mesh) {
        f.corners.clear();
        return;
    }
    glm::vec3 here = f.Position();
    if (f.arrived && !f.onLink && stoppingDistance <= 0.0f) {
        f.corners.assign(1, here);
        return;
    }
    if (!f.onLink && f.cornersVersion == f.pathVersion && SteerCorners(f) > 0) {
        // Walking on along the same polygons: the line from the next corner on is the one already found.
        glm::vec3 next(f.steerVerts[0], f.steerVerts[1], f.steerVerts[2]);
        auto found =
            std::find(f.corners.begin() + std::min<size_t>(1, f.corners.size()), f.corners.end(), next);
        if (found != f.corners.end()) {
            auto skipped = found - f.corners.begin() - 1;
            f.corners.erase(f.corners.begin() + 1, found);
            f.toEnd.erase(f.toEnd.begin() + 1, f.toEnd.begin() + 1 + skipped);
            f.corners[0] = here;
            f.toEnd[0] = glm::distance(here, next) + f.toEnd[1];
            f.remaining = f.toEnd[0];
            return;
        }
    }
    const float* target = f.corridor.getTarget();
    const float* corridorPos = f.corridor.getPos();
    glm::vec3 from(corridorPos[0], corridorPos[1], corridorPos[2]);
    glm::vec3 to(target[0], target[1], target[2]);
    if (f.onLink) {
        f.corners.assign(1, here);
        if (f.stage == Follower::LinkStage::ToStart) f.corners.push_back(f.link.startPos);
        f.corners.push_back(f.link.endPos);
        f.mesh->Corners(from, to, f.corridor.getPath(), f.corridor.getPathCount(), f.tail);
        if (f.tail.size() > 1) f.corners.insert(f.corners.end(), f.tail.begin() + 1, f.tail.end());
        f.cornersVersion = -1;
    } else {
        f.mesh->Corners(from, to, f.corridor.getPath(), f.corridor.getPathCount(), f.corners);
        if (f.corners.empty()) f.corners.assign(1, here);
        f.cornersVersion = f.pathVersion;
    }
    f.toEnd.assign(f.corners.size(), 0.0f);
    for (size_t i = f.corners.size() - 1; i > 0; --i)
        f.toEnd[i - 1] = f.toEnd[i] + glm::distance(f.corners[i - 1], f.corners[i]);
    f.remaining = f.toEnd[0];
}

int NavAgent::SteerCorners(Follower& f) {
    if (f.steerEdits != f.edits) {
        f.steerCount = f.corridor.findCorners(f.steerVerts, f.steerFlags, f.steerPolys, kSteerCorners,
                                              &f.mesh->query(), &f.mesh->filter());
        f.steerEdits = f.edits;
    }
    return f.steerCount;
}

}  // namespace platform
