// The outside services' wire forms in events.jsonl, the browser's address check, the pending
// notification file and the remote configuration file.
#include "platform/services/DesktopNotifier.h"
#include "platform/services/Services.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// The process id in the path keeps two runs of the test program apart. A second call with the same
// name in one run wipes what the first left there, so each test needs its own name.
fs::path Fresh(const std::string& name) {
    auto dir = fs::path(TABBY_TEST_TMP) / ("services-" + std::to_string(::getpid())) / name;
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

// A malformed or blank line makes json::parse throw, so a torn line fails the test instead of
// being skipped. A file that cannot be opened gives an empty vector, which is why callers check
// the size before they index.
std::vector<json> ReadLines(const fs::path& file) {
    std::vector<json> out;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) out.push_back(json::parse(line));
    return out;
}

// Every event kind the game sends, and the line it must leave (seq and t aside; key order is free).
TEST(WireForm, EveryEventKindWritesItsLine) {
    // Each case gets its own Services, so no timer or key carries over: stopping "Other" finds
    // nothing started and must log ms 0 and running false. The two attribution starts differ only
    // in the letter case of the key; the lower-case one must log code 0, the upper-case one code
    // 1.
    struct Case {
        const char* what;
        std::function<void(platform::Services&)> send;
        // A brace list made up of pairs that start with a string becomes a JSON object. That is
        // why ad_impression spells out json::array: its params are an ordered list of two-element
        // arrays, while attrs in the firstOpen case is an object.
        json expected;
    };
    // The revenue here is for one impression. The attribution case carries the same amount per
    // thousand, 0.0125 * 1000 = 12.5, written out by hand.
    const platform::AdInfo info{"AppLovinNet", 0.0125, "exact", "unit-r", "REWARDED"};
    // clang-format off
    const std::vector<Case> cases = {
        {"design", [](auto& s) { s.analytics().DesignEvent("Gameplay:VGP:Discoball:Show"); },
         {{"svc", "game-analytics"}, {"type", "design"}, {"id", "Gameplay:VGP:Discoball:Show"}}},
        {"progression", [](auto& s) { s.analytics().ProgressionEvent(platform::ProgressionStatus::Fail, "RuckusRun", "Episode1", "Mission4", 0); },
         {{"svc", "game-analytics"}, {"type", "progression"}, {"status", "Fail"}, {"p1", "RuckusRun"}, {"p2", "Episode1"}, {"p3", "Mission4"}, {"score", 0}}},
        {"ad request", [](auto& s) { s.analytics().AdEvent(platform::AdAction::Request, platform::AdType::Interstitial, "Applovin", "interstitial"); },
         {{"svc", "game-analytics"}, {"type", "ad"}, {"action", "Request"}, {"adType", "Interstitial"}, {"sdk", "Applovin"}, {"placement", "interstitial"}}},
        {"ad loaded", [](auto& s) { s.analytics().AdEvent(platform::AdAction::Loaded, platform::AdType::RewardedVideo, "Applovin", "DiscoBall"); },
         {{"svc", "game-analytics"}, {"type", "ad"}, {"action", "Loaded"}, {"adType", "RewardedVideo"}, {"sdk", "Applovin"}, {"placement", "DiscoBall"}}},
        {"ad failed show", [](auto& s) { s.analytics().AdEvent(platform::AdAction::FailedShow, platform::AdType::Interstitial, "interstitial", "Unknown"); },
         {{"svc", "game-analytics"}, {"type", "ad"}, {"action", "FailedShow"}, {"adType", "Interstitial"}, {"sdk", "interstitial"}, {"placement", "Unknown"}}},
        {"ad reward", [](auto& s) { s.analytics().AdEvent(platform::AdAction::RewardReceived, platform::AdType::RewardedVideo, "Applovin", "HintButton"); },
         {{"svc", "game-analytics"}, {"type", "ad"}, {"action", "RewardReceived"}, {"adType", "RewardedVideo"}, {"sdk", "Applovin"}, {"placement", "HintButton"}}},
        {"timer start", [](auto& s) { s.analytics().StartTimer("RewardedPlacemnetTimer"); },
         {{"svc", "game-analytics"}, {"type", "timer"}, {"action", "start"}, {"name", "RewardedPlacemnetTimer"}}},
        {"timer stop unstarted", [](auto& s) { s.analytics().StopTimer("Other"); },
         {{"svc", "game-analytics"}, {"type", "timer"}, {"action", "stop"}, {"name", "Other"}, {"ms", 0}, {"running", false}}},
        {"ad_impression", [info](auto& s) { s.appAnalytics().LogEvent("ad_impression", {{"ad_platform", std::string("AppLovin")}, {"ad_source", info.networkName}, {"ad_unit_name", info.adUnitIdentifier}, {"ad_format", info.adFormat}, {"value", info.revenue}, {"currency", std::string("USD")}}); },
         {{"svc", "app-analytics"}, {"type", "event"}, {"name", "ad_impression"}, {"params", json::array({{"ad_platform", "AppLovin"}, {"ad_source", "AppLovinNet"}, {"ad_unit_name", "unit-r"}, {"ad_format", "REWARDED"}, {"value", 0.0125}, {"currency", "USD"}})}}},
        {"attribution start", [](auto& s) { s.attribution().Initialize("0123456789abcdef", {true, true}, {}); },
         {{"svc", "attribution"}, {"type", "init"}, {"log", true}, {"gdpr", true}, {"code", 0}}},
        {"attribution start, bad key", [](auto& s) { s.attribution().Initialize("0123456789ABCDEF", {true, true}, {}); },
         {{"svc", "attribution"}, {"type", "init"}, {"log", true}, {"gdpr", true}, {"code", 1}}},
        {"first open", [](auto& s) { s.attribution().TrackCustomEvent("firstOpen", {{"isInit", "true"}}); },
         {{"svc", "attribution"}, {"type", "custom"}, {"name", "firstOpen"}, {"attrs", {{"isInit", "true"}}}}},
        {"first app open", [](auto& s) { s.attribution().TrackFirstEvent("firstAppOpen"); },
         {{"svc", "attribution"}, {"type", "first"}, {"name", "firstAppOpen"}}},
        {"attribution impression", [](auto& s) { s.attribution().TrackAdImpression({"AppLovinNet", "max", "unit-r", 1, 12.5, "USD", true}); },
         {{"svc", "attribution"}, {"type", "ad_impression"}, {"adPlatform", "AppLovinNet"}, {"mediation", "max"}, {"adId", "unit-r"}, {"adType", 1}, {"ecpm", 12.5}, {"currency", "USD"}, {"rendered", true}}},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto dir = Fresh(std::string("wire-") + c.what);
        {
            // The inner scope destroys the services before the file is read, so the check does not
            // depend on when a line is flushed.
            platform::Services services(dir);
            c.send(services);
        }
        auto lines = ReadLines(dir / "events.jsonl");
        // This has to be an ASSERT, since lines[0] on an empty vector is undefined behaviour. It
        // also catches a call that writes two lines.
        ASSERT_EQ(lines.size(), 1u);
        json line = lines[0];
        EXPECT_TRUE(line["seq"].is_number_integer());
        // The comparison below covers the whole object, so an extra field fails just as a missing
        // one does. The sequence number therefore has to be taken out first, after its type has
        // been checked.
        line.erase("seq");
        EXPECT_EQ(line, c.expected);
    }
}

