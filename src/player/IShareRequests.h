#pragma once

#include <cstdint>

namespace kestrune {

// The server methods of a share. Neither answer is awaited.
class IShareRequests {
public:
    virtual ~IShareRequests() = default;

    // "questWeek.share": the week quests' share task.
    virtual void QuestWeekShareRequest() = 0;
    // "user.hackDrops": the server grants drop `dropId`.
    virtual void UserHackDropsRequest(std::int32_t dropId) = 0;
};

}  // namespace kestrune
