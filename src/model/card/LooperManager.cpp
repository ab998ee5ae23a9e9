// LooperManager over the discovery library; on Windows, over the sector server.
#include "LooperManager.h"

#include <stdexcept>

#ifdef _WIN32
#include "Feedback.h"
#include "Log.h"
#include "SharedSecret.h"
#endif

std::unique_ptr<LooperDisk> LooperManager::openCard(const std::string& nameOrPath) {
    auto disk = std::make_unique<LooperDisk>(std::make_unique<PhysicalDisk>(nameOrPath));
    if (!disk->isFormatted())
        throw std::runtime_error(PhysicalDisk::pathForName(nameOrPath) +
                                 " is not a Vorendal looper card: it holds no looper superblock of a known "
                                 "format version.");
    return disk;
}

#ifdef _WIN32
// Windows: the application opens no drive itself. The elevated sector server serves the one looper
// disk; the application reaches it through a RemoteDisk, starting the server when it does not
// answer. The secret that every call carries is made on first use, and the server is told its file.

namespace {
std::string utf8Path(const std::filesystem::path& p) {
    const std::u8string s = p.u8string();
    return std::string(s.begin(), s.end());
}

std::string secretFileOf(const DiscoverySources& sources) {
    return sources.secretFile.empty() ? utf8Path(rpcauth::defaultSecretPath()) : sources.secretFile;
}
} // namespace

LooperManager::LooperManager(DiscoverySources sources)
    : sources_(std::move(sources)),
      serverLink(sources_.serverProgram.empty() ? defaultServerProgram() : sources_.serverProgram,
                 {"--secret-file", secretFileOf(sources_)}) {
    std::string secret;
    try {
        secret = rpcauth::loadOrCreateSecret(rpcauth::pathFromUtf8(secretFileOf(sources_)));
    } catch (const std::exception& e) {
        diskio::logLine(std::string("Error ") + e.what());
        feedback::exitApplication();
    }
    server = std::make_unique<RemoteDisk>(secret);
    if (!serverLink.connect(*server)) feedback::exitApplication();
    ldisk = std::make_unique<LooperDisk>(std::move(server));
    if (!ldisk->isFormatted()) feedback::exitApplication();
}

LooperDiskList LooperManager::getLooperList(PhysicalDisk::Access) {
    // The server opens its drive itself, for reading and writing.
    permissionDenied_.clear();
    LooperDiskList list;
    if (ldisk) list.push_back(std::move(ldisk));
    return list;
}

#else

LooperDiskList LooperManager::getLooperList(PhysicalDisk::Access access) {
    permissionDenied_.clear();
#ifdef __APPLE__
    if (sources_.diskutil)
        return findLoopersOnMacOS(*sources_.diskutil, sources_.opener, &permissionDenied_, access);
    SystemDiskutil diskutil;
    return findLoopersOnMacOS(diskutil, sources_.opener, &permissionDenied_, access);
#else
    if (sources_.enumerator)
        return findLoopers(*sources_.enumerator, sources_.opener, &permissionDenied_, access);
    return scanNames(listOfValidDisks(), sources_.opener, &permissionDenied_, access);
#endif
}

#endif
