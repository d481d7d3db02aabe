#ifndef TARNWICK_LOGGER_H
#define TARNWICK_LOGGER_H

#include <cstdio>
#include <string>

// A log file. When the file cannot be opened, every write does nothing.
class Logger
{
public:
    explicit Logger(const std::string& fileName);
    ~Logger();
    Logger(const Logger&) = delete;
    Logger& operator=(const Logger&) = delete;

    bool IsOpen() const { return mFile != nullptr; }
    // printf-style; the text is written as given (add the line end yourself).
    void DoLogByFormatting(const char* format, ...) __attribute__((format(printf, 2, 3)));

private:
    std::FILE* mFile;
};

extern Logger myLogger;

#endif
