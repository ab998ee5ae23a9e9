// What failures and power cuts leave on the card. Every operation that writes (loads, an erase, the settings
// of a preset, a restore, preset copies on one card and from another, a move, a swap, an import) runs once
// to learn how many writes it makes, then again for each N with the Nth write failing, and again with the
// power cut after the Nth write (the writes not yet flushed are lost, later ones silently dropped). After
// each run a fresh model opens the card without error, every loop of the presets it writes holds exactly the
// audio it held before, the audio written for it, or nothing, every other preset and every sector outside
// the presets it writes is byte for byte as before, and (after a failure the program saw) the model in memory
// is what the card holds. Also: the order of writes and flushes as a log, the read-back after writing,
// failures of the preset operations, and cancelling a load.

#include "CardBackup.h"
#include "CardRules.h"
#include "WriteFixtures.h"

// ==== Failing and lost writes, for every operation that writes

class WriteFaults : public CardSafety, public ::testing::WithParamInterface<WriteOp> {};

TEST_P(WriteFaults, LeaveEveryLoopOldNewOrEmptyAndNothingElseChanged) {
    const WriteOp& op = GetParam();
    if (op.prepare) op.prepare(*this);
    popups.shown.clear();
    auto card = recordedCard();
    faultTable(*card, op);
}

INSTANTIATE_TEST_SUITE_P(Operations, WriteFaults, ::testing::ValuesIn(writeOperations()),
                         [](const auto& info) { return std::string(info.param.name); });

// ==== The order of writes and flushes, as a log

// The calls a device saw, as letters: H a write of the given header sector, A any other write, x a write
// that failed, F a flush, R a read of sectors written as audio before it; a run of one letter counts once.
std::string callLog(const FakeSectorDevice& dev, std::uint64_t header) {
    std::string log;
    std::vector<std::pair<std::uint64_t, std::uint64_t>> audio;
    for (const FakeSectorDevice::Event& e : dev.events) {
        char c = 0;
        if (e.kind == FakeSectorDevice::Event::Flush) {
            c = 'F';
        } else if (e.kind == FakeSectorDevice::Event::Write) {
            c = e.failed ? 'x' : e.start == header ? 'H' : 'A';
            if (c == 'A') audio.push_back({e.start, e.count});
        } else {
            for (const auto& [start, count] : audio)
                if (e.start < start + count && start < e.start + e.count) c = 'R';
        }
        if (c && (log.empty() || log.back() != c)) log += c;
    }
    return log;
}

enum class HeaderAfter { Previous, LoopEmpty, New };

struct OrderCase {
    const char* name;
    int slot, loop;    // the load
    bool verify;       // read back after writing
    int failAudio;     // the audio write (1, 2, ...) that fails; 0: none
    bool corrupt;      // the card keeps another byte than it was given
    const char* log;   // see callLog
    HeaderAfter after; // what the header holds at the end
    const char* says;  // in the popup; "" when none
};

void PrintTo(const OrderCase& c, std::ostream* os) {
    *os << c.name;
}

class WriteOrder : public CardSafety, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(WriteOrder, HeaderThenAudioThenHeaderEachFlushed) {
    const OrderCase c = GetParam();
    auto card = recordedCard();
    Forward& f = use(*card);
    conn.verifyWrites = c.verify;
    const std::uint64_t header = headerSector(c.slot);
    const Bytes previous = card->peek(header);
    int audioWrites = 0;
    card->failWriteWhen(
        [&](std::uint64_t at, ByteView) { return at != header && ++audioWrites == c.failAudio; });
    if (c.corrupt)
        f.alter = [&](std::uint64_t at, Bytes& data) {
            if (at != header && data.size() > 600) data[600] ^= 0x40;
        };
    card->clearWrites();
    const int result = conn.loadAudioToSlot(c.slot, c.loop, soundB, false);

