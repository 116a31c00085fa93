// The 3D pass of the window: gathers the scene's shapes, lines, particles and badges once a frame and draws
// them with one instanced call per primitive mesh.
#include "platform/render/Renderer.h"

#include "platform/anim/Animator.h"
#include "platform/graphics/Billboard.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/DirectionalLight.h"
#include "platform/graphics/GraphicsSystem.h"
#include "platform/graphics/LineRenderer.h"
#include "platform/graphics/Outline.h"
#include "platform/graphics/ParticleBurst.h"
#include "platform/render/PrimitiveMesh.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"

#include <imgui.h>
#include <imgui_internal.h>  // ImTextCharFromUtf8
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cstddef>
#include <typeinfo>

namespace platform {

namespace {

// What every program drawing the primitive meshes reads: the mesh's vertex and the instance's model matrix,
// normal matrix (its w column carries the capsule stretch and the outline width) and colour.
constexpr const char* kInstanceInputs = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in float aCapsuleEnd;
layout(location = 3) in vec4 iModel0;
layout(location = 4) in vec4 iModel1;
layout(location = 5) in vec4 iModel2;
layout(location = 6) in vec4 iModel3;
layout(location = 7) in vec4 iNormal0;
layout(location = 8) in vec4 iNormal1;
layout(location = 9) in vec4 iNormal2;
layout(location = 10) in vec4 iColour;
mat4 InstanceModel() { return mat4(iModel0, iModel1, iModel2, iModel3); }
// A capsule's mesh is a unit one; its ends move apart along y by the instance's stretch.
vec3 InstanceLocal() { return aPosition + vec3(0.0, aCapsuleEnd * iNormal0.w, 0.0); }
vec3 InstanceNormal() { return normalize(mat3(iNormal0.xyz, iNormal1.xyz, iNormal2.xyz) * aNormal); }
)";

// Init puts kInstanceInputs in front of this text, which is where the version line and the
// Instance functions come from. Only the shadow lookup point is pushed out along the normal, so a
// surface does not shade itself; the drawn position stays put. The light's clip coordinates are
// mapped from -1..1 to 0..1 for use as texture coordinates and compare depth.
constexpr const char* kMeshVertex = R"(
uniform mat4 uViewProj;
uniform mat4 uLightViewProj;
uniform float uNormalOffset;
out vec3 vNormal;
out vec4 vColour;
out vec3 vShadow;
out vec3 vWorld;
void main() {
    vec4 world = InstanceModel() * vec4(InstanceLocal(), 1.0);
    vec3 n = InstanceNormal();
    vNormal = n;
    vColour = iColour;
    vWorld = world.xyz;
    vec4 ls = uLightViewProj * vec4(world.xyz + n * uNormalOffset, 1.0);
    vShadow = ls.xyz / ls.w * 0.5 + 0.5;
    gl_Position = uViewProj * world;
}
)";

// Light wraps round the shape: a face towards the light gets 1, one edge-on gets 0.5 squared, or
// 0.25, and one facing away gets 0. Back faces turn their normal, so a plane seen from behind is
// lit for the side in view. In the shadow sum the centre sample counts twice and the four others
// once, hence the division by 6. Fog stops at 0.6, so far shapes keep some of their own colour,
// and it is mixed in before tone mapping.
constexpr const char* kMeshFragment = R"(#version 330 core
in vec3 vNormal;
in vec4 vColour;
in vec3 vShadow;
in vec3 vWorld;
uniform vec3 uToLight;
uniform vec3 uLightColour;
uniform vec3 uAmbient;
uniform float uShadowStrength;
uniform int uShadows;
uniform sampler2DShadow uShadowMap;
uniform vec3 uCameraPos;
uniform vec3 uFogColour;
uniform vec2 uFog;
out vec4 fragColour;
uniform vec2 uShadowTexel;
float Shadow(float ndl) {
    if (uShadows == 0) return 1.0;
    if (any(lessThan(vShadow, vec3(0.0))) || any(greaterThan(vShadow, vec3(1.0)))) return 1.0;
    // Five filtered compares (each one blends four texels) a texel and a half apart: edges soften over
    // about three texels instead of stepping at each one.
    float z = vShadow.z - 0.0015;
    vec2 d = uShadowTexel * 1.5;
    float s = texture(uShadowMap, vec3(vShadow.xy, z)) * 2.0;
    s += texture(uShadowMap, vec3(vShadow.xy + vec2(d.x, d.y), z));
    s += texture(uShadowMap, vec3(vShadow.xy + vec2(-d.x, d.y), z));
    s += texture(uShadowMap, vec3(vShadow.xy + vec2(d.x, -d.y), z));
    s += texture(uShadowMap, vec3(vShadow.xy + vec2(-d.x, -d.y), z));
    s /= 6.0;
    // A face turned from the light is in its own shadow; blending towards it hides the terminator's seam.
    return min(s, smoothstep(-0.05, 0.2, ndl));
}
// A filmic shoulder: light that would clip (a white floor in full sun) rolls off towards white instead of
// flattening every bright surface to the same colour; mid tones keep their colour.
vec3 ToneMap(vec3 c) {
    c *= 0.9;
    return clamp((c * (2.51 * c + 0.03)) / (c * (2.43 * c + 0.59) + 0.14), 0.0, 1.0);
}
void main() {
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    float ndl = dot(n, uToLight);
    float wrap = ndl * 0.5 + 0.5;
    float diffuse = wrap * wrap;
    float lit = mix(1.0, Shadow(ndl), uShadowStrength);
    // Hemisphere ambient: the sky's light from above, a dimmer warm bounce from the floor below.
    vec3 ground = uAmbient * vec3(0.55, 0.5, 0.45);
    vec3 ambient = mix(ground, uAmbient, n.y * 0.5 + 0.5);
    vec3 colour = vColour.rgb * (ambient + uLightColour * diffuse * lit);
    float fog = clamp((length(vWorld - uCameraPos) - uFog.x) / max(uFog.y - uFog.x, 0.001), 0.0, 0.6);
    fragColour = vec4(ToneMap(mix(colour, uFogColour, fog)), vColour.a);
}
)";

