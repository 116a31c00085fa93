// The local analytics report: the progression funnel, time per level, design events, adverts and revenue.
#include "app/Report.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <sstream>

namespace tabby {

// Reads the event logs of one or more data folders and writes their figures as a single HTML page
// with tables and inline SVG charts. RunReport drives it: GatherReport passes each folder's
// events.jsonl to ReadLog, which adds to one shared ReportFigures, and RenderReportHtml then turns
// the totals into text. Gathering is finished before rendering starts, and rendering changes none
// of the figures. Names taken from the logs and the folder list go through EscapeHtml on their way
// into the page, which replaces characters in one pass so that the '&' of an entity it has just
// added is not escaped again.
std::string EscapeHtml(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\'':
                out += "&#39;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

namespace {

// contains must come first: operator[] on a const json object may not be used with a key that is
// missing. On a value that is no object, contains answers false.
bool IsString(const nlohmann::json& j, const char* key) {
    return j.contains(key) && j[key].is_string();
}

// One folder's log. Progression starts are matched to the next complete or fail of the same level by
// the game-time stamp "t" of each line.
void ReadLog(const std::filesystem::path& file, ReportFigures& f) {
    std::ifstream in(file);
    // Kept per file, so a start at the end of one folder's log is never paired with an end in the
    // next folder's.
    std::map<std::string, double> openStarts;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        // Counted before the line is parsed, so `lines` includes the ones that end up in
        // `skipped`. Empty lines are in neither.
        ++f.lines;
        // With exceptions off, a broken line, such as one cut short while being written, gives a
        // discarded value. That is no object, so the test below skips it and reading goes on.
        nlohmann::json j = nlohmann::json::parse(line, nullptr, /*allow_exceptions=*/false);
        if (!j.is_object() || !IsString(j, "svc") || !IsString(j, "type")) {
            ++f.skipped;
            continue;
        }
        const std::string svc = j["svc"], type = j["type"];
        // A line without a numeric "t" is still counted, with its time taken as 0.
        const double t = j.contains("t") && j["t"].is_number() ? j["t"].get<double>() : 0.0;
        if (svc == "game-analytics" && type == "design" && IsString(j, "id")) {
            ++f.designEvents[j["id"].get<std::string>()];
        } else if (svc == "game-analytics" && type == "progression" && IsString(j, "status") &&
                   IsString(j, "p3")) {
            const std::string level = j["p3"], status = j["status"];
            // This test must come before the lookup below, because operator[] creates the entry
            // and the level would no longer look new. levelOrder gives the report its rows in the
            // order the levels first appear in the logs.
            if (!f.levels.count(level)) f.levelOrder.push_back(level);
            auto& l = f.levels[level];
            if (status == "Start") {
                ++l.starts;
                // A second start without an end between them replaces the first. The abandoned
                // attempt stays in `starts` but adds no time.
                openStarts[level] = t;
            } else if (status == "Complete" || status == "Fail") {
                (status == "Complete" ? l.completes : l.fails)++;
                // An end without an open start counts as a complete or a fail but is not timed, so
                // `timed` can be smaller than completes plus fails.
                if (auto it = openStarts.find(level); it != openStarts.end()) {
                    // A start at 12.0 and an end at 47.5 add 35.5 seconds. An end stamped before
                    // its start adds 0 rather than taking time away, though it still counts as
                    // timed.
                    l.seconds += std::max(0.0, t - it->second);
                    ++l.timed;
                    // Removed so that one start is used for one end only; another end of the same
                    // level needs a new start.
                    openStarts.erase(it);
                }
            } else {
                ++f.skipped;
            }
        } else if (svc == "game-analytics" && type == "ad" && IsString(j, "action") &&
                   IsString(j, "adType")) {
            // The entry is made before the action is looked at, so an advert type gets its row
            // even when none of the actions below match. Such a line is not counted as skipped.
            auto& a = f.ads[j["adType"].get<std::string>()];
            const std::string action = j["action"];
            if (action == "Request")
                ++a.requests;
            else if (action == "Loaded")
                ++a.fills;
            else if (action == "Show")
                ++a.shows;
            else if (action == "RewardReceived")
                ++a.rewards;
            else if (action == "FailedShow")
                ++a.failedShows;
            else if (action == "Clicked")
                ++a.clicks;
        } else if (svc == "app-analytics" && type == "event" && IsString(j, "name") &&
                   j["name"] == "ad_impression" && j.contains("params") && j["params"].is_array()) {
            double value = 0;
            std::string source = "(unknown)";
            bool ok = false;
            // The parameters are a list of [name, value] pairs in any order. Pairs of another
            // shape are passed over without giving up the line.
            for (const auto& p : j["params"]) {
                if (!p.is_array() || p.size() != 2 || !p[0].is_string()) continue;
                if (p[0] == "value" && p[1].is_number()) {
                    value = p[1].get<double>();
                    ok = true;
                } else if (p[0] == "ad_source" && p[1].is_string()) {
                    source = p[1].get<std::string>();
                }
            }
            // An impression without a numeric value can't add to the revenue, so it is left out of
            // the impression count as well. A missing ad_source is no reason to skip: the value
            // goes under "(unknown)".
            if (!ok) {
                ++f.skipped;
                continue;
            }
            ++f.impressions;
            f.revenue += value;
            f.revenueBySource[source] += value;
        } else if ((svc == "game-analytics" && type != "design" && type != "progression" && type != "ad") ||
                   (svc == "app-analytics" && !(IsString(j, "name") && j["name"] == "ad_impression")) ||
                   svc == "attribution" || svc == "ads") {
            // Known services' other lines (timers, attribution start-up): read, not charted.
        } else {
            // Unknown services end here, and so do design, progression, ad and ad_impression lines
            // that lack a field their branch asks for.
            ++f.skipped;
        }
    }
}

// Prints a fixed number of decimals, rounded: 2.0 / 3 with two decimals gives "0.67", and 45 with
// one gives "45.0".
std::string Num(double v, int decimals) {
    std::ostringstream s;
    s << std::fixed << std::setprecision(decimals) << v;
    return s.str();
}

// A horizontal bar chart in inline SVG: one row per label, bars scaled to the largest value.
std::string BarChart(const std::vector<std::pair<std::string, double>>& rows, const std::string& color,
                     int decimals) {
    if (rows.empty()) return "<p class=\"none\">No events.</p>\n";
    // Starting from 0 leaves `top` at 0 when all values are 0, and the width below is then set to
    // 0 instead of dividing by zero.
    double top = 0;
    for (auto& r : rows) top = std::max(top, r.second);
    const int rowH = 22, labelW = 380, barW = 460, width = labelW + barW + 90;
    std::ostringstream s;
    // The height is 22 pixels a row plus 6, shared between the margins above and below: three rows
    // give 72. The width is 380 for labels, 460 for bars and 90 for the number after the longest
    // bar, 930 in all.
    s << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << width << "\" height=\""
      << rows.size() * rowH + 6 << "\" role=\"img\">\n";
    int y = 3;
    for (auto& [label, value] : rows) {
        // The largest value fills the 460 pixels and the others keep their proportion: next to a
        // value of 200, a value of 50 gets a bar of 115.
        const double w = top > 0 ? value / top * barW : 0;
        s << "<text x=\"" << labelW - 8 << "\" y=\"" << y + 15 << "\" text-anchor=\"end\">"
          << EscapeHtml(label) << "</text><rect x=\"" << labelW << "\" y=\"" << y + 3 << "\" width=\""
          << Num(w, 1) << "\" height=\"" << rowH - 6 << "\" fill=\"" << color << "\"/><text x=\""
          << labelW + w + 6 << "\" y=\"" << y + 15 << "\">" << Num(value, decimals) << "</text>\n";
        y += rowH;
    }
    s << "</svg>\n";
    return s.str();
}

}  // namespace

// Adds all folders into one set of figures, so the same level played in two folders becomes one
// row. The folders are not compared, and one that is named twice is counted twice.
ReportFigures GatherReport(const std::vector<std::string>& dataDirs) {
    ReportFigures f;
    for (const auto& dir : dataDirs) {
        f.folders.push_back(dir);
        const auto file = std::filesystem::path(dir) / "events.jsonl";
        std::error_code ec;
        if (!std::filesystem::is_regular_file(file, ec)) {
            // The folder stays in the list shown on the page; it only adds to the note about
            // folders without a log. A missing log is not an error.
            ++f.missingFolders;
            continue;
        }
        ReadLog(file, f);
    }
    return f;
}

std::string RenderReportHtml(const ReportFigures& f) {
    std::ostringstream h;
    h << "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Tabby Riot analytics report</title>\n"
         "<style>body{font-family:sans-serif;margin:24px;color:#222}h1{color:#2f6fd0}"
         "table{border-collapse:collapse;margin:8px 0}td,th{border:1px solid #bbb;padding:4px "
         "10px;text-align:right}"
         "th{background:#eef}td:first-child,th:first-child{text-align:left}svg text{font:13px sans-serif}"
         ".none{color:#888}.note{color:#a33}</style></head><body>\n";
    h << "<h1>Tabby Riot : Recess Rampage &mdash; analytics report</h1>\n<p>Data folders ("
      << f.folders.size() << "):</p><ul>\n";
    for (auto& d : f.folders) h << "<li>" << EscapeHtml(d) << "</li>\n";
    h << "</ul>\n<p id=\"lines\">" << f.lines << " lines read, <span id=\"skipped\">" << f.skipped
      << "</span> malformed or foreign lines skipped";
    if (f.missingFolders)
        h << ", <span class=\"note\">" << f.missingFolders << " folder(s) without events.jsonl</span>";
    h << ".</p>\n";

    h << "<h2>Progression funnel</h2>\n<p>Levels by the game's progression counter: Mission1 is the first "
         "level a player meets (the tutorial on a fresh install).</p>\n<table "
         "id=\"funnel\"><tr><th>Level</th><th>Starts</th><th>Completes</th>"
         "<th>Fails</th><th>Fail ratio</th><th>Mean time (s)</th></tr>\n";
    std::vector<std::pair<std::string, double>> timeRows;
    for (auto& name : f.levelOrder) {
        const auto& l = f.levels.at(name);
        // The fail ratio is taken over attempts that ended, not over starts: 1 complete and 3
        // fails give 0.75 even after 6 starts. With none ended the cell shows a dash, which also
        // avoids dividing by zero.
        const int ended = l.completes + l.fails;
        h << "<tr><td>" << EscapeHtml(name) << "</td><td>" << l.starts << "</td><td>" << l.completes
          << "</td><td>" << l.fails << "</td><td>"
          << (ended ? Num(static_cast<double>(l.fails) / ended, 2) : "&ndash;") << "</td><td>"
          << (l.timed ? Num(l.seconds / l.timed, 1) : "&ndash;") << "</td></tr>\n";
        // Only levels with at least one timed attempt get a bar. Two timed attempts of 90 seconds
        // in total give a bar of 45.0.
        if (l.timed) timeRows.push_back({name, l.seconds / l.timed});
    }
    h << "</table>\n<h2>Time per level (mean seconds of game time)</h2>\n"
      << BarChart(timeRows, "#2f6fd0", 1);

    std::vector<std::pair<std::string, double>> designRows;
    for (auto& [id, n] : f.designEvents) designRows.push_back({id, n});
    // Largest count first. The stable sort leaves events with equal counts in the order in which
    // designEvents lists them, so the same figures give the same page.
    std::stable_sort(designRows.begin(), designRows.end(),
                     [](auto& a, auto& b) { return a.second > b.second; });
    h << "<h2>Design events by count</h2>\n" << BarChart(designRows, "#f0a020", 0);

    h << "<h2>Adverts</h2>\n<table id=\"ads\"><tr><th>Type</th><th>Requests</th><th>Fills</th><th>Shows</th>"
         "<th>Rewards</th><th>Failed shows</th><th>Clicks</th></tr>\n";
    if (f.ads.empty()) h << "<tr><td colspan=\"7\" class=\"none\">No advertising events.</td></tr>\n";
    for (auto& [type, a] : f.ads)
        h << "<tr><td>" << EscapeHtml(type) << "</td><td>" << a.requests << "</td><td>" << a.fills
          << "</td><td>" << a.shows << "</td><td>" << a.rewards << "</td><td>" << a.failedShows << "</td><td>"
          << a.clicks << "</td></tr>\n";
    h << "</table>\n<h2>Paid-impression revenue</h2>\n<p id=\"revenue\">" << f.impressions << " impressions, "
      << Num(f.revenue, 6) << " USD</p>\n";
    std::vector<std::pair<std::string, double>> revRows(f.revenueBySource.begin(), f.revenueBySource.end());
    // Six decimals, as in the total above, because small sums would vanish with fewer: 0.002 shown
    // with two decimals reads 0.00.
    h << BarChart(revRows, "#30a060", 6);
    h << "</body></html>\n";
    return h.str();
}

// Returns 0 once the page is written and 1 when it can't be. Folders without a log and skipped
// lines do not make it fail.
int RunReport(const std::vector<std::string>& dataDirs, const std::string& outFile) {
    ReportFigures figures = GatherReport(dataDirs);
    const std::string html = RenderReportHtml(figures);
    const std::string out = outFile.empty() ? "report.html" : outFile;
    // An existing file of that name is replaced. The page is already complete at this point, so
    // the file is opened only when there is something to write.
    std::ofstream file(out, std::ios::binary | std::ios::trunc);
    // The flush is part of the test because the stream may hold text back in its buffer, and a
    // full disk would then show only when that text is written out.
    if (!(file << html) || !file.flush()) {
        std::fprintf(stderr, "report: cannot write %s\n", out.c_str());
        return 1;
    }
    std::printf("report: %d lines (%d skipped) from %zu folder(s) -> %s\n", figures.lines, figures.skipped,
                dataDirs.size(), out.c_str());
    return 0;
}

}  // namespace tabby
