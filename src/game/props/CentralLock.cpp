// A keypad lock's code.
#include "props/CentralLock.h"

#include "platform/content/Registry.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Random.h"
#include "platform/ui/UiImage.h"

#include <array>

namespace tabby {

// Draws distinct digits, builds the code from them and marks the matching keys. The position of a
// digit in the draw picks both its decimal place and its smudge.
void CentralLock::GenrateCode() {
    code = 0;
    std::array<bool, 10> drawn{};
    int found = 0;
    // Ends only because kDigits is no larger than the eight digits that can be drawn.
    while (found < kDigits) {
        // "1 to 8": repeated draws are thrown away.
        const int d = engine().random().RangeInt(1, 9);
        if (drawn[static_cast<size_t>(d)]) continue;
        drawn[static_cast<size_t>(d)] = true;
        // Appends the digit on the right: drawing 3, 7, 1, 5 gives 3, 37, 371, 3715.
        code = code * 10 + d;
        // A digit without a key object still belongs to the code; it only goes unmarked.
        if (static_cast<size_t>(d) < digits.size())
            if (auto* key = digits[static_cast<size_t>(d)].Get()) {
                key->SetActive(true);
                if (auto* image = key->GetComponent<platform::UiImage>();
                    image && static_cast<size_t>(found) < fingerPrints.size())
                    image->sprite = fingerPrints[static_cast<size_t>(found)];
            }
        ++found;
    }
}

void CentralLock::Register(platform::ContentRegistry& registry) {
    registry.Register<CentralLock>("CentralLock")
        .Field("digits", &CentralLock::digits)
        .Field("fingerPrints", &CentralLock::fingerPrints)
        .Field("code", &CentralLock::code)
        .Op("GenrateCode", &CentralLock::GenrateCode);
}

}  // namespace tabby
