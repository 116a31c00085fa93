// Content bindings of the canvas's events: reading them, checking them at load time, calling them.
#include "platform/ui/UiEvent.h"

#include "platform/scene/Engine.h"
#include "platform/services/Services.h"

namespace platform {

namespace {

Component* FindComponentOfType(ContentRegistry& registry, SceneObject& object, std::string_view typeName) {
    const ComponentTypeInfo* wanted = registry.Find(typeName);
    if (!wanted) return nullptr;
    for (auto& c : object.components())
        for (const ComponentTypeInfo* t = registry.Find(*c); t; t = t->base)
            if (t == wanted) return c.get();
    return nullptr;
}

bool AnyComponentHas(ContentRegistry& registry, SceneObject& object, std::string_view op) {
    for (auto& c : object.components())
        if (const ComponentTypeInfo* t = registry.Find(*c); t && t->HasOperation(op)) return true;
    return false;
}

}  // namespace

bool UiOpBinding::Call(const OpArg& eventValue) const {
    SceneObject* object = target.Get();
    Engine* engine = object ? &object->engine() : Engine::Current();
    if (!object || object->IsDestroyed()) {
        if (engine) engine->log().Warning("canvas event: the target of \"" + op + "\" no longer exists");
        return false;
    }
    ContentRegistry& registry = engine->registry();
    const OpArg& argument = arg ? *arg : eventValue;
    if (comp.empty()) {
        if (registry.CallOperation(*object, op, argument) > 0) return true;
    } else if (Component* c = FindComponentOfType(registry, *object, comp)) {
        if (registry.CallOperation(*c, op, argument)) return true;
    }
    engine->log().Warning("canvas event: \"" + object->name + "\" has no " +
                          (comp.empty() ? "" : comp + ".") + op);
    return false;
}

void FieldCodec<UiOpBinding>::Read(const json& j, UiOpBinding& v, LoadContext& ctx, const std::string& p) {
    if (!j.is_object()) return ctx.Error(p, "expected {\"target\": {\"ref\": ...}, \"op\": name}");
    for (auto& [key, value] : j.items())
        if (key != "target" && key != "op" && key != "comp" && key != "arg")
            ctx.Error(p + "/" + key, "unknown key \"" + key + "\"");
    if (!j.contains("op") || !j["op"].is_string() || j["op"].get_ref<const std::string&>().empty())
        return ctx.Error(p + "/op", "expected the name of an operation");
    if (!j.contains("target")) return ctx.Error(p + "/target", "expected a reference {\"ref\": \"./path\"}");
    v.op = j["op"].get<std::string>();
    v.comp.clear();
    if (auto it = j.find("comp"); it != j.end()) {
        if (!it->is_string()) return ctx.Error(p + "/comp", "expected a component type");
        v.comp = it->get<std::string>();
        if (!ctx.engine().registry().Find(v.comp))
            ctx.Error(p + "/comp", "unknown component type \"" + v.comp + "\"");
    }
    v.arg.reset();
    if (auto it = j.find("arg"); it != j.end()) {
        if (it->is_boolean())
            v.arg = OpArg{it->get<bool>()};
        else if (it->is_number_integer())
            v.arg = OpArg{it->get<int>()};
        else if (it->is_number())
            v.arg = OpArg{it->get<float>()};
        else if (it->is_string())
            v.arg = OpArg{it->get<std::string>()};
        else
            ctx.Error(p + "/arg", "expected a number, a bool or a string");
    }
    SceneObject* from = ctx.current;
    json ref = j["target"];
    // The target may be built after this object, so it is found, and its operation checked, once the
    // whole file is there.
    ctx.Defer([&v, ref, p, from](LoadContext& c) {
        SceneObject* object = detail::ResolveRefObject(ref, c, p + "/target", from, nullptr);
        if (!object) return;
        v.target = object;
        ContentRegistry& registry = c.engine().registry();
        if (!v.comp.empty()) {
            Component* comp = FindComponentOfType(registry, *object, v.comp);
            if (!comp) {
                c.Error(p + "/comp", "\"" + object->name + "\" has no component " + v.comp);
            } else if (!registry.Find(*comp)->HasOperation(v.op)) {
                c.Error(p + "/op", v.comp + " has no operation \"" + v.op + "\"");
            }
        } else if (!AnyComponentHas(registry, *object, v.op)) {
            c.Error(p + "/op", "no component of \"" + object->name + "\" has an operation \"" + v.op + "\"");
        }
    });
}

}  // namespace platform
