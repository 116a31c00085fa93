// Reminders shown by the desktop's notification daemon, through libnotify.
#include "platform/desktop/SessionNotifier.h"

#include "platform/services/Notifications.h"

#include <libnotify/notify.h>

namespace platform {

// Turns a reminder into a desktop bubble. The factory at the end hands out a notifier that holds
// just the sender name; its first Show starts libnotify, and later calls reuse that session until
// the destructor closes it. Each Show maps the icon number to a theme name here, then builds,
// sends and releases one bubble.
const char* DesktopIconName(int icon) {
    // Names from the freedesktop icon naming list, so every desktop theme has one.
    switch (static_cast<NotificationIcon>(icon)) {
        case NotificationIcon::Bell:
            return "preferences-system-notifications";
        case NotificationIcon::Clock:
            return "appointment-soon";
        case NotificationIcon::Event:
            return "x-office-calendar";
        case NotificationIcon::Heart:
            return "emblem-favorite";
        case NotificationIcon::Message:
            return "mail-unread";
        case NotificationIcon::Star:
            return "starred";
    }
    // Reached when the number matches no case, since the cast does not check its range.
    return "starred";
}

namespace {

class LibnotifyNotifier : public DesktopNotifier {
  public:
    explicit LibnotifyNotifier(std::string appName) : appName_(std::move(appName)) {}
    ~LibnotifyNotifier() override {
        if (initialised_) notify_uninit();
    }

    bool Show(const Notification& n, std::string& error) override {
        // A failed start leaves the flag false, so the next Show tries again and the destructor
        // skips the shutdown.
        if (!initialised_ && !notify_init(appName_.c_str())) {
            error = "libnotify could not start";
            return false;
        }
        initialised_ = true;
        NotifyNotification* bubble = notify_notification_new(n.title.c_str(), n.message.c_str(),
                                                             DesktopIconName(static_cast<int>(n.icon)));
        GError* failure = nullptr;
        const bool shown = notify_notification_show(bubble, &failure);
        // The text is copied into `error` before the GError that owns it is freed.
        if (!shown) error = failure ? failure->message : "the notification service refused it";
        if (failure) g_error_free(failure);
        g_object_unref(G_OBJECT(bubble));
        return shown;
    }

  private:
    std::string appName_;
    bool initialised_ = false;
};

}  // namespace

std::unique_ptr<DesktopNotifier> MakeSessionNotifier(const std::string& appName) {
    return std::make_unique<LibnotifyNotifier>(appName);
}

}  // namespace platform
