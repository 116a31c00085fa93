// The component/field registry: how content names component types, their fields and their named operations.
//
//   registry.Register<AiLocomotion>("AiLocomotion")
//       .Field("chaseTime", &AiLocomotion::chaseTime)
//       .Field("wayPoints", &AiLocomotion::wayPoints)
//       .Op("MovementStartAgain", &AiLocomotion::MovementStartAgain);
//
// A field's type picks its reader (FieldCodec<T>); subsystems add readers for their own asset types by
// specialising FieldCodec.
#pragma once

#include "platform/content/ContentValues.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/SceneObject.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#include <array>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <variant>
#include <vector>

namespace platform {

using json = nlohmann::json;
class ContentLibrary;

// Everything a reader needs while one file is loaded: where it is, what went wrong, references to resolve.
class LoadContext {
public:
    LoadContext(Engine& engine, std::string file) : engine_(engine), file_(std::move(file)) {}
    Engine& engine() const { return engine_; }
    const std::string& file() const { return file_; }
    ContentLibrary& library() const;

    // "file: /json/pointer: message"
    void Error(const std::string& pointer, const std::string& message);
    // An error already in that form (from a nested file).
    void AddFormatted(std::string message) { errors_.push_back(std::move(message)); }
    const std::vector<std::string>& errors() const { return errors_; }
    bool ok() const { return errors_.empty(); }

    // The object whose component is being read; reference paths start from it.
    SceneObject* current = nullptr;
    // Roots of the file being loaded; "/Name/..." paths start from them.
    std::vector<SceneObject*> roots;