// Uses the same model matrix and capsule stretch as the visible pass, so a shadow has the outline
// of the full-height shape. The fragment side writes nothing, because only depth is kept.
constexpr const char* kDepthVertex = R"(
uniform mat4 uLightViewProj;
void main() { gl_Position = uLightViewProj * InstanceModel() * vec4(InstanceLocal(), 1.0); }
)";

constexpr const char* kDepthFragment = R"(#version 330 core
void main() {}
)";

// The push is made after the model matrix, along the world normal, so the rim's width is in world
// units and does not grow with the shape's scale. The width travels in the w of the second normal
// column, which Render fills in.
constexpr const char* kOutlineVertex = R"(
uniform mat4 uViewProj;
out vec4 vColour;
void main() {
    vec4 world = InstanceModel() * vec4(InstanceLocal(), 1.0);
    world.xyz += InstanceNormal() * iNormal1.w;
    vColour = iColour;
    gl_Position = uViewProj * world;
}
)";

constexpr const char* kFlatFragment = R"(#version 330 core
in vec4 vColour;
out vec4 fragColour;
void main() { fragColour = vColour; }
)";

// Positions arrive in world space, because BuildSprites has already turned the quads towards the
// camera or laid them flat. No instance data is read.
constexpr const char* kSpriteVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColour;
layout(location = 3) in float aMode;
uniform mat4 uViewProj;
out vec2 vUv;
out vec4 vColour;
out float vMode;
void main() {
    vUv = aUv;
    vColour = aColour;
    vMode = aMode;
    gl_Position = uViewProj * vec4(aPosition, 1.0);
}
)";

// The mode picks how alpha is shaped: 0 is a round dot that fades over the outer fifth of its
// radius, 1 takes the glyph's alpha from the atlas, and 2 leaves a plain quad. The tests sit
// halfway between the values because the mode arrives as an interpolated float. Nearly invisible
// pixels are dropped.
constexpr const char* kSpriteFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColour;
in float vMode;
uniform sampler2D uAtlas;
out vec4 fragColour;
void main() {
    float a = vColour.a;
    if (vMode < 0.5) {
        a *= 1.0 - smoothstep(0.8, 1.0, length(vUv * 2.0 - 1.0));
    } else if (vMode < 1.5) {
        a *= texture(uAtlas, vUv).a;
    }
    if (a <= 0.004) discard;
    fragColour = vec4(vColour.rgb, a);
}
)";

// Init builds the mesh for a slot from entry slot / 2, while Slot computes the slot from the
// enum's numeric value. The order here must therefore match the enum, or shapes would be drawn
// with each other's meshes.
constexpr PrimitiveShape kShapes[6] = {PrimitiveShape::Box,     PrimitiveShape::Sphere,
                                       PrimitiveShape::Capsule, PrimitiveShape::Cylinder,
                                       PrimitiveShape::Cone,    PrimitiveShape::Plane};

// A round shape whose curve spans less than this share of its distance gets the coarse mesh (about 20 pixels
// of radius at 720 lines).
constexpr float kCoarseBelow = 0.035f;
// Casters smaller than this (eyes, buttons) leave no shadow worth a texel.
constexpr float kSmallestCaster = 0.04f;

// Shadows cover a square this many metres across around where the camera looks; farther away there are none.
constexpr float kShadowHalfSize = 16.0f;

// Nearest first, and shapes larger than a room's furniture (walls, floors) after everything else.
void SortNearFirst(std::vector<Renderer::Instance>& list, const glm::vec3& camPos) {
    if (list.size() < 2) return;
    // The size is the longest scaled axis, and the distance is measured to the shape's origin. A
    // floor 20 across and 3 metres away gets 10003, so it sorts behind a cup at 30 metres.
    auto key = [&](const Renderer::Instance& i) {
        float size = std::max({glm::length(glm::vec3(i.model[0])), glm::length(glm::vec3(i.model[1])),
                               glm::length(glm::vec3(i.model[2]))});
        return glm::distance(glm::vec3(i.model[3]), camPos) + (size > 4.0f ? 1e4f : 0.0f);
    };
    // Sorts small pairs of key and index, then copies each instance once, instead of moving whole
    // instances around during the sort. Equal keys fall back to the index, so ties keep their
    // gathered order.
    std::vector<std::pair<float, size_t>> order(list.size());
    for (size_t k = 0; k < list.size(); ++k) order[k] = {key(list[k]), k};
    std::sort(order.begin(), order.end());
    std::vector<Renderer::Instance> sorted(list.size());
    for (size_t k = 0; k < order.size(); ++k) sorted[k] = list[order[k].second];
    list.swap(sorted);
}

// Whether a shape's shadow can fall inside the view: its box swept along the light as far as shadows are
// drawn long.
bool ShadowReachesView(const Bounds& bounds, const glm::vec3& lightTravel, const FrustumPlanes& view) {
    constexpr float kLongestShadow = 8.0f;  // metres
    Bounds swept = bounds;
    // Taking in the two moved corners is enough to hold the whole moved box, since the boxes are
    // axis-aligned. The result also covers the space between, so the test may keep a caster whose
    // shadow misses the view.
    swept.Encapsulate(bounds.min + lightTravel * kLongestShadow);
    swept.Encapsulate(bounds.max + lightTravel * kLongestShadow);
    return TestPlanesAABB(view, swept);
}

// Each shape has two neighbouring slots, the full mesh on the even one and the coarse mesh on the
// odd one: enum value 2 gives 4 and 5. Init and IsPlane depend on this layout.
size_t Slot(PrimitiveShape s, bool coarse) {
    return static_cast<size_t>(s) * 2 + (coarse ? 1 : 0);
}
bool IsPlane(size_t slot) {
    return slot / 2 == static_cast<size_t>(PrimitiveShape::Plane);
}

