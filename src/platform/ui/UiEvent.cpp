// Content calls of the canvas's events: running them, and checking at load time that they name real
// operations, so the content checker catches a misspelt button binding.
#include "platform/ui/UiEvent.h"

#include "platform/scene/Engine.h"
#include "platform/services/Services.h"

namespace platform::detail {

void RunUiBinding(const OperationCall& call) {
    SceneObject* target = call.target.Get();
    Engine* engine = target ? &target->engine() : Engine::Current();
    if (engine) call.Run(*engine);
}

void CheckUiBindings(const std::vector<OperationCall>& calls, LoadContext& ctx, const std::string& p) {
    ContentRegistry& registry = ctx.engine().registry();
    for (size_t i = 0; i < calls.size(); ++i) {
        const OperationCall& call = calls[i];
        std::string at = p + "/" + std::to_string(i);
        if (call.op.empty()) {
            ctx.Error(at + "/op", "expected the name of an operation");
            continue;
        }
        if (!call.arg.is_null() && !call.arg.is_primitive())
            ctx.Error(at + "/arg", "expected a number, a bool or a text");
        SceneObject* target = call.target.Get();
        if (!target) continue;  // a missing or broken reference is reported by its reader
        if (!call.comp.empty()) {
            if (!registry.Find(call.comp)) {
                ctx.Error(at + "/comp", "unknown component type \"" + call.comp + "\"");
            } else if (Component* c = ctx.ResolveComponent(target, call.comp); !c) {
                ctx.Error(at + "/comp", "\"" + target->name + "\" has no component " + call.comp);
            } else if (!registry.Find(*c)->HasOperation(call.op)) {
                ctx.Error(at + "/op", call.comp + " has no operation \"" + call.op + "\"");
            }
            continue;
        }
        bool found = false;
        for (auto& c : target->components())
            if (const ComponentTypeInfo* t = registry.Find(*c); t && t->HasOperation(call.op)) found = true;
        if (!found)
            ctx.Error(at + "/op",
                      "no component of \"" + target->name + "\" has an operation \"" + call.op + "\"");
    }
}

}  // namespace platform::detail
