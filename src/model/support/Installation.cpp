/*
 * Finds the resource directory and the helper programs by testing candidate paths in a fixed
 * order. The two locate functions take their inputs as arguments, while resourceDir() and
 * rpcserver() feed them the environment, the executable's directory and the paths set at build
 * time. Nothing is cached, so each call looks at the disk and the environment again.
 */
#include "Installation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#ifndef VORENDAL_BUILD_TREE_RESOURCE_DIR
#error "VORENDAL_BUILD_TREE_RESOURCE_DIR must name the source tree"
#endif
#ifndef VORENDAL_BIN_TO_RESOURCE_DIR
#error "VORENDAL_BIN_TO_RESOURCE_DIR must give the resource directory relative to the binary directory"
#endif
#ifndef VORENDAL_BIN_TO_SERVER_DIR
#error "VORENDAL_BIN_TO_SERVER_DIR must give the sector server's directory relative to the binary directory"
#endif
#ifndef VORENDAL_BUILD_TREE_SERVER
#error "VORENDAL_BUILD_TREE_SERVER must name the sector server of the build tree (empty when none is built)"
#endif

namespace Installation {

namespace {

// An empty result means the directory is unknown; both locate functions then skip the candidates
// built from it.
QString executableDir() {
    if (QCoreApplication::instance()) return QCoreApplication::applicationDirPath();
#if defined(Q_OS_LINUX)
    // Before the application object exists (start-up redirects output before creating it).
    const QString exe = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    if (!exe.isEmpty()) return QFileInfo(exe).absolutePath();
#endif
    return QString();
}

bool holdsAssets(const QString& dir) {
    return !dir.isEmpty() && QFileInfo(dir + QStringLiteral("/assets")).isDir();
}

} // namespace

QString locateResourceDir(const QString& envValue, const QString& exeDir, const QString& buildTreeDir) {
    // Taken without a look at the disk, so a mistyped directory is not replaced by a later
    // candidate.
    if (!envValue.isEmpty()) return envValue;
    if (!exeDir.isEmpty()) {
        // cleanPath() folds the ".." parts as text: /opt/x/bin with ../share/vorendal gives
        // /opt/x/share/vorendal.
        const QString installed =
            QDir::cleanPath(exeDir + QLatin1Char('/') + QStringLiteral(VORENDAL_BIN_TO_RESOURCE_DIR));
        if (holdsAssets(installed)) return installed;
        if (holdsAssets(exeDir)) return exeDir;
    }
    // The last resort is returned unchecked, so a result does not prove that the directory exists.
    return buildTreeDir;
}

QString resourceDir() {
    return locateResourceDir(qEnvironmentVariable("VORENDAL_RESOURCE_DIR"), executableDir(),
                             QStringLiteral(VORENDAL_BUILD_TREE_RESOURCE_DIR));
}

QString resource_path(const QString& relative) {
    return resourceDir() + QLatin1Char('/') + relative;
}

QString soxPath() {
#if defined(Q_OS_LINUX)
    const QString bundled = resource_path(QStringLiteral("sox"));
#elif defined(Q_OS_DARWIN)
    const QString bundled = resource_path(QStringLiteral("macsox"));
#else
    const QString bundled = resource_path(QStringLiteral("sox.exe"));
#endif
    // isFile() also turns down a folder that happens to have the program's name.
    if (QFileInfo(bundled).isFile()) return bundled;
    return QStandardPaths::findExecutable(QStringLiteral("sox"));
}

QString locateServerProgram(const QString& resourceDir, const QString& exeDir,
                            const QString& buildTreeProgram) {
#if defined(Q_OS_WIN)
    const QString program = QStringLiteral("RPCServer.exe");
#else
    const QString program = QStringLiteral("RPCServer");
#endif
    const QString bundled = resourceDir + QLatin1Char('/') + program;
    if (QFileInfo(bundled).isFile()) return bundled;
    // With an empty exeDir the path below would start at the root of the file system.
    if (exeDir.isEmpty()) return bundled;
    const QString installed = QDir::cleanPath(
        exeDir + QLatin1Char('/') + QStringLiteral(VORENDAL_BIN_TO_SERVER_DIR) + QLatin1Char('/') + program);
    if (QFileInfo(installed).isFile()) return installed;
    if (!buildTreeProgram.isEmpty() && QFileInfo(buildTreeProgram).isFile()) return buildTreeProgram;
    // Nothing was found, so starting this path will fail; callers get a path here, not an empty
    // string.
    return installed;
}

QString rpcserver() {
    return locateServerProgram(resourceDir(), executableDir(), QStringLiteral(VORENDAL_BUILD_TREE_SERVER));
}

} // namespace Installation
