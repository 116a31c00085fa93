// The component/field registry, field readers for the engine's own value types, and reference paths.
#include "platform/content/Registry.h"

#include "platform/content/Library.h"
#include "platform/scene/Engine.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <limits>

namespace platform {

// Holds the tables of component types and layer names, and turns JSON into typed field values.
// Field and operation lookups climb from a type to its bases, so what a base registers also works
// on derived components. The readers take a value, a LoadContext and the JSON position; a mismatch
// is recorded in the context rather than thrown, so one load can report many errors. References
// are paths resolved against the context's roots or a starting object, and work that must wait is
// queued as fixups and run by RunFixups.
int OpArg::AsInt() const {
    if (auto* i = std::get_if<int>(&value)) return *i;
    // The cast drops the fraction towards zero: 2.9 gives 2 and -2.9 gives -2.
    if (auto* f = std::get_if<float>(&value)) return static_cast<int>(*f);
    if (auto* b = std::get_if<bool>(&value)) return *b ? 1 : 0;
    return 0;
}
float OpArg::AsFloat() const {
    if (auto* f = std::get_if<float>(&value)) return *f;
    if (auto* i = std::get_if<int>(&value)) return static_cast<float>(*i);
    return 0.0f;
}
bool OpArg::AsBool() const {
    if (auto* b = std::get_if<bool>(&value)) return *b;
    if (auto* i = std::get_if<int>(&value)) return *i != 0;
    return false;
}
std::string OpArg::AsString() const {
    if (auto* s = std::get_if<std::string>(&value)) return *s;
    return {};
}
SceneObject* OpArg::AsObject() const {
    if (auto* h = std::get_if<Handle<SceneObject>>(&value)) return h->Get();
    return nullptr;
}

ContentLibrary& LoadContext::library() const { return engine_.content(); }

// An empty pointer means the document itself and is shown as "/", so a message reads like
// "scenes/Splash.json: /: expected a text".
void LoadContext::Error(const std::string& pointer, const std::string& message) {
    errors_.push_back(file_ + ": " + (pointer.empty() ? "/" : pointer) + ": " + message);
}

void LoadContext::RunFixups() {
    // Fixups may add fixups (a reference inside a nested template).
    for (size_t i = 0; i < fixups_.size(); ++i) {
        // Moved out before the call, since a fixup that appends may relocate the list and with it
        // the function being run.
        Fixup f = std::move(fixups_[i]);
        f(*this);
    }
    // Cleared only after the last fixup has run, so whatever is kept stays alive for all of them.
    fixups_.clear();
    kept_.clear();
}

// A leading slash starts at a root, anything else at `from`. "/Level 1/Door/Handle" splits into
// the root name "Level 1" and the rest "Door/Handle"; "/Level 1" leaves the rest empty.
SceneObject* LoadContext::ResolvePath(SceneObject* from, const std::string& path) const {
    if (path.empty()) return nullptr;
    if (path[0] == '/') {
        std::string_view rest(path);
        rest.remove_prefix(1);
        size_t slash = rest.find('/');
        std::string_view rootName = rest.substr(0, slash);
        std::string_view below = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
        // Root names may repeat: when the first match lacks the rest of the path, later roots of
        // that name are still tried.
        for (SceneObject* r : roots)
            if (r->name == rootName) {
                if (SceneObject* found = r->Find(below)) return found;
            }
        return nullptr;
    }
    if (!from) return nullptr;
    return from->Find(path);
}

// Returns the first component, in the object's order, whose type is the named one or derives from
// it. The object must not be null; an unregistered type name gives null.
Component* LoadContext::ResolveComponent(SceneObject* object, const std::string& typeName) const {
    const ComponentTypeInfo* info = engine_.registry().Find(typeName);
    if (!info) return nullptr;
    for (auto& c : object->components()) {
        // Climbs the base chain, so asking for a base type finds a derived component. Type infos
        // are compared by address, which works because both come from the same registry.
        for (const ComponentTypeInfo* t = engine_.registry().Find(*c); t; t = t->base)
            if (t == info) return c.get();
    }
    return nullptr;
}

namespace detail {

bool IsNumber(const json& j) { return j.is_number(); }

void ExpectType(const json& j, json::value_t type, const char* what, LoadContext& ctx, const std::string& p) {
    if (j.type() != type) ctx.Error(p, std::string("expected ") + what);
}

// Checks the shape, the keys, the component type and the path in turn. An unknown key or component
// type is reported but does not stop the lookup, so a non-null result does not mean that no error
// was added.
SceneObject* ResolveRefObject(const json& j, LoadContext& ctx, const std::string& p, SceneObject* from,
                              std::string* compName) {
    if (!j.is_object() || !j.contains("ref") || !j["ref"].is_string()) {
        ctx.Error(p, "expected a reference {\"ref\": \"./path\"}");
        return nullptr;
    }
    for (auto& [key, value] : j.items())
        if (key != "ref" && key != "comp") ctx.Error(p + "/" + key, "unknown key \"" + key + "\" in a reference");
    const std::string& path = j["ref"].get_ref<const std::string&>();
    // A caller that passes no compName wants only the object; "comp" is then accepted as a key but
    // not read.
    if (compName && j.contains("comp")) {
        if (!j["comp"].is_string()) {
            ctx.Error(p + "/comp", "expected a component type name");
            return nullptr;
        }
        *compName = j["comp"].get<std::string>();
    }
    if (compName && !compName->empty() && !ctx.engine().registry().Find(*compName))
        ctx.Error(p + "/comp", "unknown component type \"" + *compName + "\"");
    SceneObject* o = ctx.ResolvePath(from, path);
    if (!o) ctx.Error(p, "reference \"" + path + "\" names no object");
    return o;
}

uint32_t LayerBitsByName(LoadContext& ctx, const std::string& name, const std::string& p) {
    // These two names are answered before the layer table, so a layer given either name could not
    // be selected by it.
    if (name == "Everything") return 0xFFFFFFFFu;
    if (name == "Nothing") return 0;
    int index = ctx.engine().registry().LayerIndex(name);
    if (index < 0) {
        ctx.Error(p, "unknown layer \"" + name + "\"");
        return 0;
    }
    // LayerIndex returns 0 to 31, so the shift stays within 32 bits; layer 5 gives 32. The
    // unsigned 1 matters for layer 31.
    return 1u << index;
}

bool ReadFiniteFloat(const json& j, float& v, LoadContext& ctx, const std::string& p) {
    if (!j.is_number()) {
        ctx.Error(p, "expected a number");
        return false;
    }
    const double d = j.get<double>();
    // Compared as a double before narrowing, because converting a value beyond the float range is
    // undefined. 1e39 is refused, while 0.1 passes and is merely rounded.
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) {
        ctx.Error(p, "the number " + j.dump() + " is outside the range of a float");
        return false;
    }
    v = static_cast<float>(d);
    return true;
}

}  // namespace detail

