#include "search/SearchFilter.h"

#include "search/FolderScan.h"

bool PassesSizeAndDate(const FolderEntry& entry, const SearchCriteria& criteria)
{
    if (criteria.smallerThan != 0 && entry.size >= criteria.smallerThan)
        return false;
    if (criteria.largerThan != 0 && entry.size <= criteria.largerThan)
        return false;
    if (criteria.useBefore && entry.lastWriteTime > criteria.beforeTime)
        return false;
    if (criteria.useAfter && entry.lastWriteTime < criteria.afterTime)
        return false;
    return true;
}
