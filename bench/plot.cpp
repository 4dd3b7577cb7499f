/*
 * Turns the given lines into one SVG document, built in a string and then written to a file.
 * writeScalingPlot first pools the sizes of both series into one x range, so the two panels can be
 * compared size by size, then places the legend entries, since their row count decides the image's
 * height. Each call of panel picks one series through a member pointer and derives its own y range
 * from it. axisFor chooses ranges in log10 space, and Axis::at maps plain values to pixels for
 * grid, curves and markers alike.
 */
#include "plot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace {

// Layout, in SVG user units.
constexpr double panelWidth = 360, panelHeight = 300;
// The margin and the gap must hold a panel's y tick labels, which end 9 units left of its edge,
// and its rotated y title, centred 62 units left of it.
constexpr double top = 40, leftMargin = 78, panelGap = 118;
// The size caption sits 40 units below the panels, so an offset of 66 keeps the first legend row
// clear of it.
constexpr double legendTop = top + panelHeight + 66, legendRow = 20, legendColumn = 215;

// Quotes pass through unchanged, so the result suits element text but not the single-quoted
// attributes written here.
std::string escape(const std::string& text)
{
    std::string out;
    for (char c : text) {
        if (c == '&') out += "&amp;";
        else if (c == '<') out += "&lt;";
        else if (c == '>') out += "&gt;";
        else out += c;
    }
    return out;
}

std::string number(double x)
{
    char text[32];
    snprintf(text, sizeof text, "%.1f", x);
    return text;
}