void FieldCodec<float>::Read(const json& j, float& v, LoadContext& ctx, const std::string& p) {
    detail::ReadFiniteFloat(j, v, ctx, p);
}
void FieldCodec<double>::Read(const json& j, double& v, LoadContext& ctx, const std::string& p) {
    if (!j.is_number()) return ctx.Error(p, "expected a number");
    v = j.get<double>();
}
void FieldCodec<int>::Read(const json& j, int& v, LoadContext& ctx, const std::string& p) {
    if (!j.is_number_integer()) return ctx.Error(p, "expected a whole number");
    // JSON keeps non-negative whole numbers as unsigned, so each kind is compared in its own
    // 64-bit type. Reading 3000000000 straight into an int would change it; here it is reported
    // and the field keeps its old value.
    const bool inRange = j.is_number_unsigned()
                             ? j.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int>::max())
                             : j.get<int64_t>() >= std::numeric_limits<int>::min() &&
                                   j.get<int64_t>() <= std::numeric_limits<int>::max();
    if (!inRange) return ctx.Error(p, "the whole number " + j.dump() + " is out of range");
    v = j.get<int>();
}
void FieldCodec<bool>::Read(const json& j, bool& v, LoadContext& ctx, const std::string& p) {
    if (!j.is_boolean()) return ctx.Error(p, "expected true or false");
    v = j.get<bool>();
}
void FieldCodec<std::string>::Read(const json& j, std::string& v, LoadContext& ctx, const std::string& p) {
    if (!j.is_string()) return ctx.Error(p, "expected a text");
    v = j.get<std::string>();
}

