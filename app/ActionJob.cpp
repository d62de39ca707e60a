/*
 * Builds the progress text from the job's running count and total.
 */
#include "app/ActionJob.h"

#include "framework/system/UserNumber.h"

std::string CActionJob::ProgressText() const
{
    return std::string(m_doing) + ": " + UserNumber(FilesBegun()) + " of " + UserNumber(m_total) + " files";
}
