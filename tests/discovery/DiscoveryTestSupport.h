// Helpers shared by the discovery tests (and LooperManager's in tests/model): captured diagnostic
// lines, the captured diskutil output under tests/data/plist, listed block devices and an opener
// that maps device names to card images.
#pragma once

#include "CardImage.h"
#include "DiskErrors.h"
#include "Log.h"
#include "LooperScan.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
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

// The looper's USB vendor as udev spells it, and the size of the card images the scans open.
inline const std::string LOOPER = "03eb";
inline constexpr std::uint64_t CARD_BYTES = 80 * CardImage::MiB;

inline BlockDeviceInfo udevDevice(const std::string& devName, std::optional<std::string> vendor) {
    BlockDeviceInfo d;
    d.devName = devName;
    d.vendorId = std::move(vendor);
    d.inDatabase = true;
    return d;
}

class ListedDevices : public BlockDeviceEnumerator {
  public:
    explicit ListedDevices(std::vector<BlockDeviceInfo> d = {}) : devices(std::move(d)) {}
    std::vector<BlockDeviceInfo> blockDevices() override { return devices; }
    std::vector<BlockDeviceInfo> devices;
};

// Names of devices the scan may ask for, and what opening each one does.
class ImageOpener {
  public:
    void add(const std::string& name, const CardImage& image) { paths[name] = image.path(); }
    void addMissing(const std::string& name) { paths[name] = "/nonexistent-vorendal-test/" + name; }
    void refuse(const std::string& name, int code) { refusals[name] = code; }

    DiskOpener opener() {
        return [this](const std::string& name) -> std::unique_ptr<PhysicalDisk> {
            opened.push_back(name);
            if (auto r = refusals.find(name); r != refusals.end())
                throw diskio::IOError(r->second, "/dev/" + name + ": refused");
            auto p = paths.find(name);
            if (p == paths.end()) throw std::logic_error("the scan asked for an unknown device " + name);
            return std::make_unique<PhysicalDisk>(p->second);
        };
    }

    std::map<std::string, std::string> paths;
    std::map<std::string, int> refusals;
    std::vector<std::string> opened;
};
