/*
 * Writes formatted text to a file opened with mode "w", so any earlier content is emptied. Each
 * write is flushed at once, so the text reaches the file even if the program stops soon after.
 */
#include "Logger.h"

#include <cstdarg>

Logger::Logger(const std::string& fileName) : mFile(std::fopen(fileName.c_str(), "w")) { }

Logger::~Logger()
{
    if (mFile)
        std::fclose(mFile);
}

void Logger::DoLogByFormatting(const char* format, ...)
{
    if (!mFile)
        return;
    va_list args;
    va_start(args, format);
    std::vfprintf(mFile, format, args);
    va_end(args);
    std::fflush(mFile);
}
