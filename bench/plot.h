// A small SVG of the benchmark's scaling: two log-log panels side by side
// against the input's size. The left one shows each run's median time over
// the I/O floor's median time on the same input (so 1 is the floor, and a flat
// line grows as the input does), the right one peak memory; one line per
// solver shape, and in the left panel a line at 1 for the floor.
#pragma once
#include <string>
#include <vector>

struct PlotPoint {
    double size, value;
};

struct PlotLine {
    std::string label;
    std::string color; // an SVG colour
    std::string dash; // an SVG stroke-dasharray; empty: solid
    // Lines of one group share a column of the legend; lines of no group
    // have a row of their own below the columns.
    std::string group;
    std::vector<PlotPoint> ratio;  // time over the floor's time; empty: not in the left panel
    std::vector<PlotPoint> memory; // MiB; empty: not in the memory panel
    bool markers = true;           // a circle at each point
};

// Writes the plot to path; caption goes under it. False (with errno set by
// the failed write) when the file cannot be written.
bool writeScalingPlot(const std::string& path, const std::vector<PlotLine>& lines, const std::string& caption);