constexpr glm::vec3 kAngerRed{0.95f, 0.12f, 0.1f};

// The pose on top of a model's own transform, about its origin in its own axes.
glm::mat4 PoseMatrix(const Pose& p) {
    // Matrices apply from right to left, so a point is scaled first, then turned by the euler
    // angles, then spun about y, and moved last. The offset is therefore not affected by the
    // pose's own turn or scale.
    glm::mat4 m = glm::translate(glm::mat4(1.0f), p.offset + glm::vec3(0.0f, p.bob, 0.0f));
    m = glm::rotate(m, glm::radians(p.spin), glm::vec3(0, 1, 0));
    m *= glm::mat4_cast(QuatFromEuler(p.euler));
    return glm::scale(m, p.scale);
}

// A vertex input of `size` floats at `offset` bytes into each `stride`-byte record of the bound buffer.
void FloatAttribute(GLuint index, GLint size, size_t stride, size_t offset) {
    glEnableVertexAttribArray(index);
    // GL records the array buffer bound at this moment in the bound vertex array. Both must be
    // bound before the call, and the buffer may be unbound or refilled afterwards.
    glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(stride),
                          reinterpret_cast<void*>(offset));
}

// Scale, then rotation, then position, relative to the parent; Walk multiplies the parent's world
// matrix in front.
glm::mat4 LocalMatrix(const Transform& t) {
    return glm::translate(glm::mat4(1.0f), t.localPosition()) * glm::mat4_cast(t.localRotation()) *
           glm::scale(glm::mat4(1.0f), t.localScale());
}

}  // namespace

Renderer::Renderer() = default;

// The GL context in which Init made these objects must still be current here. GL ignores the name
// 0 in delete calls.
Renderer::~Renderer() {
    for (auto& m : meshes_) {
        glDeleteBuffers(1, &m.vertices);
        glDeleteBuffers(1, &m.indices);
        glDeleteBuffers(1, &m.instances);
        glDeleteVertexArrays(1, &m.vao);
    }
    glDeleteBuffers(1, &spriteBuffer_);
    glDeleteVertexArrays(1, &spriteVao_);
    glDeleteFramebuffers(1, &shadowFbo_);
    glDeleteTextures(1, &shadowTexture_);
}

// Needs a current GL context and must succeed before Render is called. It stops at the first
// program that fails to build, with the reason in `error`.
bool Renderer::Init(std::string& error) {
    const std::string instanced = kInstanceInputs;
    if (!meshProgram_.Build((instanced + kMeshVertex).c_str(), kMeshFragment, error)) return false;
    if (!depthProgram_.Build((instanced + kDepthVertex).c_str(), kDepthFragment, error)) return false;
    if (!outlineProgram_.Build((instanced + kOutlineVertex).c_str(), kFlatFragment, error)) return false;
    if (!spriteProgram_.Build(kSpriteVertex, kSpriteFragment, error)) return false;

    for (size_t slot = 0; slot < kSlots; ++slot) {
        PrimitiveMesh mesh = PrimitiveMesh::Build(kShapes[slot / 2], slot % 2 == 1);
        MeshBuffers& m = meshes_[slot];
        glGenVertexArrays(1, &m.vao);
        glBindVertexArray(m.vao);
        glGenBuffers(1, &m.vertices);
        glBindBuffer(GL_ARRAY_BUFFER, m.vertices);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(MeshVertex)),
                     mesh.vertices.data(), GL_STATIC_DRAW);
        FloatAttribute(0, 3, sizeof(MeshVertex), offsetof(MeshVertex, position));
        FloatAttribute(1, 3, sizeof(MeshVertex), offsetof(MeshVertex, normal));
        FloatAttribute(2, 1, sizeof(MeshVertex), offsetof(MeshVertex, capsuleEnd));
        glGenBuffers(1, &m.indices);
        // The index buffer binding is stored in the vertex array, so it has to be made while that
        // array is bound; the draw call then passes no index pointer.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.indices);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(uint32_t)),
                     mesh.indices.data(), GL_STATIC_DRAW);
        m.indexCount = static_cast<GLsizei>(mesh.indices.size());
        glGenBuffers(1, &m.instances);
        // This buffer gets no storage yet. DrawInstances fills it before each draw, and the
        // attributes set here go on pointing at it.
        glBindBuffer(GL_ARRAY_BUFFER, m.instances);
        // An instance is read as eight vec4s in a row: four model columns, three normal columns
        // and the colour, at locations 3 to 10. Its layout must match kInstanceInputs. The divisor
        // of 1 moves these on once per instance instead of once per vertex.
        for (GLuint i = 0; i < 8; ++i) {
            FloatAttribute(3 + i, 4, sizeof(Instance), static_cast<size_t>(i) * sizeof(glm::vec4));
            glVertexAttribDivisor(3 + i, 1);
        }
    }

    glGenVertexArrays(1, &spriteVao_);
    glBindVertexArray(spriteVao_);
    glGenBuffers(1, &spriteBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, spriteBuffer_);
    FloatAttribute(0, 3, sizeof(SpriteVertex), offsetof(SpriteVertex, position));
    FloatAttribute(1, 2, sizeof(SpriteVertex), offsetof(SpriteVertex, uv));
    FloatAttribute(2, 4, sizeof(SpriteVertex), offsetof(SpriteVertex, colour));
    FloatAttribute(3, 1, sizeof(SpriteVertex), offsetof(SpriteVertex, mode));
    glBindVertexArray(0);

    // Only the names are made here. Render gives the texture its storage and attaches it once it
    // knows the wanted shadow size.
    glGenFramebuffers(1, &shadowFbo_);
    glGenTextures(1, &shadowTexture_);
    // GL keeps an error until it is read, so one check here covers the calls above.
    GLenum status = glGetError();
    if (status != GL_NO_ERROR) {
        error = "GL error " + std::to_string(status) + " while creating the renderer's buffers";
        return false;
    }
    return true;
}

