// The desktop session's notification service (freedesktop notifications over the session bus, through
// libnotify), for the windowed game only.
#pragma once

#include "platform/services/DesktopNotifier.h"

#include <memory>
#include <string>

namespace platform {

// `appName` is what the desktop shows as the sender. Cheap: nothing talks to the bus until a Show.
std::unique_ptr<DesktopNotifier> MakeSessionNotifier(const std::string& appName);

// The freedesktop icon name the desktop shows for one of the reminders' icons.
const char* DesktopIconName(int icon);

}  // namespace platform
