#ifndef RECORDEDMESSAGES_H
#define RECORDEDMESSAGES_H

#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

// The server messages of a recording in tests/data, one per line.
inline std::vector<std::string> ReadRecording(const std::string& fileName)
{
    std::ifstream file(std::string(TARNWICK_TEST_DATA) + "/" + fileName);
    if (!file)
        throw std::runtime_error("missing recording " + fileName);
    std::vector<std::string> messages;
    for (std::string line; std::getline(file, line);)
        messages.push_back(line);
    return messages;
}

// Line lineNumber (counted from 1) of a recording.
inline std::string RecordedMessage(const std::string& fileName, size_t lineNumber)
{
    return ReadRecording(fileName).at(lineNumber - 1);
}

#endif
