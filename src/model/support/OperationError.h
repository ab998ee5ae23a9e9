// How a long operation (load, save, backup, restore, copy, move, swap, export, import, erase) tells its
// caller that it did not complete: one error type with a kind, the title of the message that names it
// (empty when the front end's own title fits) and the text the user reads. The window shows it as a popup,
// the terminal tool as one line with an exit status chosen by the kind.
#pragma once

#include <QString>

#include <exception>
#include <stdexcept>

class OperationError : public std::runtime_error {
  public:
    enum class Kind {
        Refused,        // checked before writing and refused: the card is as it was
        DamagedCard,    // a block of the card's layout is damaged
        DeviceIO,       // the device failed a read or a write
        VerifyMismatch, // what was read back differs from what was written
        Conversion,     // the audio could not be read or converted
        Cancelled,      // the user stopped it at a point that leaves nothing half done
    };

    OperationError(Kind kind, const QString& text, const QString& title = QString());

    // The kind a failure of the disk layers is: a damaged block, a device error, a refused write; anything
    // else counts as a device failure when it happened while writing, and as a refusal otherwise.
    static Kind kindOf(const std::exception& e, Kind otherwise = Kind::DeviceIO);

    Kind kind;
    QString title;
    QString text;
};