// 10^e as "10" with a superscript exponent.
std::string powerOfTen(int e)
{
    static const char* const superscripts[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
    std::string digits = std::to_string(std::abs(e)), out = e < 0 ? "⁻" : "";
    // The sign was taken off by abs, so each character is a digit and a valid index: -12 gives
    // "10⁻¹²".
    for (char d : digits) out += superscripts[d - '0'];
    return "10" + out;
}

// A tick's value as text: plainly from 0.001 to 10000, else as a power of ten.
std::string plain(double v)
{
    // A tick's log10 can come out a hair under the whole number, so it is rounded, not truncated:
    // 100000 gives 10⁵.
    if (v < 1e-3 || v > 1e4) return powerOfTen(int(std::lround(std::log10(v))));
    char text[32];
    snprintf(text, sizeof text, "%g", v);
    return text;
}

std::string ratioLabel(double v) { return plain(v) + "×"; }
std::string mebibytesLabel(double v) { return plain(v) + " MiB"; }

// A log axis: log10 of its ends, and where they are drawn.
struct Axis {
    double lo, hi;     // log10 of the values at the ends
    double from, span; // pixels: position of lo, and length (negative going up)
    bool steps125;     // labels at 1, 2 and 5 of each decade; else at the decades only
    // Needs v > 0 and hi different from lo. With lo 0, hi 2, from 340 and span -300, the value 10
    // lands halfway, at 190.
    double at(double v) const { return from + (std::log10(v) - lo) / (hi - lo) * span; }
};

// The range of an axis that holds every value: whole decades (at least one),
// or, when fine is set and the values span two decades or less, from the last
// of 1, 2, 5 times a power of ten at or below the least to the first at or
// above the greatest, so that a narrow range fills the panel.
Axis axisFor(const std::vector<double>& values, double from, double span, bool fine)
{
    // minmax_element would return the end iterator here, so an empty panel gets the decade 1 to
    // 10.
    if (values.empty()) return {0, 1, from, span, false};
    auto [lo, hi] = std::minmax_element(values.begin(), values.end());
    double a = std::log10(*lo), b = std::log10(*hi);
    if (!fine || b - a > 2) {
        // The 1e-9 slack keeps a value that is a power of ten, up to rounding, from adding a
        // decade. Values 3 to 5000 give 0 to 4; a lone 100 gives 2 to 3, because an axis of no
        // length would divide by zero in at().
        double first = std::floor(a + 1e-9);
        return {first, std::max(std::ceil(b - 1e-9), first + 1), from, span, false};
    }
    const double steps[] = {0, std::log10(2.0), std::log10(5.0), 1};
    // db is rounded down from just under b, so a greatest value of exactly 10 belongs to the
    // decade 1 to 10 and can end the axis there.
    double da = std::floor(a + 1e-9), db = std::floor(b - 1e-9);
    double below = da, above = db + 1;
    // The steps rise, so the last match is the tightest lower end; the next loop falls for the
    // same reason at the upper end. Values 1.3 to 14 give an axis from 1 to 20.
    for (double step : steps)
        if (da + step <= a + 1e-9) below = da + step;
    for (int i = 3; i >= 0; i--)
        if (db + steps[i] >= b - 1e-9) above = db + steps[i];
    // When all values equal one step, both ends meet there; doubling the upper end keeps the
    // length positive. All values 1 give 1 to 2.
    if (above <= below) above = below + std::log10(2.0);
    return {below, above, from, span, true};
}

void panel(std::ostream& svg, double left, const std::string& title, const std::string& yLabel,
           std::string (*tickLabel)(double), const std::vector<PlotLine>& lines,
           std::vector<PlotPoint> PlotLine::*series, const Axis& x)
{
    std::vector<double> values;
    for (const PlotLine& line : lines)
        for (const PlotPoint& p : line.*series)
            if (p.value > 0) values.push_back(p.value);
    // SVG's y grows downwards, so the axis starts at the panel's bottom and has a negative span.
    Axis y = axisFor(values, top + panelHeight, -panelHeight, true);
    // x brings only its range; the position and length come from this panel.
    Axis xs{x.lo, x.hi, left, panelWidth, false};
    double bottom = top + panelHeight, right = left + panelWidth;

    svg << "<text x='" << number(left + panelWidth / 2) << "' y='" << number(top - 14)
        << "' text-anchor='middle' font-size='14' font-weight='bold'>" << escape(title) << "</text>\n";
    // Grid: a line at each of 1..9 times a power of ten inside the range,
    // darker with a label at the decades (and at 2 and 5 on a 1-2-5 axis).
    for (int e = int(std::floor(y.lo)); e <= int(std::ceil(y.hi)); e++) {
        // Stops at 9 because 10 times this power is the next decade's first line.
        for (int m = 1; m <= 9; m++) {
            double v = m * std::pow(10.0, e), lv = std::log10(v);
            // The ends may lie inside a decade, so the outer decades are cut here; the slack keeps
            // a line that falls on an end.
            if (lv < y.lo - 1e-9 || lv > y.hi + 1e-9) continue;
            bool major = m == 1 || (y.steps125 && (m == 2 || m == 5));
            double py = y.at(v);
            svg << "<line x1='" << number(left) << "' x2='" << number(right) << "' y1='" << number(py) << "' y2='"
                << number(py) << "' stroke='" << (major ? "#c8c8c8" : "#ececec") << "'/>\n";
            svg << "<line x1='" << number(left - (major ? 6 : 3)) << "' x2='" << number(left) << "' y1='"
                << number(py) << "' y2='" << number(py) << "' stroke='#444'/>\n";
            if (major)
                svg << "<text x='" << number(left - 9) << "' y='" << number(py + 4) << "' text-anchor='end'>"
                    << escape(tickLabel(v)) << "</text>\n";
        }
    }
    for (int e = int(xs.lo); e <= int(xs.hi); e++) { // whole decades
        // The last decade gets just its first line, as its multiples would lie beyond the right
        // edge. A range of 0 to 3 ends with the line at 1000.
        for (int m = 1; m <= 9 && (m == 1 || e < int(xs.hi)); m++) {
            double px = xs.at(m * std::pow(10.0, e));
            svg << "<line x1='" << number(px) << "' x2='" << number(px) << "' y1='" << number(top) << "' y2='"
                << number(bottom) << "' stroke='" << (m == 1 ? "#c8c8c8" : "#ececec") << "'/>\n";
            svg << "<line x1='" << number(px) << "' x2='" << number(px) << "' y1='" << number(bottom) << "' y2='"
                << number(bottom + (m == 1 ? 6 : 3)) << "' stroke='#444'/>\n";
        }
        svg << "<text x='" << number(xs.at(std::pow(10.0, e))) << "' y='" << number(bottom + 20)
            << "' text-anchor='middle'>" << powerOfTen(e) << "</text>\n";
    }
    svg << "<rect x='" << number(left) << "' y='" << number(top) << "' width='" << number(panelWidth)
        << "' height='" << number(panelHeight) << "' fill='none' stroke='#444'/>\n";
    svg << "<text x='" << number(left + panelWidth / 2) << "' y='" << number(bottom + 40)
        << "' text-anchor='middle'>size n (values, seats or characters)</text>\n";
    svg << "<text transform='translate(" << number(left - 62) << " " << number(top + panelHeight / 2)
        << ") rotate(-90)' text-anchor='middle'>" << escape(yLabel) << "</text>\n";

    for (const PlotLine& line : lines) {
        // A filtered copy, so sorting leaves the caller's points in their order. Zero and negative
        // numbers have no logarithm and are dropped.
        std::vector<PlotPoint> points;
        for (const PlotPoint& p : line.*series)
            if (p.value > 0 && p.size > 0) points.push_back(p);
        if (points.empty()) continue;
        // The polyline joins points in the order written, so they must run left to right.
        std::sort(points.begin(), points.end(), [](const PlotPoint& a, const PlotPoint& b) { return a.size < b.size; });
        svg << "<polyline fill='none' stroke='" << line.color << "' stroke-width='2'"
            << (line.dash.empty() ? "" : " stroke-dasharray='" + line.dash + "'") << " points='";
        for (const PlotPoint& p : points) svg << number(xs.at(p.size)) << "," << number(y.at(p.value)) << " ";
        svg << "'/>\n";
        if (!line.markers) continue;
        // Circles come after the polyline to lie on top of it; dashed lines get white-filled ones.
        for (const PlotPoint& p : points)
            svg << "<circle cx='" << number(xs.at(p.size)) << "' cy='" << number(y.at(p.value)) << "' r='3' fill='"
                << (line.dash.empty() ? line.color : "white") << "' stroke='" << line.color
                << "' stroke-width='1.5'/>\n";
    }
}

} // namespace

