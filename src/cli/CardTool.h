// The terminal tool vorendal-card: its commands over the same looper model and transfer code as the
// window (the `connection`, LooperHW, Preset, LooperManager, formatDisk, the card rules and backups).
#pragma once

#include "CardLock.h"
#include "HistoryRecorder.h"
#include "LooperHW.h"
#include "LooperManager.h"
#include "OperationError.h"
#include "TerminalFeedback.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace cardtool {

inline constexpr int EXIT_DONE = 0;
inline constexpr int EXIT_FAILED = 1;      // refused or failed: one line on standard error
inline constexpr int EXIT_USAGE = 2;       // wrong usage
inline constexpr int EXIT_CANCELLED = 130; // stopped by the user (as a shell reports Ctrl+C)
// Added to the number of the signal that stopped the tool (SIGINT, SIGTERM) for its status.
inline constexpr int EXIT_SIGNAL_BASE = 128;

// The exit status of a command that ended with an OperationError of this kind.
int exitStatusFor(OperationError::Kind kind);

// One exit status as the help and the manual page list it: "0", "1", ..., "128+N".
struct ExitStatus {
    QString status;
    QString meaning;
};
// Every exit status the tool ends with, in the order the help lists them.
const std::vector<ExitStatus>& exitStatuses();

// The options before the command that hold for the whole run: -v/--verbose and -q/--quiet.
struct ToolOptions {
    bool verbose = false;
    bool quiet = false;
    // How many of the arguments they are.
    int count = 0;
};
ToolOptions toolOptions(const QStringList& args);

// A command that cannot be done; its text is the one line the user reads.
class Refusal : public std::runtime_error {
  public:
    explicit Refusal(const QString& text) : std::runtime_error(text.toStdString()) {}
};

// Arguments that do not fit the command.
class UsageError : public std::runtime_error {
  public:
    UsageError(QString command, const QString& text)
        : std::runtime_error(text.toStdString()), command(std::move(command)) {}
    QString command;
};

// Where a command writes and what it may ask.
struct Context {
    std::ostream& out;
    std::ostream& err;
    // Whether questions can be asked on standard input.
    bool interactive = false;
    // Where discovery looks; empty members mean the system's own (tests give fakes).
    DiscoverySources discovery;
    // --quiet: no closing lines of a command that did something, no progress; errors and notes still go to
    // err.
    bool quiet = false;
};

// Runs the tool; args are the arguments after the program name. Returns the exit status.
int run(Context& ctx, const QStringList& args);

// The list command: the looper disks that discovery finds, one a line (name, size in bytes, looper
// name, separated by tabs), and a line on err for each looper that could not be opened for lack of
// permission. With json, one JSON object instead of the lines. Returns the exit status.
int listLoopers(Context& ctx, bool json = false);

// Whether a command that writes keeps what it replaces in the card's history (--no-history, --history-limit).
struct HistoryOptions {
    bool keep = true;
    std::uint64_t limit = 0; // bytes; 0: HistoryRecorder::defaultLimit
    // Where a command that makes a change is told, as the card opens, that the card's last change was cut off
    // part-way and how to put it back (null: not told; undo and the history's own commands handle it).
    std::ostream* cutOffNotes = nullptr;
};

// A history whose new blobs are to be compressed once the command is over, in a process of its own.
struct PendingCompression {
    QString root, cardId;
};
// The histories changed by this run (each once), for the dispatcher to compress after the command.
std::vector<PendingCompression>& pendingCompressions();
// Starts `vorendal-card --compress-history ROOT CARDID` detached, for each pending history, and forgets them.
void startPendingCompressions();
// The hidden invocation: compresses one history at low priority. Returns the exit status.
int compressHistoryNow(const QString& root, const QString& cardId);

enum class Access {
    Read,  // through ReadOnlyDevice: nothing is written, whatever the model tries
    Write, // as the window opens a card
};

// A card opened and held by `connection` for the time of one command.
class CardSession {
  public:
    // card: an image path (anything with a "/") or a device name. Throws Refusal. With shared false the
    // session keeps the looper to itself instead of handing it to `connection`: a second card open at the
    // same time (copying a preset between cards). A session that writes holds the card's lock (CardLock)
    // for its life, and refuses a card whose lock another process holds.
    // A session that writes keeps the card's history (HistoryRecorder) unless history.keep is false; a
    // history that cannot be opened refuses the command before anything is written.
    CardSession(const QString& card, Access access, bool shared = true, HistoryOptions history = {});
    ~CardSession();
    // Refuses a card that this user may read but not write ("... is read-only for this user; nothing was
    // written"), or not even read. Opens nothing for longer than the check. Throws Refusal.
    static void requireWritable(const QString& card);
    // The card as a disk alone, with writing shut off, without building the looper model: what a check
    // reads, whatever state its blocks are in. Throws Refusal when it cannot be opened.
    static std::unique_ptr<LooperDisk> openDiskForReading(const QString& card);
    CardSession(const CardSession&) = delete;
    CardSession& operator=(const CardSession&) = delete;

    LooperHW& looper();
    // Presets 1..N; with blankCanvas also 0. Throws Refusal for any other number.
    Preset& preset(int number, bool blankCanvas = false);
    // The highest preset number.
    int lastPreset() const;
    // The recorder of a session that writes with the history on; null otherwise.
    HistoryRecorder* recorder() { return recorder_.get(); }
    // The card's key in the history store (HistoryRecorder::cardIdOf).
    QString cardId();
    // When the card's history shows its last change as cut off part-way (begun and never finished), what the
    // user can do about it, as one line; empty otherwise.
    QString cutOffNote();

    // Whether two card arguments name the same card (the same image file or device).
    static bool sameCard(const QString& a, const QString& b);

    QString card;

  private:
    std::unique_ptr<CardLock> lock_;
    std::unique_ptr<LooperHW> own_;
    std::unique_ptr<CardWrite::Observer> observer_;
    std::unique_ptr<HistoryRecorder> recorder_;
    LooperHW* hw_ = nullptr;
};

} // namespace cardtool
