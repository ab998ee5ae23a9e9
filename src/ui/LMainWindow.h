// The application's one window: the maker's logo and the product label, the looper's firmware version in
// the status bar, and a scrolling column of one panel per preset from 1 upward. Closing it closes the card.
#pragma once

#include <QMainWindow>

#include <vector>

class LooperHW;
class PresetBox;
class QLabel;
class QScrollArea;
class QShortcut;

class LMainWindow : public QMainWindow {
    Q_OBJECT

  public:
    // Builds and shows the window for the looper model.
    explicit LMainWindow(LooperHW* looper, QWidget* parent = nullptr);

    // Ctrl+E: the last recorded error code and the mirror shuffle, as a popup.
    void displayErrorCodes();

    // The family that assets/Aero.ttf brings in, for the product label; "Aero" when it could not be added.
    static QString productFontFamily();

    LooperHW* looper;
    QShortcut* exitActionSC = nullptr;
    QShortcut* errorCodesSC = nullptr;
    QLabel* logo = nullptr;
    QLabel* product = nullptr;
    QScrollArea* scrollArea = nullptr;
    std::vector<PresetBox*> presetBoxes;

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    QWidget* buildCentralWidget();
};
