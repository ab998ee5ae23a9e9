// The commands that only read: list, info, save and export. None of them opens a card for writing.
#include "CardCommands.h"
#include "CommandSteps.h"

#include "CardBackup.h"
#include "CardFacts.h"
#include "CardFaults.h"
#include "CardRules.h"
#include "LooperConnection.h"
#include "PhysicalDisk.h"
#include "PresetFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>

namespace cardtool {

namespace {

// Text for one loop in the info table. The index i counts from 0, unlike the loop numbers on the
// command line. A loop without a recording gives "-", and its length and peak are not looked at.
QString loopCell(const Preset& p, int i) {
    if (!p.loopRec[std::size_t(i)]) return "-";
    return QCoreApplication::translate("ReadingCommands", "%1, peak %2")
        .arg(cardrules::durationText(cardrules::loopSeconds(p, i)))
        .arg(p.absMaxVal[std::size_t(i)]);
}

} // namespace

// Only the --json choice matters to the listing, so listLoopers takes a plain bool and can be
// called without parsed arguments.
int cmdList(Context& ctx, const Args& a) {
    return listLoopers(ctx, json(a));
}

// Opens the disks for reading only, prints one entry per looper and closes each disk as soon as
// its entry is made. Disks that could not be opened for lack of permission are reported separately
// and turn the result into EXIT_FAILED, even if other loopers were listed.
int listLoopers(Context& ctx, bool json) {
    LooperManager manager(ctx.discovery);
    LooperDiskList disks;
    try {
        disks = manager.getLooperList(PhysicalDisk::Access::ReadOnly);
    } catch (const std::exception& e) {
        throw Refusal(QCoreApplication::translate("ReadingCommands", "looking for loopers failed: %1")
                          .arg(QString::fromLocal8Bit(e.what())));
    }
    QJsonArray found;
    for (auto& disk : disks) {
        // A physical disk is listed under its drive name; a device of another type falls back to
        // its own description.
        auto* physical = dynamic_cast<PhysicalDisk*>(&disk->device());
        const QString name =
            QString::fromStdString(physical ? physical->DriveName : disk->device().toString());
        QString looperName;
        // A looper whose name cannot be read is still listed, with an empty name, and the search
        // goes on to the next disk.
        try {
            looperName = cardbackup::storedLooperName(disk->getSuperBlock());
        } catch (const std::exception&) {
        }
        if (json)
            found.append(QJsonObject{
                {"device", name}, {"size", double(disk->device().getSize())}, {"looper_name", looperName}});
        else
            ctx.out << name << "\t" << QString::number(disk->device().getSize()) << "\t" << looperName
                    << "\n";
        disk->closeDisk();
    }
    // The JSON object is printed once, after the loop, and carries the denied drives as well. The
    // messages on stderr below follow in both output forms.
    if (json) {
        QJsonArray denied;
        for (const std::string& name : manager.permissionDenied())
            denied.append(QString::fromStdString(name));
        printJson(ctx, QJsonObject{{"loopers", found}, {"permission_denied", denied}});
    }
    for (const std::string& name : manager.permissionDenied())
        ctx.err
            << "vorendal-card: "
            << QCoreApplication::translate(
                   "ReadingCommands",
                   "%1: a looper may be connected here, but it could not be opened: permission denied. %2")
                   .arg(QString::fromStdString(name), ::permissionAdvice())
            << "\n";
    // If a drive was denied, a looper may well be connected, so "none found" would mislead. Quiet
    // mode drops this hint but not the permission messages above.
    if (disks.empty() && manager.permissionDenied().empty() && !ctx.quiet)
        ctx.err << QCoreApplication::translate("ReadingCommands", "No looper disks found.") << "\n";
    return manager.permissionDenied().empty() ? EXIT_DONE : EXIT_FAILED;
}

// Prints the card's facts and one table row per preset, or with --json the whole description as
// one object. The card is opened for reading only.
int cmdInfo(Context& ctx, const Args& a) {
    CardSession session(a.positionals[0], Access::Read);
    LooperHW& hw = session.looper();
    if (a.flag("--json")) {
        ctx.out << QString::fromUtf8(
            QJsonDocument(cardbackup::describeCard(hw)).toJson(QJsonDocument::Indented));
        return EXIT_DONE;
    }
    // The labels in the user's language, their values in one column.
    const QString labels[] = {QCoreApplication::translate("ReadingCommands", "Looper name:"),
                              QCoreApplication::translate("ReadingCommands", "Firmware version:"),
                              QCoreApplication::translate("ReadingCommands", "Error code:"),
                              QCoreApplication::translate("ReadingCommands", "Mirror shuffle:")};
    // The column starts at 18, enough for the 17 characters of "Firmware version:" plus one space,
    // and grows for longer translations: a label of 24 characters makes it 25.
    int labelWidth = 18;
    for (const QString& l : labels)
        labelWidth = std::max(labelWidth, int(l.size()) + 1);
    ctx.out << labels[0].leftJustified(labelWidth) << " " << cardbackup::storedLooperName(hw) << "\n"
            << labels[1].leftJustified(labelWidth) << " " << QString::number(hw.versionNum) << "\n"
            << labels[2].leftJustified(labelWidth) << " " << QString::number(hw.ErrorCode) << "\n"
            << labels[3].leftJustified(labelWidth) << " " << QString::number(hw.MirrorShuffle) << "\n\n";
    // Prints one table line; the header and the presets both go through it, which keeps their
    // columns aligned. Text longer than its column is not cut and pushes the rest of the line to
    // the right.
    auto row = [&](const QStringList& cells) {
        static const int widths[] = {6, 16, 8, 5, 4, 5, 24};
        QString line;
        for (int c = 0; c < cells.size(); ++c) {
            // The last cell is not padded, and the loop ends before its width is read. Eight cells
            // therefore need only the seven widths above; a further column needs a further width.
            if (c == cells.size() - 1) {
                line += cells[c];
                break;
            }
            // Preset number, measures and time are aligned to the right, the other columns to the
            // left.
            const bool right = c == 0 || c == 2 || c == 3;
            line += (right ? cells[c].rightJustified(widths[c]) : cells[c].leftJustified(widths[c])) + "  ";
        }
        while (line.endsWith(' '))
            line.chop(1);
        ctx.out << line << "\n";
    };
    row({QCoreApplication::translate("ReadingCommands", "Preset"),
         QCoreApplication::translate("ReadingCommands", "Title"),
         QCoreApplication::translate("ReadingCommands", "Measures"),
         QCoreApplication::translate("ReadingCommands", "Time"),
         QCoreApplication::translate("ReadingCommands", "Mult"),
         QCoreApplication::translate("ReadingCommands", "Split"),
         QCoreApplication::translate("ReadingCommands", "Loop 1"),
         QCoreApplication::translate("ReadingCommands", "Loop 2")});
    // The lower figure of the time signature is stored as an exponent: PrimaryBeat 1 gives 1 << 2
    // = 4, so three beats show as "3/4", and PrimaryBeat 2 gives 8.
    for (const auto& p : hw.Presets)
        row({QString::number(p->presetNum), p->presetTitle, QString::number(p->MeasuresIn),
             QString("%1/%2").arg(p->BeatsIn).arg(1 << (p->PrimaryBeat + 1)), p->multiplierLabel(),
             p->split ? QCoreApplication::translate("ReadingCommands", "on")
                      : QCoreApplication::translate("ReadingCommands", "off"),
             loopCell(*p, 0), loopCell(*p, 1)});
    return EXIT_DONE;
}

// The arguments are card, preset, loop and output file. Preset and loop number are read before the
// card is opened.
int cmdSave(Context& ctx, const Args& a) {
    const int number = a.presetNumber(1);
    const int loop = a.loopNumber(2);
    const QString out = a.positionals[3];
    CardSession session(a.positionals[0], Access::Read);
    Preset& p = session.preset(number);
    // Loops are numbered 1 and 2 for the user but stored at 0 and 1. An empty loop is refused
    // before saveAudio runs, so no output file is begun.
    if (!p.loopRec[std::size_t(loop - 1)])
        throw Refusal(QCoreApplication::translate("ReadingCommands",
                                                  "preset %1 %2 holds no audio in loop %3; nothing was saved")
                          .arg(number)
                          .arg(titleOf(p))
                          .arg(loop));
    // No card is named in this call: it works on the looper the session has opened, so the session
    // must stay in scope until the audio is saved.
    connection.saveAudio(number, loop, absolute(out));
    // The length counts two values per frame, hence the halving: 88200 becomes 44100 frames. Both
    // the JSON seconds and the printed duration are worked out from this figure.
    const long long frames = cardrules::loopLength(p, loop - 1) / 2;
    if (json(a))
        printJson(ctx, QJsonObject{{"card", a.positionals[0]},
                                   {"preset", number},
                                   {"title", p.presetTitle},
                                   {"loop", loop},
                                   {"file", out},
                                   {"seconds", cardfacts::secondsOfFrames(double(frames))}});
    said(ctx, a) << QCoreApplication::translate("ReadingCommands", "Saved preset %1 %2 loop %3 to %4: %5")
                        .arg(number)
                        .arg(titleOf(p))
                        .arg(loop)
                        .arg(out, cardbackup::secondsText(frames))
                 << "\n";
    return EXIT_DONE;
}

// Both checks of the target path come before the card is opened, so a mistyped path costs no card
// access.
int cmdExport(Context& ctx, const Args& a) {
    const QString card = a.positionals[0];
    const int number = a.presetNumber(1);
    const QString file = a.positionals[2];
    if (QFileInfo(file).isDir())
        throw Refusal(
            QCoreApplication::translate("ReadingCommands", "%1 is a folder; name the preset file to write")
                .arg(file));
    // The path is made absolute first, so that a bare file name is checked against the folder it
    // will land in.
    if (!QFileInfo(absolute(file)).dir().exists())
        throw Refusal(
            QCoreApplication::translate("ReadingCommands", "%1: its folder does not exist").arg(file));
    CardSession session(card, Access::Read);
    Preset& p = session.preset(number);
    // Lives until the function returns; exportPreset gets only a pointer to the reporter it holds.
    PresetProgress progress(
        QCoreApplication::translate("ReadingCommands", "Exporting preset %1...").arg(number), 1);
    PresetFile::exportPreset(session.looper(), number, card, file, progress.get());
    if (json(a))
        printJson(ctx,
                  QJsonObject{{"card", card}, {"preset", number}, {"title", p.presetTitle}, {"file", file}});
    said(ctx, a) << QCoreApplication::translate("ReadingCommands", "Exported preset %1 %2 of %3 to %4")
                        .arg(number)
                        .arg(titleOf(p), card, file)
                 << "\n";
    return EXIT_DONE;
}

} // namespace cardtool
