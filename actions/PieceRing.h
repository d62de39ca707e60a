#pragma once
// A few piece buffers going round between one reading thread and one
// scanning thread: the reader fills the free ones, the scanner takes the
// filled ones in the order they were filled and gives them back.
//
// Each side waits for the other by spinning a little first: a piece takes
// tens of microseconds to fill or scan, and a blocking wait under Wine costs
// as much as that.
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>

struct Piece
{
    enum Kind
    {
        Data,          // size bytes of the file at data
        Unreachable,   // the file query failed
        OpenFailed,    // the file could not be opened
        ReadFailed,    // fewer bytes arrived than the file's size said
        EndOfList,     // no file follows
    };
    Kind kind = Data;
    size_t file = 0;   // index of the file in the searched list
    bool last = false; // Data: the file's last piece
    size_t size = 0;
    // headroom bytes before data are the scanner's, for the end of the previous piece.
    unsigned char* data = nullptr;
};

class PieceRing
{
public:
    // Empty (operator bool false) when the memory cannot be had.
    PieceRing(size_t pieces, size_t pieceSize, size_t headroom);
    PieceRing(const PieceRing&) = delete;
    PieceRing& operator=(const PieceRing&) = delete;

    explicit operator bool() const { return m_memory != nullptr; }
    size_t PieceSize() const { return m_pieceSize; }
    size_t Headroom() const { return m_headroom; }

    // Reader: waits for a free piece, then hands it over filled.
    Piece& NextFree();
    void Fill();
    // Scanner: waits for the next filled piece, then gives it back.
    Piece& NextFilled();
    void Release();

private:
    template <typename Ready>
    void WaitUntil(Ready ready);
    void Wake();

    size_t m_count;
    size_t m_pieceSize;
    size_t m_headroom;
    std::unique_ptr<unsigned char[]> m_memory;
    std::unique_ptr<Piece[]> m_pieces;
    // Pieces filled and released so far; each is written by one side only.
    std::atomic<size_t> m_filled{0};
    std::atomic<size_t> m_released{0};
    std::atomic<int> m_sleepers{0};
    std::mutex m_mutex;
    std::condition_variable m_wake;
};
