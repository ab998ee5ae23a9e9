// Backups of a looper card, the same for every front end: the card described as JSON, a backup
// folder (one WAV file per recorded loop and card.json) made from the selected looper, and a
// backup checked against a card, planned and put back onto it.
#pragma once

#include "OperationError.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <vector>

class LooperConnection;
class LooperHW;
class NamedItems;
class Preset;
class ProgressReporter;

namespace cardbackup {

// A backup that cannot be made, read or put back; its text says all of it.
class BackupError : public OperationError {
  public:
    explicit BackupError(const QString& text, Kind kind = Kind::Refused);
};

// A backup stopped by its cancel check; its folder has been removed.
class BackupCancelled : public BackupError {
  public:
    BackupCancelled();
};

// ---- describing a card ----------------------------------------------------------------------------

// The looper's name as the card stores it (the superblock's LooperName without its padding);
// empty when the card stores none.
QString storedLooperName(const NamedItems& superBlock);
// The stored name, or the model's name when the card stores none.
QString storedLooperName(const LooperHW& looper);

// The looper (looperName, versionNum, errorCode, mirrorShuffle) and every preset from 0.
QJsonObject describeCard(const LooperHW& looper);
// number, title, measures, beats, denominator, multiplier (its label), split, and loops: two
// objects with recorded, length (the header's Length), seconds (cardrules::loopSeconds) and absMaxVal.
QJsonObject describePreset(const Preset& preset);

// A duration as backup and restore messages show it: "1.00 s".
QString secondsText(long long frames);

// ---- a backup's card.json ---------------------------------------------------------------------------

struct SavedLoop {
    bool recorded = false;
    std::uint32_t length = 0;
    std::uint32_t absMaxVal = 0;
    QString file; // file name inside the backup folder; empty when not recorded
};
struct SavedPreset {
    int number = 0;
    QString title;
    long long measures = 1;
    int beats = 4;
    int denominator = 4;
    std::array<SavedLoop, 2> loops;
};
struct SavedCard {
    QString looperName; // the name of the looper the backup was made from, as card.json gives it
    std::vector<SavedPreset> presets;
};
// Reads and checks DIR/card.json; members it does not use (the looper's, a loop's seconds) are
// ignored.
// Throws BackupError naming what is wrong.
SavedCard readBackupDescription(const QString& dir);

// ---- making a backup ----------------------------------------------------------------------------

// The WAV file of a loop (1 or 2) in a backup folder: preset-NN-loop-L.wav.
QString backupFileName(int preset, int loop);
// Refuses a folder that exists already: a backup always makes a new one.
void checkNewBackupFolder(const QString& dir);

// Makes the folder dir (its parent must exist) and writes into it one WAV file per recorded loop
// of the connection's looper, saved with connection.saveAudioFromSlot, and card.json (what
// describeCard gives, each recorded loop naming its file). progress, when given, has the range 0
// to the number of presets and the value of presets done. cancelled, when given, is asked before
// each preset and each loop; answering true removes the folder and throws BackupCancelled. Any
// failure removes the folder too and throws BackupError. Reads the card only. Returns the number
// of loops saved.
int makeBackup(LooperConnection& connection, const QString& dir, ProgressReporter* progress = nullptr,
               const std::function<bool()>& cancelled = {});

// ---- restoring --------------------------------------------------------------------------------------

// What restoring does to one preset, in this order: erase, title, beats, denominator, measures,
// then the loads.
struct RestoreStep {
    int number = 0;
    bool erase = false;
    std::optional<QString> title; // empty: the preset goes back unnamed
    std::optional<int> beats;
    std::optional<int> denominator;
    std::optional<long long> measures;
    struct Load {
        int loop;
        QString path;                           // absolute
        std::optional<std::uint32_t> absMaxVal; // the saved peak, when the samples came out unscaled
    };
    std::vector<Load> loads;
};

struct RestorePlan {
    QString card;                   // the card as the user named it, for messages
    QString dir;                    // the backup folder
    std::vector<RestoreStep> steps; // only presets that change
    QStringList lines;              // one a step: "preset N: change; change; ..."
};

// Checks a backup against the card before anything is written: every preset of the backup
// (from 1; the Blank Canvas stays as the card has it) exists on the card, every WAV file is there,
// readable, 2-channel 44.1 kHz and fits its loop with the card's multiplier; and works out which
// titles, time signatures, measures and loops change and which presets are erased first because
// the backup's loop is empty. Writes nothing. Throws BackupError.
RestorePlan planRestore(const LooperHW& looper, const SavedCard& saved, const QString& dir,
                        const QString& card);

// Carries out a plan on the connection's looper, preset by preset (loops loaded without split
// mode, at full volume). Throws BackupError when a step fails, saying why; the card then holds the
// presets before that one as the backup has them. (A setting that cannot be written also shows the
// preset's own popup.)
void applyRestore(LooperConnection& connection, const RestorePlan& plan);

} // namespace cardbackup