    // References are resolved once the whole file is built.
    using Fixup = std::function<void(LoadContext&)>;
    void Defer(Fixup fixup) { fixups_.push_back(std::move(fixup)); }
    void RunFixups();
    // The storage of a field that is read again in the same file (two overrides naming one object): the
    // first read's deferred references still point into it, so it lives on, unseen, until the fix-ups are
    // done, and the last read is the one the field keeps.
    template <class T>
    void KeepUntilFixedUp(T&& old) {
        kept_.push_back(std::make_shared<std::decay_t<T>>(std::forward<T>(old)));
    }
    // Resolves "./a/b", "../x", "/Root/a", "." against `from`; nullptr when nothing is there.
    SceneObject* ResolvePath(SceneObject* from, const std::string& path) const;
    Component* ResolveComponent(SceneObject* object, const std::string& typeName) const;

private:
    Engine& engine_;
    std::string file_;
    std::vector<std::string> errors_;
    std::vector<Fixup> fixups_;
    std::vector<std::shared_ptr<void>> kept_;
};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires { EnumNames<E>::values; };

template <NamedEnum E>
std::string_view EnumName(E value) {
    for (auto& [name, v] : EnumNames<E>::values)
        if (v == value) return name;
    return "?";
}

template <class T, class = void>
struct FieldCodec;

template <class T>
concept Readable = requires(const json& j, T& v, LoadContext& ctx, const std::string& p) {
    FieldCodec<T>::Read(j, v, ctx, p);
};

namespace detail {
void ExpectType(const json& j, json::value_t type, const char* what, LoadContext& ctx, const std::string& p);
bool IsNumber(const json& j);
SceneObject* ResolveRefObject(const json& j, LoadContext& ctx, const std::string& p, SceneObject* from,
                              std::string* compName);
uint32_t LayerBitsByName(LoadContext& ctx, const std::string& name, const std::string& p);
// A number that fits a float; otherwise an error at `p` and false.
bool ReadFiniteFloat(const json& j, float& v, LoadContext& ctx, const std::string& p);
}  // namespace detail

// Scalars.
template <>
struct FieldCodec<float> {
    static void Read(const json& j, float& v, LoadContext& ctx, const std::string& p);
};
template <>
struct FieldCodec<double> {
    static void Read(const json& j, double& v, LoadContext& ctx, const std::string& p);
};
template <>
struct FieldCodec<int> {
    static void Read(const json& j, int& v, LoadContext& ctx, const std::string& p);
};
template <>
struct FieldCodec<bool> {
    static void Read(const json& j, bool& v, LoadContext& ctx, const std::string& p);
};
template <>
struct FieldCodec<std::string> {
    static void Read(const json& j, std::string& v, LoadContext& ctx, const std::string& p);
};
template <>
struct FieldCodec<glm::vec2> {
    static void Read(const json& j, glm::vec2& v, LoadContext& ctx, const std::string& p);
};
template <>
struct FieldCodec<glm::vec3> {
    static void Read(const json& j, glm::vec3& v, LoadContext& ctx, const std::string& p);
};
// Colours: [r, g, b] or [r, g, b, a], 0..1, or "#rrggbb" / "#rrggbbaa".
template <>
struct FieldCodec<glm::vec4> {
    static void Read(const json& j, glm::vec4& v, LoadContext& ctx, const std::string& p);
};
// Rotations are written as Euler angles in degrees.
template <>
struct FieldCodec<glm::quat> {
    static void Read(const json& j, glm::quat& v, LoadContext& ctx, const std::string& p);
};
template <>
struct FieldCodec<LayerMask> {
    static void Read(const json& j, LayerMask& v, LoadContext& ctx, const std::string& p);
};
template <>
struct FieldCodec<TemplateRef> {
    static void Read(const json& j, TemplateRef& v, LoadContext& ctx, const std::string& p);
};

template <NamedEnum E>
struct FieldCodec<E> {
    static void Read(const json& j, E& v, LoadContext& ctx, const std::string& p) {
        if (j.is_string()) {
            for (auto& [name, value] : EnumNames<E>::values)
                if (name == j.get_ref<const std::string&>()) {
                    v = value;
                    return;
                }
            ctx.Error(p, "unknown name \"" + j.get<std::string>() + "\"");
        } else if (j.is_number_integer() && j.get<int64_t>() >= std::numeric_limits<int>::min() &&
                   j.get<int64_t>() <= std::numeric_limits<int>::max()) {
            v = static_cast<E>(j.get<int>());
        } else {
            ctx.Error(p, "expected a name");
        }
    }
};

// {"ref": "./Model/Hips"} names an object; {"ref": "...", "comp": "Animator"} one of its components.
template <>
struct FieldCodec<Handle<SceneObject>> {
    static void Read(const json& j, Handle<SceneObject>& v, LoadContext& ctx, const std::string& p) {
        if (j.is_null()) {
            v.Reset();
            return;
        }
        SceneObject* from = ctx.current;
        ctx.Defer([&v, j, p, from](LoadContext& c) {
            if (SceneObject* o = detail::ResolveRefObject(j, c, p, from, nullptr)) v = o;
        });
    }
};

template <ComponentType T>
struct FieldCodec<Handle<T>> {
    static void Read(const json& j, Handle<T>& v, LoadContext& ctx, const std::string& p) {
        if (j.is_null()) {
            v.Reset();
            return;
        }
        SceneObject* from = ctx.current;
        ctx.Defer([&v, j, p, from](LoadContext& c) {
            std::string comp;
            SceneObject* o = detail::ResolveRefObject(j, c, p, from, &comp);
            if (!o) return;
            T* found = nullptr;
            if (!comp.empty()) {
                found = dynamic_cast<T*>(c.ResolveComponent(o, comp));
            } else {
                found = o->GetComponent<T>();
            }
            if (!found) {
                c.Error(p, "\"" + j.value("ref", std::string()) + "\" has no component of the field's type" +
                               (comp.empty() ? std::string() : " named \"" + comp + "\""));
                return;
            }
            v = found;
        });
    }
};

template <class T>
struct FieldCodec<std::vector<T>> {
    static void Read(const json& j, std::vector<T>& v, LoadContext& ctx, const std::string& p) {
        if (!j.is_array()) {
            ctx.Error(p, "expected a list");
            return;
        }
        // Elements are read in place: deferred references keep pointing at them, so the storage is sized
        // once, and storage read before in this file is kept until its references are fixed up.
        if (!v.empty()) ctx.KeepUntilFixedUp(std::move(v));
        v.clear();
        v.resize(j.size());
        for (size_t i = 0; i < j.size(); ++i) FieldCodec<T>::Read(j[i], v[i], ctx, p + "/" + std::to_string(i));
    }
};

template <class T>
struct FieldCodec<std::optional<T>> {
    static void Read(const json& j, std::optional<T>& v, LoadContext& ctx, const std::string& p) {
        if (j.is_null()) {
            v.reset();
            return;
        }
        if (v) ctx.KeepUntilFixedUp(std::move(*v));
        v.emplace();
        FieldCodec<T>::Read(j, *v, ctx, p);
    }
};

// A plain struct read from a JSON object by its own field list: specialise StructFields<S>.
template <class S>
struct StructFields;  // static void Describe(StructReader<S>&)

template <class S>
class StructReader {
public:
    StructReader(const json& j, S& s, LoadContext& ctx, const std::string& p) : j_(j), s_(s), ctx_(ctx), p_(p) {}
    template <class M>
    StructReader& Field(const char* name, M S::*member) {
        known_.push_back(name);
        if (auto it = j_.find(name); it != j_.end()) FieldCodec<M>::Read(*it, s_.*member, ctx_, p_ + "/" + name);
        return *this;
    }
    void CheckUnknown() {
        for (auto& [key, value] : j_.items()) {
            bool found = false;
            for (auto* k : known_) found = found || key == k;
            if (!found) ctx_.Error(p_ + "/" + key, "unknown field \"" + key + "\"");
        }
    }

private:
    const json& j_;
    S& s_;
    LoadContext& ctx_;
    std::string p_;
    std::vector<const char*> known_;
};

template <class S>
concept DescribedStruct = requires(StructReader<S>& r) { StructFields<S>::Describe(r); };

template <DescribedStruct S>
struct FieldCodec<S> {
    static void Read(const json& j, S& v, LoadContext& ctx, const std::string& p) {
        if (!j.is_object()) {
            ctx.Error(p, "expected an object");
            return;
        }
        StructReader<S> r(j, v, ctx, p);
        StructFields<S>::Describe(r);
        r.CheckUnknown();
    }
};

// One registered component type.
struct ComponentTypeInfo {
    std::string name;
    std::type_index type = typeid(void);
    std::function<std::unique_ptr<Component>()> create;
    std::function<std::unique_ptr<Component>(const Component&)> clone;
    struct FieldInfo {
        std::function<void(Component&, const json&, LoadContext&, const std::string&)> read;
        // Points references held in this field at their copies when a subtree is copied.
        std::function<void(Component&, const std::function<SceneObject*(SceneObject*)>&)> remap;
    };
    std::map<std::string, FieldInfo, std::less<>> fields;
    std::map<std::string, std::function<void(Component&, const OpArg&)>, std::less<>> operations;
    const ComponentTypeInfo* base = nullptr;  // fields and operations inherited
    uint8_t callbacks = kAllCallbacks;         // the per-tick callbacks the type overrides
    const FieldInfo* FindField(std::string_view name) const;
    bool HasOperation(std::string_view name) const;
    const std::function<void(Component&, const OpArg&)>* FindOperation(std::string_view name) const;
};

namespace detail {
template <class M>
struct Remapper {
    static void Remap(M&, const std::function<SceneObject*(SceneObject*)>&) {}
};
template <>
struct Remapper<Handle<SceneObject>> {
    static void Remap(Handle<SceneObject>& h, const std::function<SceneObject*(SceneObject*)>& map) {
        if (auto* o = h.Get()) h = map(o);
    }
};
template <ComponentType T>
struct Remapper<Handle<T>> {
    static void Remap(Handle<T>& h, const std::function<SceneObject*(SceneObject*)>& map) {
        T* c = h.Get();
        if (!c) return;
        SceneObject* target = map(&c->gameObject());
        if (target == &c->gameObject()) return;
        // The copy's component of the same type at the same position among its siblings of that type.
        auto mine = c->gameObject().template GetComponents<T>();
        auto theirs = target->template GetComponents<T>();
        for (size_t i = 0; i < mine.size() && i < theirs.size(); ++i)
            if (mine[i] == c) h = theirs[i];
    }
};
template <class T>
struct Remapper<std::vector<T>> {
    static void Remap(std::vector<T>& v, const std::function<SceneObject*(SceneObject*)>& map) {
        for (auto& e : v) Remapper<T>::Remap(e, map);
    }
};
}  // namespace detail

template <ComponentType T>
class TypeBuilder {
public:
    explicit TypeBuilder(ComponentTypeInfo& info) : info_(info) {}

