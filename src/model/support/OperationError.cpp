/*
 * Builds the error that long operations throw and sorts exceptions of the disk layers into its
 * kinds.
 */
#include "OperationError.h"

#include "DiskErrors.h"

OperationError::OperationError(Kind k, const QString& t, const QString& heading)
    : std::runtime_error(t.toStdString()), kind(k), title(heading), text(t) {}

OperationError::Kind OperationError::kindOf(const std::exception& e, Kind otherwise) {
    // An error that already carries a kind keeps it, whatever the caller passed as otherwise.
    if (const auto* op = dynamic_cast<const OperationError*>(&e)) return op->kind;
    if (dynamic_cast<const ChecksumException*>(&e) || dynamic_cast<const InvalidSector*>(&e) ||
        dynamic_cast<const diskio::PackError*>(&e))
        return Kind::DamagedCard;
    if (dynamic_cast<const diskio::IOError*>(&e)) return Kind::DeviceIO;
    if (dynamic_cast<const diskio::ContractError*>(&e) || dynamic_cast<const DataTooLarge*>(&e))
        return Kind::Refused;
    return otherwise;
}
