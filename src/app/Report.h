// The local analytics report: one self-contained HTML page made from the event logs of data folders.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace tabby {

// Figures gathered from events.jsonl files. Lines that are not JSON objects, or not one of the game's
// services' events, are counted and skipped.
struct ReportFigures {
    struct Level {
        int starts = 0, completes = 0, fails = 0;
        double seconds = 0;  // game time from each start to its complete or fail, summed
        int timed = 0;       // starts that ended
    };
    struct AdCounts {
        int requests = 0, fills = 0, shows = 0, rewards = 0, failedShows = 0, clicks = 0;
    };
    std::vector<std::string> folders;
    std::map<std::string, Level> levels;      // by the progression's third part ("Mission3")
    std::vector<std::string> levelOrder;      // first seen first
    std::map<std::string, int> designEvents;  // by identifier
    std::map<std::string, AdCounts> ads;      // by advert type
    double revenue = 0;                       // "ad_impression" values, in `currency`
    int impressions = 0;
    std::map<std::string, double> revenueBySource;
    int lines = 0, skipped = 0, missingFolders = 0;
};

// Reads each folder's events.jsonl (a missing file is counted, not fatal).
ReportFigures GatherReport(const std::vector<std::string>& dataDirs);
std::string RenderReportHtml(const ReportFigures& figures);
// Text made safe for HTML content and attribute values.
std::string EscapeHtml(const std::string& text);

// tabby-riot --report: writes the page to `outFile`; returns the exit code.
int RunReport(const std::vector<std::string>& dataDirs, const std::string& outFile);

}  // namespace tabby
