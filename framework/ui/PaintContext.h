/*
 * Ties the painting to an object's lifetime; copying is deleted because a copy would end the same
 * painting twice.
 */
#pragma once
// BeginPaint and EndPaint as one scope.
#include <windows.h>

class CPaintContext
{
public:
    explicit CPaintContext(HWND window) : m_window(window) { BeginPaint(window, &m_paint); }
    ~CPaintContext() { EndPaint(m_window, &m_paint); }
    CPaintContext(const CPaintContext&) = delete;
    CPaintContext& operator=(const CPaintContext&) = delete;

    // Valid only while this object lives.
    HDC GetDC() const { return m_paint.hdc; }

private:
    HWND m_window;
    PAINTSTRUCT m_paint{};
};