// A session that plays for hours keeps only the latest lines and events in memory, while the files on disk
// keep every one of them: the long run's memory grew by a debug line and a wire event at a time.
TEST(Logs, MemoryKeepsTheLatestWhileTheFilesKeepEverything) {
    auto dir = Fresh("kept-tail");
    // Twice the limit plus five runs well past the point where old lines are first dropped, and
    // does not end on a multiple of the limit. With a limit of 100 this would be 205 lines, of
    // which 105 to 204 stay in memory.
    const size_t lines = platform::DebugLog::kKeptLines * 2 + 5;
    const size_t events = platform::EventLog::kKeptEvents * 2 + 5;
    {
        platform::DebugLog debug(dir / "debug.log");
        debug.echo = false;
        for (size_t i = 0; i < lines; ++i) debug.Info("line " + std::to_string(i));
        ASSERT_EQ(debug.lines().size(), platform::DebugLog::kKeptLines);
        // The level prefix is part of the stored line. The oldest one kept is number lines -
        // kKeptLines because the numbering starts at 0.
        EXPECT_EQ(debug.lines().front(),
                  "info: line " + std::to_string(lines - platform::DebugLog::kKeptLines));
        EXPECT_EQ(debug.lines().back(), "info: line " + std::to_string(lines - 1));

        platform::EventLog log(dir / "events.jsonl");
        for (size_t i = 0; i < events; ++i)
            log.Append({{"svc", "game-analytics"}, {"type", "design"}, {"n", i}});
        ASSERT_EQ(log.events().size(), platform::EventLog::kKeptEvents);
        // n is the test's own counter from 0, while seq counts from 1, so the last event has n
        // equal to events - 1 and seq equal to events. Dropping old events from memory must not
        // restart seq.
        EXPECT_EQ(log.events().front()["n"], events - platform::EventLog::kKeptEvents);
        EXPECT_EQ(log.events().back()["n"], events - 1);
        EXPECT_EQ(log.events().back()["seq"], events) << "numbered on from the first event";
        // The count covers everything appended, not just what is still in memory.
        EXPECT_EQ(log.count(), events);
    }
    // Both logs are out of scope by now, so the files are read after their writers have gone.
    std::ifstream debugFile(dir / "debug.log");
    size_t written = 0;
    for (std::string line; std::getline(debugFile, line);) ++written;
    EXPECT_EQ(written, lines);
    auto wire = ReadLines(dir / "events.jsonl");
    ASSERT_EQ(wire.size(), events);
    // This event left memory long ago; finding it first shows that the file is not trimmed along
    // with the list.
    EXPECT_EQ(wire.front()["n"], 0);
}

