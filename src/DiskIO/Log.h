// Diagnostic lines: plain lines on standard output, without levels. Tests may install a sink
// to capture them.
#pragma once

#include <cstdarg>
#include <functional>
#include <string>

// Lets GCC and Clang check printf-style arguments; other compilers (MSVC) do without.
#if defined(__GNUC__) || defined(__clang__)
#define DISKIO_PRINTF_FORMAT(fmt, first) __attribute__((format(printf, fmt, first)))
#else
#define DISKIO_PRINTF_FORMAT(fmt, first)
#endif

namespace diskio {

// printf-style formatting into a std::string.
std::string strprintf(const char* fmt, ...) DISKIO_PRINTF_FORMAT(1, 2);
std::string vstrprintf(const char* fmt, va_list ap);

// Writes one diagnostic line (a newline is added).
void logLine(const std::string& line);
void logf(const char* fmt, ...) DISKIO_PRINTF_FORMAT(1, 2);

// Replaces where diagnostic lines go; an empty function restores standard output.
using LogSink = std::function<void(const std::string&)>;
void setLogSink(LogSink sink);

} // namespace diskio
