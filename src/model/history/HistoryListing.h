// The card's history as the user sees it: every change, oldest first, with what became of it, as the
// terminal tool's table and JSON and the window's History list show it.
#pragma once

#include "CardHistory.h"

#include <QJsonArray>
#include <QString>
#include <QStringList>

#include <vector>

namespace history {

enum class State {
    InEffect, // made and not taken back
    Undone,   // taken back by an undo
    Redone,   // an undo taken back by a redo
    CutOff,   // begun and never finished: a power cut, a kill, a card pulled out
};

struct Entry {
    Change change;
    State state = State::InEffect;
};

// Every change of the history, oldest first.
std::vector<Entry> listing(const CardHistory& history);

// "in effect", "undone", "redone", "cut off".
QString stateText(State state);
// "3, 7", or "settings" for a change of the looper's settings alone.
QString presetsText(const Change& change);
// The local time of a change as the table shows it: "2026-12-16 09:41:07".
QString timeText(const Change& change);

// A header line and a line a change, columns aligned: CHANGE, TIME, PRESETS, STATE, WHAT.
QStringList tableLines(const std::vector<Entry>& entries);
// A list of objects with id, time (ISO 8601, UTC), operation, words, presets, state, undoes and redoes.
QJsonArray toJson(const std::vector<Entry>& entries);

} // namespace history
