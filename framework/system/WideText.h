#pragma once
// Our narrow texts (in the process's code page) made wide for the calls and
// formats that take only wide text.
#include <string>

// text widened from the process's code page. False when a byte sequence is
// not valid there: the wide text would stand for another name.
bool AnsiToWideExactly(const std::string& text, std::wstring& wide);
