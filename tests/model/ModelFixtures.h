// Shared pieces of the looper-model tests: recorders for popups, progress and log lines, a
// formatted fake card that a LooperHW can be built on, and a readable record of which metadata
// sectors were written, in order.
#pragma once

#include "DiskSectorLayout.h"
#include "FakeSectorDevice.h"
#include "Feedback.h"
#include "Log.h"
#include "LooperFormatConstants.h"
#include "LooperHW.h"
#include "Preset.h"

#include <gtest/gtest.h>

#include <QString>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

struct Popup {
    QString title;
    QString text;
    bool operator==(const Popup&) const = default;
};

inline void PrintTo(const Popup& p, std::ostream* os) {
    *os << "(" << p.title.toStdString() << ", " << p.text.toStdString() << ")";
}

class RecordingPopups : public PopupSink {
  public:
    void createPopup(const QString& title, const QString& text) override { shown.push_back({title, text}); }
    [[noreturn]] void exitApplication() override {
        throw std::logic_error("the model must not end the application");
    }
    std::vector<Popup> shown;
};

// Every call made on every progress dialog, as text lines ("create Initializing Presets 0..3 steps 1
// parent 0", "title Loading...", "value 2", ...).
class RecordingProgress : public ProgressFactory {
  public:
    class Reporter : public ProgressReporter {
      public:
        explicit Reporter(std::vector<std::string>& calls) : calls_(calls) {}
        void setWindowTitle(const QString& t) override { calls_.push_back("title " + t.toStdString()); }
        void setLabel(const QString& t) override { calls_.push_back("label " + t.toStdString()); }
        void nextTask() override { calls_.push_back("nextTask"); }
        void setRange(long long a, long long b) override {
            calls_.push_back("range " + std::to_string(a) + ".." + std::to_string(b));
        }
        void setValue(long long v) override { calls_.push_back("value " + std::to_string(v)); }
        void show() override { calls_.push_back("show"); }
        void hide() override { calls_.push_back("hide"); }

      private:
        std::vector<std::string>& calls_;
    };

    std::unique_ptr<ProgressReporter> create(const QString& text, long long minimum, long long maximum,
                                             int steps, bool overMainWindow) override {
        calls.push_back("create " + text.toStdString() + " " + std::to_string(minimum) + ".." +
                        std::to_string(maximum) + " steps " + std::to_string(steps) + " parent " +
                        std::to_string(int(overMainWindow)));
        return std::make_unique<Reporter>(calls);
    }
    std::vector<std::string> calls;
};

// A formatted fake card with its own view of the device, so a test can lay out and inspect the
// metadata sectors before and after the card's disk has been handed to a LooperHW.
class ModelCard {
  public:
    static constexpr std::uint32_t SLOT_MB = 100;

    explicit ModelCard(std::uint32_t slotCount = 4, std::uint32_t slotMB = SLOT_MB)
        : fake_(makeFakeCard(std::int64_t(LooperFormatConstants::PARTITION_START * 512) +
                                 std::int64_t(slotCount + 2) * slotMB * (1 << 20),
                             slotCount, slotMB)),
          slotMB_(slotMB) {
        dev = fake_.device;
    }

    FakeSectorDevice* dev;

    std::uint64_t firstSector(std::size_t slot) const {
        return LooperFormatConstants::SECTOR_FIRST_SLOT_OFFSET + slot * slotMB_ * 2048;
    }
    std::uint64_t headerSector(std::size_t slot) const {
        return LooperFormatConstants::PARTITION_START + firstSector(slot);
    }

    NamedItems header(std::size_t slot) const {
        return DiskSectorLayout::parseSlotHeaderBlock(dev->peek(headerSector(slot)));
    }
    void putHeader(std::size_t slot, const NamedItems& h) {
        dev->poke(headerSector(slot), DiskSectorLayout::convertSlotHeaderToData(h));
    }
    template <typename Edit> void editHeader(std::size_t slot, Edit edit) {
        NamedItems h = header(slot);
        edit(h);
        putHeader(slot, h);
    }

    NamedItems superBlock() const {
        return DiskSectorLayout::parseSuperBlock(dev->peek(LooperFormatConstants::PARTITION_START));
    }
    void putSuperBlock(const NamedItems& sb) {
        dev->poke(LooperFormatConstants::PARTITION_START, DiskSectorLayout::convertSuperBlockToData(sb));
    }
    template <typename Edit> void editSuperBlock(Edit edit) {
        NamedItems sb = superBlock();
        edit(sb);
        putSuperBlock(sb);
    }
    std::uint32_t bootOptions() const { return superBlock().u32("BootOptions"); }

    // Gives slots 1.. a title, so that building the model writes no header for an empty name.
    void nameSlots(std::size_t count) {
        for (std::size_t i = 1; i < count; ++i)
            editHeader(i, [&](NamedItems& h) {
                Bytes name = bytesOf("Slot " + std::to_string(i));
                name.resize(16, 0);
                h["SlotName"] = name;
            });
    }

    // Builds a LooperHW on the card. Its disk reaches the fake device through a forwarding device,
    // so the fake (and its record of writes) outlives a model whose construction failed.
    std::unique_ptr<LooperHW> open(const QString& name = "Vorendal Looper") {
        return std::make_unique<LooperHW>(
            name, std::make_unique<LooperDisk>(std::make_unique<BorrowedDevice>(*dev)));
    }

