/*
 * Works out where the program's resources lie, builds the paths of its helper programs from that,
 * and runs commands whose output is wanted. The paths of bundled files start from resourceDir,
 * which passes an environment value, the executable's folder and a folder fixed at build time to
 * locateResourceDir, where the order of preference is kept. Nothing is cached, so each call
 * searches again. getoutput stands apart: it blocks its caller until the command ends and reports
 * failures as CommandFailed.
 */
#include "Settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#ifndef VORENDAL_BUILD_TREE_RESOURCE_DIR
#error "VORENDAL_BUILD_TREE_RESOURCE_DIR must name the source tree"
#endif
#ifndef VORENDAL_BIN_TO_RESOURCE_DIR
#error "VORENDAL_BIN_TO_RESOURCE_DIR must give the resource directory relative to the binary directory"
#endif

namespace Settings {

namespace {

// Empty when the folder cannot be told, which makes locateResourceDir skip the places around the
// executable.
QString executableDir() {
    if (QCoreApplication::instance()) return QCoreApplication::applicationDirPath();
#if defined(Q_OS_LINUX)
    // Before the application object exists (start-up redirects output before creating it).
    const QString exe = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    if (!exe.isEmpty()) return QFileInfo(exe).absolutePath();
#endif
    return QString();
}

// An assets folder is the sign of a resource directory. The empty name is ruled out first, since
// it would otherwise test "/assets" at the root.
bool holdsAssets(const QString& dir) {
    return !dir.isEmpty() && QFileInfo(dir + QStringLiteral("/assets")).isDir();
}

} // namespace

// The environment value wins and is not checked for assets, and neither is the build tree, which
// is the last resort. Only the two places around the executable have to hold assets to be chosen.
QString locateResourceDir(const QString& envValue, const QString& exeDir, const QString& buildTreeDir) {
    if (!envValue.isEmpty()) return envValue;
    if (!exeDir.isEmpty()) {
        // cleanPath resolves the "..": from /opt/x/bin, a relative "../share/x" gives
        // /opt/x/share/x.
        const QString installed =
            QDir::cleanPath(exeDir + QLatin1Char('/') + QStringLiteral(VORENDAL_BIN_TO_RESOURCE_DIR));
        if (holdsAssets(installed)) return installed;
        if (holdsAssets(exeDir)) return exeDir;
    }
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
    // The bundled program comes before one on the search path. The result is empty when neither
    // exists, so callers have to test for that.
    if (QFileInfo(bundled).isFile()) return bundled;
    return QStandardPaths::findExecutable(QStringLiteral("sox"));
}

QString rpcserver() {
#if defined(Q_OS_LINUX) || defined(Q_OS_DARWIN)
    return resource_path(QStringLiteral("./RPCServer"));
#else
    return resource_path(QStringLiteral("RPCServer.exe"));
#endif
}

QByteArray getoutput(const QStringList& args) {
    if (args.isEmpty()) throw CommandFailed("getoutput: no program given");
    const QString program = args.first();
    QProcess process;
    process.setProgram(program);
    process.setArguments(args.mid(1));
    process.start(QIODevice::ReadOnly);
    if (!process.waitForStarted(-1)) {
        throw CommandFailed(
            QStringLiteral("Cannot run %1: %2").arg(program, process.errorString()).toStdString());
    }
    // A program that reads its standard input sees the end of it at once instead of waiting for
    // text that does not come.
    process.closeWriteChannel();
    // Waits without a time limit. QProcess collects both output channels meanwhile, so a program
    // that writes a lot does not stall on a full pipe.
    process.waitForFinished(-1);
    const QByteArray output = process.readAllStandardOutput();
    const QString errors = QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
    // Tested before the exit code, which means something only after a normal exit.
    if (process.exitStatus() != QProcess::NormalExit) {
        throw CommandFailed(QStringLiteral("%1 crashed: %2").arg(program, errors).toStdString());
    }
    if (process.exitCode() != 0) {
        throw CommandFailed(QStringLiteral("%1 failed with exit status %2: %3")
                                .arg(program, QString::number(process.exitCode()), errors)
                                .toStdString());
    }
    return output;
}

} // namespace Settings
