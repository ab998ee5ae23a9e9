// vorendal-card: the looper card from a terminal. See 'vorendal-card --help'.
#include "CardTool.h"

#include "Interrupts.h"
#include "Log.h"
#include "PrivateTempDir.h"
#include "Translations.h"

#include <QCoreApplication>

#include <cstdio>
#include <iostream>

#ifdef _WIN32
#include <io.h>
#define isatty _isatty
#else
#include <unistd.h>
#endif

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    // Help and messages in the language of the system's locale, where there is a translation for it.
    translations::install();
    // Ctrl+C and SIGTERM stop a long command at its next cancel point; the card is closed and the
    // temporary folder removed on the way out.
    interrupts::install();
    PrivateTempDir::removeLeftovers(QStringLiteral("vorendal-card"));
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);

    // The model's diagnostic lines would mix with the command's output: they go to standard error with
    // --verbose, and nowhere otherwise.
    const cardtool::ToolOptions options = cardtool::toolOptions(args);
    if (options.verbose)
        diskio::setLogSink([](const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); });
    else
        diskio::setLogSink([](const std::string&) {});

    // Qt's own warnings are diagnostics too, not the command's one line.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& message) {
        diskio::logLine("Qt: " + message.toStdString());
    });

    TerminalPopups popups;
    // Progress only on a terminal, and not at all with --quiet.
    TerminalProgressFactory progress(stderr, !options.quiet);
    feedback::setPopupSink(&popups);
    feedback::setProgressFactory(&progress);

    cardtool::Context ctx{std::cout, std::cerr, false, {}};
    ctx.interactive = isatty(0) != 0;
    int status = cardtool::run(ctx, args);
    std::cout.flush();
    if (interrupts::requested()) {
        std::cerr << "vorendal-card: "
                  << QCoreApplication::translate("VorendalCard", "interrupted").toLocal8Bit().constData()
                  << std::endl;
        status = cardtool::EXIT_SIGNAL_BASE + interrupts::signalNumber();
    }

    feedback::setPopupSink(nullptr);
    feedback::setProgressFactory(nullptr);
    diskio::setLogSink({});
    return status;
}
