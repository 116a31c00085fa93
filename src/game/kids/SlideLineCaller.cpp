// The play area's call to the slide.
#include "kids/SlideLineCaller.h"

#include "kids/FoodCounterQueueManager.h"
#include "platform/content/Registry.h"
#include "platform/scene/Engine.h"
#include "platform/services/Services.h"

namespace tabby {

void SlideLineCaller::Start() {
    // Without a line no repeating call is scheduled at all, so a line set after Start is not
    // picked up.
    if (!slideLine) {
        engine().log().Warning(gameObject().name + ": a slide caller without its line calls nobody");
        return;
    }
    // The callback captures a copy of the handle and resolves it on each call, so a line that has
    // gone is skipped. With the defaults the calls fall at about 8, 20 and 32 seconds.
    platform::Handle<FoodCounterQueueManager> line = slideLine;
    InvokeRepeating(
        [line] {
            if (auto* l = line.Get()) l->AssignPointToKid();
        },
        time, repeatRate);
}

void SlideLineCaller::Register(platform::ContentRegistry& registry) {
    registry.Register<SlideLineCaller>("SlideLineCaller")
        .Field("slideLine", &SlideLineCaller::slideLine)
        .Field("time", &SlideLineCaller::time)
        .Field("repeatRate", &SlideLineCaller::repeatRate);
}

}  // namespace tabby
