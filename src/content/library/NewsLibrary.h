#pragma once

#include <vector>

#include "content/library/NewsLibItem.h"
#include "core/library/BaseItemListLibrary.h"

namespace kestrune {

// The news.
class NewsLibrary : public vornhald::library::BaseItemListLibrary<NewsLibrary, NewsLibItem> {
public:
    NewsLibrary() : BaseItemListLibrary("news", false) {}

    // Every record, in document order, as a new list.
    std::vector<NewsLibItem*> GetAllNewsLibItems();
};

}  // namespace kestrune
