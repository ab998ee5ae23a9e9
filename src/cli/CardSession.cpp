// Opening a card for one command, and the description of a card that info and backup write.
#include "CardTool.h"

#include "DiskErrors.h"
#include "DiskSectorLayout.h"
#include "LooperConnection.h"
#include "PhysicalDisk.h"
#include "ReadOnlyDevice.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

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
            // Opened for reading only by the system as well: an image or device the user may only read
            // can be inspected and saved from.
            disk = std::make_unique<LooperDisk>(std::make_unique<ReadOnlyDevice>(
                std::make_unique<PhysicalDisk>(where, PhysicalDisk::Access::ReadOnly)));
            if (!disk->isFormatted())
                throw std::runtime_error("it holds no looper superblock of a known format version");
        } else {
            disk = LooperManager::openCard(where);
            // Building the model rewrites headers; a damaged one is refused first, so the card stays as it
            // is.
            const NamedItems info = disk->getSlotsInfo();
            const auto& pointers = info["Slots"].list();
            for (std::size_t i = 0; i < pointers.size(); ++i) {
                if (pointers[i].u32("SizeInMB") == 0) continue;
                const Bytes block = disk->readRawSectors(pointers[i].u32("FirstSector"), 1);
                try {
                    DiskSectorLayout::checkBlockChecksum(block, readBE32(block.data() + 508), "slot header");
                } catch (const ChecksumException&) {
                    throw Refusal(
                        QString("%1: the header of preset %2 is damaged (its checksum does not match); "
                                "nothing was written")
                            .arg(card)
                            .arg(i));
                }
            }
        }
        // Reading the model makes it rewrite the header of every unnamed preset; through a read-only
        // device those writes are refused, and the popups telling of them are expected.
        popups.setQuiet(access == Access::Read);
        hw = std::make_unique<LooperHW>("Vorendal Looper", std::move(disk));
        popups.setQuiet(false);
    } catch (const Refusal&) {
        throw;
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
        PhysicalDisk(where, PhysicalDisk::Access::ReadOnly).closeDisk();
    } catch (const diskio::IOError&) {
        throw Refusal(permissionAdvice(card));
    }
    throw Refusal(QString("%1 is read-only for this user; nothing was written").arg(card));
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

QString storedLooperName(const NamedItems& superBlock) {
    const Bytes& raw = superBlock.bytes("LooperName");
    std::string name(raw.begin(), raw.end());
    name = name.substr(0, name.find('\0'));
    while (!name.empty() && name.back() == ' ')
        name.pop_back();
    return QString::fromUtf8(name.c_str());
}

QString storedLooperName(const LooperHW& looper) {
    const QString text = storedLooperName(looper.superBlock);
    return text.isEmpty() ? looper.looperName : text;
}

std::uint32_t loopLength(const Preset& p, int index) {
    if (!p.slotData) return 0;
    return p.slotData->rec("Loop").at(index).rec().u32("Length");
}

QJsonObject describePreset(const Preset& p) {
    QJsonArray loops;
    for (int i = 0; i < 2; ++i)
        loops.append(QJsonObject{{"recorded", p.loopRec[std::size_t(i)]},
                                 {"length", double(loopLength(p, i))},
                                 {"absMaxVal", double(p.absMaxVal[std::size_t(i)])}});
    return QJsonObject{{"number", p.presetNum},
                       {"title", p.presetTitle},
                       {"measures", double(p.MeasuresIn)},
                       {"beats", p.BeatsIn},
                       {"denominator", 1 << (p.PrimaryBeat + 1)},
                       {"multiplier", p.multiplierLabel()},
                       {"split", p.split},
                       {"loops", loops}};
}

QJsonObject describeCard(const LooperHW& looper) {
    QJsonArray presets;
    for (const auto& p : looper.Presets)
        presets.append(describePreset(*p));
    return QJsonObject{{"looperName", storedLooperName(looper)},
                       {"versionNum", double(looper.versionNum)},
                       {"errorCode", double(looper.ErrorCode)},
                       {"mirrorShuffle", double(looper.MirrorShuffle)},
                       {"presets", presets}};
}

