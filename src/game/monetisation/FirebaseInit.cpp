// Starts the app-analytics service a second after the first frame.
#include "monetisation/FirebaseInit.h"

#include "platform/content/Registry.h"
#include "platform/scene/Engine.h"
#include "platform/services/Services.h"

namespace tabby {

void FirebaseInit::Start() {
    StartRoutine(Initialise());
}

platform::Routine FirebaseInit::Initialise() {
    co_await platform::WaitSeconds(1.0);
    // The local service needs no dependency fix-up: its check answers "available" at once.
    auto& app = engine().services().appAnalytics();
    app.SetCollectionEnabled(true);
    ready = true;
    engine().log().Info("app analytics: available, collection enabled");
}

void FirebaseInit::Register(platform::ContentRegistry& registry) {
    registry.Register<FirebaseInit>("FirebaseInit");
}

}  // namespace tabby
