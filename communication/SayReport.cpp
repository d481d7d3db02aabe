/*
 * Writes the talk's error lines to standard error and makes heard text printable before it is
 * echoed.
 */
#include "SayReport.h"

#include <iostream>

void WriteSayReport(const std::string& text) { std::cerr << text << std::endl; }

void WriteSayReportAt(const char* source, int line, const std::string& text)
{
    std::cerr << source << ':' << line << text << std::endl;
}

std::string PrintableText(const std::string& text)
{
    std::string printable = text;
    for (char& c : printable) {
        const unsigned char byte = static_cast<unsigned char>(c);
        // Example: a tab, byte 0x09, or DEL, byte 0x7F, becomes '?', as does every byte from 0x80
        // up.
        if (byte < 0x20 || byte >= 0x7F)
            c = '?';
    }
    return printable;
}
