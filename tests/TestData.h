#ifndef TARNWICK_TESTDATA_H
#define TARNWICK_TESTDATA_H

#include <fstream>
#include <string>
#include <vector>

// The lines of a file in tests/data (one recorded server message per line).
inline std::vector<std::string> ReadDataLines(const std::string& fileName)
{
    std::ifstream in(std::string(TARNWICK_TEST_DATA) + "/" + fileName);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        if (!line.empty())
            lines.push_back(line);
    return lines;
}

#endif