bool writeScalingPlot(const std::string& path, const std::vector<PlotLine>& lines, const std::string& caption)
{
    std::vector<double> sizes;
    for (const PlotLine& line : lines) {
        for (const PlotPoint& p : line.ratio) sizes.push_back(p.size);
        for (const PlotPoint& p : line.memory) sizes.push_back(p.size);
    }
    // Must come before axisFor, which takes logarithms without checking.
    sizes.erase(std::remove_if(sizes.begin(), sizes.end(), [](double s) { return s <= 0; }), sizes.end());
    // The zero position and length are placeholders that panel replaces.
    Axis x = axisFor(sizes, 0, 0, false);

    // The legend's place of each line (column, row): a column per group,
    // then a row for each line of no group.
    std::vector<std::string> groups;
    // Runs parallel to groups: the next free row of each column.
    std::vector<int> rowsUsed;
    std::vector<std::pair<int, int>> places(lines.size());
    int rows = 0;
    for (size_t i = 0; i < lines.size(); i++) {
        if (lines[i].group.empty()) continue;
        size_t column = size_t(std::find(groups.begin(), groups.end(), lines[i].group) - groups.begin());
        // find returned the end, so this is a new group, and column is already the index it gets.
        if (column == groups.size()) groups.push_back(lines[i].group), rowsUsed.push_back(0);
        places[i] = {int(column), rowsUsed[column]++};
        rows = std::max(rows, rowsUsed[column]);
    }
    // A second pass, because rows is the tallest column's height only once all groups are placed.
    // Groups A, A, B and one ungrouped line give (0,0), (0,1), (1,0) and (0,2), so rows ends at 3.
    for (size_t i = 0; i < lines.size(); i++)
        if (lines[i].group.empty()) places[i] = {0, rows++};
    double width = leftMargin + 2 * panelWidth + panelGap + 40;
    // The last 30 units hold the caption, whose baseline is 10 above the lower edge.
    double height = legendTop + rows * legendRow + 30;

    std::ostringstream svg;
    svg << "<?xml version='1.0' encoding='UTF-8'?>\n"
        << "<svg xmlns='http://www.w3.org/2000/svg' width='" << number(width) << "' height='" << number(height)
        << "' viewBox='0 0 " << number(width) << " " << number(height)
        << "' font-family='DejaVu Sans, Helvetica, Arial, sans-serif' font-size='12' fill='#222'>\n"
        << "<rect width='100%' height='100%' fill='white'/>\n";
    panel(svg, leftMargin, "Time over the I/O floor", "median time ÷ the floor's (log scale)", ratioLabel, lines,
          &PlotLine::ratio, x);
    panel(svg, leftMargin + panelWidth + panelGap, "Peak memory", "MiB (log scale)", mebibytesLabel, lines,
          &PlotLine::memory, x);

    for (size_t i = 0; i < lines.size(); i++) {
        const PlotLine& line = lines[i];
        double lx = leftMargin + places[i].first * legendColumn;
        double ly = legendTop + places[i].second * legendRow;
        // The sample repeats the line's colour, dash and marker style from the panels, with the
        // marker at its middle.
        svg << "<line x1='" << number(lx) << "' x2='" << number(lx + 30) << "' y1='" << number(ly) << "' y2='"
            << number(ly) << "' stroke='" << line.color << "' stroke-width='2'"
            << (line.dash.empty() ? "" : " stroke-dasharray='" + line.dash + "'") << "/>\n";
        if (line.markers)
            svg << "<circle cx='" << number(lx + 15) << "' cy='" << number(ly) << "' r='3' fill='"
                << (line.dash.empty() ? line.color : "white") << "' stroke='" << line.color
                << "' stroke-width='1.5'/>\n";
        svg << "<text x='" << number(lx + 38) << "' y='" << number(ly + 4) << "'>" << escape(line.label)
            << "</text>\n";
    }
    svg << "<text x='" << number(leftMargin) << "' y='" << number(height - 10) << "' font-size='11' fill='#666'>"
        << escape(caption) << "</text>\n";
    svg << "</svg>\n";

    std::ofstream out(path, std::ios::binary);
    out << svg.str();
    // Closing flushes the buffer, so a write that fails only then still shows in the returned
    // state.
    out.close();
    return bool(out);
}
