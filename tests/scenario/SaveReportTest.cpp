// A save the disk refuses reaches the player: the report line's words, and one notice for the window.
#include "app/SaveReport.h"

#include "platform/services/Services.h"
#include "platform/store/SettingsStore.h"
#include "scenario/ProgramRun.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>

namespace {

TEST(SaveReport, ARefusedSaveGivesTheReportLineAndOneNoticeForTheWindow) {
    const auto dir = tabby::testing::FreshDir("savereport", "refused");
    std::ofstream(dir / "afile") << "x";
    platform::Engine engine(platform::EngineOptions{.dataDir = dir / "afile" / "data"});
    engine.log().echo = false;
    tabby::SaveReport report(engine);
    EXPECT_EQ(tabby::SaveReport::Problem(engine), "");
    EXPECT_FALSE(report.TakeNotice());

    engine.store().SetInt("CompletedLevels", 3);
    EXPECT_FALSE(engine.store().Save());
    engine.store().Save();  // the same reason again: said once
    const std::string problem = tabby::SaveReport::Problem(engine);
    EXPECT_NE(problem.find("not saved"), std::string::npos) << problem;
    EXPECT_NE(problem.find(std::strerror(ENOTDIR)), std::string::npos) << problem;
    auto notice = report.TakeNotice();
    ASSERT_TRUE(notice);
    EXPECT_NE(notice->find(std::strerror(ENOTDIR)), std::string::npos) << *notice;
    EXPECT_FALSE(report.TakeNotice()) << "the window shows it once";
}

}  // namespace
