
/*
 * Turns an exception from the disk layers into a sentence for the user by testing its dynamic
 * type, and for I/O errors also the errno value it carries. Damage to the card's layout is told by
 * block, which is found by searching the exception's text for a block name. An exception of no
 * listed type is shown with its own text.
 */
#include "CardFaults.h"

#include "DiskErrors.h"

#include <QCoreApplication>

#include <cerrno>
#include <cstring>

namespace {

// The block a checksum or sector error names, as the user knows it.
QString blockName(const QString& what) {
    // The match is on plain text and case-sensitive, so these words must stay the same as those in
    // the messages of the disk layers. A message without one of them gets the general wording at
    // the end.
    if (what.contains(QLatin1String("SuperBlock")))
        return QCoreApplication::translate("CardFaults", "its superblock (the looper's settings)");
    if (what.contains(QLatin1String("SlotsInfo")))
        return QCoreApplication::translate("CardFaults", "its table of preset slots");
    if (what.contains(QLatin1String("SlotHeader")))
        return QCoreApplication::translate("CardFaults", "the header of a preset slot");
    return QCoreApplication::translate("CardFaults", "a block that describes its layout");
}

} // namespace

QString describeCardFault(const std::exception& e) {
    const QString what = QString::fromLocal8Bit(e.what());
    // Both texts go into one arg() call, which fills the places in a single pass: a percent sign
    // followed by a digit inside the exception's text is not taken for a placeholder.
    if (dynamic_cast<const ChecksumException*>(&e))
        return QCoreApplication::translate("CardFaults",
                                           "The card is damaged: %1 does not match its checksum (%2).")
            .arg(blockName(what), what);
    if (dynamic_cast<const InvalidSector*>(&e))
        return QCoreApplication::translate("CardFaults", "The card is damaged: %1 is not a valid block (%2).")
            .arg(blockName(what), what);
    if (const auto* io = dynamic_cast<const diskio::IOError*>(&e)) {
        // Codes that call for the same action by the user share a sentence. The default shows the
        // exception's text, since the code alone would say little.
        switch (io->code()) {
        case EACCES:
        case EPERM:
            return QCoreApplication::translate("CardFaults",
                                               "This user may not open the card (permission denied). ") +
                   permissionAdvice();
        case EROFS:
            return QCoreApplication::translate(
                "CardFaults", "The card is read-only for this user, so nothing can be written to it.");
        case ENOENT:
        case ENODEV:
        case ENXIO:
            return QCoreApplication::translate(
                "CardFaults",
                "The card is not there (it was disconnected, or no such image or device exists).");
        default:
            return QCoreApplication::translate("CardFaults", "The card could not be read or written: %1.")
                .arg(what);
        }
    }
    if (dynamic_cast<const diskio::ContractError*>(&e))
        return QCoreApplication::translate("CardFaults", "The card refused the write: %1.").arg(what);
    if (dynamic_cast<const DataTooLarge*>(&e))
        return QCoreApplication::translate("CardFaults", "The audio does not fit its place on the card: %1.")
            .arg(what);
    // An exception with empty text still gives a sentence, so the caller has something to show.
    return what.isEmpty() ? QCoreApplication::translate("CardFaults", "An unknown error occurred.") : what;
}

QString permissionAdvice() {
    return QCoreApplication::translate(
        "CardFaults",
        "Install the udev rule that comes with Vorendal (README, \"Installing\") and reconnect the "
        "looper, or run as a user who may open that device.");
}
