// vorendal-card's help table against its dispatcher: a command the help lists but nothing runs would read
// as an unknown command, and a handler without a help entry could never be reached.
#include "CardCommands.h"
#include "CommandHelp.h"

#include <gtest/gtest.h>

#include <QSet>

namespace {

// Checks the command line tool's tables against one another, with no card involved. Help entries
// and handlers are compared from both sides, by looking up the names of one table in the other, so
// a command has to be added to both. The text of toolHelp() is then searched for exact lines built
// from the command and exit status tables, and a last test covers the options read ahead of the
// command name. The tests share no state of their own and need no order.
TEST(CommandTable, EveryCommandOfTheHelpHasAHandler) {
    ASSERT_FALSE(cardtool::commandHelp().empty());
    QSet<QString> names;
    for (const cardtool::CommandHelp& c : cardtool::commandHelp()) {
        EXPECT_FALSE(names.contains(c.name)) << c.name.toStdString() << " is in the help twice";
        names.insert(c.name);
        EXPECT_NE(cardtool::handlerFor(c.name), nullptr) << c.name.toStdString();
        // Compares addresses, not contents: the lookup must return the very element being walked,
        // so commandHelp() has to hand out the same lasting table on each call.
        EXPECT_EQ(cardtool::findCommandHelp(c.name), &c) << c.name.toStdString();
    }
}

TEST(CommandTable, EveryHandlerHasAnEntryInTheHelp) {
    QSet<QString> names;
    for (const cardtool::NamedHandler& h : cardtool::commandHandlers()) {
        EXPECT_FALSE(names.contains(h.name)) << h.name.toStdString() << " has two handlers";
        names.insert(h.name);
        EXPECT_NE(h.handler, nullptr) << h.name.toStdString();
        EXPECT_NE(cardtool::findCommandHelp(h.name), nullptr) << h.name.toStdString();
    }
    EXPECT_EQ(names.size(), qsizetype(cardtool::commandHelp().size()));
}

TEST(CommandTable, TheToolHelpListsEveryCommandWithItsSummary) {
    const QString help = cardtool::toolHelp();
    // leftJustified pads but does not cut: info becomes two spaces, the name, five spaces and the
    // summary, while a name of nine letters or more would touch its summary.
    for (const cardtool::CommandHelp& c : cardtool::commandHelp())
        EXPECT_TRUE(help.contains("\n  " + c.name.leftJustified(9) + c.summary + "\n"))
            << c.name.toStdString();
}

// The help and the manual page list the exit statuses from one table: every status the dispatcher ends with
// must be in it, so a new status cannot go undocumented.
TEST(CommandTable, EveryExitStatusIsInTheTable) {
    QSet<QString> listed;
    for (const cardtool::ExitStatus& e : cardtool::exitStatuses()) {
        EXPECT_FALSE(listed.contains(e.status)) << e.status.toStdString() << " is listed twice";
        EXPECT_FALSE(e.meaning.isEmpty()) << e.status.toStdString();
        listed.insert(e.status);
    }
    QList<int> ends = {cardtool::EXIT_DONE, cardtool::EXIT_FAILED, cardtool::EXIT_USAGE};
    using Kind = OperationError::Kind;
    // The kinds are written out by hand, so a new kind has to be added here for its status to be
    // checked.
    for (Kind kind : {Kind::Refused, Kind::DamagedCard, Kind::DeviceIO, Kind::VerifyMismatch,
                      Kind::Conversion, Kind::Cancelled})
        ends << cardtool::exitStatusFor(kind);
    for (int status : ends)
        EXPECT_TRUE(listed.contains(QString::number(status))) << status;
    EXPECT_TRUE(listed.contains(QString("%1+N").arg(cardtool::EXIT_SIGNAL_BASE)));
    const QString help = cardtool::toolHelp();
    // A meaning may span several lines; section() keeps the text before the first line break, so
    // the rest is not looked up.
    for (const cardtool::ExitStatus& e : cardtool::exitStatuses())
        EXPECT_TRUE(help.contains("\n  " + e.status.leftJustified(7) + e.meaning.section('\n', 0, 0) + "\n"))
            << e.status.toStdString();
}

TEST(CommandTable, ToolOptionsComeBeforeTheCommand) {
    struct Case {
        QStringList args;
        bool verbose, quiet;
        int count;
    };
    // Reading stops at the first argument that is not an option: in "--verbose info -q" the count
    // is 1 and quiet stays false, because -q comes after the command.
    const Case cases[] = {
        {{"info", "x"}, false, false, 0},
        {{"-q", "info", "x"}, false, true, 1},
        {{"--quiet", "-v", "info"}, true, true, 2},
        {{"--verbose", "info", "-q"}, true, false, 1},
        {{}, false, false, 0},
    };
    for (const Case& c : cases) {
        const cardtool::ToolOptions o = cardtool::toolOptions(c.args);
        EXPECT_EQ(o.verbose, c.verbose) << c.args.join(' ').toStdString();
        EXPECT_EQ(o.quiet, c.quiet) << c.args.join(' ').toStdString();
        EXPECT_EQ(o.count, c.count) << c.args.join(' ').toStdString();
    }
}

} // namespace
