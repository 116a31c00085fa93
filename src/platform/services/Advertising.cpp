// The local advertising network: fill by plan, answers after a latency, callbacks on later ticks.
#include "platform/services/Advertising.h"

#include "platform/services/Services.h"

#include <algorithm>
#include <sstream>

namespace platform {

// Turns advert requests into queued callbacks. Load, Show, Click and Close call no listener
// themselves: they put entries in pending_, and Tick passes those that have come due to Deliver,
// which first updates the shared state and then tells the listeners. A unit goes from Idle through
// Loading and Loaded to Showing and back to Idle, while shown_ holds the one advert on screen.
// Initialize has to be delivered by a Tick before Load is accepted, and a unit has to be Loaded
// before Show is.
const char* AdFormatName(AdFormat format) {
    return format == AdFormat::Interstitial ? "INTER" : "REWARDED";
}

// Steps are matched exactly, with no trimming: "fill,fail" gives two steps, while "fill, fail" is
// refused because of the space.
std::optional<AdFillPlan> AdFillPlan::Parse(const std::string& text) {
    AdFillPlan plan;
    plan.text_ = text;
    if (text == "fill" || text == "always") {
        plan.steps_ = {true};
        return plan;
    }
    if (text == "never") {
        plan.steps_ = {false};
        return plan;
    }
    // A new plan starts with one filling step, which would otherwise stay in front of the parsed
    // list.
    plan.steps_.clear();
    std::stringstream in(text);
    std::string step;
    while (std::getline(in, step, ',')) {
        if (step == "fill")
            plan.steps_.push_back(true);
        else if (step == "fail")
            plan.steps_.push_back(false);
        else
            return std::nullopt;
    }
    // Fills takes the load index modulo the number of steps, so a plan without steps must never
    // get out.
    if (plan.steps_.empty()) return std::nullopt;
    return plan;
}

void LocalAdNetwork::AddListener(AdListener* listener) {
    // A listener added twice would hear each callback twice, so null and repeated pointers are
    // ignored.
    if (listener && std::find(listeners_.begin(), listeners_.end(), listener) == listeners_.end())
        listeners_.push_back(listener);
}

void LocalAdNetwork::RemoveListener(AdListener* listener) {
    listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), listener), listeners_.end());
}

void LocalAdNetwork::Queue(Kind kind, AdFormat format, const std::string& unit, Micros delay,
                           std::string error) {
    // The frame bound holds even with no delay: an entry queued during frame 10 waits for frame 11
    // or later, so a request never calls back into its caller.
    pending_.push_back({kind, format, unit, std::move(error), now_ + delay, frame_ + 1, ++seq_});
}

void LocalAdNetwork::Initialize() {
    // This flag is never cleared, so repeated calls still lead to a single OnAdsInitialized. Loads
    // are accepted only once that entry is delivered and sets initialized_.
    if (initializing_) return;
    initializing_ = true;
    log_.Info(std::string("ads: the local test network starts, fill plan \"") + settings_.fill.text() + "\"");
    Queue(Kind::Initialized, AdFormat::Interstitial, {});
}

void LocalAdNetwork::Load(AdFormat format, const std::string& unit) {
    if (unit.empty()) {
        log_.Warning(std::string("ads: a ") + AdFormatName(format) + " load names no ad unit");
        Queue(Kind::LoadFailed, format, unit, 0, "InvalidRequest");
        return;
    }
    if (!initialized_) {
        log_.Warning("ads: load of " + unit + " before the network has started");
        Queue(Kind::LoadFailed, format, unit, 0, "NotInitialized");
        return;
    }
    // The first load of a unit creates its record here, Idle and with a load count of 0.
    Unit& u = units_[unit];
    switch (u.state) {
        case Unit::State::Loading:
            // The dropped request gets no callback of its own; the load already under way answers
            // for both.
            log_.Warning("ads: " + unit + " is already loading; the second load is dropped");
            return;
        case Unit::State::Showing:
            log_.Warning("ads: " + unit + " is on screen; its load is dropped");
            return;
        case Unit::State::Loaded:
            // No new fill is decided here, so the unit's place in its plan does not move.
            Queue(Kind::Loaded, format, unit);  // a loaded advert answers at once
            return;
        case Unit::State::Idle:
            break;
    }
    u.state = Unit::State::Loading;
    auto own = unitPlans_.find(unit);
    // A unit's own plan goes before the general one. The count is read before it is raised: with
    // "fill,fail,fail", loads 0 to 3 give fill, fail, fail, fill.
    bool fills = (own != unitPlans_.end() ? own->second : settings_.fill).Fills(u.loads++);
    log_.Info("ads: load " + unit + (fills ? " fills" : " finds no fill"));
    Queue(fills ? Kind::Loaded : Kind::LoadFailed, format, unit, SecondsToMicros(settings_.loadSeconds),
          fills ? "" : "NoFill");
}

bool LocalAdNetwork::IsReady(const std::string& unit) const {
    auto it = units_.find(unit);
    // While an advert is on screen no unit is ready, not even another one that is loaded.
    return it != units_.end() && it->second.state == Unit::State::Loaded && !shown_;
}