TEST(WireForm, TimerStopGivesElapsedRealMilliseconds) {
    platform::Services services({});
    int64_t now = 0;
    // The lambda reads now by reference, so assigning to now moves the clock. It is set before
    // StartTimer so that both ends of the measurement come from the same clock.
    services.SetRealClock([&] { return now; });
    services.analytics().StartTimer("RewardedPlacemnetTimer");
    // The clock counts microseconds and the timer reports milliseconds: 2,345,000 / 1000 = 2345.
    now = 2'345'000;
    EXPECT_EQ(services.analytics().StopTimer("RewardedPlacemnetTimer"), 2345);
    EXPECT_EQ(services.events().events().back()["ms"], 2345);
    EXPECT_EQ(services.analytics().StopTimer("RewardedPlacemnetTimer"), 0);  // stopped once only
}

TEST(Browser, OpensOnlyWebAddressesWithOneWarningEach) {
    platform::DebugLog debug;
    debug.echo = false;
    platform::RecordingBrowser browser(debug);
    // clang-format off
    const std::vector<std::pair<std::string, bool>> cases = {
        {"https://tabbyriot.example/privacy", true}, {"HTTP://tabbyriot.example/", true},
        {"file:///etc/passwd", false}, {"javascript:alert(1)", false}, {"JavaScript:alert(1)", false},
        {"ftp://tabbyriot.example/", false}, {"mailto:a@b.c", false}, {"data:text/html,hi", false},
        {"steam://run/1", false}, {"tabbyriot.example/privacy", false}, {"https://", false},
        {"https:///etc/passwd", false}, {"https://a.example/ --new-window", false}, {"", false},
    };
    // clang-format on
    for (const auto& [url, ok] : cases) {
        SCOPED_TRACE(url);
        // Only lines added after this point belong to the current address. The index stays valid
        // only while the log holds fewer lines than its limit, as dropping old lines would shift
        // the rest.
        const size_t before = debug.lines().size();
        EXPECT_EQ(browser.OpenURL(url), ok);
        size_t warnings = 0;
        for (size_t i = before; i < debug.lines().size(); ++i)
            warnings += debug.lines()[i].find("warning:") != std::string::npos;
        EXPECT_EQ(warnings, ok ? 0u : 1u);
    }
    // Addresses are handed on exactly as given: the upper-case scheme is accepted but not
    // rewritten. Nothing refused may show up here.
    EXPECT_EQ(browser.opened(),
              (std::vector<std::string>{"https://tabbyriot.example/privacy", "HTTP://tabbyriot.example/"}));
}

platform::Notification Reminder(int64_t delay, const std::string& text) {
    platform::Notification n;
    n.delaySeconds = delay;
    n.title = "Tabby Riot  Recess Rampage";
    n.message = text;
    n.icon = platform::NotificationIcon::Star;
    return n;
}

