#pragma once
// Files as exact bytes, for fixtures with contents and for comparing the
// reports that Sorvane writes.
#include <optional>
#include <string>

// Creates or replaces the file with exactly these bytes. Throws CDriverError.
void WriteFileBytes(const std::string& path, const std::string& bytes);
// The file's bytes; nothing when it cannot be opened (for example, it is gone).
std::optional<std::string> ReadFileBytes(const std::string& path);
bool FileExists(const std::string& path);
// Deletes the file, read-only or not; a missing file is no error.
void DeleteFileIfThere(const std::string& path);
