#pragma once
// Runs a clean-up when the scope ends, however it ends (a failed ASSERT
// returns early): for the undoing that has no handle type of its own.
#include <utility>

template <typename CleanUp>
class [[nodiscard]] CScopeExit
{
public:
    explicit CScopeExit(CleanUp cleanUp) : m_cleanUp(std::move(cleanUp)) {}
    ~CScopeExit() { m_cleanUp(); }
    CScopeExit(const CScopeExit&) = delete;
    CScopeExit& operator=(const CScopeExit&) = delete;

private:
    CleanUp m_cleanUp;
};
