#pragma once

#include <cstdint>

namespace kestrune::ui {

// What the screens manager hands the collections page before it switches to it.
class ICollectionsScreen {
public:
    enum class ECollectionTab : std::int32_t { Characters = 0, Inventory = 1 };

    virtual ~ICollectionsScreen() = default;
    // The tab to open.
    virtual void Preload(ECollectionTab tab) = 0;
};

}  // namespace kestrune::ui
