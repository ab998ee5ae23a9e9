// The macOS listing: whole disks whose first volume bears the looper's name, found through
// diskutil and unmounted so that the card can be opened raw.
#include "MacOSListing.h"

#include "Log.h"
#include "PropertyList.h"

#include <cctype>
#include <charconv>
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <system_error>

namespace {

std::string orNone(const std::optional<std::string>& s) {
    return s ? *s : "None";
}

// The volume name is lowercased before the comparison but the prefix is not, so
// LOOPER_VOLUME_PREFIX must itself stay in lower case to match. "VORENDAL 2" passes; "vore" is
// turned away by the length check, which also keeps the loop inside the name.
bool hasLooperPrefix(const std::string& volumeName) {
    const std::string prefix = LOOPER_VOLUME_PREFIX;
    if (volumeName.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (char(std::tolower(static_cast<unsigned char>(volumeName[i]))) != prefix[i]) return false;
    return true;
}

// Accepts the size only when the whole text is one decimal number that fits 64 bits: "1000"
// returns 1000, while "1000 B" leaves p short of last and throws. A missing or empty entry throws
// too, with None in the message.
std::int64_t totalSizeOf(const PlistValue& diskInfo, const std::string& disk) {
    std::optional<std::string> text = diskInfo.textAt("TotalSize");
    std::int64_t size = 0;
    if (text) {
        const char* first = text->data();
        const char* last = first + text->size();
        auto [p, ec] = std::from_chars(first, last, size, 10);
        if (first != last && ec == std::errc() && p == last) return size;
    }
    throw std::runtime_error("diskutil gave no whole-number TotalSize for " + disk + ": " + orNone(text));
}

} // namespace

std::vector<std::pair<std::string, std::int64_t>> listLoopersOnMacOS(Diskutil& diskutil) {
    using diskio::logf;
    using diskio::logLine;

    PlistValue disks = readDiskutilPlist(diskutil.run({"list", "-plist"}));
    logLine(disks.toString());
    const PlistValue* wholeDisks = disks.find("WholeDisks");
    if (!wholeDisks || !wholeDisks->isList())
        throw std::runtime_error("diskutil list printed no WholeDisks list");
    logLine(wholeDisks->toString());

    std::vector<std::pair<std::string, std::int64_t>> found;
    for (const PlistValue& item : wholeDisks->items()) {
        if (!item.isText()) continue;
        const std::string& disk = item.text();
        logf("diskName:%s", disk.c_str());
        const std::string partition = disk + FIRST_PARTITION_SUFFIX;

        PlistValue pInfo;
        try {
            std::string out = diskutil.run({"info", "-plist", partition});
            // Searching backwards from position 0 tests only the start of the output, so plain
            // text beginning with Could is dropped before the XML parser sees it.
            if (out.rfind("Could", 0) == 0) continue;
            pInfo = readDiskutilPlist(out);
        } catch (const std::runtime_error&) {
            // The command failed, or printed something that is no property list.
            logf("Caught disks1 exception on %s", partition.c_str());
            continue;
        }
        const std::optional<std::string> volumeName = pInfo.textAt("VolumeName");
        const std::optional<std::string> mountPoint = pInfo.textAt("MountPoint");
        logf("pInfo[%s]:%s:", partition.c_str(), orNone(volumeName).c_str());
        logLine(pInfo.toString());
        logf("Volume Name:%s", orNone(volumeName).c_str());
        if (!volumeName || !hasLooperPrefix(*volumeName)) continue;

        // This call stands outside the try above, so a failure here ends the whole listing,
        // whereas a failed query of the partition skips just that disk.
        PlistValue dInfo = readDiskutilPlist(diskutil.run({"info", "-plist", disk}));
        logf("dInfo[%s]:", disk.c_str());
        logLine(dInfo.toString());

        if (mountPoint && diskutil.isMountPoint(*mountPoint)) {
            try {
                diskutil.run({"unmount", partition});
            } catch (const DiskutilError&) {
                // Whether the volume went away is what the wait below finds out.
            }
        }

        bool unmounted = false;
        // With a limit of 50, i runs from 0 to 50: up to 51 checks, each followed by a 0.25 second
        // pause, so about 12.75 seconds of waiting before the disk is given up. A volume without a
        // mount point counts as unmounted on the first check.
        for (int i = 0;;) {
            if (i > UNMOUNT_POLL_LIMIT) {
                logf("Drive: %s took too long to UnMount", orNone(mountPoint).c_str());
                break;
            }
            const bool mounted = mountPoint && diskutil.isMountPoint(*mountPoint);
            logf("Mounted?: %s", mounted ? "True" : "False");
            if (!mounted) {
                unmounted = true;
                break;
            }
            diskutil.pause(UNMOUNT_POLL_PAUSE_SECONDS);
            ++i;
        }
        if (!unmounted) continue;
        // Reached only once the volume is no longer mounted. An unusable size throws here and does
        // not skip the disk.
        found.emplace_back(disk, totalSizeOf(dInfo, disk));
    }
    return found;
}

std::vector<std::pair<std::string, std::int64_t>> listLoopersOnMacOS() {
#ifdef __APPLE__
    SystemDiskutil diskutil;
    return listLoopersOnMacOS(diskutil);
#else
    throw std::runtime_error("Don't know how to find loopers on this system");
#endif
}