// Visits the tree depth first and hands `inherited` down by value, so what one branch sets does
// not leak to its siblings. An inactive object hides its whole subtree.
void Renderer::Walk(SceneObject& object, const glm::mat4& parentWorld, Inherited inherited) {
    if (!object.activeSelf()) return;
    glm::mat4 local = LocalMatrix(object.transform());

    const auto& components = object.components();
    const Animator* animator = nullptr;
    // A first pass of its own, because an outline or animator affects the shapes on the same
    // object whatever the order of the components. The types are compared exactly, so a class
    // derived from one of these is not picked up. An outline found here replaces the one from
    // further up for this object and everything below.
    for (const auto& c : components) {
        if (!c->enabled()) continue;
        if (typeid(*c) == typeid(Outline)) inherited.outline = static_cast<const Outline*>(c.get());
        if (typeid(*c) == typeid(Animator)) animator = static_cast<const Animator*>(c.get());
    }
    if (animator) {
        // Multiplied on the right, so the pose works in the object's own axes, and children move
        // with it through `world`.
        local *= PoseMatrix(animator->pose());
        // An animator replaces the values from above even when its own are zero, so a nested
        // animated object does not copy its parent's pose.
        inherited.armsUp = std::clamp(animator->pose().armsUp, 0.0f, 1.0f);
        inherited.tint = std::clamp(animator->pose().tint, 0.0f, 1.0f);
    } else if (inherited.armsUp > 0.0f && object.name.ends_with("Arm")) {
        // Forward first, then up: a hanging arm turns about the shoulder's right axis.
        local = glm::rotate(local, glm::radians(-180.0f * inherited.armsUp), glm::vec3(1, 0, 0));
    }
    glm::mat4 world = parentWorld * local;
    const Outline* outline = inherited.outline;

    for (const auto& c : components) {
        if (!c->enabled()) continue;
        const std::type_info& type = typeid(*c);
        if (type == typeid(MeshShape)) {
            const auto* shape = static_cast<const MeshShape*>(c.get());
            if (!shape->visible) continue;
            ++stats_.shapesInScene;
            glm::mat4 model = world * glm::translate(glm::mat4(1.0f), shape->center) *
                              glm::scale(glm::mat4(1.0f), shape->MeshScale());
            glm::mat3 linear(model);
            // A shape scaled to nothing covers no pixel, and its normal matrix does not exist.
            if (std::abs(glm::determinant(linear)) < 1e-12f) continue;
            // The inverse transpose keeps normals at right angles to the surface when the scale
            // differs between axes; the model matrix itself would tilt them.
            glm::mat3 normal = glm::inverseTranspose(linear);
            // Holds bare pointers to the shape and the outline, so an item is good only for the
            // frame in which it was gathered.
            ShapeItem item{shape, {}, {}, object.layer, outline, 0.0f};
            for (int i = 0; i < 4; ++i) item.instance.model[i] = model[i];
            for (int i = 0; i < 3; ++i) item.instance.normal[i] = glm::vec4(normal[i], 0.0f);
            // The spare w components carry other data: the first column has the capsule stretch,
            // and the second stays 0 until Render copies in an outline width.
            item.instance.normal[0].w = shape->CapsuleStretch();
            item.instance.colour = shape->colour;
            // A negative index means no baked light, and one past the end of the list is ignored.
            // The baked colour multiplies the shape's own but leaves alpha alone.
            if (lightmaps_ && shape->lightmapIndex >= 0 &&
                static_cast<size_t>(shape->lightmapIndex) < lightmaps_->size()) {
                const glm::vec4& baked = (*lightmaps_)[static_cast<size_t>(shape->lightmapIndex)].lightmapColor;
                item.instance.colour = glm::vec4(glm::vec3(shape->colour) * glm::vec3(baked), shape->colour.a);
            }
            // Alpha is kept here too, so tinting never moves a shape between the opaque and the
            // see-through lists.
            if (inherited.tint > 0.0f)
                item.instance.colour =
                    glm::vec4(glm::mix(glm::vec3(shape->colour), kAngerRed, inherited.tint), shape->colour.a);
            glm::vec3 lo, hi;
            shape->LocalBox(lo, hi);
            // Uses the object's matrix and not `model`, so the corners from LocalBox have to be in
            // the object's space with the shape's centre and size already included.
            item.bounds = Bounds::Transformed(world, lo, hi);
            glm::vec3 e = item.bounds.extents();
            // This picks the middle one of the three extents. A long thin bar with extents 0.1, 1
            // and 0.1 gives 0.1, so its length does not keep it on the detailed mesh.
            item.roundness = std::max(std::min(e.x, e.y), std::min(std::max(e.x, e.y), e.z));
            items_.push_back(item);
        } else if (type == typeid(LineRenderer)) {
            lines_.push_back(static_cast<const LineRenderer*>(c.get()));
        } else if (type == typeid(ParticleBurst)) {
            particles_.push_back(static_cast<ParticleBurst*>(c.get()));
        } else if (type == typeid(Billboard)) {
            billboards_.push_back(static_cast<const Billboard*>(c.get()));
        }
    }
    for (SceneObject* child : object.children()) Walk(*child, world, inherited);
}

// Rebuilds the lists from nothing each frame, since they point into the scenes. The lightmaps are
// looked up first because Walk reads them.
void Renderer::Gather(Engine& engine) {
    GraphicsSystem* graphics = GraphicsSystem::Of(engine);
    lightmaps_ = graphics ? &graphics->lightmaps : nullptr;
    items_.clear();
    lines_.clear();
    particles_.clear();
    billboards_.clear();
    for (Scene* scene : {engine.activeScene(), &engine.persistentScene()}) {
        if (!scene) continue;
        for (SceneObject* root : scene->roots())
            if (!root->IsDestroyed()) Walk(*root, glm::mat4(1.0f), {});
    }
}

