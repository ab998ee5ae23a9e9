// The steps vorendal-card's commands share (see CommandSteps.h).
#include "CommandSteps.h"

#include "CardLayout.h"
#include "Installation.h"
#include "LooperConnection.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonDocument>

#include <algorithm>
#include <iostream>
#include <optional>
#include <string>

namespace cardtool {

std::ostream& said(Context& ctx, const Args& a) {
    // A stream without a buffer takes every line and writes none.
    static std::ostream nowhere(nullptr);
    // Both conditions come before the ?:, so either switch alone picks the silent stream; with
    // --json, standard output then holds nothing but the document printJson writes.
    return ctx.quiet || json(a) ? nowhere : ctx.out;
}

void printJson(Context& ctx, const QJsonObject& result) {
    ctx.out << QString::fromUtf8(QJsonDocument(result).toJson(QJsonDocument::Indented));
}

QJsonValue textOrNull(const QString& text) {
    // A default QJsonValue is null, so the key stays in the object and a script can tell "no text"
    // from a missing field.
    return text.isEmpty() ? QJsonValue() : QJsonValue(text);
}

bool confirm(Context& ctx, const QString& question, bool yes, const QString& command) {
    if (yes) return true;
    // Refusing here, rather than returning false, lets a script see an error instead of a quiet
    // "no".
    if (!ctx.interactive)
        throw Refusal(
            QCoreApplication::translate(
                "CommandSteps", "%1 asks before it writes: give --yes when standard input is not a terminal")
                .arg(command));
    // The question goes to standard error, which keeps standard output for results; the flush is
    // needed because the line has no newline.
    ctx.err << question << " [y/N] " << std::flush;
    std::string answer;
    // End of input counts as "no". Otherwise " Yes " is trimmed and lowered to "yes" and accepted,
    // while an empty line declines.
    if (!std::getline(std::cin, answer)) return false;
    const QString a = QString::fromStdString(answer).trimmed().toLower();
    return a == "y" || a == "yes";
}

TransferSetup::TransferSetup() {
    if (!tmp.isValid())
        throw Refusal(QCoreApplication::translate("CommandSteps", "no temporary folder can be made: %1")
                          .arg(tmp.errorString()));
    connection.tmpdir = tmp.path();
    connection.soxPath = Installation::soxPath();
}

TransferSetup::~TransferSetup() {
    // connection outlives this object, so its path is cleared here, before the member tmp is
    // destroyed.
    connection.tmpdir.clear();
}

void checkWrites(LooperHW& looper, const QString& context) {
    // The kind is carried over unchanged; only the text gains the context in front, as "context:
    // text".
    if (const std::optional<OperationError> failed = looper.cardWrite.takeFailure())
        throw OperationError(failed->kind, context + ": " + failed->text);
}

QString titleOf(const Preset& p) {
    return "\"" + p.presetTitle + "\"";
}

QString absolute(const QString& path) {
    return QFileInfo(path).absoluteFilePath();
}

void requireReadableFile(const QString& path) {
    const QFileInfo fi(path);
    if (!fi.exists())
        throw Refusal(QCoreApplication::translate("CommandSteps", "%1: no such file").arg(path));
    if (!fi.isFile() || !fi.isReadable())
        throw Refusal(QCoreApplication::translate("CommandSteps", "%1 cannot be read").arg(path));
}

presettransfer::Preflight preflight(presettransfer::Operation operation, const QString& fromCard, int from,
                                    const QString& toCard, int to) {
    CardSession source(fromCard, Access::Read, false);
    std::unique_ptr<CardSession> other;
    // For one card on both sides, other stays null and the source session serves as both ends, so
    // the card is not opened twice.
    if (!CardSession::sameCard(fromCard, toCard))
        other = std::make_unique<CardSession>(toCard, Access::Read, false);
    return presettransfer::preflight(operation, source.looper(), from, fromCard,
                                     other ? other->looper() : source.looper(), to, toCard);
}

PresetProgress::PresetProgress(const QString& text, int steps)
    : p_(feedback::progress(text, 0, 0, std::max(steps, 1), false)) {
    p_->show();
}

PresetProgress::~PresetProgress() {
    p_->hide();
}

HistoryOptions historyOptions(Context& ctx, const Args& a) {
    HistoryOptions h;
    h.cutOffNotes = &ctx.err;
    h.keep = !a.flag("--no-history");
    if (a.has("--history-limit")) {
        if (!h.keep)
            a.usage(QCoreApplication::translate("CommandSteps",
                                                "--history-limit and --no-history do not go together"));
        const auto size = cardformat::parseSize(a.value("--history-limit").toStdString());
        // A size of 0 is refused like unreadable text. The code counts on usage() not returning,
        // since *size is read right after.
        if (!size || *size == 0)
            a.usage(QCoreApplication::translate(
                        "CommandSteps",
                        "--history-limit must be a number of bytes with an optional K, M, G or T, not \"%1\"")
                        .arg(a.value("--history-limit")));
        h.limit = *size;
    }
    return h;
}

void printReplaced(std::ostream& out, const QString& before, bool hadAudio) {
    if (hadAudio) out << QCoreApplication::translate("CommandSteps", "It replaced %1").arg(before) << "\n";
}

} // namespace cardtool
