// The week of reminders scheduled on leaving the app, cancelled on coming back.
#include "monetisation/LocalNotificationManager.h"

#include "core/Constant.h"
#include "platform/content/Registry.h"
#include "platform/scene/Engine.h"
#include "platform/services/Services.h"

namespace tabby {

namespace {
constexpr int64_t kDay = 24 * 3600;    // seconds
constexpr int kNineOClock = 9 * 3600;  // seconds after local midnight
const char* kTitle = "Tabby Riot  Recess Rampage";
}  // namespace

void LocalNotificationManager::Awake() {
    // One per process, surviving scene loads.
    if (engine().FindObjectsOfType<LocalNotificationManager>(true).size() > 1) {
        engine().Destroy(&gameObject());
        return;
    }
    engine().DontDestroyOnLoad(&gameObject());
}

void LocalNotificationManager::OnApplicationPause(bool paused) {
    if (!Constant::canNotify) return;
    if (paused) {
        engine().log().Info(std::string("Value of cannotify is") + (Constant::canNotify ? "True" : "False"));
        ScheduleWeek();
    } else {
        engine().services().notifications().CancelAll();
    }
}

void LocalNotificationManager::ScheduleWeek() {
    auto& service = engine().services().notifications();
    const platform::LocalMoment now = engine().services().deviceClock().Now();
    auto send = [&](int64_t delay, const char* message) {
        platform::Notification n;
        n.delaySeconds = delay;
        n.title = kTitle;
        n.message = message;
        n.color[0] = 0;
        n.color[1] = 0.6f;
        n.color[2] = 1;
        n.color[3] = 1;
        n.icon = platform::NotificationIcon::Star;
        service.Send(n);
    };
    // Today's 09:00 only while it is still ahead; the later days keep the time of day of the pause.
    if (now.secondsSinceLocalMidnight < kNineOClock)
        send(kNineOClock - now.secondsSinceLocalMidnight, "Its time to tease Miss Krumb.!");
    send(1 * kDay, "Its time to tease Miss Krumb.!");
    send(2 * kDay, "Are You scared of Miss Krumb ?");
    send(3 * kDay, "Miss Krumb is cranky right now. Check her!");
    send(4 * kDay, "Its time to tease Miss Krumb.!");
    send(5 * kDay, "Are You scared of Miss Krumb ?");
    send(6 * kDay, "Miss Krumb is cranky right now. Check her!");
    send(7 * kDay, "Are You scared of Miss Krumb ");
}

void LocalNotificationManager::Register(platform::ContentRegistry& registry) {
    registry.Register<LocalNotificationManager>("LocalNotificationManager")
        .Field("gameName", &LocalNotificationManager::gameName);
}

}  // namespace tabby
