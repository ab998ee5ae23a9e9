// The application's entry: prepares Qt, selects the connected looper (or the card named with --card),
// creates the private temporary directory for drag-out files and runs the main window until it is closed.
//
//   vorendal               find the one connected looper
//   vorendal --card PATH   work on PATH instead: a card image file or a device name (sdb, /dev/sdb)
//   vorendal --help        print the usage and exit (before Qt starts, so it needs no display)

#include "CardFaults.h"
#include "Dialogs.h"
#include "Installation.h"
#include "Interrupts.h"
#include "LApplication.h"
#include "LController.h"
#include "LMainWindow.h"
#include "Log.h"
#include "LooperConnection.h"
#include "PreviewPlayer.h"
#include "PrivateTempDir.h"
#include "Translations.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QShortcut>
#include <QSocketNotifier>
#include <QStringList>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>

#if !defined(_WIN32)
#include <unistd.h>
#endif

namespace {

// Lives until the process ends, by whatever road: removed with its contents by the static destructors,
// which run when the controller ends the application with exit(), or by main() itself before it ends the
// process without them.
std::unique_ptr<PrivateTempDir>& temporaryDirectory() {
    static std::unique_ptr<PrivateTempDir> dir;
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

const char* const USAGE = QT_TRANSLATE_NOOP(
    "LooperMain",
    "Usage: vorendal [--card PATH]\n"
    "\n"
    "The Vorendal window: shows the presets on the card of the connected Vorendal looper pedal, loads\n"
    "audio files into their loops, saves loops as WAV files, erases presets and sets their measures and\n"
    "MIDI time signature. Every change is written to the card at once.\n"
    "\n"
    "Options:\n"
    "  --card PATH   work on PATH instead of the connected looper: a card image file or a device name\n"
    "                (sdb, /dev/sdb); also --card=PATH\n"
    "  -h, --help    show this help and exit\n"
    "\n"
    "Without --card the one connected looper is used; when there is none, or more than one, the window\n"
    "says so and ends. vorendal-card works on the card from a terminal.\n");

bool helpAsked(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) return true;
    return false;
}

// An image file named relative to the working directory becomes absolute; anything else (a device name)
// stays as it is.
QString cardLocation(const QString& given) {
    QFileInfo info(given);
    if (!info.isAbsolute() && info.isFile()) return info.absoluteFilePath();
    return given;
}

// Scripted runs read the popups on standard output instead of answering them; every other dialog is the
// real one.
class ScriptedDialogs : public QtDialogs {
  public:
    void popup(QWidget*, const QString& title, const QString& text) override {
        std::printf("Popup: %s: %s\n", qUtf8Printable(title),
                    qUtf8Printable(QString(text).replace('\n', ' ')));
        std::fflush(stdout);
    }
};

#if !defined(_WIN32)
// For scripted runs (the application's own tests): with VORENDAL_CONTROL=stdin, the lines "ctrl+q" and
// "close" read from standard input close the window by the Ctrl+Q shortcut or as the window's close button
// does, and popups are printed on standard output ("Popup: title: text") instead of waiting for a click.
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

    LApplication app(argc, argv);
    // No organisation: the cache (loop overviews) lives in $XDG_CACHE_HOME/vorendal or ~/.cache/vorendal.
    QCoreApplication::setApplicationName(QStringLiteral("vorendal"));
    // Every text in the language of the system's locale, where there is a translation for it.
    translations::install();
    controller.setApplication(&app);
    if (qEnvironmentVariable("VORENDAL_CONTROL") == QLatin1String("stdin")) {
        static ScriptedDialogs scripted;
        Dialogs::install(&scripted);
    }
    // Ctrl+C and SIGTERM close the window as its close button does.
    interrupts::Notifier interrupted;
    app.setWindowIcon(QIcon(Installation::resource_path(QStringLiteral("assets/NebuliteWhite.ico"))));
    connection.soxPath = Installation::soxPath();
    connection.discovery.serverProgram = Installation::rpcserver().toStdString();
    // Folders of earlier runs that were killed outright hold converted copies of the user's audio.
    PrivateTempDir::removeLeftovers(QStringLiteral("vorendal"));

    LooperHW* looper = nullptr;
    const std::optional<QString> card = cardArgument(QCoreApplication::arguments());
    try {
        looper = card ? connection.selectCard(cardLocation(*card)) : connection.selectLooper();
    } catch (const std::exception& e) {
        const QString which =
            card ? *card : QCoreApplication::translate("LooperMain", "The connected looper's card");
        controller.createPopup(QCoreApplication::translate("LooperMain", "Looper Card Cannot Be Used"),
                               QCoreApplication::translate("LooperMain", "%1 cannot be used.\n\n%2")
                                   .arg(which, describeCardFault(e)));
        std::fflush(stdout);
        return 1;
    }
    if (interrupts::requested()) return 0;

    auto& tmp = temporaryDirectory();
    // Others may only pass through it (0701): a drop target of another user reaches the drag-out files.
    tmp = std::make_unique<PrivateTempDir>(QStringLiteral("vorendal"),
                                           QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                               QFileDevice::ExeOwner | QFileDevice::ExeOther);
    if (!tmp->isValid()) {
        controller.createPopup(
            QCoreApplication::translate("LooperMain", "No Temporary Folder"),
            QCoreApplication::translate("LooperMain",
                                        "The application could not create its temporary folder in %1: %2")
                .arg(QDir::tempPath(), tmp->errorString()));
        connection.closeLooper();
        return 1;
    }
    connection.tmpdir = tmp->path();
    diskio::logLine("Temporary directory: " + tmp->path().toStdString());

    std::unique_ptr<LMainWindow> window;
    const bool built =
        controller.guard(QCoreApplication::translate("LooperMain", "Looper Card Cannot Be Used"),
                         [&] { window = std::make_unique<LMainWindow>(looper); });
    if (!built) {
        connection.closeLooper();
        return 1;
    }
    window->activateWindow();
    window->raise();
    QObject::connect(&interrupted, &interrupts::Notifier::interrupted, window.get(),
                     &LMainWindow::closeWhenIdle);
#if !defined(_WIN32)
    listenForControlLines(*window);
#endif

    app.exec();
    window.reset();
    std::fflush(stdout);
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    if (helpAsked(argc, argv)) {
        // Translated, but with no window system: the help needs no display.
        QCoreApplication core(argc, argv);
        translations::install();
        std::fputs(qUtf8Printable(QCoreApplication::translate("LooperMain", USAGE)), stdout);
        return 0;
    }
    // argc outlives the application object, which keeps a reference to it.
    const int status = runApplication(argc, argv);
    // The static destructors do not run (below): the card is closed and the folder removed here.
    connection.closeLooper();
    temporaryDirectory().reset();
    // The window (and with it the preview's audio output) and the application object are gone; Qt's sound
    // engine must not be torn down by the static destructors (see PreviewPlayer::endProcess).
    PreviewPlayer::endProcess(status);
}
