// Captures the diagnostic lines written while it lives, instead of printing them.
#pragma once

#include "Log.h"

#include <algorithm>
#include <string>
#include <vector>

class LogCapture {
  public:
    LogCapture() {
        diskio::setLogSink([this](const std::string& line) { lines.push_back(line); });
    }
    ~LogCapture() { diskio::setLogSink({}); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    bool has(const std::string& line) const {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    // Lines that start with prefix, in order.
    std::vector<std::string> starting(const std::string& prefix) const {
        std::vector<std::string> out;
        for (const auto& l : lines)
            if (l.rfind(prefix, 0) == 0) out.push_back(l);
        return out;
    }

    std::vector<std::string> lines;
};
