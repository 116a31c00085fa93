// The desktop's own notification service (the bubble in the corner of the screen), as the local
// notifications hand a reminder to it when it comes due while the game is paused or in the background.
#pragma once

#include <string>

namespace platform {

struct Notification;

class DesktopNotifier {
  public:
    virtual ~DesktopNotifier() = default;
    // False, with the reason in `error`, when the session has no notification service or it refused.
    virtual bool Show(const Notification& notification, std::string& error) = 0;
};

}  // namespace platform
