#pragma once
// Dragging files out of a window to any drop target (Explorer, an editor,
// a mail), as the shell's file-drop format.
#include <string>
#include <vector>

enum class FileDropEffect
{
    None, // cancelled (Esc, the right button), refused by the target, or no drag
    Copy,
    Link,
};

// Runs the drag of paths (full paths, narrow in the process's code page)
// that the held left mouse button has begun, until the user drops or
// cancels; call it once DragDetect says the mouse has moved far enough. The
// targets are offered copying and linking only, never moving: no drop can
// take the files away from where they are. Initialises OLE on the calling
// thread for the drag's length, so the thread must not be a
// multithreaded-apartment one. Returns what the target did; None also when
// the drag cannot start (no paths, a path that does not convert).
FileDropEffect DragFilesOut(const std::vector<std::string>& paths);
