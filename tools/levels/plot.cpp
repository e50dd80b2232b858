/*
 * Turns a list of levels into one SVG text with three panels stacked from top to bottom. A panel
 * names its range of levels, its scale and its curves, and a curve is a function that takes one
 * number from a level. The drawing step averages those numbers over groups of neighbouring levels
 * and joins the means with a line. The first panel needs at least 150 levels.
 */
#include "levels/plot.h"

#include <span>

#include <fmt/core.h>

namespace levels {
namespace {

constexpr int kWidth = 900;
constexpr int kMargin = 45;
constexpr int kPanelHeight = 210;
constexpr int kPlotHeight = 140;
constexpr int kLegendStep = 130;

struct Series {
    const char* name;
    const char* colour;
    double (*value)(const Level&);
};

struct Panel {
    const char* title;
    int levels;
    /// Levels to a point.
    int bucket;
    int levelsATick;
    // Highest value on the axis. Grid lines step by a quarter of it, so below 4 the loop in `Draw`
    // would not advance; a multiple of 4 puts the last line at the very top.
    int top;
    std::vector<Series> series;
};

std::string Text(double x, double y, const char* anchor, const char* colour, const std::string& text) {
    return fmt::format(R"(<text x="{:.0f}" y="{:.0f}" text-anchor="{}" fill="{}">{}</text>)", x, y, anchor, colour,
                       text) +
           '\n';
}

std::string Draw(const Panel& panel, std::span<const Level> levels, int offset) {
    const int titleY = offset + 25;
    const auto x = [&](double level) { return kMargin + (kWidth - 2 * kMargin) * level / panel.levels; };
    const auto y = [&](double value) { return titleY + 15 + kPlotHeight * (1 - value / panel.top); };

    std::string svg = Text(kMargin, titleY, "start", "#222", panel.title);
    for (int value = 0; value <= panel.top; value += panel.top / 4) {
        svg += fmt::format(R"(<path d="M{} {:.0f}H{}" stroke="#ddd"/>)", kMargin, y(value), kWidth - kMargin);
        svg += Text(kMargin - 8, y(value) + 4, "end", "#666", std::to_string(value));
    }
    for (int level = panel.levelsATick; level <= panel.levels; level += panel.levelsATick) {
        svg += Text(x(level), y(0) + 18, "middle", "#666", std::to_string(level));
    }
    // Starts one step early because the loop adds a step before it draws. Three names end at 595,
    // 725 and 855, the last on the right margin.
    int legendX = kWidth - kMargin - kLegendStep * static_cast<int>(panel.series.size());
    for (const Series& series : panel.series) {
        svg += Text(legendX += kLegendStep, titleY, "end", series.colour, series.name);
        svg += fmt::format(R"(<polyline fill="none" stroke="{}" stroke-width="2" points=")", series.colour);
        // Leaves out an incomplete last group: of 3907 levels in groups of 50, the last 7 are not
        // drawn.
        for (int first = 0; first + panel.bucket <= panel.levels; first += panel.bucket) {
            double sum = 0;
            for (const Level& level : levels.subspan(first, panel.bucket)) sum += series.value(level);
            // Levels count from 1, so the point sits at the group's mean number: 1 for a group of
            // one, 25.5 for levels 1 to 50.
            svg += fmt::format("{:.1f},{:.1f} ", x(first + (panel.bucket + 1) / 2.0), y(sum / panel.bucket));
        }
        svg += "\"/>\n";
    }
    return svg;
}

}  // namespace

std::string PlotDifficulty(const std::vector<Level>& levels) {
    const Series tiles{"tiles", "#2f7fd6", [](const Level& level) -> double { return level.shape->Tiles(); }};
    const Series pictures{"pictures", "#1f7f35", [](const Level& level) -> double { return level.pictures; }};
    // A pair is two tiles, so 10 pairs take 20 * time / tiles: 300 s for 40 tiles gives 150.
    const Series time{"seconds for 10 pairs", "#c9731a",
                      [](const Level& level) { return 20.0 * level.time / level.shape->Tiles(); }};
    // Each gives 100 or 0, so that the mean over a group is a percentage: 30 levels with bombs in
    // 100 draw as 30.
    const std::vector<Series> features = {
        {"shifting", "#2f7fd6", [](const Level& level) { return level.shifting.directions.empty() ? 0 : 100.0; }},
        {"bombs", "#ef4b4b", [](const Level& level) { return level.bombs > 0 ? 100.0 : 0; }},
        {"bricks", "#555", [](const Level& level) { return level.shape->HasBricks() ? 100.0 : 0; }},
        {"hammers", "#c9731a", [](const Level& level) { return level.hammers > 0 ? 100.0 : 0; }},
    };
    const int count = static_cast<int>(levels.size());
    const Panel panels[] = {
        {"The first 150 levels", 150, 1, 10, 120, {tiles, pictures, time}},
        {"All levels, in means of 50", count, 50, 500, 100, {tiles, pictures, time}},
        {"Levels in every 100 that have", count, 100, 500, 60, features},
    };

    std::string svg = fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" )"
                                  R"(font-family="sans-serif" font-size="13"><path d="M0 0H{0}V{1}H0" fill="#fff"/>)",
                                  kWidth, kPanelHeight * std::size(panels));
    int offset = 0;
    for (const Panel& panel : panels) {
        svg += Draw(panel, levels, offset);
        offset += kPanelHeight;
    }
    return svg + "</svg>\n";
}

}  // namespace levels