namespace {
// Demands exactly N entries and stops at the first bad one, leaving `out` partly filled. Callers
// therefore read into a local array and assign only on success, so a field is never half updated.
template <int N>
bool ReadFloats(const json& j, float* out, LoadContext& ctx, const std::string& p) {
    if (!j.is_array() || j.size() != N) {
        ctx.Error(p, "expected a list of " + std::to_string(N) + " numbers");
        return false;
    }
    for (int i = 0; i < N; ++i)
        if (!detail::ReadFiniteFloat(j[i], out[i], ctx, p + "/" + std::to_string(i))) return false;
    return true;
}
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    // Marks a character that is not a hex digit; callers must test for it before using the value.
    return -1;
}
}  // namespace

void FieldCodec<glm::vec2>::Read(const json& j, glm::vec2& v, LoadContext& ctx, const std::string& p) {
    float f[2];
    if (ReadFloats<2>(j, f, ctx, p)) v = {f[0], f[1]};
}
void FieldCodec<glm::vec3>::Read(const json& j, glm::vec3& v, LoadContext& ctx, const std::string& p) {
    float f[3];
    if (ReadFloats<3>(j, f, ctx, p)) v = {f[0], f[1], f[2]};
}
void FieldCodec<glm::vec4>::Read(const json& j, glm::vec4& v, LoadContext& ctx, const std::string& p) {
    if (j.is_string()) {
        const std::string& s = j.get_ref<const std::string&>();
        // The accepted lengths are "#" plus six or eight digits, which also keeps every index in
        // the loop below inside the text.
        if ((s.size() == 7 || s.size() == 9) && s[0] == '#') {
            // Alpha starts at 1, so the six-digit form is opaque.
            float c[4] = {0, 0, 0, 1};
            bool ok = true;
            // Each step takes one pair of digits after the "#": for "#ff8000", i = 0, 2, 4 gives
            // 255, 128 and 0, stored as 1.0, about 0.502 and 0.0. A bad digit clears `ok`, and the
            // numbers are then discarded.
            for (size_t i = 0; i + 1 < s.size(); i += 2) {
                int hi = HexDigit(s[i + 1]), lo = HexDigit(s[i + 2]);
                ok = ok && hi >= 0 && lo >= 0;
                c[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
            }
            if (ok) {
                v = {c[0], c[1], c[2], c[3]};
                return;
            }
        }
        return ctx.Error(p, "expected a colour \"#rrggbb\" or \"#rrggbbaa\"");
    }
    // Three numbers are a colour without alpha, which becomes 1. Any other length goes on to the
    // four-number reader, which reports it.
    if (j.is_array() && j.size() == 3) {
        float f[3];
        if (ReadFloats<3>(j, f, ctx, p)) v = {f[0], f[1], f[2], 1.0f};
        return;
    }
    float f[4];
    if (ReadFloats<4>(j, f, ctx, p)) v = {f[0], f[1], f[2], f[3]};
}
// Content writes a rotation as three Euler angles, not as four quaternion components.
void FieldCodec<glm::quat>::Read(const json& j, glm::quat& v, LoadContext& ctx, const std::string& p) {
    float f[3];
    if (ReadFloats<3>(j, f, ctx, p)) v = QuatFromEuler({f[0], f[1], f[2]});
}
void FieldCodec<LayerMask>::Read(const json& j, LayerMask& v, LoadContext& ctx, const std::string& p) {
    if (j.is_number_unsigned() || j.is_number_integer()) {
        // Negative whole numbers are not stored as unsigned, so the first test refuses them; the
        // second refuses anything wider than 32 bits.
        if (!j.is_number_unsigned() || j.get<uint64_t>() > 0xFFFFFFFFu)
            return ctx.Error(p, "a mask of bits is a whole number from 0 to 4294967295");
        v.bits = static_cast<uint32_t>(j.get<uint64_t>());
        return;
    }
    if (j.is_string()) {
        v.bits = detail::LayerBitsByName(ctx, j.get<std::string>(), p);
        return;
    }
    if (!j.is_array()) return ctx.Error(p, "expected a list of layer names");
    // Starts from no layers, so the list replaces the field's earlier mask instead of adding to
    // it. Bad entries are reported and skipped while the good ones still count: layers 0 and 5
    // give 1 | 32 = 33.
    v.bits = 0;
    for (size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_string()) {
            ctx.Error(p + "/" + std::to_string(i), "expected a layer name");
            continue;
        }
        v.bits |= detail::LayerBitsByName(ctx, j[i].get<std::string>(), p + "/" + std::to_string(i));
    }
}
void FieldCodec<TemplateRef>::Read(const json& j, TemplateRef& v, LoadContext& ctx, const std::string& p) {
    // Null is the way to write "no template" and is not an error.
    if (j.is_null()) {
        v.name.clear();
        return;
    }
    if (!j.is_string()) return ctx.Error(p, "expected a template name");
    v.name = j.get<std::string>();
    // The name is stored even when unknown; the recorded error is what tells the caller.
    if (!ctx.library().HasResource(v.name)) ctx.Error(p, "unknown template \"" + v.name + "\"");
}