    template <class M, class C>
    TypeBuilder& Field(const char* name, M C::*member) {
        static_assert(std::is_base_of_v<C, T>);
        info_.fields[name] = {
            [member](Component& c, const json& j, LoadContext& ctx, const std::string& p) {
                FieldCodec<M>::Read(j, static_cast<T&>(c).*member, ctx, p);
            },
            [member](Component& c, const std::function<SceneObject*(SceneObject*)>& map) {
                detail::Remapper<M>::Remap(static_cast<T&>(c).*member, map);
            }};
        return *this;
    }
    template <class C>
    TypeBuilder& Op(const char* name, void (C::*method)()) {
        info_.operations[name] = [method](Component& c, const OpArg&) { (static_cast<T&>(c).*method)(); };
        return *this;
    }
    template <class C, class A>
    TypeBuilder& Op(const char* name, void (C::*method)(A)) {
        info_.operations[name] = [method](Component& c, const OpArg& a) {
            using Arg = std::decay_t<A>;
            T& t = static_cast<T&>(c);
            if constexpr (std::is_same_v<Arg, int>) (t.*method)(a.AsInt());
            else if constexpr (std::is_same_v<Arg, float>) (t.*method)(a.AsFloat());
            else if constexpr (std::is_same_v<Arg, bool>) (t.*method)(a.AsBool());
            else if constexpr (std::is_same_v<Arg, std::string>) (t.*method)(a.AsString());
            else if constexpr (std::is_same_v<Arg, SceneObject*>) (t.*method)(a.AsObject());
            else if constexpr (std::is_same_v<Arg, OpArg>) (t.*method)(a);
            else static_assert(sizeof(Arg) == 0, "operation argument must be int, float, bool, string, object");
        };
        return *this;
    }
    // Fields and operations of a registered base type apply to this one too.
    TypeBuilder& Inherits(const ComponentTypeInfo& base) {
        info_.base = &base;
        return *this;
    }
    ComponentTypeInfo& info() { return info_; }

private:
    ComponentTypeInfo& info_;
};

class ContentRegistry {
public:
    ContentRegistry();

