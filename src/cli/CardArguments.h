// The arguments of vorendal-card's commands: a command takes the positionals and options its help entry
// (CommandHelp) declares, and one parser checks a command line against that entry.
#pragma once

#include "CardTool.h"
#include "CommandHelp.h"

#include <QCoreApplication>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

#include <limits>

namespace cardtool {

struct Args {
    const CommandHelp* command = nullptr;
    QStringList positionals;
    QMap<QString, QString> values;
    QSet<QString> flags;

    bool flag(const QString& name) const { return flags.contains(name); }
    bool has(const QString& name) const { return values.contains(name); }
    QString value(const QString& name) const { return values.value(name); }
    [[noreturn]] void usage(const QString& text) const { throw UsageError(command->name, text); }

    long long integer(const QString& text, const QString& what, long long low, long long high) const {
        bool ok = false;
        const long long v = text.toLongLong(&ok);
        if (!ok)
            usage(QCoreApplication::translate("CardArguments", "%1 must be a whole number, not \"%2\"")
                      .arg(what, text));
        if (v < low || v > high)
            usage(QCoreApplication::translate("CardArguments", "%1 must be from %2 to %3, not %4")
                      .arg(what)
                      .arg(low)
                      .arg(high)
                      .arg(v));
        return v;
    }
    int presetNumber(int position) const {
        return int(integer(positionals[position], "PRESET", 0, std::numeric_limits<int>::max()));
    }
    int loopNumber(int position) const {
        const QString& t = positionals[position];
        if (t != "1" && t != "2")
            usage(QCoreApplication::translate("CardArguments", "LOOP must be 1 or 2, not \"%1\"").arg(t));
        return t.toInt();
    }
};

// Checks words (the arguments after the command's name) against the command. Throws UsageError.
Args parse(const CommandHelp& command, const QStringList& words);

} // namespace cardtool
