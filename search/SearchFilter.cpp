#include "search/SearchFilter.h"

#include "search/FolderScan.h"

bool PassesSizeAndDate(const FolderEntry& entry, const SearchCriteria& criteria)
{
    if (criteria.m_nSmallerThan != 0 && entry.size >= criteria.m_nSmallerThan)
        return false;
    if (criteria.m_nLargerThan != 0 && entry.size <= criteria.m_nLargerThan)
        return false;
    if (criteria.m_bUseBefore && entry.lastWriteTime > criteria.m_ftBefore)
        return false;
    if (criteria.m_bUseAfter && entry.lastWriteTime < criteria.m_ftAfter)
        return false;
    return true;
}
