// A call of a named operation written in content.
#include "platform/content/OperationCall.h"

#include "platform/scene/Engine.h"
#include "platform/services/Services.h"

namespace platform {

// Turns a JSON argument into an OpArg and delivers a named operation to components chosen by
// object, subtree, registered type or single component. The sends all end in the registry's
// CallOperation, which tells how many components ran it, and they log a warning when none did.
// OperationCall::Run is the entry for calls held in content: it resolves its target handle,
// narrows to one component when a type is named, and then goes through the same sends.
OpArg OperationCall::Argument() const {
    OpArg a;
    // Whole numbers are tested before numbers in general, because is_number is true for them as
    // well: 3 arrives as an int, 3.5 as a float. Null, a list or an object leaves the value as
    // OpArg starts out.
    if (arg.is_boolean()) a.value = arg.get<bool>();
    else if (arg.is_number_integer()) a.value = arg.get<int>();
    else if (arg.is_number()) a.value = arg.get<float>();
    else if (arg.is_string()) a.value = arg.get<std::string>();
    return a;
}

namespace {

// The whole text doubles as the once-only key, so two objects with the same name share one
// warning.
void WarnUnanswered(Engine& engine, std::string_view op, const std::string& receiver) {
    std::string text = "operation \"" + std::string(op) + "\" found no taker on " + receiver;
    engine.log().WarnOnce(text, text);
}

int CallOn(SceneObject& object, std::string_view op, const OpArg& arg) {
    return object.engine().registry().CallOperation(object, op, arg);
}

// Stops at the first object where something ran and returns that object's count: 2 means two
// components of one object, not two objects.
int FirstInSubtree(SceneObject& object, std::string_view op, const OpArg& arg) {
    if (int n = CallOn(object, op, arg)) return n;
    // The operation may change the children: walk a snapshot.
    std::vector<Handle<SceneObject>> children(object.children().begin(), object.children().end());
    for (auto& h : children)
        if (SceneObject* child = h.Get())
            if (int n = FirstInSubtree(*child, op, arg)) return n;
    return 0;
}

int EveryInSubtree(SceneObject& object, std::string_view op, const OpArg& arg) {
    int n = CallOn(object, op, arg);
    // Taken after the object's own components ran, so it holds the children as the operation left
    // them. A child gone before its turn yields null and is skipped.
    std::vector<Handle<SceneObject>> children(object.children().begin(), object.children().end());
    for (auto& h : children)
        if (SceneObject* child = h.Get()) n += EveryInSubtree(*child, op, arg);
    return n;
}

// Matches the exact registered type; unlike ResolveComponent, it does not accept types derived
// from it. Handles are gathered before anything is called, so operations cannot disturb the visit.
std::vector<Handle<Component>> ComponentsOfType(Engine& engine, std::string_view typeName, bool firstOnly) {
    std::vector<Handle<Component>> found;
    ContentRegistry& registry = engine.registry();
    const ComponentTypeInfo* type = registry.Find(typeName);
    if (!type) return found;
    engine.VisitObjects(true, [&](SceneObject& o) {
        for (auto& c : o.components())
            if (registry.Find(*c) == type) {
                found.emplace_back(c.get());
                if (firstOnly) return false;
            }
        return true;
    });
    return found;
}

int SendToFound(Engine& engine, std::string_view typeName, std::string_view op, const OpArg& arg, bool firstOnly) {
    int answered = 0;
    for (auto& h : ComponentsOfType(engine, typeName, firstOnly))
        if (Component* c = h.Get()) answered += engine.registry().CallOperation(*c, op, arg) ? 1 : 0;
    if (answered == 0) WarnUnanswered(engine, op, "any " + std::string(typeName) + " in the scene");
    return answered;
}

}  // namespace

int SendToObject(SceneObject& object, std::string_view op, const OpArg& arg) {
    int n = CallOn(object, op, arg);
    if (n == 0) WarnUnanswered(object.engine(), op, "\"" + object.name + "\"");
    return n;
}

bool SendToComponent(Component& component, std::string_view op, const OpArg& arg) {
    bool answered = component.engine().registry().CallOperation(component, op, arg);
    if (!answered) {
        const std::string& type = component.typeName();
        WarnUnanswered(component.engine(), op,
                       (type.empty() ? std::string("a component") : type) + " of \"" + component.gameObject().name +
                           "\"");
    }
    return answered;
}

int SendToSubtree(SceneObject& root, std::string_view op, const OpArg& arg) {
    int n = EveryInSubtree(root, op, arg);
    if (n == 0) WarnUnanswered(root.engine(), op, "\"" + root.name + "\" or below it");
    return n;
}

int SendToFirstInSubtree(SceneObject& root, std::string_view op, const OpArg& arg) {
    int n = FirstInSubtree(root, op, arg);
    if (n == 0) WarnUnanswered(root.engine(), op, "\"" + root.name + "\" or below it");
    return n;
}

// Only the first component found is tried: if it does not know the operation, the result is 0 even
// when a later one would answer.
int SendToFirstOfType(Engine& engine, std::string_view typeName, std::string_view op, const OpArg& arg) {
    return SendToFound(engine, typeName, op, arg, true);
}

int SendToEveryOfType(Engine& engine, std::string_view typeName, std::string_view op, const OpArg& arg) {
    return SendToFound(engine, typeName, op, arg, false);
}

bool OperationCall::Run(Engine& engine) const {
    SceneObject* o = target.Get();
    if (!o) {
        engine.log().Warning("operation \"" + op + "\": its target is gone");
        return false;
    }
    if (comp.empty()) return SendToObject(*o, op, Argument()) > 0;
    // Borrowed only for its component lookup, which also accepts a type derived from the named
    // one.
    LoadContext lookup(engine, "");
    if (Component* c = lookup.ResolveComponent(o, comp)) return SendToComponent(*c, op, Argument());
    WarnUnanswered(engine, op, "\"" + o->name + "\": it has no " + comp);
    return false;
}

}  // namespace platform