// Searches the type itself first and then its bases, so a field registered again on a derived type
// hides the base's. Null means that no type in the chain has it.
const ComponentTypeInfo::FieldInfo* ComponentTypeInfo::FindField(std::string_view fieldName) const {
    for (const ComponentTypeInfo* t = this; t; t = t->base)
        if (auto it = t->fields.find(fieldName); it != t->fields.end()) return &it->second;
    return nullptr;
}
bool ComponentTypeInfo::HasOperation(std::string_view opName) const { return FindOperation(opName) != nullptr; }
const std::function<void(Component&, const OpArg&)>* ComponentTypeInfo::FindOperation(std::string_view opName) const {
    for (const ComponentTypeInfo* t = this; t; t = t->base)
        if (auto it = t->operations.find(opName); it != t->operations.end()) return &it->second;
    return nullptr;
}

// Slots without a name, such as 3, stay empty until SetLayerName fills them.
ContentRegistry::ContentRegistry() {
    layers_[0] = "Default";
    layers_[1] = "TransparentFX";
    layers_[2] = "Ignore Raycast";
    layers_[4] = "Water";
    layers_[5] = "UI";
}

const ComponentTypeInfo* ContentRegistry::Find(std::string_view typeName) const {
    auto it = byName_.find(typeName);
    return it == byName_.end() ? nullptr : it->second.get();
}
// Uses the object's run-time type, which must itself be registered: an unregistered class derived
// from a registered one gives null.
const ComponentTypeInfo* ContentRegistry::Find(const Component& c) const { return Find(std::type_index(typeid(c))); }
const ComponentTypeInfo* ContentRegistry::Find(std::type_index type) const {
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second;
}
std::vector<std::string> ContentRegistry::TypeNames() const {
    std::vector<std::string> out;
    for (auto& [name, info] : byName_) out.push_back(name);
    return out;
}

int ContentRegistry::CallOperation(SceneObject& object, std::string_view opName, const OpArg& arg) {
    int called = 0;
    // Like a message to the object: disabled components hear it too. Operations may add or remove
    // components, so walk a snapshot of handles.
    std::vector<Handle<Component>> comps;
    for (auto& c : object.components()) comps.emplace_back(c.get());
    for (auto& h : comps)
        if (Component* c = h.Get())
            if (CallOperation(*c, opName, arg)) ++called;
    return called;
}

// The nearest registration in the base chain runs, and only that one; a base's operation of the
// same name is not called as well. True means that it ran, not that it achieved anything.
bool ContentRegistry::CallOperation(Component& component, std::string_view opName, const OpArg& arg) {
    const ComponentTypeInfo* info = Find(component);
    if (!info) return false;
    auto* op = info->FindOperation(opName);
    if (!op) return false;
    (*op)(component, arg);
    return true;
}

bool ContentRegistry::AnyTypeHasOperation(std::string_view opName) const {
    for (auto& [name, info] : byName_)
        if (info->operations.count(opName)) return true;
    return false;
}

// An index outside 0 to 31 is ignored, matching the 32 bits of a mask.
void ContentRegistry::SetLayerName(int index, std::string layerName) {
    if (index >= 0 && index < 32) layers_[index] = std::move(layerName);
}
int ContentRegistry::LayerIndex(std::string_view layerName) const {
    // Unnamed slots are skipped, so an empty name gives -1 rather than the first free slot. When
    // two layers share a name, the lower index wins.
    for (int i = 0; i < 32; ++i)
        if (!layers_[i].empty() && layers_[i] == layerName) return i;
    return -1;
}
const std::string& ContentRegistry::LayerName(int index) const {
    // Static, so that the returned reference stays valid when the index is out of range.
    static const std::string none;
    return index >= 0 && index < 32 ? layers_[index] : none;
}

}  // namespace platform
