// Tells the player when the progress could not be kept: a save the disk refused is never silent.
#pragma once

#include "platform/scene/Engine.h"

#include <memory>
#include <optional>
#include <set>
#include <string>

namespace tabby {

// Watches one engine's store. Each new reason a save failed goes to stderr once (the store's warning has
// already gone to the debug log, when that can be written); the window asks for one notice to show.
class SaveReport {
  public:
    explicit SaveReport(platform::Engine& engine);
    // The line of the first failure not yet shown on screen, once per program run.
    std::optional<std::string> TakeNotice();
    // Empty when the latest save reached the disk; else the words for a report line.
    static std::string Problem(platform::Engine& engine);

  private:
    struct Seen {
        std::set<std::string> reasons;
        std::string notice;
    };
    std::shared_ptr<Seen> seen_ = std::make_shared<Seen>();
};

}  // namespace tabby
