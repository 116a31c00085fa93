// The graphics module's engine system: keeps the live cameras and lights, turns and moves follow cameras at
// their points of the tick, and holds the screen size and quality settings the window applies.
#pragma once

#include "platform/scene/Engine.h"
#include "platform/scene/Handle.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

namespace platform {

class Camera;
class DirectionalLight;
class FollowCamera;

// What the window reads every frame; the game's quality cuts write it.
struct QualitySettings {
    int vSyncCount = 1;          // 0 off, 1 every display refresh
    int targetFrameRate = 60;    // frames per second when vsync is off; 0 unlimited
    int shadowMapSize = 1024;    // texels per side; 0 turns shadows off
    float renderScale = 1.0f;    // 3D resolution relative to the window (the canvas stays sharp)
    int masterTextureLimit = 0;  // 0 full-size textures, 1 half size, ...
    bool anisotropicFiltering = true;
};

// One baked light map: here the colour its texture bakes onto the shapes that use it (a lamp-lit room's
// warm light, a night's blue), multiplied into their own colour when drawn.
struct LightmapData {
    glm::vec4 lightmapColor{1.0f, 1.0f, 1.0f, 1.0f};
    friend bool operator==(const LightmapData&, const LightmapData&) = default;
};

class GraphicsSystem : public EngineSystem {
  public:
    // The engine's graphics system, or nullptr when the module is not installed.
    static GraphicsSystem* Of(Engine& engine);

    void OnPhase(Engine& engine, TickPhase phase) override;

    Camera* ActiveCamera() const;
    DirectionalLight* ActiveLight() const;

    // Pixels. Headless it stays at the canvas's reference size.
    glm::ivec2 screenSize{1280, 720};
    QualitySettings quality;
    // The scene's light maps, numbered by MeshShape::lightmapIndex.
    std::vector<LightmapData> lightmaps;

    // Called by the components when they become active and enabled, and when they stop.
    void Add(Camera& c);
    void Remove(Camera& c);
    void Add(DirectionalLight& l);
    void Remove(DirectionalLight& l);
    void Add(FollowCamera& f);
    void Remove(FollowCamera& f);

  private:
    template <class T>
    struct Entry {
        Handle<T> handle;
        uint64_t sequence;  // when it was switched on; later wins ties
    };
    template <class T>
    void AddTo(std::vector<Entry<T>>& list, T& c);
    template <class T>
    static void RemoveFrom(std::vector<Entry<T>>& list, T& c);

    std::vector<Entry<Camera>> cameras_;
    std::vector<Entry<DirectionalLight>> lights_;
    std::vector<Entry<FollowCamera>> followers_;
    uint64_t sequence_ = 0;
};

// Adds the graphics system and registers the graphics components with the content registry.
void InstallGraphics(Engine& engine);

}  // namespace platform
