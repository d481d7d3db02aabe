#ifndef TARNWICK_BENCHDATA_H
#define TARNWICK_BENCHDATA_H

// What the benchmark programs share: the recorded server messages in the test
// data folder, single-call timing and the percentile reports.
#include "ParseMessage.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

// The non-empty lines of the recorded files (gzipped when named .gz), in order; with visionOnly only
// the messages that carry a vision report.
inline std::vector<std::string> RecordedMessages(std::initializer_list<const char*> files, bool visionOnly = false)
{
    std::vector<std::string> lines;
    for (const char* file : files) {
        const std::string path = std::string(TARNWICK_BENCH_DATA) + "/" + file;
        const bool gzipped = path.size() > 3 && path.compare(path.size() - 3, 3, ".gz") == 0;
        std::string text;
        if (gzipped) {
            FILE* pipe = popen(("gzip -dc '" + path + "'").c_str(), "r");
            char buffer[65536];
            for (size_t n; pipe && (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
                text.append(buffer, n);
            if (pipe)
                pclose(pipe);
        } else {
            std::ifstream in(path);
            text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);)
            if (!line.empty() && (!visionOnly || line.find("(See ") != std::string::npos))
                lines.push_back(line);
    }
    return lines;
}

// The value below which `fraction` of the values lie (the middle one for 0.5).
inline double Percentile(std::vector<double> values, double fraction)
{
    std::sort(values.begin(), values.end());
    const size_t index = std::min(values.size() - 1, static_cast<size_t>(fraction * values.size()));
    return values[index];
}

// Runs one call that returns effector text and gives its wall time in
// microseconds; the text is kept from the optimiser.
template <typename Call>
double CallMicroseconds(Call call)
{
    const auto start = std::chrono::steady_clock::now();
    const std::string text = call();
    const auto stop = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(text.data());
    return std::chrono::duration<double, std::micro>(stop - start).count();
}

// Fills the parser's joint angles from a recorded message of a fallen player,
// so that every joint has an angle to drive from.
inline void PerceiveRecordedAngles()
{
    std::ifstream in(std::string(TARNWICK_BENCH_DATA) + "/fallen-alpha1.txt");
    std::string line;
    for (int i = 0; i < 250 && std::getline(in, line); ++i) { }
    messageParser.ParseMessageInit();
    messageParser.ParseMsg(line);
}

#endif
