#include "actions/PieceRing.h"

#include <emmintrin.h>

#include <new>

namespace
{

// About 20 to 50 microseconds of pauses before a side goes to sleep.
constexpr int kSpins = 4096;

} // namespace

PieceRing::PieceRing(size_t pieces, size_t pieceSize, size_t headroom)
    : m_count(pieces), m_pieceSize(pieceSize), m_headroom(headroom),
      m_memory(new (std::nothrow) unsigned char[pieces * (headroom + pieceSize)]),
      m_pieces(new (std::nothrow) Piece[pieces])
{
    if (!m_pieces)
        m_memory.reset();
    if (!m_memory)
        return;
    for (size_t i = 0; i < pieces; ++i)
        m_pieces[i].data = m_memory.get() + i * (headroom + pieceSize) + headroom;
}

Piece& PieceRing::NextFree()
{
    const size_t filled = m_filled.load(std::memory_order_relaxed);
    WaitUntil([&] { return filled - m_released.load() < m_count; });
    return m_pieces[filled % m_count];
}

void PieceRing::Fill()
{
    m_filled.fetch_add(1, std::memory_order_seq_cst);
    Wake();
}

Piece& PieceRing::NextFilled()
{
    const size_t released = m_released.load(std::memory_order_relaxed);
    WaitUntil([&] { return m_filled.load() != released; });
    return m_pieces[released % m_count];
}

void PieceRing::Release()
{
    m_released.fetch_add(1, std::memory_order_seq_cst);
    Wake();
}

template <typename Ready>
void PieceRing::WaitUntil(Ready ready)
{
    for (int i = 0; i < kSpins; ++i)
    {
        if (ready())
            return;
        _mm_pause();
    }
    std::unique_lock<std::mutex> lock(m_mutex);
    // Counted before ready() is looked at again, so that the other side,
    // which moves its count before it looks at m_sleepers, cannot miss us.
    m_sleepers.fetch_add(1, std::memory_order_seq_cst);
    m_wake.wait(lock, ready);
    m_sleepers.fetch_sub(1, std::memory_order_relaxed);
}

void PieceRing::Wake()
{
    if (m_sleepers.load(std::memory_order_seq_cst) == 0)
        return;
    // Taking the lock makes sure a sleeper that counted itself is waiting by now.
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
    }
    m_wake.notify_all();
}
