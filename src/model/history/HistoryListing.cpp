/*
 * Works out what became of each change in a card's history and renders the result as text, table
 * lines or JSON. listing() derives a state for each change from the undo and redo links between
 * them, so the state is computed afresh on each call. The table and the JSON both take their state
 * words from stateText(), so a new wording there changes both outputs.
 */
#include "HistoryListing.h"

#include <QJsonObject>

#include <set>

namespace history {

std::vector<Entry> listing(const CardHistory& history) {
    const std::vector<Change> all = history.changes();
    // A change is taken back by the newest change that undoes or redoes it and is itself in effect.
    std::set<qint64> back;
    // Walked newest first, so a change's own fate is settled before it counts against an older
    // one. With change 1, undo 2 of it and redo 3 of that undo: 3 marks 2 as taken back, 2 is then
    // skipped, and 1 stays in effect.
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        if (back.count(it->id) || !it->finished) continue;
        if (it->undoes) back.insert(it->undoes);
        if (it->redoes) back.insert(it->redoes);
    }
    std::vector<Entry> out;
    out.reserve(all.size());
    for (const Change& c : all) {
        Entry e{c, State::InEffect};
        // Being cut off outranks being taken back: an unfinished change shows as cut off even when
        // a later undo names it.
        if (!c.finished)
            e.state = State::CutOff;
        else if (back.count(c.id))
            e.state = c.undoes ? State::Redone : State::Undone;
        out.push_back(std::move(e));
    }
    return out;
}

QString stateText(State state) {
    switch (state) {
    case State::InEffect:
        return QStringLiteral("in effect");
    case State::Undone:
        return QStringLiteral("undone");
    case State::Redone:
        return QStringLiteral("redone");
    case State::CutOff:
        return QStringLiteral("cut off");
    }
    // Reached only by a value outside the enum. Leaving out a default case lets compilers warn
    // when a new state has no text.
    return {};
}

QString presetsText(const Change& change) {
    if (change.presets.empty()) return QStringLiteral("settings");
    QStringList out;
    for (int p : change.presets)
        out << QString::number(p);
    return out.join(QStringLiteral(", "));
}

QString timeText(const Change& change) {
    return change.time.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QStringList tableLines(const std::vector<Entry>& entries) {
    const QStringList head{QStringLiteral("CHANGE"), QStringLiteral("TIME"), QStringLiteral("PRESETS"),
                           QStringLiteral("STATE"), QStringLiteral("WHAT")};
    // The header is row 0 so that its words count towards the column widths too.
    std::vector<QStringList> rows{head};
    for (const Entry& e : entries)
        rows.push_back({QString::number(e.change.id), timeText(e.change), presetsText(e.change),
                        stateText(e.state), e.change.words});
    std::vector<int> width(head.size(), 0);
    for (const QStringList& r : rows)
        for (int i = 0; i < r.size(); ++i)
            width[std::size_t(i)] = std::max(width[std::size_t(i)], int(r[i].size()));
    QStringList lines;
    // Walked by reference because the header is told apart by its address: with copies the test
    // would never match, and the header's first cell would be aligned right like the numbers.
    for (const QStringList& r : rows) {
        QString line;
        for (int i = 0; i < r.size(); ++i) {
            // The last column runs to the end of the line; the number column lines up on the right.
            if (i == r.size() - 1)
                line += r[i];
            else if (i == 0 && &r != &rows.front())
                line += r[i].rightJustified(width[0]) + QStringLiteral("  ");
            else
                line += r[i].leftJustified(width[std::size_t(i)]) + QStringLiteral("  ");
        }
        lines << line;
    }
    return lines;
}

QJsonArray toJson(const std::vector<Entry>& entries) {
    QJsonArray out;
    for (const Entry& e : entries) {
        QJsonArray presets;
        for (int p : e.change.presets)
            presets.append(p);
        out.append(QJsonObject{
            {QStringLiteral("id"), e.change.id},
            {QStringLiteral("time"), e.change.time.toUTC().toString(Qt::ISODateWithMs)},
            {QStringLiteral("operation"), e.change.operation},
            {QStringLiteral("words"), e.change.words},
            {QStringLiteral("presets"), presets},
            {QStringLiteral("state"), stateText(e.state)},
            {QStringLiteral("undoes"), e.change.undoes},
            {QStringLiteral("redoes"), e.change.redoes},
        });
    }
    return out;
}

} // namespace history
