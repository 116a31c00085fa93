// Draws the school from the active camera: primitive shapes in batches per mesh with a soft directional
// light and a shadow map, highlights, lines (the throw arc), particles and camera-facing badges.
//
// A character's animator pose is applied to the drawing only (game state never moves): the animator's
// object gets the pose's offset, bob, turn, spin and scale about its own origin; every shape below it is
// tinted red by the pose's tint; and objects below it whose names end in "Arm" ("LeftArm", "RightArm")
// swing forward and up about their own origin (the shoulder) by armsUp, 1 pointing straight up.
#pragma once

#include "platform/graphics/Bounds.h"
#include "platform/graphics/MeshShape.h"
#include "platform/render/ShaderProgram.h"

#include <epoxy/gl.h>
#include <glm/glm.hpp>

#include <array>
#include <string>
#include <vector>

struct ImFont;

namespace platform {

class Engine;
class SceneObject;
class Camera;
class Outline;
class LineRenderer;
class ParticleBurst;
class Billboard;
struct LightmapData;

struct RenderStats {
    int drawCalls = 0;
    int triangles = 0;
    int shapesDrawn = 0;    // after culling
    int shapesInScene = 0;  // visible shapes on active objects
    int shadowCasters = 0;
};

class Renderer {
  public:
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Needs the window's GL context to be current. False, with a reason, when the GL is unusable.
    bool Init(std::string& error);
    // Draws into the bound framebuffer of `size` pixels. `realSeconds` (the frame's real length) moves the
    // particles; game state is never touched.
    void Render(Engine& engine, glm::ivec2 size, float realSeconds);
    // The font the badges' texts are drawn with, and the atlas texture it lives in.
    void SetGlyphFont(const ImFont* font, GLuint atlasTexture) {
        glyphFont_ = font;
        glyphAtlas_ = atlasTexture;
    }
    const RenderStats& stats() const { return stats_; }

    // Per object and per primitive, what the mesh shaders read (eight vec4 attributes).
    struct Instance {
        glm::vec4 model[4];
        glm::vec4 normal[3];  // xyz: columns of the normal matrix; [0].w capsule stretch, [1].w rim width
        glm::vec4 colour;
    };

  private:
    struct MeshBuffers {
        GLuint vao = 0, vertices = 0, indices = 0, instances = 0;
        GLsizei indexCount = 0;
    };
    struct ShapeItem {
        const MeshShape* shape;
        Instance instance;
        Bounds bounds;
        int layer;
        const Outline* outline;  // nearest enabled highlight above it, if any
        float roundness;         // metres: the middle of its world half-sizes, what its curves span
    };
    // Each primitive has a fine and a coarse mesh (the same for box and plane).
    static constexpr size_t kSlots = 12;
    using Batches = std::array<std::vector<Instance>, kSlots>;
    // Camera-facing geometry: lines, particles, badges and their glyphs.
    struct SpriteVertex {
        glm::vec3 position;
        glm::vec2 uv;
        glm::vec4 colour;
        float mode;  // 0 round dot, 1 glyph from the font atlas, 2 plain colour
    };

    void Gather(Engine& engine);
    struct Inherited {
        const Outline* outline = nullptr;  // nearest enabled highlight above
        float armsUp = 0.0f;               // of the nearest animator above
        float tint = 0.0f;
    };
    void Walk(SceneObject& object, const glm::mat4& parentWorld, Inherited inherited);
    void ShadowPass(const glm::mat4& lightViewProj);
    void DrawBatches(const Batches& batches, bool outlines);
    void DrawTransparent(const glm::vec3& cameraPos);
    void BuildSprites(const Camera& camera, float realSeconds);
    void DrawSprites();
    // One instanced call of the mesh in `slot` for `count` instances; counts the call.
    void DrawInstances(size_t slot, const Instance* data, size_t count);
    // The same in a shaded pass: a plane shows both sides, and its triangles are counted.
    void DrawShaded(size_t slot, const Instance* data, size_t count);

    ShaderProgram meshProgram_, depthProgram_, outlineProgram_, spriteProgram_;
    std::array<MeshBuffers, kSlots> meshes_{};
    GLuint shadowFbo_ = 0, shadowTexture_ = 0;
    int shadowSize_ = 0;
    GLuint spriteVao_ = 0, spriteBuffer_ = 0;
    const ImFont* glyphFont_ = nullptr;
    GLuint glyphAtlas_ = 0;

    // Per frame, kept to reuse their memory.
    std::vector<ShapeItem> items_;
    std::vector<const LineRenderer*> lines_;
    std::vector<ParticleBurst*> particles_;
    std::vector<const Billboard*> billboards_;
    Batches opaque_, casters_, outlined_;
    std::vector<const ShapeItem*> transparent_;
    std::vector<SpriteVertex> sprites_;
    size_t spriteDots_ = 0;  // sprites_ holds lines, then badges and glyphs, then particle dots from here
    RenderStats stats_;
    const std::vector<LightmapData>* lightmaps_ = nullptr;  // the graphics system's, this frame
};

}  // namespace platform
