// Windows: the key state of the left mouse button. GetKeyState sets the high bit while the button is down
// and toggles the low bit on each press, so any value other than 0 and 1 means pressed.
#include "MouseButtons.h"

#include <windows.h>

namespace MouseButtons {

bool systemLeftButtonPressed() {
    const SHORT state = GetKeyState(VK_LBUTTON);
    return state != 0 && state != 1;
}

} // namespace MouseButtons
