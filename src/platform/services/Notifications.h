// Local notifications: delayed reminders with a title, a text, an icon colour and an icon. The local
// service keeps its pending list in notifications.json of the data folder, rewritten whole on every
// change (temp file, sync, rename), so a crash mid-write leaves the previous list.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace platform {

class DebugLog;
class DesktopNotifier;
class DeviceClock;

enum class NotificationIcon { Bell = 0, Clock = 1, Event = 2, Heart = 3, Message = 4, Star = 5 };
const char* NotificationIconName(NotificationIcon icon);

struct Notification {
    int64_t delaySeconds = 0;  // from the moment it was scheduled
    std::string title;
    std::string message;
    float color[4] = {1, 1, 1, 1};  // small-icon colour, RGBA 0..1
    NotificationIcon icon = NotificationIcon::Bell;
};

struct PendingNotification {
    Notification notification;
    int64_t fireAtEpochSeconds = 0;
};

class NotificationService {
  public:
    virtual ~NotificationService() = default;
    virtual void Send(const Notification& notification) = 0;
    virtual void CancelAll() = 0;
    virtual const std::vector<PendingNotification>& pending() const = 0;
    // Shows through `desktop` each pending reminder whose moment has come and drops it from the list;
    // the number shown. A service with no list of its own has nothing to hand over.
    virtual int DeliverDue(DesktopNotifier& /*desktop*/) { return 0; }
};

class LocalNotifications : public NotificationService {
  public:
    // An empty `file` keeps the list in memory only.
    LocalNotifications(std::filesystem::path file, const DeviceClock& clock, DebugLog& debug);
    void Send(const Notification& notification) override;
    void CancelAll() override;
    const std::vector<PendingNotification>& pending() const override { return pending_; }
    // A reminder the desktop refuses stays pending (it is not lost), and after the first refusal the
    // desktop is not asked again in this process: a session without a notification service says so once.
    int DeliverDue(DesktopNotifier& desktop) override;
    // Reads a pending list as written by this service; false (and `out` empty) when it is unreadable.
    static bool ReadFile(const std::filesystem::path& file, std::vector<PendingNotification>& out);
    // Tests: the write stops after this many bytes of the temp file, as a crash would.
    int64_t failWriteAfterBytes = -1;

  private:
    void Write();
    std::filesystem::path file_;
    const DeviceClock& clock_;
    DebugLog& debug_;
    std::vector<PendingNotification> pending_;
    bool desktopRefused_ = false;
};

}  // namespace platform
