// The base of state behaviours: by default a behaviour has no settings.
#include "platform/anim/StateBehaviour.h"

namespace platform {

void StateBehaviour::ReadFields(const json& fields, LoadContext& ctx, const std::string& pointer) {
    if (!fields.is_object()) return;
    for (auto& [key, value] : fields.items()) ctx.Error(pointer + "/" + key, "unknown field \"" + key + "\"");
}

}  // namespace platform
