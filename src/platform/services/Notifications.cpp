// The local notification service: the pending list, kept whole in notifications.json.
#include "platform/services/Notifications.h"

#include "platform/services/DesktopNotifier.h"
#include "platform/services/DeviceClock.h"
#include "platform/services/Services.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>

namespace platform {

// Holds reminders in memory and mirrors the whole list to a JSON file after a change. Send stamps
// a reminder with the absolute second it falls due, DeliverDue later passes the due ones to the
// desktop, and the constructor loads what an earlier run left. A save goes to a temp file beside
// the real one, is synced, and is then renamed over it, so the order of those steps is what
// protects the old list. The icon names here are also the file format, read back by comparing
// against the same function.
const char* NotificationIconName(NotificationIcon icon) {
    switch (icon) {
        case NotificationIcon::Bell:
            return "Bell";
        case NotificationIcon::Clock:
            return "Clock";
        case NotificationIcon::Event:
            return "Event";
        case NotificationIcon::Heart:
            return "Heart";
        case NotificationIcon::Message:
            return "Message";
        case NotificationIcon::Star:
            return "Star";
    }
    return "Bell";
}

namespace {

bool IconFromName(const std::string& name, NotificationIcon& out) {
    // The bound is the last enumerator, Star = 5. A new icon needs a higher bound here as well as
    // its own case above, or files that name it will be refused.
    for (int i = 0; i <= 5; ++i) {
        auto icon = static_cast<NotificationIcon>(i);
        if (name == NotificationIconName(icon)) {
            out = icon;
            return true;
        }
    }
    return false;
}

// Writes all bytes (or only `limit` of them, as a crash would leave them) and syncs; false on any refusal.
bool WriteSynced(const std::filesystem::path& path, const std::string& bytes, int64_t limit,
                 std::string& error) {
    // O_TRUNC clears leftovers of an earlier attempt, and O_NOFOLLOW makes the open fail when the
    // temp name is a symbolic link.
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) {
        error = "cannot create " + path.string() + ": " + std::strerror(errno);
        return false;
    }
    // A negative limit means no limit. With 200 bytes and a limit of 10, left is 10 and cut is
    // true; a limit of 200 or more writes everything.
    size_t left =
        limit >= 0 && static_cast<size_t>(limit) < bytes.size() ? static_cast<size_t>(limit) : bytes.size();
    const bool cut = left < bytes.size();
    const char* p = bytes.data();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            // A signal arrived before anything was written; the same bytes are tried again.
            if (errno == EINTR) continue;
            error = "cannot write " + path.string() + ": " + std::strerror(errno);
            ::close(fd);
            return false;
        }
        // write may accept fewer bytes than asked, so the loop goes on from where it stopped.
        p += n;
        left -= static_cast<size_t>(n);
    }
    // A cut write reports failure, so the caller does not rename the partial file into place.
    if (cut) {
        ::close(fd);
        error = "write of " + path.string() + " stopped halfway";
        return false;
    }
    // The contents must reach the disk before the rename; otherwise a power loss could leave the
    // new name on incomplete data.
    if (::fsync(fd) != 0) {
        error = "cannot sync " + path.string() + ": " + std::strerror(errno);
        ::close(fd);
        return false;
    }
    // Some file systems report a delayed write error only at close, so this result counts too.
    if (::close(fd) != 0) {
        error = "cannot close " + path.string() + ": " + std::strerror(errno);
        return false;
    }
    return true;
}

