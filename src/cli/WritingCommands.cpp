// The commands that write a preset or a new card image: format, load, erase and set.
#include "CardCommands.h"
#include "CardFormat.h"
#include "CommandSteps.h"

#include "CardBackup.h"
#include "CardFacts.h"
#include "CardRules.h"
#include "Log.h"
#include "LoopTempo.h"
#include "LooperConnection.h"
#include "MeasuresAdvice.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>

#include <cmath>
#include <optional>

namespace cardtool {

// Checks the options, has the image created, then reports the layout that createImage returned. It
// works on an image path and opens no card session, so none of the preset or history steps of the
// other commands apply.
int cmdFormat(Context& ctx, const Args& a) {
    if (!a.has("--size")) a.usage(QCoreApplication::translate("WritingCommands", "--size is needed"));
    const auto size = cardformat::parseSize(a.value("--size").toStdString());
    if (!size)
        a.usage(QCoreApplication::translate(
                    "WritingCommands",
                    "--size must be a number of bytes with an optional K, M, G or T, not \"%1\"")
                    .arg(a.value("--size")));
    const auto presets =
        a.has("--presets")
            ? std::uint32_t(a.integer(a.value("--presets"), "--presets", 1, cardformat::MAX_PRESETS))
            : 10u;
    // The upper limit is the largest 32-bit unsigned value, so the cast loses nothing.
    const auto version =
        a.has("--version-num")
            ? std::uint32_t(a.integer(a.value("--version-num"), "--version-num", 0, 0xFFFFFFFFll))
            : 1u;
    const QString image = a.positionals[0];
    cardformat::Layout layout;
    // Errors from creating the image become a Refusal with the same text, the form in which this
    // command reports that it could not do its work.
    try {
        layout = cardformat::createImage(image.toStdString(), *size, presets, version);
    } catch (const std::exception& e) {
        throw Refusal(QString::fromStdString(e.what()));
    }
    // JSON numbers are doubles in Qt, which hold 32-bit counts exactly.
    if (json(a))
        printJson(ctx, QJsonObject{{"image", image},
                                   {"presets", double(presets)},
                                   {"slots", double(layout.slotCount)},
                                   {"slot_size_mb", double(layout.slotSizeMB)}});
    said(ctx, a) << QCoreApplication::translate(
                        "WritingCommands",
                        "Formatted %1: presets 1 to %2 and the Blank Canvas, %3 slots of %4 MB")
                        .arg(image)
                        .arg(presets)
                        .arg(layout.slotCount)
                        .arg(layout.slotSizeMB)
                 << "\n";
    return EXIT_DONE;
}

namespace {

// The tempo of a loop as the card holds it (read back into a WAV file), with progress.
std::optional<double> loopTempo(const QString& wav, const QString& name) {
    PresetProgress progress(
        QCoreApplication::translate("WritingCommands", "Finding the tempo of %1...").arg(name), 1);
    try {
        looptempo::TempoAnalysis analysis(wav);
        progress.get()->setRange(0, analysis.framesToAnalyse());
        // Each step yields the frames analysed so far, and the loop ends when the generator has no
        // more. Cancelling is checked between steps, so it takes effect after the current one.
        for (auto steps = analysis.run(); const auto done = steps.next();) {
            progress.get()->setValue(*done);
            if (progress.get()->wasCanceled())
                throw OperationError(
                    OperationError::Kind::Cancelled,
                    QCoreApplication::translate("WritingCommands", "finding the tempo was cancelled"));
        }
        if (const std::optional<looptempo::Tempo> tempo = analysis.result()) return tempo->bpm;
    } catch (const OperationError&) {
        // Must stay ahead of the general handler below, which would log a cancellation as a failed
        // analysis and let the command carry on.
        throw;
    } catch (const std::exception& e) {
        // A failed analysis is logged and not passed on: the audio is already loaded by then, and
        // the caller handles a missing tempo like one that was not found.
        diskio::logLine(std::string("Finding the tempo failed: ") + e.what());
    }
    return std::nullopt;
}

} // namespace

// Checks the arguments, then the card, file and preset, and only then opens the card for writing.
// The load and the optional change of measures form one group. The results are read from the
// preset afterwards, so the report shows what it now holds rather than what was asked for.
int cmdLoad(Context& ctx, const Args& a) {
    const HistoryOptions history = historyOptions(ctx, a);
    const QString card = a.positionals[0];
    const int number = a.presetNumber(1);
    const int loop = a.loopNumber(2);
    const QString file = a.positionals[3];
    double volume = 1.0;
    if (a.has("--volume")) {
        bool ok = false;
        volume = a.value("--volume").toDouble(&ok);
        if (!ok || !std::isfinite(volume) || volume < 0.0 || volume > 1.0)
            a.usage(QCoreApplication::translate("WritingCommands",
                                                "--volume must be a number from 0 to 1, not \"%1\"")
                        .arg(a.value("--volume")));
        // The volume dialog's lowest position.
        if (volume == 0.0) volume = 1e-07;
    }
    const bool autoMeasures = a.value("--measures") == "auto";
    // -1 means no number was given. Zero is a valid count, which is why later tests ask for >= 0
    // and not > 0. With "auto" this stays -1 and the count comes from the advice.
    const long long measures =
        a.has("--measures") && !autoMeasures
            ? a.integer(a.value("--measures"), "--measures", 0, cardrules::MAX_MEASURES)
            : -1;
    // The measures the pedal counts are loop 1's.
    if (autoMeasures && loop != 1)
        a.usage(QCoreApplication::translate(
            "WritingCommands", "--measures auto counts the measures of loop 1; load into loop 1"));
    // Both checks come before a session is opened, so a wrong path is reported without touching
    // the card.
    CardSession::requireWritable(card);
    requireReadableFile(file);
    {
        // A preset that does not exist is refused before the card is opened for writing.
        CardSession check(card, Access::Read);
        // Called for its error alone. The inner scope closes this read session before the writing
        // one opens on the same card.
        check.preset(number);
    }
    CardSession session(card, Access::Write, true, history);
    // Owns the temporary folder used below for the WAV file, so it must outlive the transfer.
    TransferSetup transfer;
    connection.verifyWrites = !a.flag("--no-verify");
    Preset& p = session.preset(number);
    const QString name = QFileInfo(file).fileName();
    std::optional<looptempo::MeasuresAdvice> advice;
    {
        // The load and the measures are one change.
        const CardWrite::Group group(
            session.looper().cardWrite,
            {QStringLiteral("load"),
             QString("Loaded %1 into %2 loop %3").arg(name, p.presetTitle).arg(loop)});
        connection.loadAudio(number, loop, absolute(file), p.split, std::nullopt, volume);
        if (autoMeasures) {
            // The tempo is measured on the loop read back after the load, so it belongs to the
            // audio as the card holds it, not to the source file.
            const QString wav = QDir(transfer.tmp.path()).filePath("tempo.wav");
            connection.saveAudio(number, loop, wav);
            // Index 0 is loop 1, the one loop that "auto" accepts. The denominator is stored as an
            // exponent less one: PrimaryBeat 0, 1, 2 and 3 give 2, 4, 8 and 16. An empty tempo is
            // passed on, and the advice then explains why there is no count.
            advice =
                looptempo::adviseMeasures(QFileInfo(file).completeBaseName(), cardrules::loopSeconds(p, 0),
                                          loopTempo(wav, name), p.BeatsIn, 1 << (p.PrimaryBeat + 1));
            QFile::remove(wav);
        }
        // Advice with a count wins. Advice without one falls back to measures, which is -1 in that
        // case, so the preset keeps its value.
        const long long set = advice && advice->measures ? *advice->measures : measures;
        if (set >= 0) {
            // Must be alive while the setter runs, and ends before the enclosing group does.
            const Preset::Change change(p);
            p.setMeasuresIn(set);
        }
    }
    // Stands after the group's scope, so writes made when the group closes are covered, and before
    // the report, so success is not announced ahead of the check.
    checkWrites(
        session.looper(),
        QCoreApplication::translate("WritingCommands", "setting the measures of preset %1").arg(number));
    // Loops count from 1 on the command line and from 0 here. The length is halved to give frames:
    // a length of 88200 is 44100 frames.
    const long long frames = cardrules::loopLength(p, loop - 1) / 2;
    if (json(a)) {
        QJsonObject result{{"card", card},
                           {"preset", number},
                           {"title", p.presetTitle},
                           {"loop", loop},
                           {"file", file},
                           {"seconds", cardfacts::secondsOfFrames(double(frames))},
                           {"measures", double(p.MeasuresIn)}};
        // What --measures did: set them (to the number given or counted), or left them as they were.
        result.insert("measures_set", measures >= 0 || (advice && advice->measures));
        // Null when there is no tempo, so the key is present in each result and scripts need not
        // test for it.
        result.insert("tempo_bpm", advice && advice->bpm ? QJsonValue(*advice->bpm) : QJsonValue());
        printJson(ctx, result);
    }
    std::ostream& out = said(ctx, a);
    out << QCoreApplication::translate("WritingCommands", "Loaded %1 into preset %2 %3 loop %4: %5")
               .arg(file)
               .arg(number)
               .arg(titleOf(p))
               .arg(loop)
               .arg(cardbackup::secondsText(frames))
        << "\n";
    // Three outcomes: advice with a count names the tempo and the new measures, advice without one
    // gives its reason and the unchanged measures, and a number given by the user is just
    // confirmed. A plain load adds no second line.
    if (advice) {
        const QString signature = QString("%1/%2").arg(advice->beats).arg(advice->denominator);
        // A count is taken to come with a tempo: bpm is read here without a test of its own, so
        // advice that sets measures must set bpm too.
        if (advice->measures)
            out << QCoreApplication::translate("WritingCommands",
                                               "Tempo %1 BPM: %2 measures of %3; measures set to %4")
                       .arg(std::llround(*advice->bpm))
                       .arg(*advice->measures)
                       .arg(signature)
                       .arg(p.MeasuresIn)
                << "\n";
        else
            out << advice->text() << " "
                << QCoreApplication::translate("WritingCommands", "The measures stay at %1.")
                       .arg(p.MeasuresIn)
                << "\n";
    } else if (measures >= 0) {
        out << QCoreApplication::translate("WritingCommands", "Measures set to %1").arg(p.MeasuresIn) << "\n";
    }
    return EXIT_DONE;
}

// Looks the preset up with a read session, asks, and only then opens the card for writing. The
// card is not held open while the question waits for an answer.
int cmdErase(Context& ctx, const Args& a) {
    const HistoryOptions history = historyOptions(ctx, a);
    const QString card = a.positionals[0];
    const int number = a.presetNumber(1);
    CardSession::requireWritable(card);
    QString title;
    {
        CardSession check(card, Access::Read);
        // Read early because the question needs it. It also proves that the preset exists before
        // the user is asked about it.
        title = titleOf(check.preset(number));
    }
    // Declining throws before the writing session exists, which is what makes "nothing was
    // written" true.
    if (!confirm(ctx,
                 QCoreApplication::translate("WritingCommands",
                                             "Erase the audio of preset %1 %2? This cannot be undone.")
                     .arg(number)
                     .arg(title),
                 a.flag("--yes"), "erase"))
        throw Refusal(QCoreApplication::translate("WritingCommands", "erase cancelled; nothing was written"));
    CardSession session(card, Access::Write, true, history);
    cardrules::erasePresetAudio(session.preset(number));
    // Comes before either report, so a failed write is not announced as an erased preset.
    checkWrites(session.looper(),
                QCoreApplication::translate("WritingCommands", "erasing preset %1").arg(number));
    if (json(a))
        printJson(
            ctx,
            QJsonObject{{"card", card}, {"preset", number}, {"title", session.preset(number).presetTitle}});
    said(ctx, a) << QCoreApplication::translate("WritingCommands", "Erased the audio of preset %1 %2")
                        .arg(number)
                        .arg(title)
                 << "\n";
    return EXIT_DONE;
}

// Validates the whole command line before touching the card, so one bad option leaves the others
// unapplied as well. Options not given keep their present values.
int cmdSet(Context& ctx, const Args& a) {
    const HistoryOptions history = historyOptions(ctx, a);
    const QString card = a.positionals[0];
    const int number = a.presetNumber(1);
    if (!a.has("--title") && !a.has("--measures") && !a.has("--beats") && !a.has("--denominator"))
        a.usage(QCoreApplication::translate(
            "WritingCommands", "set needs at least one of --title, --measures, --beats, --denominator"));
    const QString title = a.value("--title");
    // The limit counts encoded bytes, not characters: a title of ten "é" takes 20 bytes.
    if (title.toUtf8().size() > cardrules::MAX_TITLE_BYTES)
        a.usage(QCoreApplication::translate("WritingCommands",
                                            "--title holds at most %1 bytes of UTF-8; \"%2\" has %3")
                    .arg(cardrules::MAX_TITLE_BYTES)
                    .arg(title)
                    .arg(title.toUtf8().size()));
    const long long measures =
        a.has("--measures") ? a.integer(a.value("--measures"), "--measures", 0, cardrules::MAX_MEASURES) : -1;
    // -1 marks an option that was not given, here and for measures and the denominator.
    const int beats =
        a.has("--beats")
            ? int(a.integer(a.value("--beats"), "--beats", cardrules::MIN_BEATS, cardrules::MAX_BEATS))
            : -1;
    int denominator = -1;
    if (a.has("--denominator")) {
        denominator = int(a.integer(a.value("--denominator"), "--denominator", 2, 16));
        // The range check alone would let 3 or 12 through, and the stored form can express only
        // powers of two.
        if (!cardrules::isDenominator(denominator))
            a.usage(
                QCoreApplication::translate("WritingCommands", "--denominator must be 2, 4, 8 or 16, not %1")
                    .arg(denominator));
    }
    CardSession::requireWritable(card);
    {
        CardSession check(card, Access::Read);
        // Throws for an unknown preset while the card is still open just for reading.
        check.preset(number);
    }
    CardSession session(card, Access::Write, true, history);
    Preset& p = session.preset(number);
    {
        // One change, in the card's history too.
        const CardWrite::Group group(session.looper().cardWrite, {QStringLiteral("settings"), QString()});
        // Declared after the group, so it is destroyed first and the change ends inside the group.
        const Preset::Change change(p);
        // Tests for the option and not for its text, so a title can be cleared on purpose.
        if (a.has("--title")) p.setPresetTitle(title);
        if (beats > 0) p.setBeatsIn(beats);
        // The setter takes the denominator itself, such as 8, while the PrimaryBeat field holds
        // the exponent less one, here 2. Reading the field therefore needs the shift used below.
        if (denominator > 0) p.setPrimaryBeat(denominator);
        if (measures >= 0) p.setMeasuresIn(measures);
    }
    checkWrites(session.looper(),
                QCoreApplication::translate("WritingCommands", "setting preset %1").arg(number));
    if (json(a))
        printJson(ctx, QJsonObject{{"card", card},
                                   {"preset", number},
                                   {"title", p.presetTitle},
                                   {"measures", double(p.MeasuresIn)},
                                   {"beats", double(p.BeatsIn)},
                                   {"denominator", 1 << (p.PrimaryBeat + 1)}});
    // Two whole sentences rather than an added "s", so that each can be translated on its own. The
    // values come from the preset, so unchanged settings are shown too.
    said(ctx, a) << (p.MeasuresIn == 1
                         ? QCoreApplication::translate("WritingCommands", "Preset %1 %2: %3 measure of %4")
                         : QCoreApplication::translate("WritingCommands", "Preset %1 %2: %3 measures of %4"))
                        .arg(number)
                        .arg(titleOf(p))
                        .arg(p.MeasuresIn)
                        .arg(QString("%1/%2").arg(p.BeatsIn).arg(1 << (p.PrimaryBeat + 1)))
                 << "\n";
    return EXIT_DONE;
}

} // namespace cardtool
