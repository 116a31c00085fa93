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
