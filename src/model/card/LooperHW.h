// The in-memory model of one connected looper: its disk, the superblock with the global
// settings, and one Preset per slot. Global setters write the superblock through to the card.
#pragma once

#include "CardAccess.h"
#include "CardWrite.h"
#include "LooperDisk.h"
#include "NamedItems.h"
#include "Preset.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <vector>

class LooperHW {
  public:
    static const QStringList RemoteMappings;

    LooperHW(const QString& name, std::unique_ptr<LooperDisk> looperData);
    static std::uint64_t nextOpenSerial();
    ~LooperHW();
    LooperHW(const LooperHW&) = delete;
    LooperHW& operator=(const LooperHW&) = delete;

    QString toString() const { return "LooperHW(" + looperName + ")"; }

    // Immediate settings.
    void setMidiChannel(int channel);
    void setSyncOD(bool syncod);
    void setBaseSampleRate(int sampleRate);
    void setMidiStopActive(bool stopActive);
    void setMidiStartPlay(bool startPlay);
    void setMidiStartRec(bool startRec);
    void setColorBlindMode(bool mode);
    void setAcceptProgramChange(bool accept);
    void setIgnoreMIDI(bool ignore);
    // Blank Canvas settings.
    void setAgingUIValue(int value, bool doCommit = true);
    void setMidiBeatsPerMeasure(int beats, bool doCommit = true);
    void setMultiplier(std::uint32_t multiplier, bool doCommit = true);
    void setPrimaryBeat(int primaryBeat, bool doCommit = true);
    void setRateInterval(int interval, bool doCommit = true);
    void setExpMap(int map, bool doCommit = true);
    void setVarExpMap(int map, bool doCommit = true);
    void setClickKill(bool mode, bool doCommit = true);
    void setAgingActive(bool mode, bool doCommit = true);
    void setSyncEnabled(bool mode, bool doCommit = true);
    void setSeriesMode(bool mode, bool doCommit = true);
    void setSplitMode(bool mode, bool doCommit = true);
    void setArmMode(int mode, bool doCommit = true);
    void setStopMode(int mode, bool doCommit = true);
    void setFadeLength(long long fadeLength, bool doCommit = true);
    // Other settings.
    void setKErase(bool erase, bool doCommit = true);
    void setAUTOZero(bool zero, bool doCommit = true);
    void setRemote(bool remote, bool doCommit = true);
    void setMix(bool mix, bool doCommit = true);
    void setIgnoreMIDIClock(bool ignore, bool doCommit = true);
    void setEraseOther(bool eraseOther, bool doCommit = true);

    void setRemoteMapping(int mapping);
    void makeSlotValid();
    // Writes the in-memory superblock through cardWrite; a failure is shown to the user. When the card's
    // superblock was changed elsewhere, nothing is written: the superblock is taken from the card again
    // and a popup says so. Returns whether it landed.
    bool commit();
    void commitAll();

    QString looperName;
    // Tells this opening of a card from every other in this process (an address may be reused).
    const std::uint64_t openSerial = nextOpenSerial();
    std::unique_ptr<LooperDisk> looperData;
    // Background readers of this card and the foreground operations that pause them.
    CardAccess cardAccess;
    // Every write to this card goes through here; it knows what this model last read of the card.
    CardWrite cardWrite{*this};
    NamedItems superBlock;
    std::vector<std::unique_ptr<Preset>> Presets;

    std::uint32_t ErrorCode = 0;
    std::uint32_t MirrorShuffle = 0;
    std::uint32_t versionNum = 0;
    int MidiChannel = 0;
    int AgingUIValue = 10;
    std::uint32_t Multiplier = 1;
    int MidiBeatsPerMeasure = 4;
    long long FadeLength = 0;

    int Mix = 0;
    int RemoteStutter = 0;
    int AUTOZero = 0;
    int KErase = 0;
    int IgnoreMIDI = 0;
    int StopMode = 0;
    int ArmMode = 0;
    int SplitMode = 0;
    int SeriesMode = 0;
    int SyncEnabled = 0;
    int SlotValid = 0;
    int AgingActive = 0;
    int ClickKill = 0;
    int VarExpMap = 0;
    int ExpMap = 0;
    int RateInterval = 0;
    int MidiPrimaryBeat = 0;
    bool acceptProgramChange = true;
    int ColorBlindMode = 0;
    int MidiStartRec = 0;
    bool MidiStartPlay = true;
    bool MidiStopActive = true;
    int RateMap = 0;
    int SyncOD = 0;
    int IgnoreMIDIClock = 0;
    int EraseOther = 0;
    int RemoteMapping = 0;

  private:
    // Writes one field of the superblock's BootOptions or BootOptions2 word.
    void writeField(const char* word, const char* field, std::int64_t value);
    void immediate(const char* field, std::int64_t stored, const char* logPrefix, long long shown);
    void blankCanvas(const char* logName, long long shown, bool doCommit);
    void other(const char* logName, long long shown, bool doCommit);
};