// The first store goes out of scope before the second one opens the same file, so whatever the
// second one knows must have come from disk.
TEST(Notifications, PendingListIsKeptAndReadBackAcrossLaunches) {
    auto dir = Fresh("notif-keep");
    platform::DebugLog debug;
    debug.echo = false;
    // The first number is the time in epoch seconds. A reminder is stored with its absolute time,
    // so the one sent with a delay of 86,400 must read back as 1,086,400.
    platform::FixedDeviceClock clock({1'000'000, 0});
    {
        platform::LocalNotifications n(dir / "notifications.json", clock, debug);
        n.Send(Reminder(60, "a"));
        // The quotes in the text would break the file if they were not escaped on writing.
        n.Send(Reminder(86400, "b \"quoted\""));
    }
    platform::LocalNotifications again(dir / "notifications.json", clock, debug);
    ASSERT_EQ(again.pending().size(), 2u);
    EXPECT_EQ(again.pending()[1].notification.message, "b \"quoted\"");
    EXPECT_EQ(again.pending()[1].fireAtEpochSeconds, 1'000'000 + 86400);
    EXPECT_EQ(again.pending()[0].notification.icon, platform::NotificationIcon::Star);
    again.CancelAll();
    // ReadFile looks at the disk without going through the store, so this shows that CancelAll
    // updates the file as well as the list in memory.
    std::vector<platform::PendingNotification> read;
    ASSERT_TRUE(platform::LocalNotifications::ReadFile(dir / "notifications.json", read));
    EXPECT_TRUE(read.empty());
}

TEST(Notifications, AWriteThatStopsHalfwayLeavesTheOldList) {
    auto dir = Fresh("notif-half");
    platform::DebugLog debug;
    debug.echo = false;
    platform::FixedDeviceClock clock({0, 0});
    platform::LocalNotifications n(dir / "notifications.json", clock, debug);
    n.Send(Reminder(60, "kept"));
    // From here on a write breaks off after 20 bytes. The list goes to a .tmp file beside the real
    // one first, so the break spoils only that copy.
    n.failWriteAfterBytes = 20;
    n.Send(Reminder(120, "lost"));
    // The list is read with the static ReadFile because constructing another LocalNotifications
    // would already remove the .tmp file that is checked for further down.
    std::vector<platform::PendingNotification> read;
    ASSERT_TRUE(platform::LocalNotifications::ReadFile(dir / "notifications.json", read));
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].notification.message, "kept");
    EXPECT_NE(debug.lines().back().find("warning:"), std::string::npos);
    // The next launch clears the half-written temp file away and reads the old list.
    EXPECT_TRUE(fs::exists(dir / "notifications.json.tmp"));
    platform::LocalNotifications next(dir / "notifications.json", clock, debug);
    EXPECT_EQ(next.pending().size(), 1u);
    EXPECT_FALSE(fs::exists(dir / "notifications.json.tmp"));
}

TEST(Notifications, AKillMidWriteLeavesAWholeList) {
    auto dir = Fresh("notif-kill");
    const fs::path file = dir / "notifications.json";
    // The child is killed after 20, 27, 34, 41 and 48 ms, so that the rounds stop it at different
    // points. The folder is made once, so each child starts from whatever the one before it left
    // behind.
    for (int round = 0; round < 5; ++round) {
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            platform::DebugLog debug;
            debug.echo = false;
            platform::FixedDeviceClock clock({0, 0});
            platform::LocalNotifications n(file, clock, debug);
            // The loop never ends, so the child cannot return into the test framework and run the
            // remaining tests a second time. Only the kill below stops it.
            for (int i = 0;; ++i) {
                // The long message makes each write larger, which raises the chance that the kill
                // lands inside one.
                n.Send(Reminder(i, std::string(2000, 'x')));
                // Emptying the list after 41 entries keeps the file to roughly 82 KB of text, and
                // puts the write of an empty list under the kill too.
                if (n.pending().size() > 40) n.CancelAll();
            }
        }
        ::usleep(20'000 + round * 7'000);
        ::kill(child, SIGKILL);
        // The wait makes sure that the child is gone before its file is read. The status itself is
        // not looked at.
        int status = 0;
        ::waitpid(child, &status, 0);
        // An early kill can land before the first write has finished, and then having no file is a
        // valid outcome.
        if (fs::exists(file)) {
            std::vector<platform::PendingNotification> read;
            EXPECT_TRUE(platform::LocalNotifications::ReadFile(file, read)) << "round " << round;
        }
    }
}

// A desktop that records what it was asked to show, or refuses as a session without a daemon does.
struct RecordingDesktop : platform::DesktopNotifier {
    bool refuse = false;
    std::vector<std::string> shown;
    int asked = 0;
    // The reason for a refusal goes back through error, and the store puts it in its warning; the
    // refusal test below looks for that text in the log.
    bool Show(const platform::Notification& n, std::string& error) override {
        // Counted before the refusal check, so that refused requests show up as well.
        ++asked;
        if (refuse) {
            error = "no notification service on the session bus";
            return false;
        }
        shown.push_back(n.message);
        return true;
    }
};

