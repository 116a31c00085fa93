// A call of a named operation written in content: {"target": {"ref": "..."}, "op": "PlayGame",
// "comp": "UIManager", "arg": ...}. Without "comp" every component of the target that knows the name runs it.
#pragma once

#include "platform/content/Registry.h"

namespace platform {

// The argument is free-form JSON: read it as it stands.
template <>
struct FieldCodec<json> {
    static void Read(const json& j, json& v, LoadContext&, const std::string&) { v = j; }
};

// Sends: a named operation called from code on what content built (a prop's own step, a binding's target).
// Like a message, a send reaches disabled components too. Each returns how many components ran it; a send
// that nobody answers is logged once per operation and receiver, as an unknown animation event is.
int SendToObject(SceneObject& object, std::string_view op, const OpArg& arg = {});
bool SendToComponent(Component& component, std::string_view op, const OpArg& arg = {});
// Every object of the subtree (the root first, then depth-first), or only the first object that answers.
int SendToSubtree(SceneObject& root, std::string_view op, const OpArg& arg = {});
int SendToFirstInSubtree(SceneObject& root, std::string_view op, const OpArg& arg = {});
// Components registered as `typeName` in the loaded scenes, inactive objects included: the first one, or
// every one in hierarchy order.
int SendToFirstOfType(Engine& engine, std::string_view typeName, std::string_view op, const OpArg& arg = {});
int SendToEveryOfType(Engine& engine, std::string_view typeName, std::string_view op, const OpArg& arg = {});

struct OperationCall {
    Handle<SceneObject> target;
    std::string op;
    std::string comp;
    json arg;  // int, float, bool or text; null for none
    // Runs the call; false (with a warning in the log) when nothing answered it.
    bool Run(Engine& engine) const;
    OpArg Argument() const;
};

template <>
struct StructFields<OperationCall> {
    static void Describe(StructReader<OperationCall>& r) {
        r.Field("target", &OperationCall::target)
            .Field("op", &OperationCall::op)
            .Field("comp", &OperationCall::comp)
            .Field("arg", &OperationCall::arg);
    }
};


}  // namespace platform
