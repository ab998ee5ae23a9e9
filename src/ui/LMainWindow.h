// The application's one window: the maker's logo and the product label, the looper's firmware version in
// the status bar, and a scrolling column of one panel per preset from 1 upward, each loop with its duration
// and a thumbnail of its audio. The thumbnails kept from an earlier run show at once; the others are read
// in the background by the window's overview worker and fill in as they come; each recorded loop can be
// played from the card with the play button beside it. Closing it stops the preview and closes the card.
#pragma once

#include "CardIdentity.h"
#include "LoopOverview.h"

#include <QMainWindow>
#include <QMargins>
#include <QRect>

#include <memory>
#include <vector>

class LooperHW;
class OverviewWorker;
class PresetBox;
class PreviewPlayer;
class QLabel;
class QScrollArea;
class QShortcut;

class LMainWindow : public QMainWindow {
    Q_OBJECT

  public:
    // Builds and shows the window for the looper model.
    explicit LMainWindow(LooperHW* looper, QWidget* parent = nullptr);
    ~LMainWindow() override;

    // Ctrl+E: the last recorded error code and the mirror shuffle, as a popup.
    void displayErrorCodes();

    // The family that assets/Aero.ttf brings in, for the product label; "Aero" when it could not be added.
    static QString productFontFamily();

    // Where a window that wants the geometry `wanted` goes on a screen whose free area is `available`, with
    // `frame` the window system's decoration around it: unchanged when it fits, otherwise as large as fits
    // and moved inside.
    static QRect placeWithin(const QRect& wanted, const QRect& available, const QMargins& frame = QMargins());
    // The geometry every window starts from.
    static const QRect WANTED_GEOMETRY;

    // The panel of a preset, or null.
    PresetBox* boxOf(int presetNum) const;
    OverviewWorker* overviewWorker() const { return worker_.get(); }

    LooperHW* looper;
    QShortcut* exitActionSC = nullptr;
    QShortcut* errorCodesSC = nullptr;
    QLabel* logo = nullptr;
    QLabel* product = nullptr;
    QScrollArea* scrollArea = nullptr;
    std::vector<PresetBox*> presetBoxes;
    // The card this window shows; its name is in the title.
    CardIdentity card;
    // Plays one loop at a time from the card, started by the play button of each loop strip.
    PreviewPlayer* player = nullptr;

  public slots:
    // Shows an overview made elsewhere (a load hands over the one it built while writing) and keeps it for
    // the next run; any reading of that loop still queued is dropped.
    void setOverview(int slot, int loop, const LoopOverview& overview);

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    QWidget* buildCentralWidget();
    void placeOnScreen();
    void startOverviews();
    void addPlayButtons();
    void showOverview(int slot, int loop, const LoopOverview& overview);
    // The preset's loop (index 0 or 1, -1 for both) is about to change or has changed on the card.
    void loopsAboutToChange(PresetBox* box, int loopIndex);
    void refreshLoops(PresetBox* box, int loopIndex);

    std::unique_ptr<OverviewWorker> worker_;
};
