#pragma once
// The main window's place as "Sorvane.ini" keeps it: keys of their own after
// the dialog's own, e.g. "WindowPosition=120,80",
// "WindowSize=750,830", "WindowMaximized=FALSE".
#include <map>
#include <optional>
#include <string>

constexpr const char kWindowPositionKey[] = "WindowPosition";
constexpr const char kWindowSizeKey[] = "WindowSize";
constexpr const char kWindowMaximizedKey[] = "WindowMaximized";
// The keys in the order in which a new file lists them.
constexpr const char* kStoredPlacementKeys[] = {kWindowPositionKey, kWindowSizeKey, kWindowMaximizedKey};

// The window's outer rectangle when it is neither maximized nor minimized,
// in screen pixels (left and top may be negative on a monitor left of or
// above the primary one), and whether it is maximized over that.
struct StoredPlacement
{
    int left;
    int top;
    int width;
    int height;
    bool maximized;
};

// Coordinates beyond this are no place on any screen.
constexpr int kLargestCoordinate = 32767;

// Sets the placement's keys of values from placement.
void WriteStoredPlacement(const StoredPlacement& placement, std::map<std::string, std::string>& values);

// The placement under its keys in values. Nothing unless each is
// there and well formed: two decimal integers joined by a comma (blanks
// around each allowed), coordinates within +-kLargestCoordinate, width and
// height from 1 to kLargestCoordinate, and "TRUE" or "FALSE" in any case.
std::optional<StoredPlacement> ReadStoredPlacement(const std::map<std::string, std::string>& values);
