// Subtree highlights.
#include "platform/graphics/Outline.h"

namespace platform {

// Exposes the highlight's colour and rim width to content under these names.
void Outline::Register(ContentRegistry& registry) {
    registry.Register<Outline>("Outline").Field("colour", &Outline::colour).Field("width", &Outline::width);
}

}  // namespace platform
