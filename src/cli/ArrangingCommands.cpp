// The commands that arrange presets, on one card or between cards and preset files: copy, move, swap
// and import. Each checks everything first (the model's pre-flight) and only then opens a card for writing.
#include "CardCommands.h"
#include "CommandSteps.h"

#include "PresetFile.h"
#include "PresetTransfer.h"

#include <QCoreApplication>
#include <QJsonObject>

#include <memory>

namespace cardtool {

namespace {

// What a write over a preset replaced, as "replaced" in JSON: null when the preset held no audio.
QJsonValue replaced(const presettransfer::Preflight& check) {
    return check.replacesAudio ? QJsonValue(check.replaces) : QJsonValue();
}

} // namespace

// Takes card, preset, preset for a copy within one card, or card, preset, card, preset for a copy
// between two. The preflight result is kept to the end, since it supplies the progress stages and
// the report of what was overwritten.
int cmdCopy(Context& ctx, const Args& a) {
    const HistoryOptions history = historyOptions(ctx, a);
    const QString card = a.positionals[0];
    const int from = a.presetNumber(1);
    const bool otherCard = a.positionals.size() == 4;
    const QString toCard = otherCard ? a.positionals[2] : card;
    const int to = a.presetNumber(otherCard ? 3 : 2);
    // Four arguments may still name one card twice. Comparing the cards here makes such a copy run
    // through the single write session, instead of opening a second session on a card already open
    // for writing.
    const bool same = !otherCard || CardSession::sameCard(card, toCard);
    const auto check = preflight(presettransfer::Operation::Copy, card, from, toCard, to);
    CardSession::requireWritable(toCard);

    presettransfer::Options options;
    options.verify = !a.flag("--no-verify");
    // Stays null when source and destination are the same card. Declared before the destination,
    // it is destroyed after it, and both sessions outlive the looper reference taken from them
    // below.
    std::unique_ptr<CardSession> source;
    CardSession destination(toCard, Access::Write, true, history);
    if (!same) source = std::make_unique<CardSession>(card, Access::Read, false);
    LooperHW& fromHw = same ? destination.looper() : source->looper();
    const QString title = titleOf(*fromHw.Presets[std::size_t(from)]);
    PresetProgress progress(
        QCoreApplication::translate("ArrangingCommands", "Copying preset %1...").arg(from), check.stages);
    // The options borrow the callback from progress, so progress has to stay alive until the copy
    // returns.
    options.progress = progress.get();
    presettransfer::copyPreset(fromHw, from, card, destination.looper(), to, toCard, options);
    if (json(a))
        printJson(ctx, QJsonObject{{"card", card},
                                   {"from", from},
                                   {"title", fromHw.Presets[std::size_t(from)]->presetTitle},
                                   {"to_card", toCard},
                                   {"to", to},
                                   {"replaced", replaced(check)}});
    // Qt's arg fills the lowest-numbered marker left, so the calls follow the marker numbers and a
    // translation may reorder the words. The form with two strings, arg(title, card), fills two
    // markers in one pass, so text such as "%4" inside the title is not taken for a marker.
    said(ctx, a) << (same ? QCoreApplication::translate("ArrangingCommands",
                                                        "Copied preset %1 %2 onto preset %3 of %4")
                                .arg(from)
                                .arg(title)
                                .arg(to)
                                .arg(toCard)
                          : QCoreApplication::translate("ArrangingCommands",
                                                        "Copied preset %1 %2 of %3 onto preset %4 of %5")
                                .arg(from)
                                .arg(title, card)
                                .arg(to)
                                .arg(toCard))
                 << "\n";
    printReplaced(said(ctx, a), check.replaces, check.replacesAudio);
    return EXIT_DONE;
}

// Works like a copy within one card, except that the source preset is erased. The same card is
// therefore passed to the preflight as both source and destination.
int cmdMove(Context& ctx, const Args& a) {
    const HistoryOptions history = historyOptions(ctx, a);
    const QString card = a.positionals[0];
    const int from = a.presetNumber(1);
    const int to = a.presetNumber(2);
    const auto check = preflight(presettransfer::Operation::Move, card, from, card, to);
    CardSession::requireWritable(card);
    presettransfer::Options options;
    options.verify = !a.flag("--no-verify");
    CardSession session(card, Access::Write, true, history);
    // Both titles are copied out before the move, because the source preset no longer holds its
    // audio afterwards. The bare title goes to JSON, the one from titleOf to the text message.
    const QString bare = session.preset(from).presetTitle;
    const QString title = titleOf(session.preset(from));
    PresetProgress progress(QCoreApplication::translate("ArrangingCommands", "Moving preset %1...").arg(from),
                            check.stages);
    options.progress = progress.get();
    presettransfer::movePreset(session.looper(), from, to, card, options);
    if (json(a))
        printJson(
            ctx,
            QJsonObject{
                {"card", card}, {"from", from}, {"title", bare}, {"to", to}, {"replaced", replaced(check)}});
    // The marker %1 occurs twice in the sentence, and a single arg(from) fills both places.
    said(ctx, a) << QCoreApplication::translate(
                        "ArrangingCommands",
                        "Moved preset %1 %2 onto preset %3 of %4; the audio of preset %1 is erased")
                        .arg(from)
                        .arg(title)
                        .arg(to)
                        .arg(card)
                 << "\n";
    printReplaced(said(ctx, a), check.replaces, check.replacesAudio);
    return EXIT_DONE;
}

// Exchanges two presets of one card. Neither preset is lost, so unlike the other commands here it
// reports nothing as replaced.
int cmdSwap(Context& ctx, const Args& a) {
    const HistoryOptions history = historyOptions(ctx, a);
    const QString card = a.positionals[0];
    const int first = a.presetNumber(1);
    const int second = a.presetNumber(2);
    // Both presets exist and each fits the other's slot, before the card is opened for writing.
    const auto check = preflight(presettransfer::Operation::Swap, card, first, card, second);
    CardSession::requireWritable(card);
    presettransfer::Options options;
    options.verify = !a.flag("--no-verify");
    CardSession session(card, Access::Write, true, history);
    // Read before the swap so that the output pairs each number with the title it had. If preset 3
    // was "A" and preset 7 "B", the report says 3 "A" and 7 "B", although the slots have since
    // traded contents.
    const QString firstTitle = session.preset(first).presetTitle,
                  secondTitle = session.preset(second).presetTitle;
    const QString one = titleOf(session.preset(first)), two = titleOf(session.preset(second));
    PresetProgress progress(QCoreApplication::translate("ArrangingCommands", "Swapping presets %1 and %2...")
                                .arg(first)
                                .arg(second),
                            check.stages);
    options.progress = progress.get();
    presettransfer::swapPresets(session.looper(), first, second, card, options);
    if (json(a))
        printJson(ctx, QJsonObject{{"card", card},
                                   {"a", first},
                                   {"a_title", firstTitle},
                                   {"b", second},
                                   {"b_title", secondTitle}});
    said(ctx, a) << QCoreApplication::translate("ArrangingCommands",
                                                "Swapped preset %1 %2 and preset %3 %4 of %5")
                        .arg(first)
                        .arg(one)
                        .arg(second)
                        .arg(two, card)
                 << "\n";
    return EXIT_DONE;
}

// Runs in the order file, card check, write. The preflight needs the parsed file, so the file is
// read first, and a bad file or an unsuitable slot stops the command before the write session
// exists.
int cmdImport(Context& ctx, const Args& a) {
    const HistoryOptions history = historyOptions(ctx, a);
    const QString card = a.positionals[0];
    const int number = a.presetNumber(1);
    const QString file = a.positionals[2];
    CardSession::requireWritable(card);
    requireReadableFile(file);
    // Created before the file is opened because checking the file already reports progress. No
    // preflight result exists yet, so the stages come from stagesOf instead of check.stages.
    PresetProgress progress(QCoreApplication::translate("ArrangingCommands", "Importing %1...").arg(file),
                            presettransfer::stagesOf(presettransfer::Operation::Import));
    // The whole file is checked before the card is opened for writing.
    const PresetFile preset(file, progress.get());
    // Declared outside the block so that the result outlives the reading session.
    presettransfer::Preflight check;
    {
        // The block closes this read session before the write session is opened, so the two do not
        // hold the card at the same time.
        CardSession reading(card, Access::Read);
        check = presettransfer::preflightImport(preset.content(), reading.looper(), number, card);
    }
    presettransfer::Options options;
    options.verify = !a.flag("--no-verify");
    options.progress = progress.get();
    CardSession session(card, Access::Write, true, history);
    // Writes the content of the same PresetFile object that the preflight examined, without
    // opening the file again.
    presettransfer::writePreset(session.looper(), number, preset.content(), options, card);
    if (json(a))
        printJson(ctx, QJsonObject{{"card", card},
                                   {"preset", number},
                                   {"title", session.preset(number).presetTitle},
                                   {"file", file},
                                   {"replaced", replaced(check)}});
    // The title is read after the write, to name what the slot holds now; move and swap read
    // theirs beforehand.
    said(ctx, a) << QCoreApplication::translate("ArrangingCommands", "Imported %1 onto preset %2 %3 of %4")
                        .arg(file)
                        .arg(number)
                        .arg(titleOf(session.preset(number)), card)
                 << "\n";
    // What was overwritten comes from the preflight, taken while the old preset was still on the
    // card.
    printReplaced(said(ctx, a), check.replaces, check.replacesAudio);
    return EXIT_DONE;
}

} // namespace cardtool
