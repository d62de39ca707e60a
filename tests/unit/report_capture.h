#pragma once
// What a report writer puts out, as one string.
#include <functional>
#include <string>

#include "actions/ReportWriter.h"

class CStringOutput : public IReportOutput
{
public:
    bool Write(const char* bytes, size_t count) override
    {
        text.append(bytes, count);
        return true;
    }

    std::string text;
};

inline std::string CaptureWritten(const std::function<void(IReportOutput&)>& write)
{
    CStringOutput output;
    write(output);
    return output.text;
}
