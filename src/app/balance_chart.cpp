// The balance report's sums per level and its chart.
#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <sstream>

#include "app/balance.h"

namespace wl {

// Adds up each level's battles and then turns the sums into means, except runs and unfinished,
// which stay counts. The map gives the levels in ascending order, which the chart relies on for
// its first and last level. Unfinished battles weigh in the means like the others.
std::vector<LevelSummary> summarize(const std::vector<BattleResult>& results) {
  std::map<int, LevelSummary> by;
  for (auto& r : results) {
    LevelSummary& s = by[r.level];
    s.level = r.level;
    ++s.runs;
    s.unfinished += !r.finished;
    s.winRate += r.won;
    s.seconds += r.seconds;
    s.heartsLost += r.heartsLost;
    s.points += r.points;
  }
  std::vector<LevelSummary> out;
  for (auto& [level, s] : by) {
    // A level enters the map only with a result, so n is at least 1. Three wins in four runs give
    // 3 / 4.0 = 0.75.
    const double n = s.runs;
    s.winRate /= n;
    s.seconds /= n;
    s.heartsLost /= n;
    s.points /= n;
    out.push_back(s);
  }
  return out;
}

namespace {

std::string number(double v) {
  char text[32];
  // Whole numbers and values from 100 up print without decimals, others with two significant
  // digits, so 2.875 becomes 2.9. Testing for 100 first keeps large values away from the cast to
  // int.
  std::snprintf(text, sizeof text, v >= 100 || v == static_cast<int>(v) ? "%.0f" : "%.2g", v);
  return text;
}

/// One panel: a line over the levels with a dot at each, the axis from 0 to a round top.
void panel(std::ostringstream& svg, double x, double y, double w, double h, const std::string& title,
           const std::vector<LevelSummary>& levels, const std::function<double(const LevelSummary&)>& value,
           double fixedTop) {
  // A positive fixedTop is used as given; 0 asks for a top 15 percent above the largest value, so
  // 40 gives 46. If all values are 0 the top becomes 1, since py divides by it.
  double top = fixedTop;
  if (top <= 0) {
    for (auto& l : levels) top = std::max(top, value(l));
    top = top <= 0 ? 1 : top * 1.15;
  }
  const int first = levels.front().level, last = levels.back().level;
  // A single level sits in the middle, which also avoids dividing by zero.
  auto px = [&](int level) { return x + (last == first ? w / 2 : w * (level - first) / (last - first)); };
  // SVG's y grows downwards, so 0 lands on the bottom edge and top on the upper one.
  auto py = [&](double v) { return y + h - h * v / top; };
  svg << "<text x='" << x << "' y='" << y - 12 << "' class='title'>" << title << "</text>\n";
  svg << "<rect x='" << x << "' y='" << y << "' width='" << w << "' height='" << h << "' class='frame'/>\n";
  for (int i = 0; i <= 4; ++i) {
    const double v = top * i / 4;
    svg << "<line x1='" << x << "' x2='" << x + w << "' y1='" << py(v) << "' y2='" << py(v) << "' class='grid'/>"
        << "<text x='" << x - 6 << "' y='" << py(v) + 4 << "' class='tick' text-anchor='end'>" << number(v) << "</text>\n";
  }
  // Thins the labels on long ranges: levels 1 to 50 give 49 / 10 = 4, so 1, 5, 9 and so on. The
  // minimum of 1 keeps the loop moving on short ranges.
  const int step = std::max(1, (last - first) / 10);
  for (int level = first; level <= last; level += step)
    svg << "<text x='" << px(level) << "' y='" << y + h + 16 << "' class='tick' text-anchor='middle'>" << level
        << "</text>\n";
  svg << "<polyline class='line' points='";
  // Levels without results have no point, and the line runs straight across them.
  for (auto& l : levels) svg << px(l.level) << ',' << py(value(l)) << ' ';
  svg << "'/>\n";
  for (auto& l : levels) {
    const bool boss = l.level % 10 == 0;
    svg << "<circle cx='" << px(l.level) << "' cy='" << py(value(l)) << "' r='" << (boss ? 5 : 3) << "' class='"
        << (boss ? "boss" : "dot") << "'/>\n";
  }
}

}  // namespace

std::string balanceChart(const std::vector<LevelSummary>& levels, const std::string& build) {
  std::ostringstream svg;
  const double w = 420, h = 180, gap = 90;
  svg << "<svg xmlns='http://www.w3.org/2000/svg' width='" << 2 * w + 3 * gap << "' height='" << 2 * h + 3 * gap
      << "' font-family='sans-serif'>\n"
      << "<style>.title{font-size:14px;font-weight:bold}.tick{font-size:11px;fill:#555}.frame{fill:none;stroke:#999}"
         ".grid{stroke:#e4e4e4}.line{fill:none;stroke:#b03a2e;stroke-width:2}.dot{fill:#b03a2e}"
         ".boss{fill:#1f618d}</style>\n"
      << "<rect width='100%' height='100%' fill='white'/>\n";
  // Failed processes leave some levels with fewer results, so the caption takes the largest count.
  int runs = 0;
  for (auto& l : levels) runs = std::max(runs, l.runs);
  svg << "<text x='" << gap << "' y='30' font-size='16'>Autoplay battles by level, " << build << " build, " << runs
      << " runs a level (blue: boss levels)</text>\n";
  // panel reads the first and last level, so it must not be called with an empty list.
  if (!levels.empty()) {
    panel(svg, gap, gap, w, h, "win rate", levels, [](auto& l) { return l.winRate; }, 1);
    panel(svg, 2 * gap + w, gap, w, h, "battle time (s)", levels, [](auto& l) { return l.seconds; }, 0);
    panel(svg, gap, 2 * gap + h, w, h, "hearts lost", levels, [](auto& l) { return l.heartsLost; }, 0);
    panel(svg, 2 * gap + w, 2 * gap + h, w, h, "points earned", levels, [](auto& l) { return l.points; }, 0);
  }
  svg << "</svg>\n";
  return svg.str();
}

}  // namespace wl
