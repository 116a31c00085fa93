// Drawing the off-screen markers from the main camera.
#include "ui/OffscreenMarkersCameraScript.h"

#include "platform/graphics/Bounds.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/MeshShape.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneObject.h"
#include "platform/services/Services.h"
#include "platform/ui/UiPainter.h"
#include "ui/OffscreenMarker.h"

#include <algorithm>
#include <cmath>

namespace tabby {

namespace {

// Below the game's screens: the HUD, the panels and the fade veil all cover the markers.
constexpr int kOverlaySortOrder = -1;
// Metres a point level with the camera is moved forward so that it projects at all.
constexpr float kLevelNudge = 0.00001f;
// Squared pixels: an icon this close to the object's screen point needs no arrow.
constexpr float kArrowMinDistanceSquared = 0.001f;
constexpr float kNoDirectionDistance = 0.00001f;  // pixels

// Whether any shape of the object (or below it) shows in the camera's view volume.
bool SeenBy(platform::SceneObject& object, const platform::FrustumPlanes& planes) {
    for (platform::MeshShape* shape : object.GetComponentsInChildren<platform::MeshShape>())
        if (shape->enabled() && shape->visible && platform::TestPlanesAABB(planes, shape->worldBounds()))
            return true;
    return false;
}

}  // namespace

void OffscreenMarkersCameraScript::Awake() {
    platform::Handle<OffscreenMarkersCameraScript> self(this);
    overlay_ =
        &platform::UiPainter::CreateOverlay(engine(), &gameObject(), "OffscreenMarkers", kOverlaySortOrder,
                                            [self](platform::CanvasDrawer& drawer, const platform::UiPaint&) {
                                                if (auto* script = self.Get()) script->DrawMarkers(drawer);
                                            })
             .gameObject();
}

void OffscreenMarkersCameraScript::OnDestroy() {
    // Only for the script taken off a camera that stays: a camera being destroyed takes the overlay with it,
    // and asking again for a child already on its way out would leave the engine a stale object.
    if (gameObject().IsDestroyed()) return;
    if (auto* overlay = overlay_.Get()) engine().Destroy(overlay);
}

bool OffscreenMarkersCameraScript::Track(OffscreenMarker& marker) {
    for (auto& tracked : _trackedObjects)
        if (tracked.Get() == &marker) {
            engine().log().Warning("OffscreenMarkersCameraScript: " + marker.gameObject().name +
                                   " is already tracked.");
            return false;
        }
    _trackedObjects.emplace_back(&marker);
    return true;
}

OffscreenMarkersCameraScript::Placement OffscreenMarkersCameraScript::Place(const platform::Camera& camera,
                                                                            glm::vec3 world, glm::vec2 screen,
                                                                            float iconSize) {
    const float w = screen.x, h = screen.y;
    Placement out;
    float s = h / iconSize;
    out.iconSide = s;

    // 1. In front of the camera: a point behind it is mirrored to the matching point in front.
    glm::vec3 eye = camera.transform().position();
    glm::vec3 forward = camera.transform().rotation() * glm::vec3(0.0f, 0.0f, 1.0f);
    float d = glm::dot(world - eye, forward);
    if (d == 0.0f)
        world += forward * kLevelNudge;
    else if (d < 0.0f)
        world -= 2.0f * d * forward;
    glm::vec3 projected = camera.WorldToScreenPoint(world);
    glm::vec2 target(projected.x, h - projected.y);

    // 2. The icon, kept off the sides and out of the top and bottom bands where the HUD sits.
    glm::vec2 centre(std::clamp(target.x, s, std::max(s, w - s)),
                     std::clamp(target.y, 0.25f * h, std::max(0.25f * h, 0.85f * h)));
    out.iconCentre = centre;

    // 3. The arrow beside the icon, its top edge towards the object.
    glm::vec2 toTarget = target - centre;
    float distanceSquared = glm::dot(toTarget, toTarget);
    if (distanceSquared > kArrowMinDistanceSquared) {
        float distance = std::sqrt(distanceSquared);
        glm::vec2 n = distance > kNoDirectionDistance ? toTarget / distance : glm::vec2(0.0f);
        out.hasArrow = true;
        out.arrowCentre = centre + 0.75f * s * n;
        out.arrowSize = {0.25f * s, 0.5f * s};
        out.arrowRotation = glm::degrees(std::atan2(n.x, -n.y));
    }
    return out;
}

void OffscreenMarkersCameraScript::DrawMarkers(platform::CanvasDrawer& drawer) {
    if (IsHidden || !isActiveAndEnabled() || !(IconSize > 0.0f)) return;
    auto* camera = gameObject().GetComponent<platform::Camera>();
    // Only from the view on screen: while a fail or hiding-spot camera has taken over, arrows worked out
    // from this one would point the wrong way.
    if (!camera || camera != platform::Camera::Main(engine())) return;
    glm::vec2 screen(camera->pixelSize());
    platform::FrustumPlanes planes = camera->frustumPlanes();

    for (size_t i = _trackedObjects.size(); i-- > 0;) {
        OffscreenMarker* marker = _trackedObjects[i].Get();
        if (!marker || marker->gameObject().IsDestroyed()) {
            _trackedObjects.erase(_trackedObjects.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        // A teacher taken out of play has nowhere to be pointed at.
        if (!marker->isActiveAndEnabled()) continue;
        if (SeenBy(marker->gameObject(), planes)) continue;

        Placement at = Place(*camera, marker->transform().position(), screen, IconSize);
        platform::ImageDraw icon;
        glm::vec2 half(at.iconSide * 0.5f);
        icon.rect = {at.iconCentre - half, at.iconCentre + half};
        icon.sprite = marker->Icon;
        icon.colour = marker->IconColor;
        drawer.Image(icon);
        if (!at.hasArrow) continue;
        platform::ImageDraw arrow;
        arrow.rect = {at.arrowCentre - at.arrowSize * 0.5f, at.arrowCentre + at.arrowSize * 0.5f};
        arrow.sprite = marker->Arrow;
        arrow.colour = marker->Color;
        arrow.rotation = at.arrowRotation;
        drawer.Image(arrow);
    }
}

void OffscreenMarkersCameraScript::Register(platform::ContentRegistry& registry) {
    registry.Register<OffscreenMarkersCameraScript>("OffscreenMarkersCameraScript")
        .Field("IsHidden", &OffscreenMarkersCameraScript::IsHidden)
        .Field("IconSize", &OffscreenMarkersCameraScript::IconSize);
}

}  // namespace tabby
