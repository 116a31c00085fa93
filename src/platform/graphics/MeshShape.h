// A visible primitive (box, sphere, capsule, cylinder, cone, plane) with a colour: the school's furniture and
// the characters are built from these.
#pragma once

#include "platform/content/Registry.h"
#include "platform/graphics/Bounds.h"
#include "platform/scene/Component.h"

#include <glm/glm.hpp>

namespace platform {

enum class PrimitiveShape { Box, Sphere, Capsule, Cylinder, Cone, Plane };

template <>
struct EnumNames<PrimitiveShape> {
    static constexpr std::array<std::pair<std::string_view, PrimitiveShape>, 6> values{{
        {"Box", PrimitiveShape::Box},
        {"Sphere", PrimitiveShape::Sphere},
        {"Capsule", PrimitiveShape::Capsule},
        {"Cylinder", PrimitiveShape::Cylinder},
        {"Cone", PrimitiveShape::Cone},
        {"Plane", PrimitiveShape::Plane},
    }};
};

class MeshShape : public Component {
  public:
    PrimitiveShape shape = PrimitiveShape::Box;
    // Metres, in the object's local space (its scale applies on top).
    glm::vec3 size{1.0f};    // box: full size; plane: x and z
    float radius = 0.5f;     // sphere, capsule, cylinder, cone (the cone's base)
    float height = 1.0f;     // capsule (end to end, caps included), cylinder, cone (base to tip, along +y)
    glm::vec3 center{0.0f};  // offset of the shape from the object's origin
    glm::vec4 colour{0.8f, 0.8f, 0.8f, 1.0f};  // alpha below 1 draws see-through
    bool castShadows = true;
    bool visible = true;
    // Baked lighting: the light map of the graphics system's list this shape takes its light from (-1 none),
    // where on it (xy scale, zw offset), and whether it blends the light probes instead.
    int lightmapIndex = -1;
    glm::vec4 lightmapScaleOffset{1.0f, 1.0f, 0.0f, 0.0f};
    enum class LightProbes { Off, BlendProbes };
    LightProbes lightProbeUsage = LightProbes::Off;

    // The shape's box in its own space (centre offset included, object scale not).
    void LocalBox(glm::vec3& outMin, glm::vec3& outMax) const;
    // The size the unit mesh of the shape is stretched by; a capsule keeps its caps round instead (see
    // CapsuleStretch).
    glm::vec3 MeshScale() const;
    // How far each capsule cap moves out from the centre, in units of the unit mesh (0 for a sphere-like
    // capsule whose height is no more than its diameter).
    float CapsuleStretch() const;
    // The world box around the shape.
    Bounds worldBounds() const;

    static void Register(ContentRegistry& registry);
};

}  // namespace platform
