// The panel of one preset in the main window: a titled frame holding, left to right, the loop transfer
// buttons, the MIDI settings and the erase button, and below them one strip per loop with its duration and
// the thumbnail of its audio.
#pragma once

#include <QWidget>

#include <array>
#include <functional>

class LPresetAudioWidget;
class LoopOverviewWidget;
class MeasureMidi;
class Preset;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QMessageBox;
class QPushButton;
class QVBoxLayout;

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

    // Shows the loop (index 0 or 1) as the preset knows it: empty, or its duration with the thumbnail still
    // to come.
    void showLoopFromPreset(int loopIndex);

    Preset* preset;
    QGridLayout* grid = nullptr;
    QGroupBox* group = nullptr;
    QVBoxLayout* column = nullptr; // the group's layout: the row of controls, then the loop strips
    QHBoxLayout* row = nullptr;
    QHBoxLayout* overviewRow = nullptr;
    std::array<LoopOverviewWidget*, 2> loopOverviews{};
    LPresetAudioWidget* audioWidget = nullptr;
    MeasureMidi* measureMidi = nullptr;
    QPushButton* eraseButton = nullptr;
};
