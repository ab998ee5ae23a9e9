// Diagnostic lines: plain lines on standard output, without levels. Tests may install a sink
// to capture them.
#pragma once

#include <cstdarg>
#include <functional>
#include <string>

namespace diskio {

// printf-style formatting into a std::string.
std::string strprintf(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
std::string vstrprintf(const char* fmt, va_list ap);

// Writes one diagnostic line (a newline is added).
void logLine(const std::string& line);
void logf(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

// Replaces where diagnostic lines go; an empty function restores standard output.
using LogSink = std::function<void(const std::string&)>;
void setLogSink(LogSink sink);

} // namespace diskio
