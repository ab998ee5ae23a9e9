// Helpers shared by the discovery tests: captured diagnostic lines and the captured diskutil
// output under tests/data/plist.
#pragma once

#include "Log.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

class DiscoveryLog {
  public:
    DiscoveryLog() {
        diskio::setLogSink([this](const std::string& line) { lines.push_back(line); });
    }
    ~DiscoveryLog() { diskio::setLogSink({}); }
    DiscoveryLog(const DiscoveryLog&) = delete;
    DiscoveryLog& operator=(const DiscoveryLog&) = delete;

    bool has(const std::string& line) const {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    long count(const std::string& line) const { return std::count(lines.begin(), lines.end(), line); }
    bool hasPrefix(const std::string& prefix) const {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
    }

    std::vector<std::string> lines;
};

inline std::string plistDataPath(const std::string& file) {
    return std::string(VORENDAL_TEST_DATA_DIR) + "/plist/" + file;
}

inline std::string readPlistData(const std::string& file) {
    std::ifstream in(plistDataPath(file), std::ios::binary);
    if (!in) throw std::runtime_error("missing test data " + plistDataPath(file));
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}
