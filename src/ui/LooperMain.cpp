// The application's entry: prepares Qt, selects the connected looper (or the card named with --card),
// creates the private temporary directory for drag-out files and runs the main window until it is closed.
//
//   vorendal               find the one connected looper
//   vorendal --card PATH   work on PATH instead: a card image file or a device name (sdb, /dev/sdb)
#include "Installation.h"
#include "LController.h"
#include "LMainWindow.h"
#include "Log.h"
#include "LooperConnection.h"
#include "PreviewPlayer.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QShortcut>
#include <QSocketNotifier>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>

#if !defined(_WIN32)
#include <unistd.h>
#endif

namespace {

// Lives until the process ends, by whatever road: removed with its contents by the static destructors,
// which run when the controller ends the application with exit(), or by main() itself before it ends the
// process without them.
std::unique_ptr<QTemporaryDir>& temporaryDirectory() {
    static std::unique_ptr<QTemporaryDir> dir;
    return dir;
}

// The value of --card, when given.
std::optional<QString> cardArgument(const QStringList& args) {
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--card") && i + 1 < args.size()) return args[i + 1];
        if (args[i].startsWith(QLatin1String("--card="))) return args[i].mid(7);
    }
    return std::nullopt;
}

// An image file named relative to the working directory becomes absolute; anything else (a device name)
// stays as it is.
QString cardLocation(const QString& given) {
    QFileInfo info(given);
    if (!info.isAbsolute() && info.isFile()) return info.absoluteFilePath();
    return given;
}

#if !defined(_WIN32)
// For scripted runs (the application's own tests): with VORENDAL_CONTROL=stdin, the lines "ctrl+q" and
// "close" read from standard input close the window by the Ctrl+Q shortcut or as the window's close button
// does.
void listenForControlLines(LMainWindow& window) {
    if (qEnvironmentVariable("VORENDAL_CONTROL") != QLatin1String("stdin")) return;
    auto* notifier = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, &window);
    QObject::connect(notifier, &QSocketNotifier::activated, &window, [&window, notifier] {
        char buffer[256];
        const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer - 1);
        if (n <= 0) {
            notifier->setEnabled(false);
            return;
        }
        const QString line = QString::fromLatin1(buffer, int(n)).trimmed();
        if (line == QLatin1String("ctrl+q")) {
            emit window.exitActionSC->activated();
        } else if (line == QLatin1String("close")) {
            window.close();
        }
    });
}
#endif

// Everything the application does, up to its window closing; returns the exit status.
int runApplication(int& argc, char* argv[]) {
#if defined(Q_OS_MACOS)
    qputenv("QT_MAC_WANTS_LAYER", "1");
#endif
    if (Installation::DEBUG_TO_FILE) {
        const QString debugFile = Installation::resource_path(QStringLiteral("../../debug.text"));
        if (!std::freopen(QFile::encodeName(debugFile).constData(), "w", stdout))
            std::fprintf(stderr, "Cannot write %s\n", qUtf8Printable(debugFile));
    }

    QApplication app(argc, argv);
    // No organisation: the cache (loop overviews) lives in $XDG_CACHE_HOME/vorendal or ~/.cache/vorendal.
    QCoreApplication::setApplicationName(QStringLiteral("vorendal"));
    controller.setApplication(&app);
    app.setWindowIcon(QIcon(Installation::resource_path(QStringLiteral("assets/NebuliteWhite.ico"))));
    connection.soxPath = Installation::soxPath();
    connection.discovery.serverProgram = Installation::rpcserver().toStdString();

    LooperHW* looper = nullptr;
    if (const std::optional<QString> card = cardArgument(QCoreApplication::arguments())) {
        looper = connection.selectCard(cardLocation(*card));
    } else {
        looper = connection.selectLooper();
    }

    auto& tmp = temporaryDirectory();
    tmp = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/vorendal-XXXXXX"));
    if (!tmp->isValid()) {
        controller.createPopup(
            QStringLiteral("No Temporary Folder"),
            QStringLiteral("The application could not create its temporary folder in %1: %2")
                .arg(QDir::tempPath(), tmp->errorString()));
        controller.exitApplication();
    }
    QFile::setPermissions(tmp->path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                           QFileDevice::ExeOwner | QFileDevice::ExeOther);
    connection.tmpdir = tmp->path();
    diskio::logLine("Temporary directory: " + tmp->path().toStdString());

    {
        LMainWindow window(looper);
        window.activateWindow();
        window.raise();
#if !defined(_WIN32)
        listenForControlLines(window);
#endif
        app.exec();
    }
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    // argc outlives the application object, which keeps a reference to it.
    const int status = runApplication(argc, argv);
    temporaryDirectory().reset();
    // The window (and with it the preview's audio output) and the application object are gone; Qt's sound
    // engine must not be torn down by the static destructors (see PreviewPlayer::endProcess).
    PreviewPlayer::endProcess(status);
}