void Renderer::DrawInstances(size_t slot, const Instance* data, size_t count) {
    MeshBuffers& mesh = meshes_[slot];
    glBindBuffer(GL_ARRAY_BUFFER, mesh.instances);
    // Replaces the whole buffer on each call. The same slot can thus be drawn in several passes of
    // one frame without disturbing data the GPU is still reading. The caller chooses the program
    // and sets its uniforms beforehand.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(count * sizeof(Instance)), data, GL_STREAM_DRAW);
    glBindVertexArray(mesh.vao);
    glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(count));
    ++stats_.drawCalls;
}

void Renderer::DrawShaded(size_t slot, const Instance* data, size_t count) {
    // Planes are drawn without culling so both sides show. Culling is switched back on afterwards,
    // so this expects it to be on when called.
    if (IsPlane(slot)) glDisable(GL_CULL_FACE);
    DrawInstances(slot, data, count);
    if (IsPlane(slot)) glEnable(GL_CULL_FACE);
    // Counted here and not in DrawInstances, so shadow casters add to the draw calls but not to
    // the triangles.
    stats_.triangles += meshes_[slot].indexCount / 3 * static_cast<int>(count);
}

void Renderer::DrawBatches(const Batches& batches, bool outlines) {
    // Characters and props before furniture, floors last: near small shapes hide what is behind them
    // before it is shaded.
    static constexpr size_t kOrder[kSlots] = {4, 5, 2, 3, 6, 7, 8, 9, 0, 1, 10, 11};
    // Every slot has to appear once in the order, or its shapes would not be drawn at all.
    for (size_t i : kOrder) {
        const auto& list = batches[i];
        // A plane is seen from both sides; its rim would hide it from below.
        if (list.empty() || (outlines && IsPlane(i))) continue;
        DrawShaded(i, list.data(), list.size());
    }
}

// Leaves the shadow framebuffer and its viewport set, so the caller must put its own back. Culling
// and polygon offset are restored.
void Renderer::ShadowPass(const glm::mat4& lightViewProj) {
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
    glViewport(0, 0, shadowSize_, shadowSize_);
    glClear(GL_DEPTH_BUFFER_BIT);
    // Both sides, pushed back: thin shapes (planes, ears) still cast, and lit faces do not shadow themselves.
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // The first value pushes depth back more on surfaces steep to the light, the second by a small
    // fixed amount.
    glPolygonOffset(2.0f, 4.0f);
    depthProgram_.Use();
    glUniformMatrix4fv(depthProgram_.Uniform("uLightViewProj"), 1, GL_FALSE, glm::value_ptr(lightViewProj));
    for (size_t i = 0; i < casters_.size(); ++i)
        if (!casters_[i].empty()) DrawInstances(i, casters_[i].data(), casters_[i].size());
    glDisable(GL_POLYGON_OFFSET_FILL);
    glEnable(GL_CULL_FACE);
}

