#ifndef TARNWICK_SAYREPORT_H
#define TARNWICK_SAYREPORT_H

#include <string>

// Error lines of the team communication, one per failure on standard error.

// Sources named in the lines of the speaking object and of the frame pieces.
constexpr const char* kSaySource = "communication/say";
constexpr const char* kSayComposeSource = "communication/saycompose";

// Writes text as one line.
void WriteSayReport(const std::string& text);
// Writes source, a colon, the line number and text as one line.
void WriteSayReportAt(const char* source, int line, const std::string& text);
// Heard text as it may be echoed in a report: bytes that would break the line
// or the terminal become '?'.
std::string PrintableText(const std::string& text);

#endif
