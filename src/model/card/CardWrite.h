// The one way this program writes to a looper card. Every writer goes through it: loads and restores, preset
// copies, moves, swaps and imports (slot headers with loop audio), and the erase and the settings of presets
// and of the looper (a slot header or the superblock alone). Its order:
//   1. check everything that can be checked before the card is touched: the write gate, each slot's header
//      against the slot, each loop's audio against the layer its new header names (the card's capacity
//      rule), the loops it keeps against the ones it writes; a refusal leaves the card as it was;
//   2. read again what it will replace and compare it with what this model last read or wrote: a card that
//      something else changed (another program, another computer, the pedal) is refused, never overwritten;
//   3. hand everything it will replace to the seam (headers, the superblock, the loop sectors it
//      overwrites), which must keep it before the first write;
//   4. per slot: the header with every loop being written not recorded (Length 0, but its layer named), the
//      audio of each loop, flushed and (when asked) read back past the system's cache and compared by one
//      digest, then the final header. A failure after the first write of a slot puts the slot's previous
//      header back, or, when loop audio that header described is already partly overwritten, leaves the
//      slot with the loops being written empty.
// A cut anywhere therefore leaves every loop old, new or empty, and every sector outside the slots written
// as it was.
#pragma once

#include "Bytes.h"
#include "Generator.h"
#include "NamedItems.h"
#include "OperationError.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

class LooperHW;
class ProgressReporter;

namespace cardwrite {

// One loop's audio: card bytes chunk by chunk, every chunk but the last a whole number of sectors.
struct Audio {
    // Starts the chunks; called once per write.
    std::function<Generator<Bytes>()> open;
    // The sectors the chunks fill, exactly: a source that gives more or fewer bytes fails the write.
    std::uint64_t sectors = 0;
    // When known in advance (a file this program staged), the digest the bytes must have (StreamDigest).
    std::optional<std::uint64_t> digest;
    // Sees every chunk on its way to the card.
    std::function<void(ByteView)> onChunk;
    // Progress labels: while writing (range 0..sectors), while the card takes the data (empty: none), and
    // while reading back (range 0..sectors).
    QString writeLabel;
    QString flushLabel;
    QString verifyLabel;
};

struct Loop {
    int index = 0; // 0 or 1
    Audio audio;
};

// Sectors written back as they were (undoing a change), whatever loop they belong to.
struct RawRange {
    std::uint64_t start = 0; // partition sector; audio.sectors says how many
    Audio audio;
};

// One slot: the header it ends with, and the loops whose audio goes with it. The header must describe every
// written loop as recorded, with a Length that its sectors hold; a loop it describes as recorded that is
// not written keeps the audio it has on the card. Raw ranges lie inside the slot; while they are written
// the slot's header claims no audio.
struct Slot {
    int slot = 0;
    NamedItems header;
    std::vector<Loop> loops;
    std::vector<RawRange> raw = {};
    // Sectors of the slot that the change does not write but whose bytes it needs kept (a swap's preset set
    // aside): handed over with what the change replaces. (start, sectors)
    std::vector<std::pair<std::uint64_t, std::uint64_t>> keep = {};
};

// What a change is, in the user's words.
struct Description {
    QString operation; // load, erase, settings, copy, move, swap, import, restore, undo, redo, ...
    QString words;     // "Loaded kick.wav into Verse loop 1"
};

// Everything a change replaces, as it was before the change.
struct Replaced {
    struct Header {
        int slot;
        std::uint64_t sector; // partition sector
        Bytes before;         // the sector as the card held it
    };
    struct Range {
        int slot;
        int loop;              // 1 or 2, 0 for sectors written back as they were
        std::uint64_t start;   // partition sector
        std::uint64_t sectors; // the sectors the change overwrites there
        // Whether the sectors held audio that the slot's header claimed before the change.
        bool heldAudio = false;
        // False for sectors only kept (Slot::keep), not written.
        bool written = true;
    };
    std::vector<Header> headers;
    std::optional<Bytes> superBlock; // when the change writes the superblock
    std::vector<Range> ranges;
};

// What a change left on the card: the last header it wrote to each slot, the superblock, and the digest
// (StreamDigest) of every range it wrote completely.
struct Left {
    struct Header {
        int slot;
        std::uint64_t sector;
        Bytes bytes;
    };
    struct Range {
        int slot;
        int loop;
        std::uint64_t start;
        std::uint64_t sectors;
        std::uint64_t digest;
    };
    std::vector<Header> headers;
    std::optional<Bytes> superBlock;
    std::vector<Range> ranges;
};

struct Options {
    // Read the written sectors back from the medium and compare.
    bool verify = true;
    ProgressReporter* progress = nullptr;
    Description description;
};

// A write that did not complete, and what the card holds afterwards.
class WriteError : public OperationError {
  public:
    using OperationError::OperationError;
    int slot = -1;               // the slot being written when it failed
    int loop = 0;                // the loop (1 or 2) being written or read back, 0 for the header
    std::vector<int> completed;  // slots written completely before it
    bool headerTouched = false;  // the slot's header had been rewritten
    bool headerRestored = false; // the slot's header is back as it was, or as interim (see loopsEmptied)
    bool loopsEmptied = false;   // loop audio the old header described was overwritten: those loops are empty
    QString restoreError;        // why putting the header back failed, when it did
};

// The card holds something else than this model last read or wrote: nothing was written.
class ChangedElsewhere : public OperationError {
  public:
    explicit ChangedElsewhere(int slot); // -1: the superblock
    int slot;
};

} // namespace cardwrite

