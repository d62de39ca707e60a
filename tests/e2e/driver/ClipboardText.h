#pragma once
// The clipboard as another program reads it.
#include <optional>
#include <string>

// The clipboard's Unicode text in UTF-8; nothing when it holds none or
// cannot be opened.
std::optional<std::string> ClipboardText();

// Puts text (UTF-8) on the clipboard as Unicode text. Throws CDriverError.
void SetClipboardText(const std::string& text);