void LocalAdNetwork::Show(AdFormat format, const std::string& unit, const std::string& placement) {
    // Tested before IsReady, which is also false while an advert is up and would turn this error
    // into "AdNotReady".
    if (shown_) {
        log_.Warning("ads: show of " + unit + " while another advert is on screen");
        Queue(Kind::DisplayFailed, format, unit, 0, "AlreadyShowing");
        return;
    }
    if (!IsReady(unit)) {
        log_.Warning("ads: show of " + unit + ", which is not loaded");
        Queue(Kind::DisplayFailed, format, unit, 0, "AdNotReady");
        return;
    }
    // State and shown_ change at once rather than on delivery, so a second Show in the same tick
    // is already refused.
    units_[unit].state = Unit::State::Showing;
    shown_ = ShownAd{format, unit, placement, now_};
    log_.Info("ads: " + unit + " shown for " + placement);
    // Entries due in the same tick are delivered in the order queued, so the listeners hear of the
    // display before the revenue.
    Queue(Kind::Displayed, format, unit);
    Queue(Kind::Revenue, format, unit);
    // Headless, nobody looks at it: it runs to its end at once.
    if (!presenter_) {
        // The reward must be queued ahead of Hidden, whose delivery ends the showing.
        if (format == AdFormat::Rewarded) Queue(Kind::Reward, format, unit);
        Queue(Kind::Hidden, format, unit);
    }
}

void LocalAdNetwork::Click() {
    if (shown_) Queue(Kind::Clicked, shown_->format, shown_->unit);
}

void LocalAdNetwork::Close(bool watchedToEnd) {
    // shown_ stays set until Hidden is delivered on a later tick; closing_ stops a second Close in
    // between from queueing another reward.
    if (!shown_ || closing_) return;
    closing_ = true;
    if (shown_->format == AdFormat::Rewarded && watchedToEnd)
        Queue(Kind::Reward, shown_->format, shown_->unit);
    Queue(Kind::Hidden, shown_->format, shown_->unit);
}

// The record depends on format and unit alone, so each callback about one advert carries the same
// revenue, not only the one that reports it as paid.
AdInfo LocalAdNetwork::InfoFor(AdFormat format, const std::string& unit) const {
    AdInfo info;
    info.networkName = kNetworkName;
    info.revenue = format == AdFormat::Interstitial ? kInterstitialRevenue : kRewardedRevenue;
    info.revenuePrecision = "estimated";
    info.adUnitIdentifier = unit;
    info.adFormat = AdFormatName(format);
    return info;
}

void LocalAdNetwork::Tick(uint64_t frame, Micros realNow) {
    // Both clocks are set before anything is delivered, because requests made inside a callback
    // are timed from them.
    frame_ = frame;
    now_ = realNow;
    std::vector<Pending> due, later;
    for (auto& p : pending_) {
        if (p.due <= now_ && p.notBeforeFrame <= frame_)
            due.push_back(std::move(p));
        else
            later.push_back(std::move(p));
    }
    // The queue is replaced before delivery starts, so a listener may call Load or Show from its
    // callback: the new entry joins pending_ without disturbing the loop over due.
    pending_ = std::move(later);
    for (const Pending& p : due) Deliver(p);
}

void LocalAdNetwork::Deliver(const Pending& p) {
    AdInfo info = InfoFor(p.format, p.unit);
    switch (p.kind) {
        case Kind::Initialized:
            initialized_ = true;
            break;
        case Kind::Loaded:
            units_[p.unit].state = Unit::State::Loaded;
            break;
        case Kind::LoadFailed:
            // Only a unit still Loading falls back to Idle, so a refused request leaves a loaded
            // advert alone. The test for an empty name keeps a load without a unit from creating a
            // record.
            if (!p.unit.empty() && units_[p.unit].state == Unit::State::Loading)
                units_[p.unit].state = Unit::State::Idle;
            break;
        case Kind::Hidden:
            // The showing ends before the listeners are told, so OnAdHidden can already load this
            // unit again or show another.
            units_[p.unit].state = Unit::State::Idle;
            shown_.reset();
            closing_ = false;
            break;
        default:
            break;
    }
    // A listener may remove itself or another one from inside its callback.
    std::vector<AdListener*> listeners = listeners_;
    for (AdListener* l : listeners) {
        // The loop runs over a copy, so a listener removed by an earlier callback is still in it
        // and must not be called, as it may be gone.
        if (std::find(listeners_.begin(), listeners_.end(), l) == listeners_.end()) continue;
        switch (p.kind) {
            case Kind::Initialized:
                l->OnAdsInitialized();
                break;
            case Kind::Loaded:
                l->OnAdLoaded(p.format, p.unit, info);
                break;
            case Kind::LoadFailed:
                l->OnAdLoadFailed(p.format, p.unit, p.error);
                break;
            case Kind::Displayed:
                l->OnAdDisplayed(p.format, p.unit, info);
                break;
            case Kind::DisplayFailed:
                l->OnAdDisplayFailed(p.format, p.unit, p.error, info);
                break;
            case Kind::Clicked:
                l->OnAdClicked(p.format, p.unit, info);
                break;
            case Kind::Revenue:
                l->OnAdRevenuePaid(p.format, p.unit, info);
                break;
            case Kind::Reward:
                l->OnAdRewardReceived(p.unit, "reward", 1, info);
                break;
            case Kind::Hidden:
                l->OnAdHidden(p.format, p.unit, info);
                break;
        }
    }
    // The window's advert goes up once the game has heard it is displayed.
    if (p.kind == Kind::Revenue && presenter_ && shown_ && shown_->unit == p.unit)
        presenter_->Present(*shown_);
}

}  // namespace platform
