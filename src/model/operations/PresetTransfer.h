// Presets moved as a whole: copied onto another slot of the same card or of another card, moved (a copy,
// then the source erased), swapped, and written from a preset file. What moves is what belongs to the
// preset: the slot header's preset fields (title, flags, multiplier, settings, both loops' descriptions)
// and the base audio of each recorded loop, byte for byte as the card holds it. What belongs to the slot
// stays: HEAD, MBLength, ThisAddress and StartedAs keep the destination's own values, and the base goes
// into the destination's own layer for the preset's multiplier. The slots-info block is never written, and
// the Blank Canvas (preset 0) is neither a source nor a destination.
//
// Every write goes through the card's write engine (CardWrite), in the order a loop is loaded, so that no
// failure or power cut leaves a header that claims audio the card does not hold: every check first (the
// preset fits each loop's layer in the destination), then the destination header with the preset's fields
// but no loop recorded, then each loop's audio (flushed and, when asked, read back and compared), then the
// final header. A failure after the first write puts the slot's previous header back when its audio is
// untouched, and otherwise leaves the slot holding the new settings with no audio. A preset whose title is
// its own slot's default ("Preset 3") takes the destination's default.
#pragma once

#include "Bytes.h"
#include "CardWrite.h"
#include "Generator.h"
#include "NamedItems.h"
#include "OperationError.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <vector>

class LooperHW;
class Preset;
class ProgressReporter;

namespace presettransfer {

// A copy, move, swap, export or import that was refused or failed; text is what the user reads.
class TransferError : public OperationError {
  public:
    explicit TransferError(const QString& text, QString stagedFile = QString(), Kind kind = Kind::Refused);
    TransferError(Kind kind, const QString& text) : TransferError(text, QString(), kind) {}
    // A swap that failed part-way keeps the preset it had set aside here (empty when none was kept).
    QString stagedFile;
    // The presets written completely before the failure (a move's copy, a swap's first half).
    std::vector<int> completed;
};

// Sectors read or written at a time: 1 MiB.
inline constexpr std::uint64_t CHUNK_SECTORS = 2048;

// One loop as a preset carries it.
struct LoopContent {
    bool recorded = false;
    std::uint32_t length = 0; // the header's Length: samples of both channels
    std::uint64_t bytes = 0;  // the base's bytes: every sector the Length touches
    // The bytes, chunk by chunk (whole sectors); may be called more than once.
    std::function<Generator<Bytes>()> open;
    // When known (a file this program has just written), the StreamDigest of the bytes: they are checked
    // against it as they go to the card instead of being read twice.
    std::optional<std::uint64_t> digest;
    // Where the loop lies on its card (partition sector), when it was read from a card.
    std::optional<std::uint64_t> start;
};

struct PresetContent {
    NamedItems header; // a slot header; only its preset fields are used
    std::array<LoopContent, 2> loops;
    QString name;   // for messages: "preset 3 \"Intro\" of ./card.img"
    int number = 0; // the preset it was, when known (0: not known)
};

// The sectors of a recorded loop's base: its Length in samples, a partial last sector counted.
std::uint64_t loopSectors(const NamedItems& header, int index);
// The header `preset` (preset `from`, 0 when not known) placed on slot `to`, whose header is `slot`: the
// preset's fields with the slot's own HEAD, MBLength, ThisAddress and StartedAs. A title that is the
// default of its own slot ("Preset 3" from preset 3) is left empty, so the preset shows the destination's.
NamedItems placedHeader(const NamedItems& preset, const NamedItems& slot, int from = 0, int to = 0);

// The preset `number` of a card, its loops read from the card when asked. Throws TransferError.
PresetContent readFromCard(LooperHW& looper, int number, const QString& card);

// Refuses (TransferError) a preset whose recorded loops do not all fit the layers that a slot of the
// destination's MBLength gives them with the preset's multiplier; where names the destination.
void checkFits(const PresetContent& content, const NamedItems& destination, const QString& where);

// The operations that write a preset as a whole.
enum class Operation { Copy, Move, Swap, Import };

// What an operation will do, worked out before its question and its first write.
struct Preflight {
    int stages = 0;   // the progress stages it shows (each loop written, then read back; a swap's set-aside)
    QString replaces; // the destination as it is: describe() of it
    bool replacesAudio = false; // whether the destination holds audio the operation replaces
};

// The progress stages an operation shows.
int stagesOf(Operation operation);
// Everything a copy, move or swap of preset `source` of `from` onto preset `destination` of `to` checks
// before it writes: both presets exist (not the Blank Canvas), not onto itself, the preset fits its
// destination (both ways for a swap). Reads the cards only. Throws TransferError with the words every front
// end shows.
Preflight preflight(Operation operation, LooperHW& from, int source, const QString& fromCard, LooperHW& to,
                    int destination, const QString& toCard);
// The same for content (a preset file) written onto preset `destination`.
Preflight preflightImport(const PresetContent& content, LooperHW& to, int destination, const QString& toCard);

// "preset 3 "Intro" (loop 1 0:04.0, loop 2 0:08.0)", or "... (no audio)".
QString describe(const Preset& preset);
// Whether the preset holds audio that a write over it would replace.
bool holdsAudio(const Preset& preset);

struct Options {
    // Read every written loop back from the card and compare.
    bool verify = true;
    // Stages: "Writing loop L of preset N..." (sectors), "Verifying loop L of preset N...". May be null.
    ProgressReporter* progress = nullptr;
    // Swap only: where a preset set aside is kept when the swap fails part-way; empty: the user's
    // documents folder (or home folder).
    QString keepFolder;
    // What the change is, for the card's history; each operation words its own when this is empty.
    cardwrite::Description description;
};

// Writes content onto preset `number` (see the top of this file), holding the card's CardAccess::Exclusive,
// between the preset's audioAboutToChange(-1) and a reload from the card (titleChanged, audioChanged(-1)).
// where names the destination card in messages. Throws TransferError.
void writePreset(LooperHW& looper, int number, const PresetContent& content, const Options& options,
                 const QString& where);

// Copies preset `source` of `from` onto preset `destination` of `to` (the same looper or another).
void copyPreset(LooperHW& from, int source, const QString& fromCard, LooperHW& to, int destination,
                const QString& toCard, const Options& options);
// Copies, then erases the source's audio as the erase the user starts does.
void movePreset(LooperHW& looper, int source, int destination, const QString& card, const Options& options);
// Swaps two presets of one card, as one change: b's preset onto a, then a's as it was onto b. With the card's
// history at work, a's loops are set aside there, kept before the first write as everything a change
// replaces is; otherwise a's preset is set aside as a preset file in a private temporary folder, and when a
// write fails part-way that file is kept in options.keepFolder and the error's stagedFile names it. Never
// more than a chunk of audio in memory.
void swapPresets(LooperHW& looper, int a, int b, const QString& card, const Options& options);

// The folder a swap keeps a set-aside preset in when it fails: options.keepFolder, or the user's documents
// folder, or the home folder.
QString keepFolderFor(const Options& options);
// Moves a staged preset file out of a temporary folder that is about to go into that folder, as
// vorendal-preset-<preset>-<time>.vpreset, synced, and returns its path (empty when it could not be kept).
QString keepStaged(const QString& staged, const Options& options, int preset);

} // namespace presettransfer
