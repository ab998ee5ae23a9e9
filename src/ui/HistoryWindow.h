// The "Card History" window: every change this computer made to the card, oldest first, with its time, the
// presets it touched, what became of it and its words, and "Put Back As Before" for the change selected.
// It shows what it is given; HistoryFlow fills it and does the putting back.
#pragma once

#include "HistoryListing.h"

#include <QDialog>

#include <vector>

class QLabel;
class QPushButton;
class QTreeWidget;

class HistoryWindow : public QDialog {
    Q_OBJECT

  public:
    enum Column { TIME, PRESETS, STATE, WHAT };

    explicit HistoryWindow(QWidget* parent = nullptr);

    // Shows these changes (oldest first) and selects the newest, or the one that was selected before.
    void showEntries(const std::vector<history::Entry>& entries);
    // The change selected, or 0.
    qint64 selectedChange() const;
    void selectChange(qint64 id);

    QTreeWidget* list = nullptr;
    QLabel* note = nullptr;
    QPushButton* putBackButton = nullptr;

  signals:
    // "Put Back As Before" for the change selected.
    void putBackRequested(qint64 change);

  private:
    void selectionChanged();
};
