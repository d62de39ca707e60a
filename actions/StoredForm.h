#pragma once
// How a file stores its text, told by its first bytes.

enum class StoredForm
{
    // UTF-8, or bytes of some other code page
    Bytes,
    Utf16LittleEndian,
    Utf16BigEndian,
};
