#pragma once
// Settings files in other encodings than the process's code page: one
// written by an older program in the machine's legacy ANSI code page, and
// one saved with a byte-order mark (UTF-8 or UTF-16).
#include <memory>
#include <string>

#include "settings/SettingsIni.h"

// Decodes from the machine's legacy ANSI code page when the process's code
// page is UTF-8 and the legacy one differs; null otherwise (every byte is
// then already text of the process's code page).
std::unique_ptr<ILegacyTextDecoder> MakeLegacyTextDecoder();

enum class FileEncoding
{
    ProcessCodePage,
    Utf8,
    Utf16LittleEndian,
    Utf16BigEndian,
};

// How the file's bytes are encoded, told by their byte-order mark; the text
// is turned into the process's code page, without the mark.
FileEncoding ToProcessCodePage(std::string& bytes);
// text in the file's encoding again, with its byte-order mark.
std::string FromProcessCodePage(const std::string& text, FileEncoding encoding);