TEST(Notifications, DueRemindersGoToTheDesktopOnceAndLeaveTheList) {
    auto dir = Fresh("notif-desktop");
    platform::DebugLog debug;
    debug.echo = false;
    // At time 1,000 the reminders fall due at 1,060 and 87,400.
    platform::FixedDeviceClock clock({1'000, 0});
    platform::LocalNotifications n(dir / "notifications.json", clock, debug);
    n.Send(Reminder(60, "first"));
    n.Send(Reminder(86400, "tomorrow"));
    RecordingDesktop desktop;

    EXPECT_EQ(n.DeliverDue(desktop), 0) << "nothing is due yet";
    // This is the exact second the first reminder is due, so the comparison has to include
    // equality. The other one is still far off.
    clock.Set({1'060, 0});
    EXPECT_EQ(n.DeliverDue(desktop), 1);
    EXPECT_EQ(n.DeliverDue(desktop), 0) << "a shown reminder is not shown again";
    EXPECT_EQ(desktop.shown, std::vector<std::string>{"first"});
    // The file forgets it too, so a relaunch does not bring it back.
    std::vector<platform::PendingNotification> read;
    ASSERT_TRUE(platform::LocalNotifications::ReadFile(dir / "notifications.json", read));
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].notification.message, "tomorrow");
}

TEST(Notifications, ADesktopThatRefusesKeepsTheReminderAndIsAskedOnce) {
    auto dir = Fresh("notif-refused");
    platform::DebugLog debug;
    debug.echo = false;
    // With the clock at 0 and a delay of 0 both reminders are due at once, so the clock does not
    // have to be moved.
    platform::FixedDeviceClock clock({0, 0});
    platform::LocalNotifications n(dir / "notifications.json", clock, debug);
    n.Send(Reminder(0, "due now"));
    n.Send(Reminder(0, "due too"));
    RecordingDesktop desktop;
    desktop.refuse = true;

    EXPECT_EQ(n.DeliverDue(desktop), 0);
    EXPECT_EQ(n.DeliverDue(desktop), 0);
    // Two due reminders and two calls could have made four requests. The first refusal has to end
    // the pass over the list and also keep the second call from asking.
    EXPECT_EQ(desktop.asked, 1) << "one refusal stops the asking for this run";
    EXPECT_EQ(n.pending().size(), 2u) << "nothing refused is lost";
    // Counted over the whole log, so the second DeliverDue must not repeat the warning.
    int warnings = 0;
    for (const auto& line : debug.lines()) warnings += line.find("warning:") != std::string::npos;
    EXPECT_EQ(warnings, 1);
    EXPECT_NE(debug.lines().back().find("no notification service"), std::string::npos);
}

TEST(RemoteConfig, ReadsTheFileOrServesDefaultsWithOneWarning) {
    struct Case {
        const char* what;
        const char* contents;  // nullptr: no file
        std::string expected;
        int warnings;
    };
    const std::vector<Case> cases = {
        {"file", "{\"hint_price\": \"3\", \"n\": 4}", "3", 0},
        {"absent", nullptr, "default", 1},
        {"unreadable", "{not json", "default", 1},
        {"not an object", "[1,2]", "default", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto dir = Fresh(std::string("rc-") + c.what);
        // The temporary stream closes at the end of the statement, so the contents are complete on
        // disk before the configuration opens the file.
        if (c.contents) std::ofstream(dir / "remote_config.json") << c.contents;
        platform::DebugLog debug;
        debug.echo = false;
        platform::LocalRemoteConfig rc(dir / "remote_config.json", debug);
        // The default differs from the fallback "none" given to Get below, so the result shows
        // which of the two was served.
        rc.SetDefaults({{"hint_price", "default"}});
        int ready = 0;
        rc.OnUpdated([&] { ++ready; });
        EXPECT_FALSE(rc.ready());
        rc.Fetch();
        // The second fetch must tell the listener again, hence a count of 2, but must not repeat
        // the warning about a bad or absent file.
        rc.Fetch();
        EXPECT_TRUE(rc.ready());
        EXPECT_EQ(ready, 2);
        EXPECT_EQ(rc.Get("hint_price", "none"), c.expected);
        int warnings = 0;
        for (auto& l : debug.lines()) warnings += l.find("warning:") != std::string::npos;
        EXPECT_EQ(warnings, c.warnings);
    }
}

}  // namespace
