// Tells the player when the progress could not be kept.
#include "app/SaveReport.h"

#include "platform/store/SettingsStore.h"

#include <cstdio>

namespace tabby {

namespace {
bool gNoticeShown = false;  // the window shows the notice once per run of the program
}

SaveReport::SaveReport(platform::Engine& engine) {
    // The store outlives nothing it calls here: the listener holds its own record.
    engine.store().SetSaveFailureListener([seen = seen_](const std::string& reason) {
        if (!seen->reasons.insert(reason).second) return;
        std::fprintf(stderr, "tabby-riot: the progress could not be saved: %s\n", reason.c_str());
        if (seen->notice.empty()) seen->notice = "Your progress could not be saved: " + reason;
    });
}

std::optional<std::string> SaveReport::TakeNotice() {
    if (gNoticeShown || seen_->notice.empty()) return std::nullopt;
    gNoticeShown = true;
    return seen_->notice;
}

std::string SaveReport::Problem(platform::Engine& engine) {
    const std::string& error = engine.store().saveError();
    return error.empty() ? std::string() : "the progress was not saved (" + error + ")";
}

}  // namespace tabby