void Renderer::DrawTransparent(const glm::vec3& cameraPos) {
    if (transparent_.empty()) return;
    // Far to near, one at a time, so see-through shapes blend in the right order.
    std::sort(transparent_.begin(), transparent_.end(), [&](const ShapeItem* a, const ShapeItem* b) {
        glm::vec3 da = a->bounds.center() - cameraPos, db = b->bounds.center() - cameraPos;
        return glm::dot(da, da) > glm::dot(db, db);
    });
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Opaque shapes still hide these through the depth test, but they write no depth themselves,
    // so one see-through shape cannot cut out another.
    glDepthMask(GL_FALSE);
    for (const ShapeItem* item : transparent_)
        DrawShaded(Slot(item->shape->shape, false), &item->instance, 1);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

// Fills one vertex list that DrawSprites sends in a single call. The sprites are not sorted by
// depth and write none, so the order of building is the order of blending: lines, then badges,
// then particles. It also moves the particles forward, so it must run once per frame.
void Renderer::BuildSprites(const Camera& camera, float realSeconds) {
    sprites_.clear();
    glm::vec3 camPos = camera.transform().position();
    glm::quat camRot = camera.transform().rotation();
    glm::vec3 right = camRot * glm::vec3(1, 0, 0);
    glm::vec3 up = camRot * glm::vec3(0, 1, 0);
    auto quad = [&](const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d,
                    const glm::vec4& uv, const glm::vec4& colour, float mode) {
        // a b c d counter-clockwise from the bottom-left; uv is (u0, v0) top-left to (u1, v1) bottom-right.
        SpriteVertex va{a, {uv.x, uv.w}, colour, mode}, vb{b, {uv.z, uv.w}, colour, mode};
        SpriteVertex vc{c, {uv.z, uv.y}, colour, mode}, vd{d, {uv.x, uv.y}, colour, mode};
        // Two triangles share the diagonal from a to c. There is no index buffer, so those two
        // corners are written twice.
        sprites_.insert(sprites_.end(), {va, vb, vc, va, vc, vd});
    };

    // Lines: a ribbon turned towards the camera along each segment.
    for (const LineRenderer* line : lines_) {
        const auto& pts = line->points();
        float half = line->width * 0.5f;
        if (line->style == LineStyle::Footprints) {
            // Prints lie flat just above the floor under the line, heel to toe along it: a pad and a smaller
            // toe blob ahead of it, stepping left and right.
            const float spacing = std::max(line->printSpacing, 0.05f);
            float carried = spacing * 0.5f;  // metres from the start to the first print
            // Declared outside the segment loop, as `carried` is, so left and right keep
            // alternating across the line's corners.
            int step = 0;
            for (size_t i = 0; i + 1 < pts.size(); ++i) {
                glm::vec3 a = pts[i], b = pts[i + 1];
                glm::vec3 along = b - a;
                // Spacing is measured along the floor, while the height of a print still follows
                // the line between its two points.
                along.y = 0.0f;
                float length = glm::length(along);
                if (length < 1e-5f) continue;
                glm::vec3 fwd = along / length;
                // The direction turned by a quarter in the floor plane: walking along +z gives +x.
                // Its length stays 1 because `fwd` is flat and normalised.
                glm::vec3 side(fwd.z, 0.0f, -fwd.x);
                for (float d = carried; d <= length; d += spacing, ++step) {
                    // The two centimetres keep a print from flickering against a floor at the same
                    // height.
                    glm::vec3 at = glm::mix(a, b, d / length) + glm::vec3(0.0f, 0.02f, 0.0f);
                    at += side * ((step % 2 == 0 ? 1.0f : -1.0f) * line->width * 0.6f);
                    auto blob = [&](const glm::vec3& c, float w, float l) {
                        glm::vec3 s = side * w, f = fwd * l;
                        quad(c - s - f, c + s - f, c + s + f, c - s + f, glm::vec4(0, 0, 1, 1), line->colour, 0.0f);
                    };
                    blob(at, half, half * 1.3f);
                    blob(at + fwd * (half * 1.9f), half * 0.7f, half * 0.5f);
                }
                // Works out where the last print fell and how far into the next segment the
                // following one is due. With spacing 1, carried 0.5 and length 2.2, prints fall at
                // 0.5 and 1.5, and 0.3 is carried on. A segment too short for a print works too:
                // length 0.3 gives used -0.5 and carries 0.2.
                float used = carried + spacing * std::floor((length - carried) / spacing);
                carried = used + spacing - length;
                if (carried < 0.0f) carried = 0.0f;
            }
            continue;
        }
        for (size_t i = 0; i + 1 < pts.size(); ++i) {
            glm::vec3 a = pts[i], b = pts[i + 1];
            glm::vec3 dir = b - a;
            // The cross product is at right angles to both the segment and the direction to the
            // camera, so the ribbon shows its full width.
            glm::vec3 side = glm::cross(dir, camPos - (a + b) * 0.5f);
            float len = glm::length(side);
            // No sideways direction exists for a segment without length or one that points
            // straight at the camera, and dividing by it would fail.
            if (len < 1e-8f) continue;
            side *= half / len;
            quad(a - side, a + side, b + side, b - side, glm::vec4(0, 0, 1, 1), line->colour, 2.0f);
        }
    }

    // Badges, then their text in front of them.
    for (const Billboard* board : billboards_) {
        glm::vec3 centre = board->anchor();
        float h = board->size * 0.5f;
        if (board->background.a > 0.0f)
            quad(centre - right * h - up * h, centre + right * h - up * h, centre + right * h + up * h,
                 centre - right * h + up * h, glm::vec4(0, 0, 1, 1), board->background, 0.0f);
        if (board->text.empty() || !glyphFont_ || !glyphAtlas_) continue;
        const ImFont* font = glyphFont_;
        // The text's line takes 60% of the badge: size 0.5 with a font of 30 pixels gives 0.01
        // metres per pixel.
        float scale = board->size * 0.6f / font->FontSize;  // metres per font pixel
        const char* s = board->text.c_str();
        const char* end = s + board->text.size();
        float width = 0.0f;
        // A first pass adds up the advances, because the start of a centred text depends on its
        // full width.
        for (const char* p = s; p < end;) {
            unsigned int cp = 0;
            p += ImTextCharFromUtf8(&cp, p, end);
            if (const ImFontGlyph* g = font->FindGlyph(static_cast<ImWchar>(cp))) width += g->AdvanceX;
        }
        float x = -width * 0.5f;
        for (const char* p = s; p < end;) {
            unsigned int cp = 0;
            p += ImTextCharFromUtf8(&cp, p, end);
            const ImFontGlyph* g = font->FindGlyph(static_cast<ImWchar>(cp));
            if (!g) continue;
            // Blank glyphs such as spaces get no quad but still move the pen on.
            if (g->Visible) {
                // Font pixels run y-down from the line's top; the badge's centre is the line's middle.
                auto at = [&](float gx, float gy) {
                    return centre + right * ((x + gx) * scale) + up * ((font->FontSize * 0.5f - gy) * scale);
                };
                // Y1 is the glyph's lower edge, since font pixels run downwards, so these corners
                // start at the bottom-left as `quad` expects.
                quad(at(g->X0, g->Y1), at(g->X1, g->Y1), at(g->X1, g->Y0), at(g->X0, g->Y0),
                     glm::vec4(g->U0, g->V0, g->U1, g->V1), board->colour, 1.0f);
            }
            x += g->AdvanceX;
        }
    }

    // Particles: soft dots that shrink and fade over their life.
    spriteDots_ = sprites_.size();
    // After a long pause the particles move on by at most a tenth of a second instead of jumping
    // ahead.
    float dt = std::clamp(realSeconds, 0.0f, 0.1f);
    for (ParticleBurst* burst : particles_) {
        burst->Simulate(dt);
        for (const auto& p : burst->particles()) {
            // A particle without a lifetime counts as finished and gets the end colour and size,
            // which avoids a division by zero.
            float t = p.life > 0.0f ? std::clamp(p.age / p.life, 0.0f, 1.0f) : 1.0f;
            glm::vec4 colour = glm::mix(burst->colour, burst->endColour, t);
            float h = glm::mix(burst->size, burst->endSize, t) * 0.5f;
            glm::vec3 c = p.position;
            quad(c - right * h - up * h, c + right * h - up * h, c + right * h + up * h,
                 c - right * h + up * h, glm::vec4(0, 0, 1, 1), colour, 0.0f);
        }
    }
}

// Expects the sprite program in use with its uniforms set. Depth testing stays on, so walls still
// hide sprites.
void Renderer::DrawSprites() {
    if (sprites_.empty()) return;
    glBindVertexArray(spriteVao_);
    glBindBuffer(GL_ARRAY_BUFFER, spriteBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(sprites_.size() * sizeof(SpriteVertex)),
                 sprites_.data(), GL_STREAM_DRAW);
    // The atlas goes on unit 1, which leaves the shadow map on unit 0 in place. The active unit is
    // set back to 0 at the end.
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, glyphAtlas_);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    // Ribbons and footprints can face either way, so culling would make some of them vanish.
    glDisable(GL_CULL_FACE);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(sprites_.size()));
    ++stats_.drawCalls;
    stats_.triangles += static_cast<int>(sprites_.size() / 3);
    glEnable(GL_CULL_FACE);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glActiveTexture(GL_TEXTURE0);
}

