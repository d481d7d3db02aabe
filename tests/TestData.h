/*
 * Helpers that load recorded server messages from the test data directory, one per line. A plain
 * file is read directly, and a gzipped one is read through a gzip child process. Both drop empty
 * lines, and both give an empty vector when nothing can be read.
 */
#ifndef TARNWICK_TESTDATA_H
#define TARNWICK_TESTDATA_H

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

// The lines of a file in tests/data (one recorded server message per line).
inline std::vector<std::string> ReadDataLines(const std::string& fileName)
{
    // A missing file leaves the stream failed, so the loop never runs and the result is empty.
    std::ifstream in(std::string(TARNWICK_TEST_DATA) + "/" + fileName);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        if (!line.empty())
            lines.push_back(line);
    return lines;
}

// The lines of a gzipped file in tests/data.
inline std::vector<std::string> ReadGzippedDataLines(const std::string& fileName)
{
    std::vector<std::string> lines;
    const std::string command = "gzip -dc '" + std::string(TARNWICK_TEST_DATA) + "/" + fileName + "'";
    // If the process cannot be started, the result is empty rather than an error.
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return lines;
    std::string line;
    char buffer[65536];
    // fgets stops at 65535 characters, so a longer line comes in several pieces that accumulate
    // until a newline ends them.
    while (fgets(buffer, sizeof buffer, pipe)) {
        line += buffer;
        if (!line.empty() && line.back() == '\n') {
            line.pop_back();
            if (!line.empty())
                lines.push_back(line);
            line.clear();
        }
    }
    // A last line with no trailing newline is still kept.
    if (!line.empty())
        lines.push_back(line);
    pclose(pipe);
    return lines;
}

#endif
