// The game's door to the game-analytics service.
#include "monetisation/Analytics.h"

#include "core/Constant.h"
#include "platform/content/Registry.h"
#include "platform/scene/Engine.h"
#include "platform/services/Services.h"

namespace tabby {

namespace {
// Looked up afresh on each call and null when no engine is current, so the static methods below
// turn into no-ops instead of failing outside a running engine.
platform::AnalyticsService* Service() {
    platform::Engine* e = platform::Engine::Current();
    return e ? &e->services().analytics() : nullptr;
}
platform::DebugLog* Debug() {
    platform::Engine* e = platform::Engine::Current();
    return e ? &e->log() : nullptr;
}
}  // namespace

void Analytics::Awake() {
    instance = this;
}

// The log and the service are checked separately, and each is skipped on its own when it is not
// there.
void Analytics::LogDesignEvent(const std::string& text) {
    if (auto* d = Debug()) d->Info("ST-MP: Event is: " + text);
    if (auto* s = Service()) s->DesignEvent(text);
}

void Analytics::LogAdEvent(platform::AdAction action, platform::AdType type, const std::string& sdkName,
                           const std::string& placement) {
    if (auto* s = Service()) s->AdEvent(action, type, sdkName, placement);
}

void Analytics::StartTimer(const std::string& name) {
    if (auto* s = Service()) s->StartTimer(name);
}

// With no engine the answer is 0, which a caller cannot tell apart from a timer that measured
// nothing.
int64_t Analytics::StopTimer(const std::string& name) {
    auto* s = Service();
    return s ? s->StopTimer(name) : 0;
}

void Analytics::Register(platform::ContentRegistry& registry) {
    registry.Register<Analytics>("Analytics").Op("OnRemoteConfigUpdated", &Analytics::OnRemoteConfigUpdated);
}

}  // namespace tabby
