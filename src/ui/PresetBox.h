// The panel of one preset in the main window: a titled frame holding, left to right, the loop transfer
// buttons, the MIDI settings and the erase button.
#pragma once

#include <QWidget>

#include <functional>

class LPresetAudioWidget;
class MeasureMidi;
class Preset;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QMessageBox;
class QPushButton;

class PresetBox : public QWidget {
    Q_OBJECT

  public:
    explicit PresetBox(Preset* preset, QWidget* parent = nullptr);

    // The erase button's handler: asks "THIS CANNOT BE UNDONE!" and erases the preset's audio on Yes.
    void erasePresetAudio();

    // Answers the erase confirmation in place of the user while set (tests): gets the ready box and returns
    // the button pressed (QMessageBox::Yes, QMessageBox::No, ...).
    using EraseConfirmHook = std::function<int(QMessageBox& box)>;
    static EraseConfirmHook eraseConfirmHook;

    Preset* preset;
    QGridLayout* grid = nullptr;
    QGroupBox* group = nullptr;
    QHBoxLayout* row = nullptr;
    LPresetAudioWidget* audioWidget = nullptr;
    MeasureMidi* measureMidi = nullptr;
    QPushButton* eraseButton = nullptr;
};
