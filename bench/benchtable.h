#pragma once

// What every benchmark shares: medians of repeated runs and the rows of the one table bench.sh
// prints (figure | ours | baseline | ratio | goal | met?). Lines that do not start with "|" are
// commentary.

#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

template <class T> T Median(std::vector<T> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? T() : values[values.size() / 2];
}

inline double MedianMs(int runs, const std::function<void()> &work) {
    std::vector<double> times;
    for (int r = 0; r < runs; ++r) {
        QElapsedTimer timer;
        timer.start();
        work();
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    return Median(times);
}

inline void PrintRow(const std::string &figure, const std::string &ours,
                     const std::string &baseline, const std::string &ratio, const std::string &goal,
                     bool met) {
    std::printf("| %s | %s | %s | %s | %s | %s |\n", figure.c_str(), ours.c_str(), baseline.c_str(),
                ratio.c_str(), goal.c_str(), met ? "yes" : "**no**");
    std::fflush(stdout);
}

inline std::string FormatNumber(const char *format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}
