// A character that walks the navigation mesh: the teacher and every kid. It follows its path corner to
// corner (a Detour path corridor), avoids nothing but walls, and writes its object's position and heading.
//
// A destination is planned at once, but `pathPending()` stays true until the agent's next step; from then
// on `remainingDistance()` is fresh whenever `pathPending()` is false, and exactly 0 on arrival.
#pragma once

#include "platform/nav/NavPath.h"
#include "platform/nav/OffMeshLinkData.h"
#include "platform/scene/Component.h"

#include <glm/glm.hpp>

#include <memory>
#include <vector>

namespace platform {

class NavMesh;
class NavMeshSystem;

class NavAgent : public Component {
  public:
    float speed = 3.5f;             // metres per second at full pace
    float acceleration = 8.0f;      // metres per second squared, speeding up and braking
    float angularSpeed = 360.0f;    // degrees per second of turning towards the way it walks
    float stoppingDistance = 0.0f;  // metres short of the destination where it stops
    float radius = 0.35f;           // metres; teacher 0.35, kids 0.25
    bool updateRotation = true;     // turn the object to face the way it walks
    bool autoTraverseOffMeshLink = true;
    // Stopped: brakes and holds its place, keeping its path for when it goes on.
    bool isStopped = false;

    // Plans a path to the mesh point nearest `target`. False (the old path kept) when the agent is not on
    // the mesh or nothing near the target is.
    bool SetDestination(const glm::vec3& target);
    void ResetPath();
    // Moves the agent to the mesh point nearest `position`; a path it had is planned again from there.
    // Any write of the object's position by someone else does the same (without moving the object).
    bool Warp(const glm::vec3& position);
    // Ends a crossing of an off-mesh link at once: the agent stands at the link's end and goes on.
    void CompleteOffMeshLink();
    // A path from the agent's place to `target`, without following it.
    bool CalculatePath(const glm::vec3& target, NavPath& path) const;

    bool pathPending() const;
    bool hasPath() const;
    float remainingDistance() const;  // metres along the remaining corners
    NavPathStatus pathStatus() const;
    glm::vec3 destination() const;
    glm::vec3 velocity() const;        // metres per second, as it actually moved in its last step
    glm::vec3 nextPosition() const;    // where the agent stands on the mesh
    glm::vec3 steeringTarget() const;  // the corner it heads for
    // The agent's place, then every corner to the end of its path (empty without a path).
    const std::vector<glm::vec3>& pathCorners() const;
    bool isOnNavMesh() const;
    bool isOnOffMeshLink() const;
    const OffMeshLinkData& currentOffMeshLinkData() const;

    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class NavMeshSystem;
    struct Follower;
    // The follower's state belongs to one agent: a copied agent starts with none.
    struct FollowerSlot {
        FollowerSlot();
        FollowerSlot(const FollowerSlot&);
        FollowerSlot& operator=(const FollowerSlot&) = delete;
        ~FollowerSlot();
        std::unique_ptr<Follower> state;
    };

    // Called by the system: one step of `dt` seconds, and the mesh in use was replaced.
    void Step(float dt);
    void MeshChanged();

    // The follower is the agent's cache of where it stands on the mesh: queries may fill it lazily.
    NavMeshSystem* System() const;
    bool EnsurePlaced() const;
    bool Place(const glm::vec3& position) const;
    void SyncFromTransform() const;
    bool WarpTo(const glm::vec3& position, bool moveObject) const;
    bool Plan(const glm::vec3& target) const;
    void StepWalk(float dt);
    void StartLink(unsigned int linkPoly, const float* startPos, const float* endPos);
    void StepLink(float dt);
    void FinishLink() const;
    void RefreshCorners() const;
    static int SteerCorners(Follower& follower);
    void WriteTransform(const glm::vec3& before, float dt);
    void Forget();

    FollowerSlot slot_;
};

}  // namespace platform
