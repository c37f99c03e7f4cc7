#pragma once

#include <cstdint>

namespace kestrune::ui {

// What the screens manager hands the events page before it switches to it.
class IEventsScreen {
public:
    enum class EEventsTab : std::int32_t { None = 0, Bets = 1, MyCards = 2, News = 3 };

    virtual ~IEventsScreen() = default;
    // The tab to open.
    virtual void Preload(EEventsTab tab) = 0;
};

}  // namespace kestrune::ui
