// The loading-volume dialog that a load asks before it converts a file: a slider from 0 to 100 and a
// "Load" button.
#pragma once

#include <QDialog>

class QGroupBox;
class QPushButton;
class QSlider;

class VolumeDialog : public QDialog {
    Q_OBJECT

  public:
    explicit VolumeDialog(QWidget* parent = nullptr);

    // The group box's title for a slider position: "Loop Loading Volume: 0.37".
    static QString titleFor(int sliderValue);

    QGroupBox* group = nullptr;
    QSlider* volSld = nullptr;
    QPushButton* loadButton = nullptr;
};
