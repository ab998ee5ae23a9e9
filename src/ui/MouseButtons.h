// The state of the left mouse button as the operating system reports it right now. Qt's own
// QGuiApplication::mouseButtons() only knows the events it has delivered, which during a drag that another
// program takes still says "pressed" after the user has let go; the drag-out save needs the truth.
#pragma once

#include <functional>

namespace MouseButtons {

// Replaces the system query while set (tests); an empty function restores it.
using Query = std::function<bool()>;
void setQueryHook(Query hook);

// Whether the left mouse button is held down: the hook's answer when one is set, the system's otherwise.
bool leftButtonPressed();

// The system's answer, one implementation per system: the X server's pointer state on X11 (released on
// platforms without one, such as Wayland or the offscreen platform), GetKeyState on Windows, and always
// pressed on macOS, whose drags are told apart by their request count instead.
bool systemLeftButtonPressed();

} // namespace MouseButtons
