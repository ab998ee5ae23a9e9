// The steps vorendal-card's commands share: asking before a write, what a transfer through SoX needs,
// the failed writes the model kept as the command's refusal, how presets and files are named in messages,
// and the pre-flight, progress bar and closing line of the preset transfers.
#pragma once

#include "CardArguments.h"
#include "CardTool.h"
#include "Feedback.h"
#include "PresetTransfer.h"
#include "PrivateTempDir.h"

#include <QJsonObject>
#include <QString>

#include <memory>
#include <ostream>

namespace cardtool {

// The terminal takes UTF-8.
inline std::ostream& operator<<(std::ostream& s, const QString& text) {
    return s << text.toUtf8().constData();
}

// Where a command's closing lines go (what it did: "Loaded ... into preset 3"): standard output, or nowhere
// with --quiet or --json.
std::ostream& said(Context& ctx, const Args& a);
// Whether the command prints its result as JSON (--json).
inline bool json(const Args& a) {
    return a.flag("--json");
}
// The one JSON document of a command on standard output.
void printJson(Context& ctx, const QJsonObject& result);
// A JSON value for a text that may be missing: null when empty.
QJsonValue textOrNull(const QString& text);

// Asks on the terminal; without one, only --yes lets the command go on.
bool confirm(Context& ctx, const QString& question, bool yes, const QString& command);

// What loading and saving need besides the card: SoX (the bundled one or the one on the search path) and
// a private folder for the converted files.
struct TransferSetup {
    TransferSetup();
    ~TransferSetup();
    PrivateTempDir tmp{QStringLiteral("vorendal-card")};
};

// The first write of a header or the superblock that failed during the command's setters, as its refusal.
void checkWrites(LooperHW& looper, const QString& context);

// A preset's title in quotes, as the messages name it.
QString titleOf(const Preset& p);

// The model works with absolute paths; the messages keep the path as it was given.
QString absolute(const QString& path);

// Refuses a file that is missing or cannot be read, before anything is opened for writing.
void requireReadableFile(const QString& path);

// Checks, on the cards opened for reading, everything the operation checks before it writes (the model's
// pre-flight), before the card is opened for writing.
presettransfer::Preflight preflight(presettransfer::Operation operation, const QString& fromCard, int from,
                                    const QString& toCard, int to);

// A progress bar over the stages of writing a preset (each loop written, then read back), shown from the
// start and taken off the terminal when the command ends, whichever way.
class PresetProgress {
  public:
    PresetProgress(const QString& text, int steps);
    ~PresetProgress();
    ProgressReporter* get() { return p_.get(); }

  private:
    std::unique_ptr<ProgressReporter> p_;
};

// The history a command that writes keeps: --no-history and --history-limit SIZE, when it takes them.
// Such a command is told on standard error, as the card opens, when the card's last change was cut off
// part-way (the undo of that change is no longer the newest once the command has written).
HistoryOptions historyOptions(Context& ctx, const Args& a);

// What a write over a preset replaced, as one line on out (nothing when the preset held no audio).
void printReplaced(std::ostream& out, const QString& before, bool hadAudio);

} // namespace cardtool
