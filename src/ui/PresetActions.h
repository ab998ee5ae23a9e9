// The main window's actions on the preset and loop that hold the keyboard focus, so that everything a
// panel offers to the mouse can be done from the keyboard, and shown with its shortcut in the menus:
//     Preset > Play/Stop Loop (Space), Load Loop Audio... (Ctrl+O), Save Loop Audio... (Ctrl+S),
//              Rename Preset (F2), Erase Audio... (Delete), Export Preset..., Import Preset...
//     Edit > Cut Preset (Ctrl+X), Copy Preset (Ctrl+C), Paste Preset (Ctrl+V), Swap With Marked Preset
//            (Ctrl+Shift+V)
// The preset is the one whose panel holds the focus; the loop is the one whose control holds it (loop 2's
// load, save and play buttons), loop 1 otherwise. Each action does what the panel's own control does, with
// the same questions: a paste moves or copies the cut or copied preset with the question that dropping a
// preset's title on a panel asks. Space and Enter still press a focused button.
#pragma once

#include <QObject>
#include <QPointer>

class LMainWindow;
class PresetBox;
class QAction;
class QMenu;
class QMenuBar;
class QWidget;

class PresetActions : public QObject {
    Q_OBJECT

  public:
    explicit PresetActions(LMainWindow& window);
    ~PresetActions() override;

    // The "&Preset" menu, added to the bar, and the cut, copy and paste entries at the end of the window's
    // Edit menu.
    void addMenuEntries(QMenuBar& bar, QMenu& edit);

    // The panel and the loop (1 or 2) that the keyboard acts on; a null panel when the focus is in none.
    struct Target {
        PresetBox* box = nullptr;
        int loop = 1;
    };
    Target target() const;

    // The actions as the menus show them.
    void playOrStop();
    void loadLoop();
    void saveLoop();
    void rename();
    void erase();
    void exportPreset();
    void importPreset();
    // Marks the focused preset to be moved (cut) or copied; a paste on another preset does it.
    void cut();
    void copy();
    void paste();
    void swapWithMarked();

    // The preset a paste brings (0 when none is marked) and whether it moves it.
    int markedPreset() const { return marked_; }
    bool markedForMove() const { return markedForMove_; }

    QMenu* presetMenu = nullptr;
    QAction* playAction = nullptr;
    QAction* loadAction = nullptr;
    QAction* saveAction = nullptr;
    QAction* renameAction = nullptr;
    QAction* eraseAction = nullptr;
    QAction* exportAction = nullptr;
    QAction* importAction = nullptr;
    QAction* cutAction = nullptr;
    QAction* copyAction = nullptr;
    QAction* pasteAction = nullptr;
    QAction* swapAction = nullptr;

  protected:
    // Space and Enter on a focused button press the button; Space on a MIDI spin box plays the loop.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void focusChanged(QWidget* old, QWidget* now);
    void updateActions();
    void mark(bool move);

    LMainWindow& window_;
    // The last widget of the window that held the focus (a menu opened over it takes the focus for a while).
    QPointer<QWidget> focus_;
    int marked_ = 0;
    bool markedForMove_ = false;
};
