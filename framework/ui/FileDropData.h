#pragma once
// Full paths in the shell's file-drop format (CF_HDROP: DROPFILES with wide
// names), as a data object that a drag offers to drop targets.
#include <windows.h>
#include <ole2.h>

#include <string>
#include <vector>

#include "framework/system/ComObject.h"

// A data object offering paths (narrow, in the process's code page) in
// their order as CF_HDROP in global memory, and no other format. Empty when
// there are no paths or one does not convert exactly.
UniqueComPtr<IDataObject> CreateFileDropData(const std::vector<std::string>& paths);
