// Checks a command line of vorendal-card against what the command's help entry declares.
#include "CardArguments.h"

#include <QCoreApplication>

namespace cardtool {

// Sorts the words after a command's name into positionals, flags and values, going by the options
// the command declares. One pass fills the Args, and the positionals are counted after it, so a
// bad option is reported before a missing argument. Complaints leave through usage(), which
// throws, so an Args that is returned fits its entry.
Args parse(const CommandHelp& command, const QStringList& words) {
    Args a;
    // Set first, since usage() reads the command's name through this pointer.
    a.command = &command;
    bool optionsEnded = false;
    for (int i = 0; i < words.size(); ++i) {
        const QString& w = words[i];
        // A lone "-" is a positional, and so is "-x" once "--" has gone by.
        if (optionsEnded || !w.startsWith("-") || w == "-") {
            a.positionals << w;
            continue;
        }
        if (w == "--") {
            optionsEnded = true;
            continue;
        }
        QString name = w, value;
        bool inlineValue = false;
        // "--size=2G" splits into "--size" and "2G"; only the first "=" counts, so a value may
        // hold more of them.
        if (const int eq = w.indexOf('='); w.startsWith("--") && eq > 0) {
            name = w.left(eq);
            value = w.mid(eq + 1);
            inlineValue = true;
        }
        const Option* option = nullptr;
        for (const Option& o : command.options)
            if (o.name == name) option = &o;
        if (!option) a.usage(QCoreApplication::translate("CardArguments", "unknown option %1").arg(name));
        if (option->valueName.isEmpty()) {
            if (inlineValue)
                a.usage(QCoreApplication::translate("CardArguments", "%1 takes no value").arg(name));
            a.flags.insert(name);
            continue;
        }
        if (!inlineValue) {
            if (i + 1 >= words.size())
                a.usage(QCoreApplication::translate("CardArguments", "%1 needs a value (%2)")
                            .arg(name, option->valueName));
            // The next word is taken whatever it looks like: "--title --yes" sets the title to
            // "--yes".
            value = words[++i];
        }
        if (a.values.contains(name))
            a.usage(QCoreApplication::translate("CardArguments", "%1 is given twice").arg(name));
        a.values.insert(name, value);
    }
    // A positional in brackets, such as [TOCARD], may be left out.
    qsizetype required = 0;
    for (const QString& p : command.positionals)
        if (!p.startsWith('[')) ++required;
    if (a.positionals.size() < required) {
        QStringList missing;
        for (const QString& p : command.positionals)
            if (!p.startsWith('[')) missing << p;
        // Positionals fill from the left, so with CARD, FROM and TO required and one given, mid(1)
        // names FROM and TO.
        a.usage(QCoreApplication::translate("CardArguments", "missing %1")
                    .arg(missing.mid(a.positionals.size()).join(" ")));
    }
    if (a.positionals.size() > command.positionals.size())
        a.usage(QCoreApplication::translate("CardArguments", "unexpected argument \"%1\"")
                    .arg(a.positionals[command.positionals.size()]));
    return a;
}

} // namespace cardtool
