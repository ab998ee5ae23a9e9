// Opening a card for one command.
#include "CardTool.h"

#include "CardFaults.h"
#include "CardRules.h"
#include "DiskErrors.h"
#include "DiskSectorLayout.h"
#include "LooperConnection.h"
#include "LooperFormatConstants.h"
#include "PhysicalDisk.h"
#include "ReadOnlyDevice.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cerrno>
#include <ostream>

namespace cardtool {

namespace {

// An image path is made absolute (PhysicalDisk opens absolute paths as files); a name stays a name.
std::string cardLocation(const QString& card) {
    // With /home/me as the current folder, "./card.img" becomes "/home/me/card.img", while "sdb"
    // has no slash and is passed on as it is.
    if (card.contains(QLatin1Char('/'))) return QFileInfo(card).absoluteFilePath().toStdString();
    return card.toStdString();
}

QString permissionAdvice(const QString& card) {
    // The leading :: is needed for the advice below: without it the name would find this function,
    // which hides the global one of the same name.
    return QCoreApplication::translate("CardSession", "cannot open %1: permission denied. %2")
        .arg(card, ::permissionAdvice());
}

// The history recorder as the terminal tool's writes see it: the same in every way, but a refusal because the
// history cannot keep what a change replaces also says how to write without it.
class TerminalHistory : public CardWrite::Observer {
  public:
    // Keeps only a reference, so the recorder has to stay alive while writes can reach this
    // observer. CardSession takes the observer off the card before it lets the recorder go.
    explicit TerminalHistory(HistoryRecorder& recorder) : r_(recorder) {}
    void replacing(const cardwrite::Replaced& replaced, const cardwrite::Description& what) override {
        try {
            r_.replacing(replaced, what);
        } catch (const OperationError& e) {
            // Kind and title are carried over unchanged, because the dispatcher picks the exit
            // status by the kind and prints the title; only the text grows.
            throw OperationError(
                e.kind,
                QCoreApplication::translate("CardSession", "%1. --no-history writes without it").arg(e.text),
                e.title);
        }
    }
    // The remaining calls go straight through, so the recorder sees them in the same order as if
    // it were the observer itself.
    void written(const cardwrite::Left& left, bool complete) override { r_.written(left, complete); }
    void groupBegins(const cardwrite::Description& what) override { r_.groupBegins(what); }
    void groupEnds() override { r_.groupEnds(); }
    bool keepsCopies() const override { return r_.keepsCopies(); }
    std::function<Generator<Bytes>()> keptCopy(std::uint64_t start, std::uint64_t sectors) override {
        return r_.keptCopy(start, sectors);
    }

