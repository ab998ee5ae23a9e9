// The File menu's setlists, run inside the main window. "Apply Setlist..." reads a setlist, checks it
// against the card on a thread of its own (its files converted, their lengths measured) while a progress
// dialog shows how far it is, shows a table of what every preset it names becomes, with the problems that
// refuse it, asks once, writes it preset by preset and rebuilds the panels. "Export Setlist..." writes the
// card's presets into a new folder as loops and setlist.toml. The setlist work itself is the model's
// (src/model/setlist), the same as vorendal-card apply and setlist.
#pragma once

#include <QDialog>
#include <QString>

class LMainWindow;
class QLabel;
class QListWidget;
class QPushButton;
class QTableWidget;

namespace setlist {
class SetlistPlan;
}

// What a checked setlist changes, one row per preset it names, and the problems that refuse it. With
// problems it only informs (a "Close" button); otherwise "Apply" accepts it and "Cancel" rejects it.
class SetlistReview : public QDialog {
    Q_OBJECT

  public:
    enum Column { PresetColumn, TitleColumn, Loop1Column, Loop2Column, MeasuresColumn, FitsColumn, COLUMNS };

    SetlistReview(const setlist::SetlistPlan& plan, const QString& cardName, QWidget* parent = nullptr);

    QLabel* heading = nullptr;
    QTableWidget* table = nullptr;
    QListWidget* problems = nullptr;    // hidden when there are none
    QPushButton* applyButton = nullptr; // null when the setlist is refused
};

class SetlistFlow {
  public:
    explicit SetlistFlow(LMainWindow& window);

    // Asks for a setlist (or takes `file`), checks it in the background, shows what it changes and asks,
    // then applies it and rebuilds the panels from the card.
    void applySetlist(const QString& file = QString());
    // Asks for a new folder and writes the card's setlist into it.
    void exportSetlist();

  private:
    LMainWindow& window_;
};