    // The writes so far as "SB" (superblock), "SI" (slots info), "H<n>" (slot n's header) or
    // "@<absolute sector>".
    std::vector<std::string> writeLog() const {
        std::vector<std::string> out;
        for (const auto& w : dev->writes)
            out.push_back(nameOf(w.start));
        return out;
    }
    void forget() {
        dev->clearWrites();
        dev->flushes = 0;
    }

    std::string nameOf(std::uint64_t absolute) const {
        if (absolute == LooperFormatConstants::PARTITION_START) return "SB";
        if (absolute ==
            LooperFormatConstants::PARTITION_START + LooperFormatConstants::SECTOR_SLOT_INFO_OFFSET)
            return "SI";
        const std::uint64_t rel = absolute - LooperFormatConstants::PARTITION_START;
        if (absolute >= LooperFormatConstants::PARTITION_START &&
            rel >= LooperFormatConstants::SECTOR_FIRST_SLOT_OFFSET &&
            (rel - LooperFormatConstants::SECTOR_FIRST_SLOT_OFFSET) % (std::uint64_t(slotMB_) * 2048) == 0)
            return "H" + std::to_string((rel - LooperFormatConstants::SECTOR_FIRST_SLOT_OFFSET) /
                                        (std::uint64_t(slotMB_) * 2048));
        return "@" + std::to_string(absolute);
    }

  private:
    FakeCard fake_;
    std::uint32_t slotMB_;
};

using Tokens = std::vector<std::string>;

// Installs the recorders for one test and restores the previous ones afterwards.
class ModelTest : public ::testing::Test {
  protected:
    void SetUp() override {
        oldPopups_ = feedback::setPopupSink(&popups);
        oldProgress_ = feedback::setProgressFactory(&progress);
        diskio::setLogSink([this](const std::string& line) { logLines.push_back(line); });
    }
    void TearDown() override {
        diskio::setLogSink({});
        feedback::setPopupSink(oldPopups_);
        feedback::setProgressFactory(oldProgress_);
    }

    bool logged(const std::string& line) const {
        return std::find(logLines.begin(), logLines.end(), line) != logLines.end();
    }
    // Log lines that begin with prefix.
    Tokens loggedStarting(const std::string& prefix) const {
        Tokens out;
        for (const auto& l : logLines)
            if (l.rfind(prefix, 0) == 0) out.push_back(l);
        return out;
    }

    RecordingPopups popups;
    RecordingProgress progress;
    std::vector<std::string> logLines;

    static Popup noLooper() {
        return {"No Looper", "Close the Application and then Reconnect Looper via USB"};
    }
    static Popup problemSaving() {
        return {"Problem Saving Settings", "Close the Application and then Reconnect Looper via USB"};
    }

  private:
    PopupSink* oldPopups_ = nullptr;
    ProgressFactory* oldProgress_ = nullptr;
};

// Every signal of a preset as "name(value)", in emission order.
inline void recordSignals(Preset& p, Tokens& out) {
    auto rec = [&out](const char* name) {
        return
            [&out, name](auto v) { out.push_back(std::string(name) + "(" + std::to_string(int(v)) + ")"); };
    };
    QObject::connect(&p, &Preset::stopChanged, rec("stopChanged"));
    QObject::connect(&p, &Preset::armChanged, rec("armChanged"));
    QObject::connect(&p, &Preset::multiChanged, rec("multiChanged"));
    QObject::connect(&p, &Preset::syncChanged, rec("syncChanged"));
    QObject::connect(&p, &Preset::seriesChanged, rec("seriesChanged"));
    QObject::connect(&p, &Preset::splitChanged, rec("splitChanged"));
    QObject::connect(&p, &Preset::clickChanged, rec("clickChanged"));
    QObject::connect(&p, &Preset::expMapChanged, rec("expMapChanged"));
    QObject::connect(&p, &Preset::varExpMapChanged, rec("varExpMapChanged"));
    QObject::connect(&p, &Preset::rateChanged, rec("rateChanged"));
    QObject::connect(&p, &Preset::intervalChanged, rec("intervalChanged"));
    QObject::connect(&p, &Preset::beatsInChanged, rec("beatsInChanged"));
    QObject::connect(&p, &Preset::primaryBeatChanged, rec("primaryBeatChanged"));
    QObject::connect(&p, &Preset::measuresInChanged, rec("measuresInChanged"));
    QObject::connect(&p, &Preset::agingActiveChanged, rec("agingActiveChanged"));
    QObject::connect(&p, &Preset::agingChanged, rec("agingChanged"));
    QObject::connect(&p, &Preset::titleChanged,
                     [&out](const QString& t) { out.push_back("titleChanged(" + t.toStdString() + ")"); });
}

inline const NamedItems& loopOf(const NamedItems& h, int i) {
    return h.rec("Loop").at(i).rec();
}
inline NamedItems& loopOf(NamedItems& h, int i) {
    return h.rec("Loop").at(i).rec();
}
inline Bytes slotName(const std::string& s) {
    Bytes b(s.begin(), s.end());
    b.resize(16, 0);
    return b;
}