class CardWrite {
  public:
    explicit CardWrite(LooperHW& looper);

    // Who is told of every change: the card's history.
    class Observer {
      public:
        virtual ~Observer() = default;
        // Called once per write, before its first write to the card, with everything it replaces; must keep
        // it before returning. It may refuse the write by throwing an OperationError (or any exception):
        // then nothing is written and the caller gets that error.
        virtual void replacing(const cardwrite::Replaced& replaced, const cardwrite::Description& what) = 0;
        // Called once the write is over, whether it completed or not, with what it left. (Not called when
        // the program did not live to see the end.)
        virtual void written(const cardwrite::Left& left, bool complete) = 0;
        // The writes between these two calls are one change (a Group).
        virtual void groupBegins(const cardwrite::Description& what) { (void)what; }
        virtual void groupEnds() {}
        // Whether it keeps the sectors a change sets aside (Slot::keep), and a way to read them back while
        // the change is written (empty when it has none of them).
        virtual bool keepsCopies() const { return false; }
        virtual std::function<Generator<Bytes>()> keptCopy(std::uint64_t start, std::uint64_t sectors) {
            (void)start;
            (void)sectors;
            return {};
        }
    };
    void setObserver(Observer* observer) { observer_ = observer; }
    Observer* observer() const { return observer_; }

    // A simpler seam for tests: called where Observer::replacing is.
    using Seam = std::function<void(const cardwrite::Replaced&)>;
    void setSeam(Seam seam) { seam_ = std::move(seam); }

    // Makes the writes of its lifetime one change. Groups nest; the outermost one's description counts.
    class Group {
      public:
        Group(CardWrite& write, cardwrite::Description what);
        ~Group();
        Group(const Group&) = delete;
        Group& operator=(const Group&) = delete;

      private:
        CardWrite& write_;
    };

    // Slots with their loops (see the top of this file), holding the card's CardAccess::Exclusive. Throws
    // cardwrite::WriteError when a write or a check fails, cardwrite::ChangedElsewhere when the card
    // changed, OperationError (Refused) for a refusal.
    void write(const std::vector<cardwrite::Slot>& changes, const cardwrite::Options& options = {});
    // A slot header alone: checked against its slot and the card, handed to the seam, written and flushed.
    void writeHeader(int slot, const NamedItems& header, const cardwrite::Description& what = {});
    // The superblock alone, likewise.
    void writeSuperBlock(const NamedItems& superBlock, const cardwrite::Description& what = {});

    // The header a slot holds while its loops are being written, and after a failure that overwrote
    // audio its previous header described: the new header with every written loop's Length 0, recorded
    // only when a loop it keeps is.
    static NamedItems interimHeader(const cardwrite::Slot& change);

    // What this model read of the card (a header sector, or the superblock at sector 0), for the comparison
    // before the next write.
    void remember(std::uint64_t sector, Bytes bytes);
    void rememberHeader(int slot, Bytes bytes);
    // The first failed write of a header or the superblock since the last call (the setters show their own
    // popups; a caller that must know, such as the terminal tool, asks here).
    std::optional<OperationError> takeFailure();
    void noteFailure(const OperationError& error);

  private:
    struct Known {
        Bytes bytes;
        // After a write that failed, the card may hold either.
        std::optional<Bytes> orElse;
    };
    bool matches(std::uint64_t sector, const Bytes& onCard) const;
    void knowWritten(std::uint64_t sector, const Bytes& bytes);
    void knowUncertain(std::uint64_t sector, const Bytes& attempted);
    void requireWritable();

    void replacing(const cardwrite::Replaced& replaced, const cardwrite::Description& what);
    void written(const cardwrite::Left& left, bool complete);

    LooperHW& looper_;
    Observer* observer_ = nullptr;
    int groupDepth_ = 0;
    Seam seam_;
    std::map<std::uint64_t, Known> known_;
    std::optional<OperationError> failure_;
};
