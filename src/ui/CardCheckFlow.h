// File > "Check Card...": the whole card checked, reading only, on a thread of its own while a progress
// dialog shows how far it is and can stop it; then its report, preset by preset. The check is the model's
// (cardcheck), the same as vorendal-card check.
#pragma once

#include <QString>

class LMainWindow;
class QAction;
class QMenu;
class SectorDevice;

class CardCheckFlow {
  public:
    explicit CardCheckFlow(LMainWindow& window);

    // "Check Card..." in the menu, after `after` (at its end when null).
    void addMenuEntry(QMenu& menu, QAction* after = nullptr);
    // Checks the card and shows the report in a box titled "Card Check".
    void checkCard();

    // How the terminal tool names this card, for the commands the report suggests.
    static QString cardArgument(SectorDevice& device);

    QAction* checkAction = nullptr;

  private:
    LMainWindow& window_;
};
