#include "PresetBox.h"

#include "LController.h"
#include "LPresetAudioWidget.h"
#include "Log.h"
#include "LoopOverviewWidget.h"
#include "MeasureMidi.h"
#include "Preset.h"
#include "UiFonts.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

PresetBox::EraseConfirmHook PresetBox::eraseConfirmHook;

PresetBox::PresetBox(Preset* preset, QWidget* parent) : QWidget(parent), preset(preset) {
    grid = new QGridLayout(this);
    group = new QGroupBox(preset->presetTitle.toUpper(), this);
    group->setStyleSheet(QStringLiteral("QGroupBox:title {color: #91CA64;}QGroupBox { border: 0px;}"));
#if defined(Q_OS_MACOS)
    group->setFont(QFont(UiFonts::SOURCE_CODE_PRO, 18));
#else
    group->setFont(QFont(UiFonts::SOURCE_CODE_PRO, 12));
#endif
    grid->addWidget(group);
    column = new QVBoxLayout(group);
    row = new QHBoxLayout;
    column->addLayout(row);

    audioWidget = new LPresetAudioWidget(preset, false, group);
    row->addWidget(audioWidget);
    audioWidget->setButtonsEnabled();

    measureMidi = new MeasureMidi(preset, 6, false, group);
    measureMidi->setMaximumWidth(350);
    row->addWidget(measureMidi);

    eraseButton = new QPushButton(QStringLiteral("Erase Audio %1").arg(preset->presetNum), group);
    eraseButton->setMaximumWidth(130);
    eraseButton->setFont(UiFonts::sourceCodePro());
    row->addWidget(eraseButton);

    overviewRow = new QHBoxLayout;
    for (int i = 0; i < 2; ++i) {
        loopOverviews[std::size_t(i)] = new LoopOverviewWidget(i + 1, group);
        overviewRow->addWidget(loopOverviews[std::size_t(i)]);
        showLoopFromPreset(i);
    }
    overviewRow->addStretch(1);
    column->addLayout(overviewRow);

    // The erase first, then the buttons are re-evaluated whatever the answer was.
    connect(eraseButton, &QPushButton::clicked, this, &PresetBox::erasePresetAudio);
    connect(eraseButton, &QPushButton::clicked, audioWidget, &LPresetAudioWidget::updateAudioWidget);
}

void PresetBox::showLoopFromPreset(int loopIndex) {
    LoopOverviewWidget* strip = loopOverviews.at(std::size_t(loopIndex));
    if (!preset->loopRec[std::size_t(loopIndex)] || !preset->slotData) {
        strip->showEmpty();
        return;
    }
    const std::uint32_t length = preset->slotData->rec("Loop").at(loopIndex).rec().u32("Length");
    strip->showPending(length / 2);
}

void PresetBox::erasePresetAudio() {
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Erase %1").arg(preset->presetTitle),
                    QStringLiteral("THIS CANNOT BE UNDONE!\nERASE %1?").arg(preset->presetTitle),
                    QMessageBox::Yes | QMessageBox::No);
    box.setFont(UiFonts::sourceCodePro());
    const int answer = eraseConfirmHook ? eraseConfirmHook(box) : box.exec();
    if (answer == QMessageBox::Yes) {
        controller.eraseAudio(preset);
    } else {
        diskio::logf("Erasure Cancelled:%s", preset->presetTitle.toUtf8().constData());
    }
}
