#pragma once
// The message boxes that Sorvane shows, found beside its main dialog.
#include "driver/SorvaneSession.h"
#include "support/MessageBoxes.h"
#include "support/Wait.h"

#include <windows.h>

// The message box of session's program, once visible; nullptr when none
// appears within timeout.
HWND WaitForMessageBox(const CSorvaneSession& session, Milliseconds timeout = Milliseconds(10000));
