// A small SVG of the benchmark's scaling: two log-log panels side by side,
// wall time and peak memory against the input's size, one line per solver
// shape (and, in the time panel, one for the I/O floor).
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
    std::vector<PlotPoint> time;   // seconds; empty: not in the time panel
    std::vector<PlotPoint> memory; // MiB; empty: not in the memory panel
};

// Writes the plot to path; caption goes under it. False (with errno set by
// the failed write) when the file cannot be written.
bool writeScalingPlot(const std::string& path, const std::vector<PlotLine>& lines, const std::string& caption);
