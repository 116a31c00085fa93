// The content folder: the index of scenes and resources, JSON files read once and cached, objects built
// from them, run-time copies of templates and of live objects, and the whole-content check.
//
// content/resources.json:
//   {"layers": {"0": "Default", "8": "Player"},
//    "scenes": [{"index": 0, "name": "Splash", "file": "scenes/Splash.json"}],
//    "resources": {"Level 1": "templates/levels/Level 1.json"}}
// An object: {name, tag, layer, active, transform: {position, rotation, scale}, components: [{type, enabled,
// fields}], children: [...]}, or {"instance": "<resource>", name?, transform?, active?, "overrides":
// {"<path below the instance, '.' for its root>": {"<component type>": {fields}}}, children?}.
#pragma once

#include "platform/content/Registry.h"

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace platform {

class ContentLibrary {
public:
    ContentLibrary(Engine& engine, std::filesystem::path dir);

    const std::filesystem::path& dir() const { return dir_; }
    // Reads resources.json and registers its scenes with the engine. Errors are also written to the log.
    bool LoadIndex(std::vector<std::string>& errors);

    bool HasResource(std::string_view name) const;
    std::vector<std::string> ResourceNames() const;
    std::filesystem::path ResourceFile(std::string_view name) const;

    // A copy of a resource (template), awoken under `parent` (or as a root of the active scene).
    // nullptr, with the error in the log, when the resource is missing or broken.
    SceneObject* Instantiate(std::string_view resource, SceneObject* parent = nullptr);
    SceneObject* Instantiate(std::string_view resource, const glm::vec3& position, const glm::quat& rotation,
                             SceneObject* parent = nullptr);
    // A copy of a live object and its subtree: registered fields that point inside the subtree point at
    // the copies. Awoken under `parent` (or as a root of the original's scene).
    SceneObject* Copy(SceneObject& original, SceneObject* parent = nullptr);

    // Builds the objects of a scene file into the engine's active scene (used by scene builders).
    bool BuildScene(const std::filesystem::path& relativeFile, std::vector<std::string>& errors);

    // Builds one object description (not awoken) under `parent`. Errors go to the context.
    SceneObject* BuildObject(const json& desc, SceneObject* parent, LoadContext& ctx, const std::string& pointer,
                             int depth = 0);

    // A JSON file of the content folder, parsed once. nullptr (and an error) when missing or malformed.
    const json* Document(const std::filesystem::path& relativeFile, std::vector<std::string>& errors);

    // The whole-content check: every scene and resource is built in a scratch scene, every reference
    // resolved, then each added check runs. Returns the list of errors (empty when all is well).
    using Check = std::function<void(ContentLibrary&, std::vector<std::string>&)>;
    void AddCheck(Check check) { checks_.push_back(std::move(check)); }
    std::vector<std::string> CheckAll();

private:
    SceneObject* InstantiateAt(std::string_view resource, SceneObject* parent, const glm::vec3* position,
                               const glm::quat* rotation);
    // The roots of a scene file, built and linked, into ctx.roots.
    void BuildSceneObjects(const json& doc, LoadContext& ctx);
    SceneObject* BuildResource(std::string_view resource, SceneObject* parent, LoadContext& ctx,
                               const std::string& pointer, int depth);
    void ApplyComponent(SceneObject& object, const json& desc, LoadContext& ctx, const std::string& pointer,
                        bool allowAdd);
    void ApplyTransform(SceneObject& object, const json& desc, LoadContext& ctx, const std::string& pointer);

    Engine& engine_;
    std::filesystem::path dir_;
    std::map<std::string, std::string, std::less<>> resources_;
    std::map<std::string, json> documents_;
    std::vector<Check> checks_;
};

}  // namespace platform