  private:
    HistoryRecorder& r_;
};

// The refusal for a card that the system would not open.
[[noreturn]] void refuseOpening(const QString& card, const diskio::IOError& e) {
    // Both codes mean that the system denied access, so the user gets advice on permissions rather
    // than the bare system error.
    if (e.code() == EACCES || e.code() == EPERM) throw Refusal(permissionAdvice(card));
    if (e.code() == ENOENT) {
        // A bare name is a device; an image in the current folder needs a "/" to be taken as a path.
        if (!card.contains(QLatin1Char('/')) && QFileInfo::exists(card))
            throw Refusal(
                QCoreApplication::translate(
                    "CardSession", "there is no device %1; for the image file in this folder write ./%1")
                    .arg(card));
        throw Refusal(
            QCoreApplication::translate("CardSession", "%1: no such card image or device").arg(card));
    }
    throw Refusal(QCoreApplication::translate("CardSession", "cannot read %1: %2")
                      .arg(card, QString::fromLocal8Bit(e.what())));
}

} // namespace

std::unique_ptr<LooperDisk> CardSession::openDiskForReading(const QString& card) {
    try {
        // Protected twice: the system opens the card for reading only, and ReadOnlyDevice stands
        // between the model and the disk. Neither a lock nor a check of the format is involved
        // here. The catch needs no return, since refuseOpening() always throws.
        return std::make_unique<LooperDisk>(std::make_unique<ReadOnlyDevice>(
            std::make_unique<PhysicalDisk>(cardLocation(card), PhysicalDisk::Access::ReadOnly)));
    } catch (const diskio::IOError& e) {
        refuseOpening(card, e);
    }
}

// Opens in an order that matters: for writing, the lock comes first, then the disk, the check of
// the slot headers, the model and last the history. Whatever fails before the model is built
// therefore leaves the card as it was. Errors of opening and reading become a Refusal with a text
// for the user. Reading takes no lock and attaches no history.
CardSession::CardSession(const QString& cardArg, Access access, bool shared, HistoryOptions history)
    : card(cardArg) {
    const std::string where = cardLocation(card);
    if (access == Access::Write) {
        const QString location = QString::fromStdString(where);
        // A bare device name is turned into its path first, so a card given by name and the same
        // card given by that path lead to the same lock key.
        const QString key = CardLock::keyFor(location.contains(QLatin1Char('/'))
                                                 ? location
                                                 : QString::fromStdString(PhysicalDisk::pathForName(where)));
        QString holder;
        lock_ = CardLock::take(key, &holder);
        if (!lock_)
            throw Refusal(QCoreApplication::translate(
                              "CardSession",
                              "%1 is open in another program (%2); nothing was written. Close it there and "
                              "try again")
                              .arg(card, holder));
    }
    std::unique_ptr<LooperHW> hw;
    try {
        std::unique_ptr<LooperDisk> disk;
        if (access == Access::Read) {
            // Opened for reading only by the system as well: an image or device the user may only read
            // can be inspected and saved from.
            disk = std::make_unique<LooperDisk>(std::make_unique<ReadOnlyDevice>(
                std::make_unique<PhysicalDisk>(where, PhysicalDisk::Access::ReadOnly)));
            // This is not the final message: the std::exception branch below puts "is not a
            // Vorendal looper card" in front of it.
            if (!disk->isFormatted())
                throw std::runtime_error("it holds no looper superblock of a known format version");
        } else {
            disk = LooperManager::openCard(where);
            // Building the model rewrites headers; a damaged one is refused first, so the card stays as it
            // is.
            const NamedItems info = disk->getSlotsInfo();
            const auto& pointers = info["Slots"].list();
            // The index is also the preset number shown in the message, with 0 being the Blank
            // Canvas. Entries of size 0 have no header to check and are skipped.
            for (std::size_t i = 0; i < pointers.size(); ++i) {
                if (pointers[i].u32("SizeInMB") == 0) continue;
                const Bytes block = disk->readRawSectors(pointers[i].u32("FirstSector"), 1);
                try {
                    // The checksum stored in the header is big-endian, so it is converted before
                    // the comparison. A mismatch arrives as ChecksumException and becomes a
                    // Refusal that names the preset.
                    DiskSectorLayout::checkBlockChecksum(
                        block, readBE32(block.data() + LooperFormatConstants::CHECKSUM_OFFSET),
                        "slot header");
                } catch (const ChecksumException&) {
                    throw Refusal(QCoreApplication::translate(
                                      "CardSession",
                                      "%1: the header of preset %2 is damaged (its checksum does not match); "
                                      "nothing was written")
                                      .arg(card)
                                      .arg(i));
                }
            }
        }
        // Reading the model makes it rewrite the header of every unnamed preset; through a read-only
        // device those writes are refused, as expected.
        hw = std::make_unique<LooperHW>("Vorendal Looper", std::move(disk));
        // Writes that failed while the model was being built are not thrown but kept in cardWrite.
        // For reading such a failure is expected and passed over; for writing it ends the opening.
        const std::optional<OperationError> failed = hw->cardWrite.takeFailure();
        if (failed && access == Access::Write) throw Refusal(QString("%1: %2").arg(card, failed->text));
    } catch (const Refusal&) {
        // Has to come before the general branch, which would otherwise wrap this finished message
        // in "is not a Vorendal looper card".
        throw;
    } catch (const diskio::IOError& e) {
        refuseOpening(card, e);
    } catch (const std::exception& e) {
        throw Refusal(QCoreApplication::translate("CardSession", "%1 is not a Vorendal looper card: %2")
                          .arg(card, QString::fromLocal8Bit(e.what())));
    }
    // Entry 0 is the Blank Canvas, so a list with fewer than two entries has no preset that a
    // command could address.
    if (hw->Presets.size() < 2)
        throw Refusal(QCoreApplication::translate("CardSession", "%1 lists no presets").arg(card));
    if (access == Access::Write && history.keep) {
        const QString root = history::CardHistory::defaultRoot();
        recorder_ = HistoryRecorder::attach(*hw, root, history.limit);
        if (!recorder_->usable()) {
            const QString problem = recorder_->problem();
            // A constructor that throws does not run the session's destructor, and the local hw is
            // destroyed before the members are. The recorder is therefore dropped here, while the
            // looper it was attached to still exists; its problem text was copied out first.
            recorder_.reset();
            throw Refusal(QCoreApplication::translate(
                              "CardSession",
                              "the history of %1 cannot be opened (%2); nothing was written. --no-history "
                              "writes without it")
                              .arg(card, problem));
        }
        // From here on the card's writes reach the recorder through this wrapper, so its refusals
        // mention --no-history.
        observer_ = std::make_unique<TerminalHistory>(*recorder_);
        hw->cardWrite.setObserver(observer_.get());
        const QString id = HistoryRecorder::cardIdOf(*hw->looperData);
        // Captures root and id by value because the list outlives the session: the dispatcher
        // starts the compressions after the command has ended. A card is listed once per history
        // root, so ten changes to one card still add a single entry.
        recorder_->changed = [root, id] {
            for (const PendingCompression& p : pendingCompressions())
                if (p.root == root && p.cardId == id) return;
            pendingCompressions().push_back({root, id});
        };
        // The stream is optional; without one the history is not searched for a change that was
        // cut off. This has to come after the recorder is attached, since cutOffNote() reads
        // through it.
        if (history.cutOffNotes) {
            const QString note = cutOffNote();
            if (!note.isEmpty())
                *history.cutOffNotes
                    << "vorendal-card: "
                    << QCoreApplication::translate("CardSession", "note: %1").arg(note).toUtf8().constData()
                    << "\n"
                    << std::flush;
        }
    }
    // hw_ never owns the looper. An unshared session keeps it in own_; a shared one hands it to
    // connection, where code that works on the connected looper finds it. The destructor follows
    // the same split.
    if (!shared) {
        own_ = std::move(hw);
        hw_ = own_.get();
        return;
    }
    connection.looperOwner = std::move(hw);
    connection.looper = connection.looperOwner.get();
    // Starts on the Blank Canvas; the list is known to have this entry from the size check above.
    connection.preset = connection.looper->Presets[0].get();
    hw_ = connection.looper;
}

bool CardSession::sameCard(const QString& a, const QString& b) {
    const QFileInfo fa(QString::fromStdString(cardLocation(a))), fb(QString::fromStdString(cardLocation(b)));
    // Canonical paths resolve symbolic links, so a link and the image it points to count as the
    // same card. If either one does not exist there is no canonical path, and the locations are
    // compared as text.
    if (fa.exists() && fb.exists()) return fa.canonicalFilePath() == fb.canonicalFilePath();
    return cardLocation(a) == cardLocation(b);
}

// Finds out by trying: the card is opened for writing and closed at once, without writing
// anything. It returns quietly when that works and throws a Refusal when access is denied. No lock
// is taken, so this does not replace opening a session.
void CardSession::requireWritable(const QString& card) {
    const std::string where = cardLocation(card);
    try {
        PhysicalDisk(where, PhysicalDisk::Access::ReadWrite).closeDisk();
        return;
    } catch (const diskio::IOError& e) {
        if (e.code() != EACCES && e.code() != EPERM && e.code() != EROFS) return; // the session says why
    }
    // Denied for writing: say so when the card can at least be read.
    try {
        // The second attempt only chooses the message: a card that can be read is reported as
        // read-only, one that cannot gets the advice on permissions.
        PhysicalDisk(where, PhysicalDisk::Access::ReadOnly).closeDisk();
    } catch (const diskio::IOError&) {
        throw Refusal(permissionAdvice(card));
    }
    throw Refusal(
        QCoreApplication::translate("CardSession", "%1 is read-only for this user; nothing was written")
            .arg(card));
}

CardSession::~CardSession() {
    // Detached first, so that no write during closing reaches an observer whose recorder is gone.
    // An observer that someone else has set in the meantime is left in place.
    if (observer_ && hw_->cardWrite.observer() == observer_.get()) hw_->cardWrite.setObserver(nullptr);
    recorder_.reset();
    observer_.reset();
    if (own_) {
        try {
            // An exception leaving a destructor would end the program, so a failure to close is
            // swallowed here and in the shared case below. The lock is a member and so is held
            // until this body has closed the card.
            own_->looperData->closeDisk();
        } catch (const std::exception&) {
        }
        return;
    }
    try {
        connection.closeLooper();
    } catch (const std::exception&) {
    }
    // The plain pointers are cleared before the owner is reset, so connection never points to a
    // looper that has been destroyed.
    connection.preset = nullptr;
    connection.looper = nullptr;
    connection.looperOwner.reset();
}

LooperHW& CardSession::looper() {
    return *hw_;
}

QString CardSession::cardId() {
    // Read from the open disk in the same way as the id under which the constructor lists pending
    // compressions, so the two agree.
    return HistoryRecorder::cardIdOf(*hw_->looperData);
}

QString CardSession::cutOffNote() {
    // An empty text means that there is nothing to say: no history is kept, no change was cut off,
    // or the history could not be read. The note is only a hint, so an error here must not stop
    // the command.
    if (!recorder_) return QString();
    try {
        const std::optional<history::Change> cut = recorder_->history().unfinished();
        if (!cut) return QString();
        // The id fills both places marked %1. The words and the card are then filled in by one
        // call, so a "%3" inside the words of a change is not taken for a place marker.
        return QCoreApplication::translate(
                   "CardSession",
                   "change %1 \"%2\" was cut off part-way; 'vorendal-card history %3 --restore %1' puts its "
                   "presets back as they were before it")
            .arg(cut->id)
            .arg(cut->words, card);
    } catch (const std::exception&) {
        return QString();
    }
}

int CardSession::lastPreset() const {
    // The list includes the Blank Canvas: with 100 entries the presets are 1 to 99.
    return int(hw_->Presets.size()) - 1;
}

Preset& CardSession::preset(int number, bool blankCanvas) {
    // Preset 0 is allowed only when the caller asks for it through blankCanvas. With 100 entries,
    // 99 is the last number accepted and 100 is refused; 0 without blankCanvas gets a text of its
    // own. Negative numbers are refused too, which has to happen before the cast to std::size_t
    // below.
    const int first = blankCanvas ? 0 : 1;
    if (number < first || number > lastPreset())
        throw Refusal(number == 0 ? QCoreApplication::translate(
                                        "CardSession",
                                        "preset 0 is the Blank Canvas, which holds no loops of its own; "
                                        "%1 has presets 1 to %2")
                                        .arg(card)
                                        .arg(lastPreset())
                                  : cardrules::noSuchPresetText(number, card, lastPreset()));
    return *hw_->Presets[std::size_t(number)];
}

} // namespace cardtool
