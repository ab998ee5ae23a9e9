#include "MeasureMidi.h"

#include "LController.h"
#include "LSpinBox.h"
#include "Preset.h"
#include "UiFonts.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

MeasureMidi::MeasureMidi(Preset* preset, int, bool reducedFunctions, QWidget* parent)
    : QWidget(parent), preset(preset) {
    grid = new QGridLayout(this);
    grid->setContentsMargins(4, 4, 4, 0);

    measuresGroup = new QGroupBox(tr("Measures Loop 1:").toUpper(), this);
    measuresGroup->setFont(UiFonts::sourceCodePro());
    measuresGroup->setMaximumWidth(2000);
    auto* measuresLayout = new QVBoxLayout(measuresGroup);
    measuresIn = new QSpinBox(measuresGroup);
    measuresIn->setRange(0, 1000000);
    measuresIn->setSingleStep(1);
    measuresIn->setValue(int(preset->MeasuresIn));
    measuresLayout->addWidget(measuresIn);
    grid->addWidget(measuresGroup, 0, 2, 2, 2);

    timeSignatureGroup = new QGroupBox(tr("MIDI Time Signature:").toUpper(), this);
    timeSignatureGroup->setFont(UiFonts::sourceCodePro());
    auto* signatureLayout = new QGridLayout(timeSignatureGroup);
    signatureLayout->setColumnMinimumWidth(1, 20);
    signatureLayout->setColumnStretch(0, 2);
    signatureLayout->setColumnStretch(2, 2);
    beatsIn = new LSpinBox(1, 12, 1, timeSignatureGroup, 1);
    beatsIn->setValue(preset->BeatsIn);
    signatureLayout->addWidget(beatsIn, 0, 0);
    slash = new QLabel(QStringLiteral(" /"), timeSignatureGroup);
    slash->setStyleSheet(QStringLiteral("background:transparent;color:white;"));
    signatureLayout->addWidget(slash, 0, 1);
    primaryBeat = new LSpinBox(2, 16, 2, timeSignatureGroup, 2);
    // Stored codes 0..3 show as 2, 4, 8, 16; setValue clamps anything else the card may hold.
    primaryBeat->setValue(1 << std::clamp(preset->PrimaryBeat + 1, 0, 30));
    signatureLayout->addWidget(primaryBeat, 0, 2);
    // As narrow as before, unless a translation's title needs more.
    timeSignatureGroup->setMaximumWidth(std::max(270, timeSignatureGroup->minimumSizeHint().width()));
    grid->addWidget(timeSignatureGroup, 0, 4, 2, 2);

    // A typed number reaches the card once it is finished (Enter, or the box losing focus), not at every
    // keystroke: typing 16 would otherwise write 1 first. Arrows, page keys and the wheel still write at
    // once.
    for (QSpinBox* box : {measuresIn, static_cast<QSpinBox*>(beatsIn), static_cast<QSpinBox*>(primaryBeat)})
        box->setKeyboardTracking(false);

    // Connected only now that every box shows the stored value, so building the widget writes nothing.
    const QString title = tr("Problem Saving Settings");
    connect(measuresIn, qOverload<int>(&QSpinBox::valueChanged), preset, [preset, title](int measures) {
        controller.guard(title, [&] { preset->setMeasuresIn(measures); });
    });
    connect(beatsIn, qOverload<int>(&QSpinBox::valueChanged), preset,
            [preset, title](int beats) { controller.guard(title, [&] { preset->setBeatsIn(beats); }); });
    connect(primaryBeat, qOverload<int>(&QSpinBox::valueChanged), preset, [preset, title](int denominator) {
        controller.guard(title, [&] { preset->setPrimaryBeat(denominator); });
    });

    // A preset read again from the card (after a change made elsewhere) shows what the card holds.
    connect(preset, &Preset::reloaded, this, &MeasureMidi::showPreset);

    if (reducedFunctions) setEnabled(false);
}

void MeasureMidi::showPreset() {
    const QSignalBlocker measures(measuresIn), beats(beatsIn), denominator(primaryBeat);
    measuresIn->setValue(int(preset->MeasuresIn));
    beatsIn->setValue(preset->BeatsIn);
    primaryBeat->setValue(1 << std::clamp(preset->PrimaryBeat + 1, 0, 30));
}
