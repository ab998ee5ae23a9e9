// vorendal-card's dispatcher: the options before the command, help and version, finding the command, and
// what a command that did not end well becomes: one line on standard error and the exit status.
#include "CardCommands.h"
#include "CommandHelp.h"
#include "CommandSteps.h"

#include "Installation.h"

#include <QCoreApplication>

#include <algorithm>

#ifndef VORENDAL_VERSION
// Used only when the build passes no version of its own; --version then prints "unknown".
#define VORENDAL_VERSION "unknown"
#endif

namespace cardtool {

// The table is built on the first call and kept for the rest of the program, so the returned
// reference stays valid. A name here has to match the one in the command's help entry, because
// run() looks up handlers by that entry's name; with a different spelling the command would be
// reported as unknown.
const std::vector<NamedHandler>& commandHandlers() {
    static const std::vector<NamedHandler> handlers = {
        {"list", cmdList},       {"format", cmdFormat}, {"info", cmdInfo},       {"load", cmdLoad},
        {"save", cmdSave},       {"erase", cmdErase},   {"set", cmdSet},         {"backup", cmdBackup},
        {"restore", cmdRestore}, {"copy", cmdCopy},     {"move", cmdMove},       {"swap", cmdSwap},
        {"export", cmdExport},   {"import", cmdImport}, {"history", cmdHistory}, {"undo", cmdUndo},
        {"redo", cmdRedo},       {"check", cmdCheck},   {"apply", cmdApply},     {"setlist", cmdSetlist},
    };
    return handlers;
}

// A linear search through the table, where the first match wins. The null result is what makes
// run() report an unknown command.
Handler handlerFor(const QString& name) {
    for (const NamedHandler& h : commandHandlers())
        if (h.name == name) return h.handler;
    return nullptr;
}

// Only a cancelled operation gets a status of its own, so a script can tell Ctrl+C from a failure;
// the other kinds share EXIT_FAILED.
int exitStatusFor(OperationError::Kind kind) {
    return kind == OperationError::Kind::Cancelled ? EXIT_CANCELLED : EXIT_FAILED;
}

// The texts are only marked for translation, so the table holds the source strings and whoever
// prints them has to translate them in the "CardDispatch" context. The 143 in the last text is
// written out by hand: SIGTERM is 15, so it holds only while EXIT_SIGNAL_BASE is 128.
const std::vector<ExitStatus>& exitStatuses() {
    static const std::vector<ExitStatus> table = {
        {QString::number(EXIT_DONE), QT_TRANSLATE_NOOP("CardDispatch", "done; check: the card is fine")},
        {QString::number(EXIT_FAILED),
         QT_TRANSLATE_NOOP(
             "CardDispatch",
             "refused or failed, with one line on standard error (a setlist's problems one line\n"
             "each); check: the card has problems; list: a looper could not be opened")},
        {QString::number(EXIT_USAGE), QT_TRANSLATE_NOOP("CardDispatch", "wrong usage")},
        {QString::number(EXIT_CANCELLED),
         QT_TRANSLATE_NOOP("CardDispatch", "stopped by Ctrl+C, at a point where the card is whole")},
        {QString("%1+N").arg(EXIT_SIGNAL_BASE),
         QT_TRANSLATE_NOOP("CardDispatch", "stopped by signal N (143 for SIGTERM), likewise")},
    };
    return table;
}

// Reads only the options that stand before the command and stops at the first other word. For "-q
// -v list -q" the count is 2, so run() drops two words and the last -q stays with list as an
// argument of its own.
ToolOptions toolOptions(const QStringList& args) {
    ToolOptions o;
    for (const QString& a : args) {
        if (a == "-v" || a == "--verbose")
            o.verbose = true;
        else if (a == "-q" || a == "--quiet")
            o.quiet = true;
        else
            break;
        ++o.count;
    }
    return o;
}

int run(Context& ctx, const QStringList& arguments) {
    const ToolOptions options = toolOptions(arguments);
    const QStringList args = arguments.mid(options.count);
    // A quiet context stays quiet: the option can switch quiet on here but never off.
    ctx.quiet = ctx.quiet || options.quiet;
    if (args.isEmpty()) {
        // Here the help is part of an error, so it goes to standard error with the usage status;
        // help that was asked for goes to standard output and counts as done.
        ctx.err << "vorendal-card: " << QCoreApplication::translate("CardDispatch", "missing COMMAND") << "\n"
                << toolHelp();
        return EXIT_USAGE;
    }
    if (args.first() == "-h" || args.first() == "--help" || args.first() == "help") {
        // Just the first word after help is looked up; further words are ignored.
        if (args.size() > 1) {
            if (const CommandHelp* c = findCommandHelp(args[1])) {
                ctx.out << c->text();
                return EXIT_DONE;
            }
            ctx.err << "vorendal-card: "
                    << QCoreApplication::translate("CardDispatch", "unknown command \"%1\"").arg(args[1])
                    << "\n";
            return EXIT_USAGE;
        }
        ctx.out << toolHelp();
        return EXIT_DONE;
    }
    // Not for users, and not in the help: what a command that changed a card starts in the background to
    // compress the blobs of the card's history (see startPendingCompressions).
    if (args.first() == "--compress-history") {
        // Expects exactly the option and its two values. Since no user types this, a wrong count
        // ends without a message.
        if (args.size() != 3) return EXIT_USAGE;
        return compressHistoryNow(args[1], args[2]);
    }
    if (args.first() == "--version") {
        const QString sox = Installation::soxPath();
        ctx.out << "vorendal-card " << VORENDAL_VERSION << "\n"
                << "resources: " << Installation::resourceDir() << "\n"
                << "sox: " << (sox.isEmpty() ? QString("not found") : sox) << "\n";
        return EXIT_DONE;
    }
    const CommandHelp* command = findCommandHelp(args.first());
    // A command needs both a help entry and a handler; if either is missing, the user sees the
    // same unknown command message.
    const Handler handler = command ? handlerFor(command->name) : nullptr;
    if (!handler) {
        ctx.err << "vorendal-card: "
                << QCoreApplication::translate("CardDispatch",
                                               "unknown command \"%1\"; 'vorendal-card --help' lists them")
                       .arg(args.first())
                << "\n";
        return EXIT_USAGE;
    }
    const QStringList rest = args.mid(1);
    if (rest.contains("--help") || rest.contains("-h")) {
        // A help word counts only before "--". In "export -- -h" the "--" is at 0 and the "-h" at
        // 1, so no help is printed and the words go on to parse().
        const int end = rest.indexOf("--");
        const int help = std::max(rest.indexOf("--help"), rest.indexOf("-h"));
        if (end < 0 || help < end) {
            ctx.out << command->text();
            return EXIT_DONE;
        }
    }
    // Whatever way the command ends, what it kept in a card's history is compressed afterwards.
    struct Compress {
        // Declared outside the try block, so this runs on each return below, after the handler has
        // finished and after a catch block has written its line. The returns further up, such as
        // help and version, never reach it.
        ~Compress() { startPendingCompressions(); }
    } compress;
    try {
        // Parsing happens inside the try so that a wrong argument ends in the UsageError branch
        // below, which adds the command's usage line. The catch blocks are tried in order, so the
        // general std::exception one has to stay last.
        const Args a = parse(*command, rest);
        return handler(ctx, a);
    } catch (const UsageError& e) {
        ctx.err << "vorendal-card " << e.command << ": " << QString::fromStdString(e.what()) << "\n"
                << QCoreApplication::translate("CommandHelp", "Usage: %1").arg(command->synopsis()) << "\n";
        return EXIT_USAGE;
    } catch (const Refusal& e) {
        // A refusal of several problems (a setlist's) is one line each.
        for (const QString& line : QString::fromStdString(e.what()).split('\n'))
            ctx.err << "vorendal-card: " << line << "\n";
        return EXIT_FAILED;
    } catch (const OperationError& e) {
        // The title, when the error has one, is the popup's title in the window.
        const QString line = e.title.isEmpty() ? e.text : e.title + ": " + e.text;
        ctx.err << "vorendal-card: " << oneLine(line) << "\n";
        // The kind decides the status: a cancelled operation still prints its line but does not
        // end as a failure.
        return exitStatusFor(e.kind);
    } catch (const std::exception& e) {
        // What arrives here was not worded for the user, so the command's name is put in front of
        // it.
        ctx.err << "vorendal-card: "
                << QCoreApplication::translate("CardDispatch", "%1 failed: %2")
                       .arg(command->name, oneLine(QString::fromLocal8Bit(e.what())))
                << "\n";
        return EXIT_FAILED;
    }
}

} // namespace cardtool