// Gathers the scenes, sorts their shapes into lists, then draws in a fixed order: shadow map,
// opaque shapes, outlines, see-through shapes, sprites. Later passes rely on the depth the opaque
// ones left behind.
void Renderer::Render(Engine& engine, glm::ivec2 size, float realSeconds) {
    stats_ = {};
    // The shadow pass switches framebuffers, so the caller's is remembered here and bound again
    // afterwards.
    GLint target = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
    // A minimised window may report zero, which would break the aspect ratio's division.
    size = glm::max(size, glm::ivec2(1));

    Gather(engine);
    Camera* camera = Camera::Main(engine);
    glm::vec4 sky = camera ? camera->background : glm::vec4(0.08f, 0.08f, 0.1f, 1.0f);
    glViewport(0, 0, size.x, size.y);
    glClearColor(sky.r, sky.g, sky.b, 1.0f);
    glClearDepth(1.0);
    // Clearing depth obeys the depth mask, so it must be on first.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (!camera) {
        // Nothing looks at the scene (the splash screen): effects still age so they do not pile up.
        for (ParticleBurst* burst : particles_) burst->Simulate(std::clamp(realSeconds, 0.0f, 0.1f));
        return;
    }

    float aspect = static_cast<float>(size.x) / static_cast<float>(size.y);
    glm::mat4 viewProj = camera->projectionMatrix(aspect) * camera->viewMatrix();
    FrustumPlanes planes = PlanesFromViewProjection(viewProj);
    glm::vec3 camPos = camera->transform().position();
    glm::vec3 camForward = camera->transform().forward();

    DirectionalLight fallback;  // never attached: only its default values are read
    const DirectionalLight* light = DirectionalLight::Active(engine);
    if (!light) light = &fallback;
    GraphicsSystem* graphics = GraphicsSystem::Of(engine);
    // Without a graphics system the map is 1024 texels wide; a size of zero or less turns shadows
    // off.
    int wantedShadowSize = graphics ? graphics->quality.shadowMapSize : 1024;
    bool shadows = wantedShadowSize > 0 && light->shadowStrength > 0.0f;

    for (auto& list : opaque_) list.clear();
    for (auto& list : casters_) list.clear();
    for (auto& list : outlined_) list.clear();
    transparent_.clear();

    // Where shadows fall: a square around the point ahead of the camera, seen from the light.
    glm::vec3 toLight = -light->unitDirection();
    glm::mat4 lightViewProj(1.0f);
    FrustumPlanes lightPlanes{};
    if (shadows) {
        // The centre of the shadowed square is 12 metres ahead of the camera, so most of it covers
        // what is in front.
        glm::vec3 focus = camPos + camForward * (kShadowHalfSize * 0.75f);
        // For a light almost straight overhead the usual up vector would be parallel to the view
        // direction, and lookAt could not build its axes.
        glm::vec3 up = std::abs(toLight.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
        glm::mat4 lightView = glm::lookAtLH(focus + toLight * (kShadowHalfSize * 3.0f), focus, up);
        // Whole texels only, so shadow edges do not crawl as the camera moves.
        float texel = 2.0f * kShadowHalfSize / static_cast<float>(wantedShadowSize);
        glm::vec4 origin = lightView * glm::vec4(focus, 1.0f);
        glm::vec2 snapped = glm::floor(glm::vec2(origin) / texel) * texel;
        lightView = glm::translate(glm::mat4(1.0f), glm::vec3(snapped - glm::vec2(origin), 0.0f)) * lightView;
        // The box is 32 metres square. The light's eye stands 48 metres back from the focus and
        // the range ends at 112, which leaves 64 metres behind the focus.
        glm::mat4 lightProj = glm::orthoLH_NO(-kShadowHalfSize, kShadowHalfSize, -kShadowHalfSize,
                                              kShadowHalfSize, 0.1f, kShadowHalfSize * 7.0f);
        lightViewProj = lightProj * lightView;
        lightPlanes = PlanesFromViewProjection(lightViewProj);
    }

    for (const ShapeItem& item : items_) {
        // A layer the camera does not draw casts no shadow either, since the item is skipped
        // whole.
        if (!camera->cullingMask.Contains(item.layer)) continue;
        bool inView = TestPlanesAABB(planes, item.bounds);
        // A cull distance of 0 means no limit, and a layer outside 0 to 31 has no entry to read. A
        // shape dropped for distance may still cast a shadow below.
        float cull = item.layer >= 0 && item.layer < 32 ? camera->layerCullDistances[item.layer] : 0.0f;
        if (inView && cull > 0.0f && glm::distance(item.bounds.center(), camPos) > cull) inView = false;
        bool seeThrough = item.instance.colour.a < 0.999f;
        if (inView) {
            float distance = std::max(glm::distance(item.bounds.center(), camPos), 0.01f);
            // A shape with roundness 0.1 turns coarse beyond about 2.9 metres (0.1 / 0.035).
            size_t index = Slot(item.shape->shape, item.roundness < kCoarseBelow * distance);
            ++stats_.shapesDrawn;
            if (seeThrough) {
                // Points into items_, which therefore must not change again until the frame is
                // drawn.
                transparent_.push_back(&item);
            } else {
                opaque_[index].push_back(item.instance);
            }
            if (item.outline) {
                // A copy in the same slot, so the rim of an opaque shape is made from the very
                // mesh it surrounds.
                Instance rim = item.instance;
                rim.normal[1].w = item.outline->width;
                rim.colour = item.outline->colour;
                outlined_[index].push_back(rim);
            }
        }
        // Casting does not require being seen: a shape outside the view counts when its swept box
        // reaches in. Shapes under half opacity cast nothing, and those that do use the coarse
        // mesh.
        if (shadows && item.shape->castShadows && item.instance.colour.a >= 0.5f &&
            glm::length(item.bounds.extents()) >= kSmallestCaster &&
            TestPlanesAABB(lightPlanes, item.bounds) &&
            (inView || ShadowReachesView(item.bounds, light->unitDirection(), planes))) {
            casters_[Slot(item.shape->shape, true)].push_back(item.instance);
            ++stats_.shadowCasters;
        }
    }

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // The view is left-handed (east to the right facing north), which mirrors the meshes' windings.
    glFrontFace(GL_CW);
    // Set afresh each frame, since other drawing may have left blending or scissoring on.
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);

    if (shadows) {
        // Storage is made again only when the quality setting changes the size; otherwise the
        // texture is reused and ShadowPass clears it.
        if (shadowSize_ != wantedShadowSize) {
            shadowSize_ = wantedShadowSize;
            glBindTexture(GL_TEXTURE_2D, shadowTexture_);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, shadowSize_, shadowSize_, 0,
                         GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
            // sampler2DShadow needs compare mode. With linear filtering each lookup then blends
            // the results of four comparisons rather than four depths.
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
            glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowTexture_, 0);
            // The framebuffer has no colour attachment, so colour drawing and reading are turned
            // off to keep it complete.
            glDrawBuffer(GL_NONE);
            glReadBuffer(GL_NONE);
        }
        ShadowPass(lightViewProj);
        glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
        glViewport(0, 0, size.x, size.y);
    }

    meshProgram_.Use();
    glUniformMatrix4fv(meshProgram_.Uniform("uViewProj"), 1, GL_FALSE, glm::value_ptr(viewProj));
    glUniformMatrix4fv(meshProgram_.Uniform("uLightViewProj"), 1, GL_FALSE, glm::value_ptr(lightViewProj));
    float texel = shadows ? 2.0f * kShadowHalfSize / static_cast<float>(shadowSize_) : 0.0f;
    // With a map of 1024, a texel is 32 / 1024 = 0.031 metres and the lookup point moves out by
    // about 0.047.
    glUniform1f(meshProgram_.Uniform("uNormalOffset"), texel * 1.5f);
    glUniform1i(meshProgram_.Uniform("uShadows"), shadows ? 1 : 0);
    // The size can still be 0 if no shadow map was ever made, hence the lower limit of 1.
    glUniform2f(meshProgram_.Uniform("uShadowTexel"), 1.0f / static_cast<float>(std::max(shadowSize_, 1)),
                1.0f / static_cast<float>(std::max(shadowSize_, 1)));
    glUniform1f(meshProgram_.Uniform("uShadowStrength"), glm::clamp(light->shadowStrength, 0.0f, 1.0f));
    glUniform3fv(meshProgram_.Uniform("uToLight"), 1, glm::value_ptr(toLight));
    glm::vec3 lightColour = light->colour * light->intensity;
    glUniform3fv(meshProgram_.Uniform("uLightColour"), 1, glm::value_ptr(lightColour));
    glUniform3fv(meshProgram_.Uniform("uAmbient"), 1, glm::value_ptr(light->ambient));
    glUniform3fv(meshProgram_.Uniform("uCameraPos"), 1, glm::value_ptr(camPos));
    // Fog takes the background's colour, so far shapes fade towards the sky behind them.
    glm::vec3 fogColour(sky);
    glUniform3fv(meshProgram_.Uniform("uFogColour"), 1, glm::value_ptr(fogColour));
    float farClip = std::max(camera->farClip, 1.0f);
    // With a far clip of 100, fog starts at 35 metres and reaches the shader's limit of 0.6 at 74.
    glUniform2f(meshProgram_.Uniform("uFog"), farClip * 0.35f, farClip);
    glUniform1i(meshProgram_.Uniform("uShadowMap"), 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, shadowTexture_);
    for (auto& list : opaque_) SortNearFirst(list, camPos);
    DrawBatches(opaque_, false);

    bool anyOutline =
        std::any_of(outlined_.begin(), outlined_.end(), [](const auto& l) { return !l.empty(); });
    // Drawn after the opaque shapes, whose depth hides the part of each enlarged shell that lies
    // behind them.
    if (anyOutline) {
        // The enlarged back faces show only around the silhouette.
        outlineProgram_.Use();
        glUniformMatrix4fv(outlineProgram_.Uniform("uViewProj"), 1, GL_FALSE, glm::value_ptr(viewProj));
        glCullFace(GL_FRONT);
        DrawBatches(outlined_, true);
        glCullFace(GL_BACK);
    }

    // The outline pass may have switched programs. Uniforms belong to their program, so those set
    // earlier still hold.
    meshProgram_.Use();
    DrawTransparent(camPos);

    BuildSprites(*camera, realSeconds);
    // glUniform calls act on the program in use, so it is selected before its uniforms are set.
    spriteProgram_.Use();
    glUniformMatrix4fv(spriteProgram_.Uniform("uViewProj"), 1, GL_FALSE, glm::value_ptr(viewProj));
    glUniform1i(spriteProgram_.Uniform("uAtlas"), 1);
    DrawSprites();

    // Leaves depth testing and culling off for whatever is drawn over the scene next.
    glBindVertexArray(0);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
}

}  // namespace platform
