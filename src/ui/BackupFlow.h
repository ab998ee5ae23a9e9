// The File menu's backup and restore of the whole card, run inside the main window: the folder chosen, the
// restore asked for with what it changes, the progress shown and what came of it said in the status bar.
// The card work itself is the model's (cardbackup), the same as vorendal-card backup and restore.
#pragma once

#include <QString>

class LMainWindow;

class BackupFlow {
  public:
    explicit BackupFlow(LMainWindow& window);

    // Asks for a new folder and writes the card's presets and loops into it, with a progress dialog that
    // can cancel.
    void backUpCard();
    // Asks for a backup folder, checks the whole backup against the card, shows what will change and
    // asks, then puts it back and rebuilds the window's panels from the card.
    void restoreCard();

    // QSettings key of the folder the last backup went into or the last restore came from (their parent):
    // both dialogs start there.
    static const char* const FOLDER_SETTING;

  private:
    // Where the dialogs start: the remembered folder while it is there, else the home folder.
    static QString startFolder();
    static void rememberFolderOf(const QString& dir);
    LMainWindow& window_;
};
