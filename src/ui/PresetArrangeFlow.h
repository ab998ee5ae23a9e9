// Presets arranged from the main window's panels: exported to a file, imported from one, and moved, copied
// or swapped by dropping a panel's title on another. Each checks before it asks, asks naming what the
// preset holds now, shows its stages in a progress dialog and rebuilds the panels from the card
// afterwards. The checks and the writes are the model's (presettransfer, PresetFile).
#pragma once

#include <QString>

#include <functional>

class LMainWindow;

namespace presettransfer {
enum class Operation;
}

class PresetArrangeFlow {
  public:
    explicit PresetArrangeFlow(LMainWindow& window);

    // "Export Preset...": asks for a file and writes the preset to it.
    void exportPreset(int number);
    // "Import Preset..." (or a preset file dropped on a panel, given as `file`): checks the whole file,
    // asks, and writes it over the preset.
    void importPreset(int number, const QString& file = QString());
    // A preset dragged by its title onto another panel: offers "Move here", "Copy here" and "Swap", then
    // asks in the same way.
    void arrangePreset(int from, int to);
    // The same without the menu, the operation chosen already (the keyboard's cut or copy, then paste):
    // the same check, question and progress as a drop. Returns whether it wrote to the card.
    bool arrangePreset(int from, int to, presettransfer::Operation operation);
    // Whether a preset can be moved, copied or swapped from `from` onto `to` (two different presets).
    bool arrangeable(int from, int to) const;

    // Runs an action that rebuilds the panels once no preset drag is running any more: a drop is answered
    // while the drag that brought it may still be on the stack, holding the panel that it came from.
    void whenNoDrag(const std::function<void()>& action);

  private:
    bool confirmPresetWrite(const QString& caption, const QString& text);

    LMainWindow& window_;
};
