#pragma once
// Controls of the main dialog that the result actions read and switch.
constexpr int kTextForSearchButton = 1009;
constexpr int kSearchTextEdit = 1010;
constexpr int kOpenButton = 1011;
constexpr int kReportButton = 1012;
constexpr int kDeleteButton = 1018;
constexpr int kResultList = 1008;

// Edit texts are read into buffers of this size, so 1022 characters are seen.
constexpr int kEditTextBufferSize = 1023;
