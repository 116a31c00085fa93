// The content library on any file: one template (or, after a leading '#', the index resources.json) built
// through the real registry and loader, with component types that hold every kind of field content can
// set. Whatever the file, the loader answers with "file: /pointer: message" lines, never a crash.
#include "FuzzFile.h"
#include "platform/content/Library.h"
#include "platform/scene/Engine.h"
#include "platform/services/Services.h"

#include <cstring>

namespace {

enum class Mood { Calm, Angry };

struct Spot {
    glm::vec3 where{0.0f};
    platform::Handle<platform::SceneObject> marker;
};

// A component of every kind of field: scalars, vectors, colours, rotations, names, masks, templates,
// references to objects and components, lists and optional values of them.
struct Probe : platform::Component {
    float f = 0;
    double d = 0;
    int i = 0;
    bool b = false;
    std::string s;
    glm::vec2 v2{0.0f};
    glm::vec3 v3{0.0f};
    glm::vec4 colour{1.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    Mood mood = Mood::Calm;
    platform::LayerMask mask;
    platform::TemplateRef spawn;
    platform::Handle<platform::SceneObject> target;
    platform::Handle<Probe> partner;
    std::vector<platform::Handle<platform::SceneObject>> targets;
    std::vector<std::vector<platform::Handle<platform::SceneObject>>> rows;
    std::vector<Spot> spots;
    std::optional<std::vector<platform::Handle<platform::SceneObject>>> maybe;
    void Poke() {}
};

// The teacher's field of view as content names it, so the game's own override files are meaningful seeds.
struct FieldOfView : platform::Component {
    std::vector<platform::Handle<platform::SceneObject>> spawnPostions;
    float viewRadius = 0;
};

}  // namespace

template <>
struct platform::EnumNames<Mood> {
    static constexpr std::array<std::pair<std::string_view, Mood>, 2> values{
        {{"Calm", Mood::Calm}, {"Angry", Mood::Angry}}};
};
template <>
struct platform::StructFields<Spot> {
    static void Describe(StructReader<Spot>& r) {
        r.Field("where", &Spot::where).Field("marker", &Spot::marker);
    }
};

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto& dir = fuzz::ScratchDir("content");
    const bool index = size > 0 && data[0] == '#';
    std::filesystem::create_directories(dir / "templates");
    if (index) {
        fuzz::WriteFile(dir / "resources.json", data + 1, size - 1);
    } else {
        const char* plain =
            R"({"layers": {"8": "Player"}, "scenes": [{"index": 0, "name": "Fuzz", "file": "templates/Fuzz.json"}]})";
        fuzz::WriteFile(dir / "resources.json", reinterpret_cast<const uint8_t*>(plain), std::strlen(plain));
        fuzz::WriteFile(dir / "templates" / "Fuzz.json", data, size);
        // A template to place and override: a class with its teacher.
        const char* inner = R"({"name": "Class", "children": [{"name": "Miss Krumb",
                              "components": [{"type": "FieldOfView"}, {"type": "Probe"}],
                              "children": [{"name": "A"}, {"name": "B"}]}]})";
        fuzz::WriteFile(dir / "templates" / "Class.json", reinterpret_cast<const uint8_t*>(inner),
                        std::strlen(inner));
    }
    platform::Engine engine(platform::EngineOptions{.contentDir = dir});
    engine.log().echo = false;
    engine.registry()
        .Register<Probe>("Probe")
        .Field("f", &Probe::f)
        .Field("d", &Probe::d)
        .Field("i", &Probe::i)
        .Field("b", &Probe::b)
        .Field("s", &Probe::s)
        .Field("v2", &Probe::v2)
        .Field("v3", &Probe::v3)
        .Field("colour", &Probe::colour)
        .Field("rotation", &Probe::rotation)
        .Field("mood", &Probe::mood)
        .Field("mask", &Probe::mask)
        .Field("spawn", &Probe::spawn)
        .Field("target", &Probe::target)
        .Field("partner", &Probe::partner)
        .Field("targets", &Probe::targets)
        .Field("rows", &Probe::rows)
        .Field("spots", &Probe::spots)
        .Field("maybe", &Probe::maybe)
        .Op("Poke", &Probe::Poke);
    engine.registry()
        .Register<FieldOfView>("FieldOfView")
        .Field("spawnPostions", &FieldOfView::spawnPostions)
        .Field("viewRadius", &FieldOfView::viewRadius);
    std::vector<std::string> errors;
    if (!engine.content().LoadIndex(errors)) return 0;
    // The whole check builds every scene and template; then the template is placed and its scene loaded, as
    // the game would.
    engine.content().CheckAll();
    if (!index) {
        engine.content().Instantiate("Fuzz");
        engine.LoadScene(0);
        engine.Tick();
    }
    return 0;
}
