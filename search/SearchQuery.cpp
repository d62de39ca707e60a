#include "search/SearchQuery.h"

#include "search/FolderEntry.h"

bool PassesSizeAndDate(const FolderEntry& entry, const SearchQuery& query)
{
    if (query.smallerThan != 0 && entry.size >= query.smallerThan)
        return false;
    if (query.largerThan != 0 && entry.size <= query.largerThan)
        return false;
    if (query.before && entry.lastWriteTime > *query.before)
        return false;
    if (query.after && entry.lastWriteTime < *query.after)
        return false;
    return true;
}
