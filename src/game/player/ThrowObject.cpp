// The cat's paw and throw.
#include "player/ThrowObject.h"

#include "core/GameManager.h"
#include "core/Hud.h"
#include "platform/character/CharacterController.h"
#include "platform/content/Registry.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Transform.h"
#include "player/ConeDetection.h"
#include "player/DustbinThrow.h"
#include "player/ObjectPicker.h"
#include "player/ObjectPickerManager.h"
#include "player/PickableItem.h"

#include <cmath>

namespace tabby {

namespace {
// Keeps track of what the paw shows and turns it into a thrown body. SetThrowablePrefab chooses
// the hand model and kind, and Throw hides that model, moves the object in throwablePrefab to the
// throw point and gives it an impulse, toward the nearest target in the cone if there is one and
// along the throw point otherwise. GameManager's isObjectThrownByPlayer is raised for the first
// 0.75 s of a throw, and DisableCheck lowers it. Delayed calls also switch off the trail and spill
// a dustbin's trash.
constexpr float kTrailSeconds = 0.5f;
constexpr float kInFlightSeconds = 0.75f;  // no offer volume reacts while a throw is this young
constexpr double kTrashDelay = 1.8;        // seconds from a dustbin's throw to its spilled trash
constexpr float kMinDirection = 1e-5f;     // metres
// N·m·s: the tumble of a thrown dustbin, per axis.
constexpr float kDustbinSpin = 10.0f;
constexpr float kDustbinTwist = 5.0f;
}  // namespace

void ThrowObject::Awake() {
    picker = gameObject().GetComponent<ObjectPicker>();
}

void ThrowObject::Start() {
    tpController = gameObject().GetComponent<platform::CharacterController>();
}

// Returns the address of the handle field, not the object in it. A null result thus means the kind
// has no paw model, while a non-null pointer to an empty handle means content assigned none. A new
// kind needs a case here before SetThrowablePrefab will accept it.
ThrowObject::ObjectHandle* ThrowObject::HandModelFor(PickableTypes type) {
    switch (type) {
        case PickableTypes::Tutorial:
        case PickableTypes::Burger:
            return &inHandBurger;
        case PickableTypes::Book:
            return &inHandBook;
        case PickableTypes::PaperBall:
            return &inHandPaperBall;
        case PickableTypes::DiscoBall:
            return &inHandDiscoBall;
        case PickableTypes::Beehive:
            return &inHandBeehive;
        case PickableTypes::WaterBottle:
            return &inHandWaterBottle;
        case PickableTypes::Ketchup:
            return &inHandKetchupBottle;
        case PickableTypes::Cube:
            return &inHandCube;
        case PickableTypes::Triangle:
            return &inHandTriangle;
        case PickableTypes::Calculator:
            return &inHandCalculator;
        case PickableTypes::GeometryBox:
            return &inHandGeometryBox;
        case PickableTypes::Globe:
            return &inHandGlobe;
        case PickableTypes::ColorBottle:
            return &inHandPurpleBottle;
        case PickableTypes::Dustbin:
            return &inHandDustbin;
        case PickableTypes::Banana:
            return &inHandBanana;
        case PickableTypes::Plunger:
            return &inHandPlunger;
        case PickableTypes::FartBomb:
            return &inHandFartBomb;
        case PickableTypes::ChalkPowder:
            return &inHandChalkPowder;
        case PickableTypes::MetalUtensil:
            return &inHandSpoon;
        case PickableTypes::Screwdriver:
            return &inHandScrewdriver;
        case PickableTypes::Firecracker:
            return &inHandFireCracker;
        case PickableTypes::Soap:
            return &inHandSoap;
        case PickableTypes::Glue:
            return &inHandGlue;
        case PickableTypes::Confetti:
            return &inHandConfetti;
        case PickableTypes::ChestKey:
            return &inHandChestKey;
        default:
            return nullptr;
    }
}

// Sets the hand model and the kind but leaves throwablePrefab alone, so the object to be thrown
// has to be supplied separately, as PowerupTrigger::RewardUser does. A kind without a model
// changes nothing, and the previous model and kind stay.
void ThrowObject::SetThrowablePrefab(PickableTypes type) {
    ObjectHandle* model = HandModelFor(type);
    if (!model) return;
    handObject = *model;
    // The tutorial's burger is a burger in the paw.
    currentPickable = type == PickableTypes::Tutorial ? PickableTypes::Burger : type;
}

void ThrowObject::ActivateHandObject() {
    if (auto* hand = handObject.Get()) hand->SetActive(true);
}

void ThrowObject::DeActivateHandObject() {
    if (auto* hand = handObject.Get()) hand->SetActive(false);
}

// Looks only among what the cone holds at this moment. A null result is normal, not an error:
// ThrowImpulse then throws along the throw point's forward direction.
platform::Transform* ThrowObject::NearestTarget() const {
    GameManager* gm = GameManager::instance.Get();
    ConeDetection* cone = gameObject().GetComponentInChildren<ConeDetection>();
    if (!gm || !cone) return nullptr;
    return gm->GetNearestTarget(cone->InConeNow());
}

void ThrowObject::Throw() {
    platform::SceneObject* hand = handObject.Get();
    // An empty or hidden hand model means there is nothing to throw, and leaving here keeps the
    // in-flight flag down and the buttons as they are.
    if (!hand || !hand->activeSelf()) return;
    // Copied before currentPickable is cleared below, since the spin and the trash routine still
    // need to know whether a dustbin was thrown.
    const PickableTypes thrownKind = currentPickable;
    GameManager* gm = GameManager::instance.Get();
    if (gm) gm->isObjectThrownByPlayer = true;
    currentPickable = PickableTypes::None;
    // The hand model must be hidden before the projectile is activated. For an ability item they
    // are the same object, and the opposite order would leave the thrown item inactive.
    DeActivateHandObject();
    if (auto* manager = ObjectPickerManager::instance.Get()) {
        manager->ToggleColliderStates(false);
        manager->ToggleColliderStates(true);
    }

    platform::SceneObject* item = throwablePrefab.Get();
    platform::SceneObject* point = throwPoint.Get();
    if (item && point) {
        // Undoes any scale given in the paw, such as the 2 that PowerupTrigger sets on an ability
        // item.
        item->transform().SetLocalScale(glm::vec3(1.0f));
        item->SetActive(true);
        PickableItem* pickable = item->GetComponent<PickableItem>();
        if (pickable)
            if (auto* trail = pickable->trailRenderer.Get()) trail->SetActive(true);
        // Position and rotation come from the throw point, so the item starts its flight there
        // wherever it was resting or held before.
        item->transform().SetPositionAndRotation(point->transform().position(),
                                                 point->transform().rotation());
        item->transform().SetLocalScale(glm::vec3(1.0f));
        Invoke([this] { DisableTrail(); }, kTrailSeconds);
        if (auto* rb = item->GetComponent<platform::Rigidbody>()) {
            platform::Transform* target = NearestTarget();
            if (auto* p = picker.Get()) p->ThrowItem();
            ThrowItem(rb, &point->transform(), target, throwAngle, throwForce, thrownKind);
            if (thrownKind == PickableTypes::Dustbin) StartRoutine(SpawnTrashfromDustbin(item));
        }
    }
    // The window always closes: without it no offer volume would ever react
    // again.
    if (auto* ui = Hud::instance.Get()) {
        ui->ThrowBtn(false);
        ui->EnableSlapButton();
    }
    Invoke([this] { DisableCheck(); }, kInFlightSeconds);
}

// Tries the target's own colliders first, then those of its children, and falls back to the
// transform position if none qualifies. Triggers and disabled colliders are passed over, since
// their bounds need not match the solid body. For a collider reaching from 0 to 1.6 m in height,
// the aim is at 0.8 m.
glm::vec3 ThrowObject::AimPoint(const platform::Transform& target) {
    // The middle of the body: aimed at the feet, the low throw meets the floor or the furniture in front
    // of her first.
    platform::SceneObject& who = target.gameObject();
    auto solid = [](platform::Collider* c) { return c && !c->isTrigger && c->isActiveAndEnabled(); };
    for (auto* c : who.GetComponents<platform::Collider>())
        if (solid(c)) return c->bounds().center();
    for (auto* c : who.GetComponentsInChildren<platform::Collider>())
        if (solid(c)) return c->bounds().center();
    return target.position();
}

// Combines the aim direction with the throw point's up, weighted by cosine and sine. With no
// target, an angle of 30 degrees and a force of 10 give about 8.66 forward and 5 up, a total of 10
// because forward and up are perpendicular. With a target the angle and force arguments are
// ignored in favour of the targeted constants, and the total differs from the set force when the
// target lies above or below the throw point's own level.
glm::vec3 ThrowObject::ThrowImpulse(const platform::Transform& point, const platform::Transform* target,
                                    float angle, float force) {
    glm::vec3 direction;
    float elevation, magnitude;
    if (target) {
        glm::vec3 d = AimPoint(*target) - point.position();
        // Normalizing a vector of zero length divides by zero and would put NaN into the body's
        // velocity. Closer than 0.00001 m the direction becomes zero, leaving just the upward part
        // of the throw.
        direction = glm::length(d) < kMinDirection ? glm::vec3(0.0f) : glm::normalize(d);
        elevation = glm::radians(kTargetedAngle);
        magnitude = kTargetedForce;
    } else {
        direction = point.forward();
        elevation = glm::radians(angle);
        magnitude = force;
    }
    return (direction * std::cos(elevation) + point.up() * std::sin(elevation)) * magnitude;
}

void ThrowObject::ThrowItem(platform::Rigidbody* rb, platform::Transform* point, platform::Transform* target,
                            float angle, float force, PickableTypes thrownKind) {
    if (!rb || !point) return;
    // Held items rest in the paw: the throw alone sets them moving.
    rb->SetVelocity(glm::vec3(0.0f));
    rb->SetAngularVelocity(glm::vec3(0.0f));
    rb->AddForce(ThrowImpulse(*point, target, angle, force), platform::ForceMode::Impulse);
    if (thrownKind == PickableTypes::Dustbin) {
        // Each number is drawn into its own local so that the order x, y, z is fixed. C++ leaves
        // the order of evaluating constructor arguments open, so drawing them inside
        // glm::vec3(...) could swap the axes between compilers for the same random sequence.
        auto& random = engine().random();
        float x = random.RangeFloatInclusive(-kDustbinSpin, kDustbinSpin);
        float y = random.RangeFloatInclusive(-kDustbinTwist, kDustbinTwist);
        float z = random.RangeFloatInclusive(-kDustbinSpin, kDustbinSpin);
        rb->AddTorque(glm::vec3(x, y, z), platform::ForceMode::Impulse);
    }
    if (auto* ui = Hud::instance.Get()) {
        // Clears the HUD's note of a pickable on each throw that reaches a rigidbody, whatever its
        // kind.
        ui->vgpPickable.Reset();
        ui->VGPUsed = false;
    }
}

// The handle is taken by value, so the routine keeps its own copy across the wait. If the bin is
// destroyed within those 1.8 s, Get returns null and no trash appears.
platform::Routine ThrowObject::SpawnTrashfromDustbin(ObjectHandle thrownObject) {
    co_await platform::WaitSeconds(kTrashDelay);
    if (auto* bin = thrownObject.Get())
        if (auto* dustbin = bin->GetComponent<DustbinThrow>()) dustbin->ShowTrash();
}

// Runs 0.75 s after a throw. The flag has to fall before the colliders are switched, because the
// volumes are meant to react to this second switch.
void ThrowObject::DisableCheck() {
    if (auto* gm = GameManager::instance.Get()) gm->isObjectThrownByPlayer = false;
    // Volumes the cat entered with a full paw offer themselves now that offers
    // are heard again: the switch at the throw itself reached them while the
    // throw was still in flight.
    if (auto* manager = ObjectPickerManager::instance.Get()) {
        manager->ToggleColliderStates(false);
        manager->ToggleColliderStates(true);
    }
}

// Looks the item up through throwablePrefab when the delay ends, and each step tolerates null, so
// an item destroyed in flight or one without a trail is passed over.
void ThrowObject::DisableTrail() {
    if (auto* item = throwablePrefab.Get())
        if (auto* pickable = item->GetComponent<PickableItem>())
            if (auto* trail = pickable->trailRenderer.Get()) trail->SetActive(false);
}

// handObject, throwablePrefab and currentPickable are not registered as fields: they describe what
// is in the paw now and are filled during play. The operations are bound by name, so renaming one
// means changing the content that calls it.
void ThrowObject::Register(platform::ContentRegistry& registry) {
    registry.Register<ThrowObject>("ThrowObject")
        .Field("throwPoint", &ThrowObject::throwPoint)
        .Field("throwForce", &ThrowObject::throwForce)
        .Field("throwAngle", &ThrowObject::throwAngle)
        .Field("inHandBurger", &ThrowObject::inHandBurger)
        .Field("inHandBook", &ThrowObject::inHandBook)
        .Field("inHandPaperBall", &ThrowObject::inHandPaperBall)
        .Field("inHandDiscoBall", &ThrowObject::inHandDiscoBall)
        .Field("inHandBeehive", &ThrowObject::inHandBeehive)
        .Field("inHandWaterBottle", &ThrowObject::inHandWaterBottle)
        .Field("inHandKetchupBottle", &ThrowObject::inHandKetchupBottle)
        .Field("inHandCube", &ThrowObject::inHandCube)
        .Field("inHandTriangle", &ThrowObject::inHandTriangle)
        .Field("inHandCalculator", &ThrowObject::inHandCalculator)
        .Field("inHandGeometryBox", &ThrowObject::inHandGeometryBox)
        .Field("inHandGlobe", &ThrowObject::inHandGlobe)
        .Field("inHandPurpleBottle", &ThrowObject::inHandPurpleBottle)
        .Field("inHandDustbin", &ThrowObject::inHandDustbin)
        .Field("inHandBanana", &ThrowObject::inHandBanana)
        .Field("inHandPlunger", &ThrowObject::inHandPlunger)
        .Field("inHandFartBomb", &ThrowObject::inHandFartBomb)
        .Field("inHandChalkPowder", &ThrowObject::inHandChalkPowder)
        .Field("inHandSpoon", &ThrowObject::inHandSpoon)
        .Field("inHandScrewdriver", &ThrowObject::inHandScrewdriver)
        .Field("inHandFireCracker", &ThrowObject::inHandFireCracker)
        .Field("inHandSoap", &ThrowObject::inHandSoap)
        .Field("inHandGlue", &ThrowObject::inHandGlue)
        .Field("inHandConfetti", &ThrowObject::inHandConfetti)
        .Field("inHandChestKey", &ThrowObject::inHandChestKey)
        .Field("inHandPinkBottle", &ThrowObject::inHandPinkBottle)
        .Field("inHandGreenBottle", &ThrowObject::inHandGreenBottle)
        .Field("inHandYellowBottle", &ThrowObject::inHandYellowBottle)
        .Field("inHandRedBottle", &ThrowObject::inHandRedBottle)
        .Op("Throw", &ThrowObject::Throw)
        .Op("ActivateHandObject", &ThrowObject::ActivateHandObject)
        .Op("DeActivateHandObject", &ThrowObject::DeActivateHandObject)
        .Op("SetPickableToNull", &ThrowObject::SetPickableToNull)
        .Op("SetHandobjectToNull", &ThrowObject::SetHandobjectToNull)
        .Op("DisableCheck", &ThrowObject::DisableCheck)
        .Op("DisableTrail", &ThrowObject::DisableTrail);
}

}  // namespace tabby