    template <ComponentType T>
    TypeBuilder<T> Register(std::string name) {
        auto info = std::make_unique<ComponentTypeInfo>();
        info->name = name;
        info->type = std::type_index(typeid(T));
        info->callbacks = CallbacksOf<T>();
        if constexpr (std::is_default_constructible_v<T>) info->create = [] { return std::make_unique<T>(); };
        if constexpr (std::is_copy_constructible_v<T>)
            info->clone = [](const Component& c) { return std::make_unique<T>(static_cast<const T&>(c)); };
        auto& ref = *info;
        byType_[ref.type] = &ref;
        byName_[name] = std::move(info);
        return TypeBuilder<T>(ref);
    }

    const ComponentTypeInfo* Find(std::string_view name) const;
    const ComponentTypeInfo* Find(const Component& c) const;
    const ComponentTypeInfo* Find(std::type_index type) const;
    std::vector<std::string> TypeNames() const;

    // Calls `name` on every component of `object` that registered it; returns how many did.
    int CallOperation(SceneObject& object, std::string_view name, const OpArg& arg = {});
    // Calls `name` on one component; false when its type has no such operation.
    bool CallOperation(Component& component, std::string_view name, const OpArg& arg = {});
    // Whether any component type has an operation of this name (for the content checker).
    bool AnyTypeHasOperation(std::string_view name) const;

    // Layers by name (index 0..31); content writes masks as lists of these names.
    void SetLayerName(int index, std::string name);
    int LayerIndex(std::string_view name) const;  // -1 when unknown
    const std::string& LayerName(int index) const;

private:
    std::map<std::string, std::unique_ptr<ComponentTypeInfo>, std::less<>> byName_;
    std::unordered_map<std::type_index, ComponentTypeInfo*> byType_;
    std::array<std::string, 32> layers_;
};

}  // namespace platform