    EXPECT_EQ(callLog(*card, header), c.log);
    EXPECT_TRUE(card->allFlushed());
    const NamedItems now = DiskSectorLayout::parseSlotHeaderBlock(card->peek(header));
    const NamedItems& loop = now.rec("Loop").at(c.loop - 1).rec();
    switch (c.after) {
    case HeaderAfter::Previous:
        EXPECT_EQ(card->peek(header), previous) << "the previous header is back";
        break;
    case HeaderAfter::LoopEmpty:
        EXPECT_EQ(loop.u32("Length"), 0u) << "the loop is left empty";
        EXPECT_EQ(loop.u32("BasePosition"), 1u);
        break;
    case HeaderAfter::New:
        EXPECT_EQ(loop.u32("Length"), 10000u / 128 * 128 * 2);
        EXPECT_EQ(now.bits("Flags").get("AudioRec"), 1u);
        break;
    }
    EXPECT_EQ(result, c.after == HeaderAfter::New ? 0 : -1);
    if (*c.says) {
        ASSERT_EQ(popups.shown.size(), 1u);
        EXPECT_EQ(popups.shown[0].title, "Audio Load Error");
        EXPECT_TRUE(popups.shown[0].text.contains(c.says)) << popups.shown[0].text.toStdString();
    } else {
        EXPECT_TRUE(popups.shown.empty()) << shownPopups();
    }
    // The model holds what the card holds.
    EXPECT_EQ(DiskSectorLayout::convertSlotHeaderToData(*preset(c.slot).slotData), card->peek(header));
}