// Makes the rename itself durable, because a rename changes the folder and not the file. It is
// best effort: a folder that cannot be opened is passed over silently. A bare file name has an
// empty parent, which stands for the current folder.
void SyncFolder(const std::filesystem::path& folder) {
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

LocalNotifications::LocalNotifications(std::filesystem::path file, const DeviceClock& clock, DebugLog& debug)
    : file_(std::move(file)), clock_(clock), debug_(debug) {
    std::error_code ec;
    if (file_.empty() || !std::filesystem::exists(file_, ec)) return;
    if (!ReadFile(file_, pending_))
        debug_.Warning("notifications: " + file_.string() +
                       " is unreadable; starting with no pending reminders");
    // A save killed before its rename leaves a temp file that nothing will read: clear it away.
    std::filesystem::path tmp = file_;
    tmp += ".tmp";
    std::filesystem::remove(tmp, ec);
}

void LocalNotifications::Send(const Notification& n) {
    // The due time is absolute, so it holds across restarts: sent at 1000 with a delay of 3600, it
    // is due at 4600. Sending the same reminder twice keeps two entries.
    pending_.push_back({n, clock_.Now().epochSeconds + n.delaySeconds});
    Write();
}

void LocalNotifications::CancelAll() {
    pending_.clear();
    Write();
}

int LocalNotifications::DeliverDue(DesktopNotifier& desktop) {
    if (desktopRefused_) return 0;
    const int64_t now = clock_.Now().epochSeconds;
    int shown = 0;
    std::vector<PendingNotification> kept;
    for (auto& p : pending_) {
        std::string error;
        // A reminder due exactly now is shown. Once one is refused in this pass, the rest are kept
        // without asking the desktop.
        if (desktopRefused_ || p.fireAtEpochSeconds > now) {
            kept.push_back(std::move(p));
        } else if (desktop.Show(p.notification, error)) {
            ++shown;
        } else {
            desktopRefused_ = true;
            // The message is used here before the move below empties the entry.
            debug_.Warning("notifications: the desktop did not show \"" + p.notification.message + "\" (" + error +
                           "); reminders stay pending and the desktop is not asked again until the next start");
            kept.push_back(std::move(p));
        }
    }
    // The kept entries were moved out of pending_, so the list has to be replaced even when
    // nothing was shown. Their order stays the same.
    pending_ = std::move(kept);
    // With nothing shown the list is unchanged, and the file needs no rewrite.
    if (shown > 0) Write();
    return shown;
}

bool LocalNotifications::ReadFile(const std::filesystem::path& file, std::vector<PendingNotification>& out) {
    out.clear();
    std::ifstream in(file);
    // With exceptions off, a missing file or broken JSON gives a discarded value, which fails the
    // is_object test below.
    nlohmann::json j = nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
    if (!j.is_object() || j.value("format", 0) != 1 || !j.contains("pending") || !j["pending"].is_array())
        return false;
    std::vector<PendingNotification> list;
    for (const auto& e : j["pending"]) {
        if (!e.is_object()) return false;
        PendingNotification p;
        auto& n = p.notification;
        // A missing key or a wrong type throws inside this block. One bad entry refuses the whole
        // list, not just itself.
        try {
            p.fireAtEpochSeconds = e.at("fireAt").get<int64_t>();
            n.delaySeconds = e.at("delay").get<int64_t>();
            n.title = e.at("title").get<std::string>();
            n.message = e.at("message").get<std::string>();
            const auto& c = e.at("color");
            if (!c.is_array() || c.size() != 4) return false;
            for (int i = 0; i < 4; ++i) n.color[i] = c[i].get<float>();
            if (!IconFromName(e.at("icon").get<std::string>(), n.icon)) return false;
        } catch (const nlohmann::json::exception&) {
            return false;
        }
        list.push_back(std::move(p));
    }
    // The result is handed over only after the last entry has passed, so out stays empty on
    // failure.
    out = std::move(list);
    return true;
}

void LocalNotifications::Write() {
    if (file_.empty()) return;
    nlohmann::json list = nlohmann::json::array();
    for (const auto& p : pending_) {
        const auto& n = p.notification;
        list.push_back({{"fireAt", p.fireAtEpochSeconds},
                        {"delay", n.delaySeconds},
                        {"title", n.title},
                        {"message", n.message},
                        {"color", {n.color[0], n.color[1], n.color[2], n.color[3]}},
                        {"icon", NotificationIconName(n.icon)}});
    }
    const std::string bytes = nlohmann::json{{"format", 1}, {"pending", list}}.dump(1) + "\n";
    std::filesystem::path tmp = file_;
    tmp += ".tmp";
    std::string error;
    if (!WriteSynced(tmp, bytes, failWriteAfterBytes, error)) {
        // The old list stays in place; the temp file is left as a crash would leave it (cleared next start).
        debug_.Warning("notifications: " + error + "; the previous pending list is kept on disk");
        return;
    }
    // The temp file lies in the same folder, and so normally on the same file system, which lets
    // rename replace the old file in one step: a reader sees the old list or the new one.
    if (std::rename(tmp.c_str(), file_.c_str()) != 0) {
        debug_.Warning("notifications: cannot replace " + file_.string() + ": " + std::strerror(errno));
        std::error_code ec;
        std::filesystem::remove(tmp, ec);
        return;
    }
    SyncFolder(file_.parent_path());
}

}  // namespace platform
