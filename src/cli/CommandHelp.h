// What vorendal-card says of itself: per command its name, arguments, options, summary and help, and the
// tool's own help. The parser checks a command line against the same entry, so the help cannot promise an
// option the command does not take; tests/cli/test_manual_page.py holds the manual page to this table.
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace cardtool {

struct Option {
    QString name;
    QString valueName; // empty for a flag
};

struct CommandHelp {
    QString name;
    // A positional in brackets, such as [TOCARD], may be left out.
    QStringList positionals;
    std::vector<Option> options;
    // One line in the tool's list of commands.
    QString summary;
    QString help;

    // "vorendal-card NAME POSITIONALS [--option VALUE]...", as the usage lines and the manual page show it.
    QString synopsis() const;
    // What 'vorendal-card NAME --help' prints.
    QString text() const;
};

// Every command, in the order the tool's help lists them.
const std::vector<CommandHelp>& commandHelp();
const CommandHelp* findCommandHelp(const QString& name);

// What 'vorendal-card --help' prints.
QString toolHelp();

} // namespace cardtool