bool isDenominator(long long d) {
    return d == 2 || d == 4 || d == 8 || d == 16;
}

namespace {

// Reads a whole number in [low, high] from a JSON value; where names it for the message.
long long wholeNumber(const QJsonValue& v, long long low, long long high, const QString& where) {
    const double d = v.toDouble(-1.0);
    if (!v.isDouble() || d != double((long long)d) || d < double(low) || d > double(high))
        throw Refusal(QString("%1 must be a whole number from %2 to %3").arg(where).arg(low).arg(high));
    return (long long)d;
}

} // namespace

SavedCard readBackupDescription(const QString& dir) {
    const QString path = QDir(dir).filePath("card.json");
    QFile file(path);
    if (!QFileInfo(dir).isDir()) throw Refusal(QString("%1: no such backup folder").arg(dir));
    if (!file.open(QIODevice::ReadOnly))
        throw Refusal(QString("%1 cannot be read (%2); a backup folder holds the card.json that backup wrote")
                          .arg(path, file.errorString()));
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &error);
    if (doc.isNull()) throw Refusal(QString("%1 is not valid JSON: %2").arg(path, error.errorString()));
    const QJsonArray presets = doc.object().value("presets").toArray();
    if (!doc.isObject() || presets.isEmpty()) throw Refusal(QString("%1 lists no presets").arg(path));

    SavedCard card;
    for (const QJsonValue& v : presets) {
        const QJsonObject o = v.toObject();
        const QString at = QString("%1: preset %2").arg(path, o.value("number").toVariant().toString());
        SavedPreset p;
        p.number = int(wholeNumber(o.value("number"), 0, 1000, path + ": a preset number"));
        for (const SavedPreset& seen : card.presets)
            if (seen.number == p.number) throw Refusal(QString("%1 is listed twice").arg(at));
        if (!o.value("title").isString()) throw Refusal(QString("%1: the title must be text").arg(at));
        p.title = o.value("title").toString();
        if (p.title.toUtf8().size() > MAX_TITLE_BYTES)
            throw Refusal(QString("%1: the title is longer than %2 bytes").arg(at).arg(MAX_TITLE_BYTES));
        p.measures = wholeNumber(o.value("measures"), 0, MAX_MEASURES, at + ": measures");
        p.beats = int(wholeNumber(o.value("beats"), MIN_BEATS, MAX_BEATS, at + ": beats"));
        p.denominator = int(wholeNumber(o.value("denominator"), 2, 16, at + ": denominator"));
        if (!isDenominator(p.denominator))
            throw Refusal(QString("%1: the denominator must be 2, 4, 8 or 16").arg(at));
        const QJsonArray loops = o.value("loops").toArray();
        if (loops.size() != 2) throw Refusal(QString("%1: loops must list loop 1 and loop 2").arg(at));
        for (int i = 0; i < 2; ++i) {
            const QJsonObject l = loops[i].toObject();
            const QString loopAt = QString("%1 loop %2").arg(at).arg(i + 1);
            SavedLoop& s = p.loops[std::size_t(i)];
            s.recorded = l.value("recorded").toBool(false);
            s.length = std::uint32_t(wholeNumber(l.value("length"), 0, 0xFFFFFFFFll, loopAt + ": length"));
            s.absMaxVal =
                std::uint32_t(wholeNumber(l.value("absMaxVal"), 0, 0xFFFFFFFFll, loopAt + ": absMaxVal"));
            if (!s.recorded) continue;
            s.file = l.value("file").toString();
            if (s.file.isEmpty() || s.file.contains('/') || s.file.contains('\\') || s.file == "." ||
                s.file == "..")
                throw Refusal(QString("%1: the file must name a WAV file in the backup folder").arg(loopAt));
        }
        card.presets.push_back(std::move(p));
    }
    return card;
}

} // namespace cardtool
