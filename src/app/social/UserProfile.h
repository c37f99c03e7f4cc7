#pragma once

#include <string>
#include <utility>

namespace kestrune {

// The player's profile on the publishing platform.
struct UserProfile {
    std::string Id;

    bool operator==(const UserProfile&) const = default;
    // "UserProfile { Id = <id> }".
    std::string ToString() const { return "UserProfile { Id = " + Id + " }"; }
};

}  // namespace kestrune