INSTANTIATE_TEST_SUITE_P(
    Loads, WriteOrder,
    ::testing::Values(OrderCase{"Verified", 3, 2, true, 0, false, "HFAFRHF", HeaderAfter::New, ""},
                      OrderCase{"Unverified", 3, 2, false, 0, false, "HFAFHF", HeaderAfter::New, ""},
                      OrderCase{"FirstAudioWriteFails", 1, 2, true, 1, false, "HFxHF", HeaderAfter::Previous,
                                "is as it was before"},
                      // Loop 1 of preset 1 lies where its new audio goes: once a chunk is over it, the old
                      // header would claim audio that is gone.
                      OrderCase{"FailureAfterOverwritingTheOldLoop", 1, 1, true, 2, false, "HFAxHF",
                                HeaderAfter::LoopEmpty, "is empty now"},
                      OrderCase{"FailureBesideTheOldLoop", 1, 2, true, 2, false, "HFAxHF",
                                HeaderAfter::Previous, "is as it was before"},
                      OrderCase{"ReadBackDiffers", 1, 2, true, 0, true, "HFAFRHF", HeaderAfter::Previous,
                                "differs from what was written"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CardSafety, RollbackThatFailsTooNamesThePresetAndBothFailures) {
    auto card = recordedCard();
    Forward& f = use(*card);
    int writes = 0;
    f.alter = [&](std::uint64_t, Bytes&) {
        // The first audio chunk fails, and so does every write after it.
        if (++writes >= 2) throw diskio::IOError(EIO, "the looper was unplugged");
    };
    EXPECT_EQ(conn.loadAudioToSlot(3, 1, soundB, false), -1);
    ASSERT_EQ(popups.shown.size(), 1u);
    const std::string text = popups.shown[0].text.toStdString();
    EXPECT_NE(text.find("the looper was unplugged"), std::string::npos) << text;
    EXPECT_NE(text.find("back failed as well"), std::string::npos) << text;
    EXPECT_NE(text.find("preset 3 \"" + preset(3).presetTitle.toStdString() + "\""), std::string::npos)
        << text;
}

// ==== Preset operations that fail

struct TransferFailure {
    const char* name;
    // Makes the card fail (or, with an empty `run`, be refused); may be empty.
    std::function<void(CardSafety&, Forward&, FakeSectorDevice&)> inject;
    // The operation, on the test's card A (presets 1 and 2 recorded).
    std::function<void(CardSafety&)> run;
    std::vector<const char*> says; // in the error
    std::set<int> presets;         // presets that may differ afterwards
    // Changes the card before anything is read (a damaged header); may be empty.
    std::function<void(FakeSectorDevice&)> prepare = {};
};

void PrintTo(const TransferFailure& c, std::ostream* os) {
    *os << c.name;
}

class PresetFailures : public CardSafety, public ::testing::WithParamInterface<TransferFailure> {};

TEST_P(PresetFailures, SayWhatFailedAndLeaveTheCardConsistent) {
    const TransferFailure& c = GetParam();
    auto card = recordedCard();
    if (c.prepare) c.prepare(*card);
    const auto before = card->clone();
    const CardState was = read(*card);
    // The same operation where nothing fails, for what a loop may be afterwards.
    CardState done = was;
    {
        auto whole = card->clone();
        use(*whole);
        if (transfer([&] { c.run(*this); })) done = read(*whole);
        lastError.reset();
    }
    Forward& f = use(*card);
    if (c.inject) c.inject(*this, f, *card);
    try {
        c.run(*this);
        FAIL() << "the operation went through";
    } catch (const OperationError& e) {
        for (const char* part : c.says)
            EXPECT_TRUE(e.text.contains(QString::fromUtf8(part))) << e.text.toStdString();
    }
    expectOnlySlotsChanged(*card, *before, c.presets, c.name);
    expectOldNewOrEmpty(read(*card), was, done, c.presets, true, c.name);
    // Every preset in memory is what the card holds.
    expectModelIsTheCard(*card, false, c.name);
}

void copy1Onto3(CardSafety& t) {
    presettransfer::copyPreset(*t.conn.looper, 1, "A", *t.conn.looper, 3, "A", t.options());
}

INSTANTIATE_TEST_SUITE_P(
    Operations, PresetFailures,
    ::testing::Values(
        TransferFailure{"CopyReadBackDiffers",
                        [](CardSafety&, Forward& f, FakeSectorDevice&) {
                            f.alter = [](std::uint64_t at, Bytes& data) {
                                if (at != CardSafety::headerSector(3) && data.size() > 600) data[600] ^= 0x40;
                            };
                        },
                        copy1Onto3,
                        {"loop 1 of preset 3 of A reads back from the card other than it was written",
                         "preset 3 of A is as it was"},
                        {3}},
        TransferFailure{"CopyWhoseHeaderCannotBePutBack",
                        [](CardSafety&, Forward& f, FakeSectorDevice&) {
                            int writes = 0;
                            f.alter = [writes](std::uint64_t, Bytes&) mutable {
                                if (++writes >= 2) throw diskio::IOError(EIO, "the looper was unplugged");
                            };
                        },
                        copy1Onto3,
                        {"the looper was unplugged", "putting the header of preset 3 of A back failed too"},
                        {3}},
        TransferFailure{
            "CopyOfALoopClaimingMoreThanItsLayer",
            {},
            copy1Onto3,
            {"loop 1 of preset 1", "claims more audio than its layer holds", "nothing was written"},
            {},
            [](FakeSectorDevice& card) {
                // The card says loop 1 of preset 1 is longer than its 2 MB layer.
                NamedItems h = DiskSectorLayout::parseSlotHeaderBlock(card.peek(CardSafety::headerSector(1)));
                h.rec("Loop").at(0).rec()["Length"] = 3u * 2048 * 128;
                card.poke(CardSafety::headerSector(1), DiskSectorLayout::convertSlotHeaderToData(h));
            }},
        TransferFailure{
            "MoveWhoseEraseFailsAfterTheCopy",
            [](CardSafety&, Forward&, FakeSectorDevice& card) {
                card.failWriteWhen(
                    [](std::uint64_t at, ByteView) { return at == CardSafety::headerSector(2); });
            },
            [](CardSafety& t) { presettransfer::movePreset(*t.conn.looper, 2, 3, "A", t.options()); },
            {"preset 2 was copied onto preset 3 of A, but erasing preset 2 failed"},
            {2, 3}},
        TransferFailure{"SwapWhoseSetAsidePresetCannotBeKept",
                        [](CardSafety&, Forward&, FakeSectorDevice& card) {
                            card.failWriteWhen(
                                [](std::uint64_t at, ByteView) { return at == CardSafety::headerSector(2); });
                        },
                        [](CardSafety& t) {
                            presettransfer::Options o;
                            o.keepFolder = t.files.filePath("no/such/folder");
                            presettransfer::swapPresets(*t.conn.looper, 1, 2, "A", o);
                        },
                        {"The swap stopped part-way, and preset 1 as it was could not be kept outside the "
                         "temporary folder"},
                        {1, 2}}),
    [](const auto& info) { return std::string(info.param.name); });

// ==== The engine's contract with its sources

struct SourceCase {
    const char* name;
    std::int64_t bytesBeyond; // what the source gives beyond its declared sectors (negative: fewer)
};

class AudioSource : public CardSafety, public ::testing::WithParamInterface<SourceCase> {};

TEST_P(AudioSource, ThatGivesOtherThanItDeclaredFailsTheWriteAndWritesNothingPastIt) {
    auto card = recordedCard();
    use(*card);
    const Bytes previous = card->peek(headerSector(3));
    NamedItems h = *preset(3).slotData;
    h.bits("Flags").set("AudioRec", 1);
    h.rec("Loop").at(0).rec()["BasePosition"] = 1u;
    h.rec("Loop").at(0).rec()["Length"] = 4u * 128;
    const std::optional<BaseExtent> layer = LooperDisk::baseLayerOf(h, 1);
    ASSERT_TRUE(layer);
    cardwrite::Audio audio;
    audio.sectors = 4;
    const std::int64_t bytes = 4 * 512 + GetParam().bytesBeyond;
    audio.open = [bytes]() -> Generator<Bytes> { co_yield Bytes(std::size_t(bytes), 0x5A); };
    card->clearWrites();
    try {
        conn.looper->cardWrite.write({cardwrite::Slot{3, h, {{0, audio}}}});
        FAIL() << "the write went through";
    } catch (const cardwrite::WriteError& e) {
        EXPECT_EQ(e.kind, OperationError::Kind::Conversion);
        EXPECT_TRUE(e.headerRestored);
    }
    EXPECT_EQ(card->peek(headerSector(3)), previous);
    for (const auto& w : card->writes)
        if (w.start != headerSector(3))
            EXPECT_LE(w.start + (w.data.size() + 511) / 512, PARTITION_START + layer->start + 4)
                << "nothing past the declared sectors reaches the card";
}

INSTANTIATE_TEST_SUITE_P(Sources, AudioSource,
                         ::testing::Values(SourceCase{"Shorter", -512}, SourceCase{"Longer", 512}),
                         [](const auto& info) { return std::string(info.param.name); });

// ==== What a change hands over before its first write

TEST_F(CardSafety, TheSeamSeesEverythingAChangeReplacesBeforeItsFirstWrite) {
    auto card = recordedCard();
    use(*card);
    std::vector<cardwrite::Replaced> seen;
    std::vector<int> writesBefore;
    conn.looper->cardWrite.setSeam([&](const cardwrite::Replaced& r) {
        seen.push_back(r);
        writesBefore.push_back(card->writeCalls);
    });
    const int writes0 = card->writeCalls;
    auto partition = [](int slot) { return headerSector(slot) - PARTITION_START; };

    // A load over a recorded loop: its header, and every sector the new audio covers.
    const Bytes header1 = card->peek(headerSector(1));
    const std::uint64_t layer = LooperDisk::baseLayerOf(*preset(1).slotData, 1)->start;
    ASSERT_EQ(conn.loadAudioToSlot(1, 1, soundB, false), 0) << shownPopups();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(writesBefore[0], writes0) << "handed over before the first write";
    ASSERT_EQ(seen[0].headers.size(), 1u);
    EXPECT_EQ(seen[0].headers[0].slot, 1);
    EXPECT_EQ(seen[0].headers[0].sector, partition(1));
    EXPECT_EQ(seen[0].headers[0].before, header1);
    ASSERT_EQ(seen[0].ranges.size(), 1u);
    EXPECT_EQ(seen[0].ranges[0].loop, 1);
    EXPECT_EQ(seen[0].ranges[0].start, layer);
    EXPECT_EQ(seen[0].ranges[0].sectors, 64u + 64u + 28u) << "10000 frames in chunks of 4096, the last cut";
    EXPECT_FALSE(seen[0].superBlock);

    // A swap is one change: both headers and every loop it writes.
    seen.clear();
    presettransfer::swapPresets(*conn.looper, 1, 2, "A", options());
    ASSERT_EQ(seen.size(), 1u);
    ASSERT_EQ(seen[0].headers.size(), 2u);
    EXPECT_EQ(seen[0].headers[0].sector, partition(1));
    EXPECT_EQ(seen[0].headers[1].sector, partition(2));
    EXPECT_EQ(seen[0].ranges.size(), 2u)
        << "preset 2's loop 2 onto preset 1, preset 1's loop 1 onto preset 2";

    // A setting: the header alone.
    seen.clear();
    preset(3).setMeasuresIn(5);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].headers.size(), 1u);
    EXPECT_TRUE(seen[0].ranges.empty());

    // A seam that cannot keep what it is handed refuses the change: nothing is written.
    conn.looper->cardWrite.setSeam([](const cardwrite::Replaced&) {
        throw OperationError(OperationError::Kind::Refused, "the history cannot be written");
    });
    const auto before = card->clone();
    card->clearWrites();
    EXPECT_EQ(conn.loadAudioToSlot(3, 1, soundA, false), -1);
    ASSERT_EQ(popups.shown.size(), 1u);
    EXPECT_TRUE(popups.shown[0].text.contains("the history cannot be written")) << shownPopups();
    EXPECT_THROW(presettransfer::copyPreset(*conn.looper, 1, "A", *conn.looper, 4, "A", options()),
                 OperationError);
    EXPECT_TRUE(card->writes.empty());
    EXPECT_TRUE(card->sameContents(*before));
    EXPECT_FALSE(preset(3).loopRec[0]);
}

