// vorendal-card's help table against its dispatcher: a command the help lists but nothing runs would read
// as an unknown command, and a handler without a help entry could never be reached.
#include "CardCommands.h"
#include "CommandHelp.h"

#include <gtest/gtest.h>

#include <QSet>

namespace {

TEST(CommandTable, EveryCommandOfTheHelpHasAHandler) {
    ASSERT_FALSE(cardtool::commandHelp().empty());
    QSet<QString> names;
    for (const cardtool::CommandHelp& c : cardtool::commandHelp()) {
        EXPECT_FALSE(names.contains(c.name)) << c.name.toStdString() << " is in the help twice";
        names.insert(c.name);
        EXPECT_NE(cardtool::handlerFor(c.name), nullptr) << c.name.toStdString();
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
    for (const cardtool::CommandHelp& c : cardtool::commandHelp())
        EXPECT_TRUE(help.contains("\n  " + c.name.leftJustified(9) + c.summary + "\n"))
            << c.name.toStdString();
}

} // namespace
