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

class BackupFlow;
class CardCheckFlow;
class HistoryFlow;
class LooperHW;
class OverviewWorker;
class PresetActions;
class PresetArrangeFlow;
class PresetBox;
class PreviewPlayer;
class QAction;
class QLabel;
class QScrollArea;
class QShortcut;
class LibraryPane;
class SetlistFlow;
class TempoQuestion;

class LMainWindow : public QMainWindow {
    Q_OBJECT

  public:
    // Builds and shows the window for the looper model.
    explicit LMainWindow(LooperHW* looper, QWidget* parent = nullptr);
    ~LMainWindow() override;

    // Ctrl+E: the last recorded error code and the mirror shuffle, as a popup.
    void displayErrorCodes();

    // File menu: "Back Up Card..." asks for a new folder and writes the card's presets and loops into it
    // (the same backup as vorendal-card backup), with a progress dialog that can cancel. "Restore Card..."
    // asks for a backup folder, checks the whole backup against the card, shows what will change and asks,
    // then puts it back and rebuilds the panels from the card. See BackupFlow.
    void backUpCard();
    void restoreCard();
    // Reads every preset again from the card and builds the panels anew (after a restore, or anything else
    // that rewrote slots as a whole); overviews are shown again from the cache or read again.
    void rebuildPanels();

    // Presets arranged from the panels. "Export Preset..." asks for a file and writes the preset to it.
    // "Import Preset..." (or a preset file dropped on a panel) checks the whole file, asks, naming what the
    // preset holds now, and writes it over the preset. A preset dragged by its title onto another panel
    // offers "Move here", "Copy here" and "Swap", then asks in the same way. Each shows its stages in a
    // progress dialog and rebuilds the panels from the card afterwards. See PresetArrangeFlow.
    void exportPreset(int number);
    void importPreset(int number, const QString& file = QString());
    void arrangePreset(int from, int to);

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
    QAction* backUpAction = nullptr;
    QAction* restoreAction = nullptr;
    // Checked: every load is read back from the card and compared. Remembered between runs.
    QAction* verifyAction = nullptr;
    static const char* const VERIFY_SETTING;
    std::vector<PresetBox*> presetBoxes;
    // The card this window shows; its name is in the title.
    CardIdentity card;
    // Plays one loop at a time from the card, started by the play button of each loop strip.
    PreviewPlayer* player = nullptr;
    // File menu: "Apply Setlist..." and "Export Setlist..." (see SetlistFlow).
    std::unique_ptr<SetlistFlow> setlists;
    // After a load into loop 1: "Set measures to N?" when the loop's tempo gives whole measures.
    std::unique_ptr<TempoQuestion> tempoQuestion;
    // The loop library beside the panels (View > Loop Library).
    LibraryPane* libraryPane = nullptr;
    // Edit menu: Undo, Redo, "History...", "Keep History", "History Size Limit..." (see HistoryFlow); File
    // menu: "Check Card..." (see CardCheckFlow).
    std::unique_ptr<HistoryFlow> historyFlow;
    std::unique_ptr<CardCheckFlow> cardCheck;
    // The Preset menu and the preset entries of the Edit menu: what the panels offer, on the preset and
    // loop that hold the keyboard focus (see PresetActions). Owned by the window.
    PresetActions* presetActions = nullptr;
    PresetArrangeFlow& arrangeFlow() const { return *arrange_; }

  public slots:
    // Closes the window as its close button does, once no card operation is running: a signal (Ctrl+C,
    // SIGTERM) that comes in the middle of one waits for its end, and a question waiting for the user is
    // answered as cancelled.
    void closeWhenIdle();
    // Help > About: the version and the licences of the fonts and libraries.
    static QString aboutText();
    void showAbout();
    // Shows an overview made elsewhere (a load hands over the one it built while writing) and keeps it for
    // the next run; any reading of that loop still queued is dropped.
    void setOverview(int slot, int loop, const LoopOverview& overview);

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    QWidget* buildCentralWidget();
    void buildMenus();
    // The scroll area's column of panels, one per preset from 1.
    QWidget* buildPanelColumn();
    // Connects the panels to the overview worker and shows or requests every loop's overview.
    void watchPanels();
    void placeOnScreen();
    void startOverviews();
    void addPlayButtons();
    // Tab goes through each panel in reading order, one panel after the other.
    void orderTabs();
    void showOverview(int slot, int loop, const LoopOverview& overview);
    // The preset's loop (index 0 or 1, -1 for both) is about to change or has changed on the card.
    void loopsAboutToChange(PresetBox* box, int loopIndex);
    void refreshLoops(PresetBox* box, int loopIndex);

    std::unique_ptr<OverviewWorker> worker_;
    // Made before the panels, whose signals they answer.
    std::unique_ptr<BackupFlow> backup_;
    std::unique_ptr<PresetArrangeFlow> arrange_;
};
