// Opening a card for one command.
#include "CardTool.h"

#include "DiskErrors.h"
#include "LooperConnection.h"
#include "PhysicalDisk.h"
#include "ReadOnlyDevice.h"

#include <QFileInfo>

#include <cerrno>

namespace cardtool {

namespace {

// An image path is made absolute (PhysicalDisk opens absolute paths as files); a name stays a name.
std::string cardLocation(const QString& card) {
    if (card.contains(QLatin1Char('/'))) return QFileInfo(card).absoluteFilePath().toStdString();
    return card.toStdString();
}

QString permissionAdvice(const QString& card) {
    return QString(
               "cannot open %1: permission denied. Install the udev rule that comes with Vorendal "
               "(README, \"Installing\") and reconnect the looper, or run as a user who may open that device")
        .arg(card);
}

} // namespace

CardSession::CardSession(const QString& cardArg, Access access, TerminalPopups& popups) : card(cardArg) {
    const std::string where = cardLocation(card);
    std::unique_ptr<LooperHW> hw;
    try {
        std::unique_ptr<LooperDisk> disk;
        if (access == Access::Read) {
            disk = std::make_unique<LooperDisk>(
                std::make_unique<ReadOnlyDevice>(std::make_unique<PhysicalDisk>(where)));
            if (!disk->isFormatted())
                throw std::runtime_error("it holds no looper superblock of a known format version");
        } else {
            disk = LooperManager::openCard(where);
        }
        // Reading the model makes it rewrite the header of every unnamed preset; through a read-only
        // device those writes are refused, and the popups telling of them are expected.
        popups.setQuiet(access == Access::Read);
        hw = std::make_unique<LooperHW>("Vorendal Looper", std::move(disk));
        popups.setQuiet(false);
    } catch (const diskio::IOError& e) {
        popups.setQuiet(false);
        if (e.code() == EACCES || e.code() == EPERM) throw Refusal(permissionAdvice(card));
        if (e.code() == ENOENT) {
            // A bare name is a device; an image in the current folder needs a "/" to be taken as a path.
            if (!card.contains(QLatin1Char('/')) && QFileInfo::exists(card))
                throw Refusal(
                    QString("there is no device %1; for the image file in this folder write ./%1").arg(card));
            throw Refusal(QString("%1: no such card image or device").arg(card));
        }
        throw Refusal(QString("cannot read %1: %2").arg(card, QString::fromLocal8Bit(e.what())));
    } catch (const std::exception& e) {
        popups.setQuiet(false);
        throw Refusal(
            QString("%1 is not a Vorendal looper card: %2").arg(card, QString::fromLocal8Bit(e.what())));
    }
    if (popups.failed()) throw Refusal(QString("%1: %2").arg(card, popups.message()));
    if (hw->Presets.size() < 2) throw Refusal(QString("%1 lists no presets").arg(card));
    connection.looperOwner = std::move(hw);
    connection.looper = connection.looperOwner.get();
    connection.preset = connection.looper->Presets[0].get();
}

CardSession::~CardSession() {
    try {
        connection.closeLooper();
    } catch (const std::exception&) {
    }
    connection.preset = nullptr;
    connection.looper = nullptr;
    connection.looperOwner.reset();
}

LooperHW& CardSession::looper() {
    return *connection.looper;
}

int CardSession::lastPreset() const {
    return int(connection.looper->Presets.size()) - 1;
}

Preset& CardSession::preset(int number, bool blankCanvas) {
    const int first = blankCanvas ? 0 : 1;
    if (number < first || number > lastPreset())
        throw Refusal(number == 0 ? QString("preset 0 is the Blank Canvas, which holds no loops of its own; "
                                            "%1 has presets 1 to %2")
                                        .arg(card)
                                        .arg(lastPreset())
                                  : QString("there is no preset %1: %2 has presets 1 to %3")
                                        .arg(number)
                                        .arg(card)
                                        .arg(lastPreset()));
    return *connection.looper->Presets[std::size_t(number)];
}

} // namespace cardtool
