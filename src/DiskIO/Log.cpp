/*
 * Formats printf-style text and passes finished lines to an installed sink or to standard output.
 */
#include "Log.h"

#include <cstdio>
#include <mutex>
#include <vector>

namespace diskio {

namespace {
// Held while the sink runs, so lines from several threads do not mix. A sink must not log or
// replace the sink itself, as it would wait on this mutex forever.
std::mutex sinkMutex;
LogSink& sink() {
    static LogSink s;
    return s;
}
} // namespace

std::string vstrprintf(const char* fmt, va_list ap) {
    va_list copy;
    // The measuring pass uses up its argument list, so it gets a copy and ap remains for the real
    // pass.
    va_copy(copy, ap);
    int n = std::vsnprintf(nullptr, 0, fmt, copy);
    va_end(copy);
    // Empty text and a formatting error both give an empty string.
    if (n <= 0) return {};
    std::vector<char> buf(static_cast<size_t>(n) + 1);
    std::vsnprintf(buf.data(), buf.size(), fmt, ap);
    return std::string(buf.data(), static_cast<size_t>(n));
}

std::string strprintf(const char* fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    std::string s = vstrprintf(fmt, ap);
    va_end(ap);
    return s;
}

void logLine(const std::string& line) {
    std::lock_guard<std::mutex> lock(sinkMutex);
    if (sink()) {
        sink()(line);
        return;
    }
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

void logf(const char* fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    std::string s = vstrprintf(fmt, ap);
    va_end(ap);
    logLine(s);
}

void setLogSink(LogSink s) {
    std::lock_guard<std::mutex> lock(sinkMutex);
    sink() = std::move(s);
}

} // namespace diskio
