// The in-memory model of one preset slot: typed settings decoded from the slot header, which
// loops hold audio, the loop-1 length limits, and write-through of every change to the card.
#pragma once

#include "NamedItems.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>

class LooperHW;

class Preset : public QObject {
    Q_OBJECT

  public:
    static const QStringList StopModes;
    static const QStringList ArmModes;
    static const QStringList Multipliers;
    static const QStringList ExpMappings;
    static const QStringList RateMappings;
    static const QStringList RateIntervals;
    static const QStringList ReverseMappings;
    static const QStringList AudioRoutes;

    // The stored Multiplier of a table index (index 4 is stored as 6), and back (-1 when the
    // stored value has no entry in the table).
    static std::uint32_t multiplierStoredForm(int index);
    static int multiplierIndexOf(std::uint32_t stored);

    Preset(LooperHW* parent, int presetNum, const QString& presetTitle = QString(),
           std::optional<NamedItems> slotData = std::nullopt);

    void updateFromSlotData(std::optional<NamedItems> slotData = std::nullopt);
    void initializeMembers();
    void updateSlotData();
    void initPresetTitle();
    QString setPresetTitle(const QString& title);
    QString getLoopFileName(int loop) const;
    void calcLoop1Lengths();

    void setStopMode(int mode);
    void setArmMode(int mode);
    void setMultiplier(int index);
    void setSyncEnable(bool enable);
    void setSeries(bool state);
    void setSplit(bool state);
    void setClick(bool click);
    void setExpMap(int mapping);
    void setVarExpMap(int mapping);
    void setRateMap(int mapping);
    void setInterval(int interval, bool force = false);
    void setMeasuresIn(long long setting, bool force = false);
    void setBeatsIn(int setting);
    void setPrimaryBeat(int denominator, bool force = false);
    void setFadeLength(long long fadeLength, bool force = false);
    void setAgingActive(bool active);
    void setAgingUIValue(int value);
    void setVarispeedNote(int setting, int loopNum);
    void setVarispeedExp(int setting, int loopNum);
    void clearVarispeedSettingsValid();
    void setVarispeedSettingsValid();

    // Writes the in-memory header to the slot through the card's write engine; a failure is shown to the
    // user and kept in memory. When the card holds another header than this model last read or wrote (a
    // change made elsewhere), nothing is written: once the setter that asked has finished, the preset is
    // read again from the card (reloaded) and a popup says so. Returns whether the header reached the card.
    bool commit();
    void eraseAudio();
    // Groups setter calls into one change, as each setter is on its own: when the card turns out to hold
    // another header than this model last read (a change made elsewhere), the writes of the rest of the
    // group are held back, and when the group ends the preset is read again from the card and a popup
    // says so. Groups nest.
    class Change {
      public:
        explicit Change(Preset& p);
        ~Change();
        Change(const Change&) = delete;
        Change& operator=(const Change&) = delete;

      private:
        Preset& p_;
    };

    // Reads the slot header again from the card and takes everything from it, writing nothing: after an
    // operation that rewrote the slot as a whole (a restore, a preset copied or imported). Emits
    // titleChanged, audioChanged(-1) and reloaded. Failures of reading the card reach the caller.
    void reloadFromCard();
    // The same from a header in hand (one this model has just written), without reading the card.
    void takeHeader(const NamedItems& header);

    // The loop-2 length factor: the multiplier shown to the user (1, 2, 3, 4, 6), or the stored
    // value as it is when the card holds one outside the table.
    std::uint32_t multiplierFactor() const;
    // The label of the multiplier, "x1" .. "x6", or "x<stored>" for a value outside the table.
    QString multiplierLabel() const;
    // Ticks per beat of the current denominator (24 ticks per quarter note).
    int ticksPerBeat() const;

    LooperHW* parentLooper;
    int presetNum;
    std::optional<NamedItems> slotData;
    QString presetTitle;
    bool presetInitialization = true;

    bool audioRec = false;
    std::array<bool, 2> loopRec{false, false};
    std::array<std::uint32_t, 2> absMaxVal{0, 0};
    long long loop1SamplesLength = 0;
    long long loop1MaxSamplesLength = 0;
    int armMode = 1;
    int stopMode = 0;
    int multiplier = 0;                 // index into Multipliers, -1 for a stored value outside it
    std::uint32_t storedMultiplier = 1; // the header's Multiplier as read, kept while multiplier is -1
    bool syncEnabled = true;
    bool split = false;
    bool series = false;
    bool agingActive = false;
    int agingUIValue = 10;
    bool ClickKill = false;
    int ExpMap = 0;
    int VarExpMap = 1;
    int RateMap = 0;
    int Interval = 11;
    int BeatsIn = 4;
    int PrimaryBeat = 1;
    long long MidiTicks = 0;
    long long MeasuresIn = 1;
    int VarispeedSettingsValid = 0;
    std::array<std::int32_t, 2> VarispeedExp{-1, -1};
    std::array<std::int32_t, 2> VarispeedNote{-1, -1};
    long long FadeLength = 0;

  signals:
    void stopChanged(int);
    void armChanged(int);
    void multiChanged(int);
    void syncChanged(int);
    void seriesChanged(bool);
    void splitChanged(bool);
    void clickChanged(bool);
    void expMapChanged(int);
    void varExpMapChanged(int);
    void rateChanged(int);
    void intervalChanged(int);
    void beatsInChanged(int);
    void primaryBeatChanged(int);
    void measuresInChanged(int);
    void titleChanged(QString);
    void agingActiveChanged(int);
    void agingChanged(bool);
    // Around every write that replaces or clears loop audio on the card (load, erase, restore, preset
    // moves): readers of the loop (the preview) stop before, overviews refresh after. loopIndex is 0 or 1,
    // or -1 for both loops.
    void audioAboutToChange(int loopIndex);
    void audioChanged(int loopIndex);
    // The preset was read again from the card as a whole: everything shown of it may have changed.
    void reloaded();

  private:
    friend class Change;
    int setterDepth_ = 0;
    bool changedElsewhere_ = false;
    void takeCardAfterChangeElsewhere();

    bool gateOpen() const { return slotData.has_value() && !presetInitialization; }
    BitVector& flags() { return slotData->bits("Flags"); }
    NamedItems& loopRecord(int index) { return slotData->rec("Loop").at(index).rec(); }
    void log(const QString& detail) const;
    Bytes encodeTitle(const QString& title) const;
    // The title the header's SlotName holds; nothing when it is empty.
    std::optional<QString> titleFromSlotName();

    // The SlotName bytes as read from the card, written back unchanged until the title changes.
    std::optional<Bytes> slotNameFromCard;
};