// ==== A card changed elsewhere

struct ElsewhereCase {
    const char* name;
    // Runs a change on preset 1 (or with it); true when it went through.
    std::function<bool(CardSafety&)> run;
    bool popup; // the refusal is a popup (the setters, a load) rather than an error
};

void PrintTo(const ElsewhereCase& c, std::ostream* os) {
    *os << c.name;
}

class ChangedElsewhere : public CardSafety, public ::testing::WithParamInterface<ElsewhereCase> {};

TEST_P(ChangedElsewhere, IsNeverOverwrittenAndThePresetShowsIt) {
    const ElsewhereCase& c = GetParam();
    auto card = recordedCard();
    use(*card);
    // Another program retitles preset 1 and sets its measures, behind the model's back.
    NamedItems h = DiskSectorLayout::parseSlotHeaderBlock(card->peek(headerSector(1)));
    Bytes name = bytesOf("CLI Name");
    name.resize(16, 0);
    h["SlotName"] = name;
    h["MidiTicksPerLoop"] = 7u * 96;
    card->poke(headerSector(1), DiskSectorLayout::convertSlotHeaderToData(h));
    const auto outside = card->clone();
    card->clearWrites();

    EXPECT_FALSE(c.run(*this));
    EXPECT_TRUE(card->writes.empty()) << "nothing is written";
    EXPECT_TRUE(card->sameContents(*outside)) << "the card is as the other program left it";
    if (c.popup) {
        ASSERT_EQ(popups.shown.size(), 1u) << shownPopups();
        EXPECT_EQ(popups.shown[0].title, "Preset Changed Elsewhere");
        EXPECT_TRUE(popups.shown[0].text.contains("changed on the card by another program"))
            << popups.shown[0].text.toStdString();
    } else {
        ASSERT_TRUE(lastError);
        EXPECT_TRUE(lastError->contains("changed on the card by another program"))
            << lastError->toStdString();
    }
    // The model was read again: it shows what the card holds.
    EXPECT_EQ(preset(1).presetTitle, "CLI Name");
    EXPECT_EQ(preset(1).MeasuresIn, 7);
    EXPECT_EQ(DiskSectorLayout::convertSlotHeaderToData(*preset(1).slotData), card->peek(headerSector(1)));
    // And the next change is written, over what the card holds now.
    card->clearWrites();
    preset(1).setMeasuresIn(9);
    EXPECT_FALSE(card->writes.empty());
    const NamedItems now = DiskSectorLayout::parseSlotHeaderBlock(card->peek(headerSector(1)));
    EXPECT_EQ(now.bytes("SlotName"), name);
    EXPECT_EQ(now.u32("MidiTicksPerLoop"), 9u * 96);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, ChangedElsewhere,
    ::testing::Values(
        ElsewhereCase{"Measures",
                      [](CardSafety& t) {
                          t.preset(1).setMeasuresIn(8);
                          return t.popups.shown.empty();
                      },
                      true},
        // The beats rewrite the measures too: one refusal, nothing written.
        ElsewhereCase{"Beats",
                      [](CardSafety& t) {
                          t.preset(1).setBeatsIn(3);
                          return t.popups.shown.empty();
                      },
                      true},
        ElsewhereCase{"Title",
                      [](CardSafety& t) {
                          t.preset(1).setPresetTitle("Window Name");
                          return t.popups.shown.empty();
                      },
                      true},
        ElsewhereCase{"Erase",
                      [](CardSafety& t) {
                          cardrules::erasePresetAudio(t.preset(1));
                          return t.popups.shown.empty();
                      },
                      true},
        ElsewhereCase{"Load",
                      [](CardSafety& t) { return t.conn.loadAudioToSlot(1, 2, t.soundB, false) == 0; }, true},
        ElsewhereCase{"CopyOntoIt",
                      [](CardSafety& t) {
                          return t.transfer([&] {
                              presettransfer::copyPreset(*t.conn.looper, 2, "A", *t.conn.looper, 1, "A",
                                                         t.options());
                          });
                      },
                      false},
        ElsewhereCase{"MoveItAway",
                      [](CardSafety& t) {
                          return t.transfer(
                              [&] { presettransfer::movePreset(*t.conn.looper, 1, 3, "A", t.options()); });
                      },
                      false},
        ElsewhereCase{"Swap",
                      [](CardSafety& t) {
                          return t.transfer(
                              [&] { presettransfer::swapPresets(*t.conn.looper, 2, 1, "A", t.options()); });
                      },
                      false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CardSafety, TwoModelsOnOneCardDoNotOverwriteEachOther) {
    auto card = recordedCard();
    LooperHW one("one", std::make_unique<LooperDisk>(std::make_unique<Forward>(*card)));
    LooperHW two("two", std::make_unique<LooperDisk>(std::make_unique<Forward>(*card)));
    one.Presets[1]->setPresetTitle("One");
    ASSERT_TRUE(popups.shown.empty()) << shownPopups();
    // The second model still has the title it read: its measures are refused, and it reads the card again.
    two.Presets[1]->setMeasuresIn(8);
    ASSERT_EQ(popups.shown.size(), 1u);
    EXPECT_EQ(popups.shown[0].title, "Preset Changed Elsewhere");
    EXPECT_EQ(two.Presets[1]->presetTitle, "One");
    NamedItems now = DiskSectorLayout::parseSlotHeaderBlock(card->peek(headerSector(1)));
    EXPECT_NE(now.u32("MidiTicksPerLoop"), 8u * 96) << "the refused change is not on the card";
    // Asked again, it writes, keeping the first model's title; now the first model is the one behind.
    popups.shown.clear();
    two.Presets[1]->setMeasuresIn(8);
    EXPECT_TRUE(popups.shown.empty()) << shownPopups();
    now = DiskSectorLayout::parseSlotHeaderBlock(card->peek(headerSector(1)));
    EXPECT_EQ(now.u32("MidiTicksPerLoop"), 8u * 96);
    EXPECT_EQ(stringOf(now.bytes("SlotName")).substr(0, 3), "One");
    one.Presets[1]->setBeatsIn(3);
    EXPECT_EQ(popups.shown.size(), 1u);
    EXPECT_EQ(one.Presets[1]->MeasuresIn, 8);
    // A preset the other model did not touch is written as usual.
    popups.shown.clear();
    one.Presets[3]->setMeasuresIn(5);
    EXPECT_TRUE(popups.shown.empty()) << shownPopups();
}

// ==== Reading back what was written

struct VerifyCase {
    const char* name;
    bool verify;
    int result;
};

class LoadVerify : public CardSafety, public ::testing::WithParamInterface<VerifyCase> {};

TEST_P(LoadVerify, ACorruptedSectorIsFoundOnlyWhenVerifying) {
    const VerifyCase c = GetParam();
    auto card = start->clone();
    Forward& f = use(*card);
    conn.verifyWrites = c.verify;
    const std::uint64_t layer = PARTITION_START + baseStart(1, 2);
    // The card keeps one flipped byte in the second sector of the audio, without telling.
    f.alter = [&](std::uint64_t at, Bytes& data) {
        if (at == layer && data.size() > 600) data[600] ^= 0x40;
    };
    const CardState before = read(*card);
    EXPECT_EQ(conn.loadAudioToSlot(1, 2, soundB, false), c.result);
    if (c.verify) {
        ASSERT_EQ(popups.shown.size(), 1u);
        EXPECT_EQ(popups.shown[0].title, "Audio Load Error");
        EXPECT_TRUE(popups.shown[0].text.contains("differs from what was written"))
            << popups.shown[0].text.toStdString();
        EXPECT_EQ(read(*card), before);
        ASSERT_FALSE(f.dropped.empty()) << "the cached copy is dropped before reading back";
        EXPECT_EQ(f.dropped.back().first, layer);
        EXPECT_EQ(f.dropped.back().second, 10000u / 4096 * 64 + 28);
        EXPECT_NE(
            std::find(progress.calls.begin(), progress.calls.end(), "label Verifying Audio On Looper..."),
            progress.calls.end());
    } else {
        EXPECT_TRUE(popups.shown.empty()) << shownPopups();
        EXPECT_TRUE(f.dropped.empty());
        EXPECT_EQ(
            std::find(progress.calls.begin(), progress.calls.end(), "label Verifying Audio On Looper..."),
            progress.calls.end());
    }
}

INSTANTIATE_TEST_SUITE_P(Settings, LoadVerify,
                         ::testing::Values(VerifyCase{"VerifyOn", true, -1},
                                           VerifyCase{"VerifyOff", false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// ==== Cancelling

struct CancelCase {
    const char* name;
    const char* stage;   // the label of the stage in which Cancel is clicked
    bool slowConversion; // SoX's conversion never ends by itself
};

class LoadCancel : public CardSafety, public ::testing::WithParamInterface<CancelCase> {};

TEST_P(LoadCancel, NothingWrittenNoPopupNoTemporaryFile) {
    const CancelCase c = GetParam();
    auto card = recordedCard();
    use(*card);
    if (c.slowConversion) {
        // Inspections by the real SoX; the conversion hangs until it is stopped.
        const QString script = srcDir + "/../slow-sox.sh";
        writeFile(script,
                  QString("#!/bin/sh\nif [ \"$1\" = \"--i\" ]; then exec \"%1\" \"$@\"; fi\nexec sleep 600\n")
                      .arg(soxProgram())
                      .toUtf8());
        QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        conn.soxPath = script;
    }
    CancellingProgress cancelling;
    cancelling.cancelDuring = c.stage;
    ProgressFactory* old = feedback::setProgressFactory(&cancelling);
    const int writes = card->writeCalls;
    const QString source = makeSound(src("long.wav"), 44100, 2, 24, 100000);
    const int result = conn.loadAudioToSlot(1, 1, source, false);
    feedback::setProgressFactory(old);
    EXPECT_EQ(result, -1);
    EXPECT_TRUE(popups.shown.empty()) << shownPopups();
    EXPECT_EQ(card->writeCalls, writes);
    EXPECT_EQ(listing(tmpDir), QStringList());
    EXPECT_EQ(cancelling.label, c.stage);
    EXPECT_GE(cancelling.asked, 1);
}

INSTANTIATE_TEST_SUITE_P(When, LoadCancel,
                         ::testing::Values(CancelCase{"WhileConverting", "Creating Temporary File...", true},
                                           CancelCase{"WhileMeasuring", "Calculating Max Value...", false}),
                         [](const auto& info) { return std::string(info.param.name); });

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
