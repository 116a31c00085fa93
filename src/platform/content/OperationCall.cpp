// A call of a named operation written in content.
#include "platform/content/OperationCall.h"

#include "platform/scene/Engine.h"
#include "platform/services/Services.h"

namespace platform {

// Turns a call written in content into a registry call: Run resolves the target, converts the JSON
// argument through Argument, and reports whether any component answered.
OpArg OperationCall::Argument() const {
    OpArg a;
    // Integers are tested before is_number, which accepts them too: 2 stays an int, 2.5 becomes a
    // float. Null, lists and objects leave the argument empty.
    if (arg.is_boolean()) a.value = arg.get<bool>();
    else if (arg.is_number_integer()) a.value = arg.get<int>();
    else if (arg.is_number()) a.value = arg.get<float>();
    else if (arg.is_string()) a.value = arg.get<std::string>();
    return a;
}

bool OperationCall::Run(Engine& engine) const {
    SceneObject* o = target.Get();
    if (!o) {
        engine.log().Warning("operation \"" + op + "\": its target is gone");
        return false;
    }
    int answered = 0;
    if (comp.empty()) {
        answered = engine.registry().CallOperation(*o, op, Argument());
    } else {
        // Made just for its type lookup, so comp may also name a registered base type.
        LoadContext lookup(engine, "");
        if (Component* c = lookup.ResolveComponent(o, comp))
            answered = engine.registry().CallOperation(*c, op, Argument()) ? 1 : 0;
    }
    if (answered == 0) engine.log().Warning("operation \"" + op + "\" found no taker on \"" + o->name + "\"");
    return answered > 0;
}

}  // namespace platform
