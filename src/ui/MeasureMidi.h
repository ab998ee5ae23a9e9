// The MIDI settings of one preset: the number of measures of loop 1 and the MIDI time signature. Every
// change goes straight to the preset, which writes its slot header; the widget keeps no state of its own and
// is refreshed from the model only when the preset is read again from the card.
#pragma once

#include <QWidget>

class LSpinBox;
class Preset;
class QGridLayout;
class QGroupBox;
class QLabel;
class QSpinBox;

class MeasureMidi : public QWidget {
    Q_OBJECT

  public:
    // presetNum has no effect (the panel passes 6). With reducedFunctions the whole widget is disabled.
    MeasureMidi(Preset* preset, int presetNum, bool reducedFunctions, QWidget* parent = nullptr);

    Preset* preset;
    QGridLayout* grid = nullptr;
    QGroupBox* measuresGroup = nullptr;
    QSpinBox* measuresIn = nullptr;
    QGroupBox* timeSignatureGroup = nullptr;
    LSpinBox* beatsIn = nullptr;
    QLabel* slash = nullptr;
    LSpinBox* primaryBeat = nullptr;

    // Shows the preset's values (without writing them back).
    void showPreset();
};
