// Small value types that content hands to code (an operation's argument, a layer mask, a template's name),
// kept apart from the registry so a header that only holds them does not pull in the JSON reader.
#pragma once

#include "platform/scene/Handle.h"

#include <cstdint>
#include <string>
#include <variant>

namespace platform {

class SceneObject;

// The argument of a named operation, as an animation event or a button binding gives it.
struct OpArg {
    std::variant<std::monostate, int, float, bool, std::string, Handle<SceneObject>> value;
    int AsInt() const;
    float AsFloat() const;
    bool AsBool() const;
    std::string AsString() const;
    SceneObject* AsObject() const;
};

// A 32-bit set of physics layers, written in content as a list of layer names.
struct LayerMask {
    uint32_t bits = 0;
    bool Contains(int layer) const { return layer >= 0 && layer < 32 && (bits >> layer) & 1u; }
    static LayerMask All() { return {0xFFFFFFFFu}; }
    friend bool operator==(LayerMask, LayerMask) = default;
};

// Enumerations read from content by name (or by number): specialise EnumNames<E>::values, a
// static constexpr std::array<std::pair<std::string_view, E>, N>.
template <class E>
struct EnumNames;

// The name of a template or resource to copy at run time ("Level 5", "Kid").
struct TemplateRef {
    std::string name;
    bool empty() const { return name.empty(); }
};

}  // namespace platform
