// The advert steps' event texts.
#include "monetisation/AdmobGA_Helper.h"

#include "monetisation/Analytics.h"
#include "platform/scene/Engine.h"
#include "platform/services/Services.h"

#include <array>

namespace tabby {

namespace {
// By value 0..62; nullptr: the step sends nothing (the banner's will-display and fail-to-show).
// clang-format off
constexpr std::array<const char*, 63> kStepTexts = {
    "Initializing", "Initialized", "iAdOnLoading:Request", "iAdOnLoading:Loaded", "iAdOnLoading:ShowCall",
    "iAdOnLoading:WillDisplay", "iAdOnLoading:Displayed", "iAdOnLoading:NoInventory", "iAdOnLoading:Clicked",
    "iAdOnLoading:Closed", "iAdOnLoading:PaidEvent", "Banner:Request", "iAd:Request", "vAd:Request", "rAd:Request",
    "Banner:Loaded", "iAd:Loaded", "vAd:Loaded", "rAd:Loaded", "Banner:ShowCall", "iAd:ShowCall", "vAd:ShowCall",
    "rAd:ShowCall", nullptr, "iAd:WillDisplay", "vAd:WillDisplay", "rAd:WillDisplay", "iAd:Displayed",
    "vAd:Displayed", "rAd:Displayed", "Banner:NoInventory", "iAd:NoInventory", "vAd:NoInventory",
    "rAd:NoInventory", "rAd:Started", "rAd:Reward", "Banner:Clicked", "iAd:Clicked", "vAd:Clicked", "rAd:Clicked",
    "Banner:Closed", "Banner:PaidEvent", "iAd:Closed", "vAd:Closed", "rAd:Closed", "Adapters:Initialized",
    "Adapters:NotInitialized", "rAd:PaidEvent", "iAd:PaidEvent", "iAdOnLoading:LoadingPaidEvent",
    "AppOpenAd:Request", "AppOpenAd:ShowCall", "AppOpenAd:Loaded", "AppOpenAd:WillDisplay", "AppOpenAd:Displayed",
    "AppOpenAd:DidRecordImpression", "AppOpenAd:PaidEvent", "AppOpenAd:NoInventory", "AppOpenAd:Closed",
    "AppOpenAd:Clicked", "AppOpenAd:FailToShow", nullptr, "iAd:RequestStatus:AdmobNotInitialized",
};
// clang-format on
}  // namespace

// Uses the step's number as an index into `kStepTexts`, so the table and the enum have to keep the
// same order. Step 12, `LoadInterstitialAd`, gives "iAd:Request"; steps 23 and 61 hold nullptr.
const char* AdmobGA_Helper::StepText(AdmobGA_Events step) {
    // The value stays signed for the range test, so a negative one is caught before the cast to
    // size_t would turn it into a huge index. With 63 entries, 62 is the last valid value, and 63
    // gives nullptr.
    const auto v = static_cast<int32_t>(step);
    return v >= 0 && v < static_cast<int32_t>(kStepTexts.size()) ? kStepTexts[static_cast<size_t>(v)]
                                                                 : nullptr;
}

// The null test is needed because LogGAEvent takes a std::string, which must not be built from
// nullptr.
void AdmobGA_Helper::GA_Log(AdmobGA_Events step) {
    if (const char* text = StepText(step)) LogGAEvent(text);
}

// The log line needs a current engine, but the design event is sent with or without one.
// "iAd:Request" goes out as "AppLovin:iAd:Request".
void AdmobGA_Helper::LogGAEvent(const std::string& text) {
    if (platform::Engine* e = platform::Engine::Current()) e->log().Info("event Is:: " + text);
    Analytics::LogDesignEvent("AppLovin:" + text);
}

}  // namespace tabby
