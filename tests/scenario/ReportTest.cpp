// tabby-riot --report: figures that match the logs they come from, malformed lines counted and skipped,
// and a page that fetches nothing and carries log text only escaped.
#include "ProgramRun.h"
#include "app/Report.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// A file that cannot be opened gives an empty string, so a missing page shows up in the checks on
// its text.
std::string ReadAll(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void Write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

// The page's funnel row of one level: starts, completes, fails, fail ratio text.
std::vector<std::string> FunnelRow(const std::string& html, const std::string& level) {
    // The level name goes into the pattern as it is, so it must hold no regex metacharacters. The
    // fourth cell takes any text up to the next tag, because the ratio may be a dash entity
    // instead of a number. A level without a row gives an empty vector.
    std::smatch m;
    std::regex row("<tr><td>" + level +
                   "</td><td>([0-9]+)</td><td>([0-9]+)</td><td>([0-9]+)</td><td>([^<]+)</td>");
    if (!std::regex_search(html, m, row)) return {};
    return {m[1], m[2], m[3], m[4]};
}

// The search is for literal text, so a logged "<script" that was escaped to "&lt;script" passes,
// while a raw one fails here.
void ExpectSelfContained(const std::string& html) {
    for (const char* banned : {"<script", "<link", "@import", " src=", "url(", "<iframe", "<img"})
        EXPECT_EQ(html.find(banned), std::string::npos) << banned;
}

TEST(Report, AHandMadeLogGivesItsFigures) {
    const fs::path d = tabby::testing::FreshDir("report", "hand");
    // Seventeen lines, four of them to be skipped: the plain text, the foreign service, the array
    // and the design event without an id. Mission1 is started twice, failing once and completing
    // once.
    const std::string a = R"({"svc":"game-analytics","type":"design","id":"Splash","seq":1,"t":0.03}
{"svc":"game-analytics","type":"progression","status":"Start","p1":"RuckusRun","p2":"Episode1","p3":"Mission1","score":0,"t":1.0}
{"svc":"game-analytics","type":"progression","status":"Fail","p1":"RuckusRun","p2":"Episode1","p3":"Mission1","score":0,"t":11.0}
{"svc":"game-analytics","type":"progression","status":"Start","p1":"RuckusRun","p2":"Episode1","p3":"Mission1","score":0,"t":12.0}
{"svc":"game-analytics","type":"progression","status":"Complete","p1":"RuckusRun","p2":"Episode1","p3":"Mission1","score":0,"t":42.0}
{"svc":"game-analytics","type":"design","id":"<script>alert('x')</script>&"}
{"svc":"game-analytics","type":"ad","action":"Request","adType":"RewardedVideo","sdk":"Applovin","placement":"HintButton"}
{"svc":"game-analytics","type":"ad","action":"Loaded","adType":"RewardedVideo","sdk":"Applovin","placement":"HintButton"}
{"svc":"game-analytics","type":"ad","action":"Show","adType":"RewardedVideo","sdk":"HintButton","placement":"Unknown"}
{"svc":"game-analytics","type":"ad","action":"RewardReceived","adType":"RewardedVideo","sdk":"Applovin","placement":"HintButton"}
{"svc":"game-analytics","type":"ad","action":"Request","adType":"Interstitial","sdk":"Applovin","placement":"interstitial"}
{"svc":"app-analytics","type":"event","name":"ad_impression","params":[["ad_platform","AppLovin"],["ad_source","Net<1>"],["ad_unit_name","u"],["ad_format","REWARDED"],["value",0.25],["currency","USD"]]}
{"svc":"attribution","type":"first","name":"firstAppOpen"}
this is not json
{"svc":"someone-else","type":"design","id":"Foreign"}
[1,2,3]
{"svc":"game-analytics","type":"design"}
)";
    // Four lines, the last one cut inside a string and without a newline; it still counts as read,
    // and as skipped. The Splash here has no seq or t, and the impression names no currency, yet
    // both must be counted.
    const std::string b = R"({"svc":"game-analytics","type":"design","id":"Splash"}
{"svc":"game-analytics","type":"progression","status":"Start","p1":"RuckusRun","p2":"Episode1","p3":"Mission2","score":0,"t":2.0}
{"svc":"app-analytics","type":"event","name":"ad_impression","params":[["ad_source","Net<1>"],["value",0.5]]}
{"svc":"game-analytics","type":"progres)";
    Write(d / "a" / "events.jsonl", a);
    Write(d / "b" / "events.jsonl", b);
    // This folder exists but holds no events.jsonl, which is enough to count it as missing.
    fs::create_directories(d / "empty");
    auto f = tabby::GatherReport({(d / "a").string(), (d / "b").string(), (d / "empty").string()});
    // 17 lines from the first log and 4 from the second; skipped lines are part of the total.
    EXPECT_EQ(f.lines, 21);
    EXPECT_EQ(f.skipped, 5);  // not JSON, foreign service, an array, a design without id, a cut line
    EXPECT_EQ(f.missingFolders, 1);
    ASSERT_EQ(f.levelOrder, (std::vector<std::string>{"Mission1", "Mission2"}));
    EXPECT_EQ(f.levels["Mission1"].starts, 2);
    EXPECT_EQ(f.levels["Mission1"].completes, 1);
    EXPECT_EQ(f.levels["Mission1"].fails, 1);
    // Each attempt runs from its Start to the Fail or Complete after it: 11 - 1 = 10 s and 42 - 12
    // = 30 s, 40 s together. The pause between the attempts is not played time.
    EXPECT_DOUBLE_EQ(f.levels["Mission1"].seconds, 40.0);
    EXPECT_EQ(f.levels["Mission2"].starts, 1);
    // Its only Start has no end in the log, so there is no duration to count.
    EXPECT_EQ(f.levels["Mission2"].timed, 0);
    EXPECT_EQ(f.designEvents["Splash"], 2);
    EXPECT_EQ(f.ads["RewardedVideo"].requests, 1);
    EXPECT_EQ(f.ads["RewardedVideo"].fills, 1);
    // The Show line carries other sdk and placement values than its Request, so ads have to be
    // grouped by adType for all four figures to meet in one entry.
    EXPECT_EQ(f.ads["RewardedVideo"].shows, 1);
    EXPECT_EQ(f.ads["RewardedVideo"].rewards, 1);
    EXPECT_EQ(f.ads["Interstitial"].requests, 1);
    EXPECT_EQ(f.impressions, 2);
    // 0.25 from the first log and 0.5 from the second.
    EXPECT_DOUBLE_EQ(f.revenue, 0.75);

    const std::string html = tabby::RenderReportHtml(f);
    ExpectSelfContained(html);
    EXPECT_NE(html.find("&lt;script&gt;alert(&#39;x&#39;)&lt;/script&gt;&amp;"), std::string::npos);
    EXPECT_NE(html.find("Net&lt;1&gt;"), std::string::npos);
    EXPECT_EQ(FunnelRow(html, "Mission1"), (std::vector<std::string>{"2", "1", "1", "0.50"}));
    // With no attempt ended there is no ratio to give, so the page shows a dash; Mission1, with
    // one fail and one complete from two starts, shows 0.50.
    EXPECT_EQ(FunnelRow(html, "Mission2"), (std::vector<std::string>{"1", "0", "0", "&ndash;"}));
    EXPECT_NE(html.find("2 impressions, 0.750000 USD"), std::string::npos);
}

// The bot's own logs, one of them with a corrupted line, through the program.
TEST(Report, TheBotsLogsGiveMatchingFiguresAndACorruptLineIsSkipped) {
    const fs::path d = tabby::testing::FreshDir("report", "bot");
    auto run = tabby::testing::RunGame("--headless --autoplay --levels tutorial,1 --seed 2 --data-dir " +
                                       (d / "r1").string());
    ASSERT_EQ(run.exitCode, 0);
    fs::create_directories(d / "r2");
    std::string log = ReadAll(d / "r1" / "events.jsonl");
    // The cut falls just after a newline, so the broken line goes in between two whole ones and
    // spoils neither. Were no newline found, npos + 1 would wrap to 0 and the broken line would
    // come first.
    const size_t cut = log.find('\n', log.size() / 2) + 1;
    Write(d / "r2" / "events.jsonl", log.substr(0, cut) + "{\"svc\": \"game-anal\n" + log.substr(cut));

    // What the page should say, counted straight from the logs.
    std::map<std::string, std::array<int, 3>> expected;
    int lines = 0;
    // Both folders carry the same log, so each line and each event counts twice; the broken line
    // in r2 is added later.
    for (int copy = 0; copy < 2; ++copy) {
        std::istringstream in(log);
        std::string line;
        while (std::getline(in, line)) {
            ++lines;
            auto j = nlohmann::json::parse(line);
            if (j["type"] != "progression") continue;
            auto& e = expected[j["p3"]];
            // Slot 0 holds starts, 1 completes, and 2 takes any other status, which the page has
            // to show as fails.
            e[j["status"] == "Start" ? 0 : j["status"] == "Complete" ? 1 : 2]++;
        }
    }
    // Without this, a log with no progression events would leave the loop over the rows nothing to
    // check.
    ASSERT_FALSE(expected.empty());
    const fs::path out = d / "report.html";
    auto rep = tabby::testing::RunGame("--report " + (d / "r1").string() + " " + (d / "r2").string() +
                                       " --out " + out.string());
    ASSERT_EQ(rep.exitCode, 0);
    const std::string html = ReadAll(out);
    ExpectSelfContained(html);
    // One more than the good lines, for the broken one. Exactly one skipped also means that the
    // report recognised every line the game itself wrote.
    EXPECT_NE(html.find(std::to_string(lines + 1) + " lines read, <span id=\"skipped\">1</span>"),
              std::string::npos);
    for (auto& [level, n] : expected) {
        auto row = FunnelRow(html, level);
        // The cells are indexed below, so a missing row has to stop the test here.
        ASSERT_EQ(row.size(), 4u) << level;
        EXPECT_EQ(row[0], std::to_string(n[0])) << level;
        EXPECT_EQ(row[1], std::to_string(n[1])) << level;
        EXPECT_EQ(row[2], std::to_string(n[2])) << level;
    }
}

}  // namespace
