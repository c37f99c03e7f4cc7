/*
 * Gathers the addresses of the enumerated records; the pointers lead to those records, not to
 * copies.
 */
#include "content/library/NewsLibrary.h"

namespace kestrune {

std::vector<NewsLibItem*> NewsLibrary::GetAllNewsLibItems() {
    std::vector<NewsLibItem*> all;
    for (auto& news : EnumerateItems()) all.push_back(&news);
    return all;
}

}  // namespace kestrune
