// macOS: the button always reads as pressed; the drag-out save waits for the drop target's sixth data
// request instead (see SaveMimeData).
#include "MouseButtons.h"

namespace MouseButtons {

bool systemLeftButtonPressed() {
    return true;
}

} // namespace MouseButtons
