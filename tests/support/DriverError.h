#pragma once
// What the driver throws when the program under test does not behave like a
// program at all (no dialog, no answer to a message, a control missing).
// GoogleTest reports it as a failure of the running test.
#include <stdexcept>
#include <string>

class CDriverError : public std::runtime_error
{
public:
    explicit CDriverError(const std::string& what) : std::runtime_error(what) {}
};
