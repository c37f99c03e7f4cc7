#pragma once

#include <functional>
#include <string>
#include <vector>

namespace kestrune {

struct CharHistoryResponse;

// The server requests of the first-choice screens. Each `onDone` runs only on success, after
// the answer's events, user record and drops have been applied; `onFailed` hears a failure.
class IFirstChoiceRequests {
public:
    virtual ~IFirstChoiceRequests() = default;

    // "char.select" with the card and the select index 0.
    virtual void SelectCharacter(const std::string& characterId, std::function<void()> onDone,
                                 std::function<void()> onFailed) = 0;
    // "user.my": a fresh user record, with the current card offer.
    virtual void RefreshUser(std::function<void()> onDone) = 0;
    // "char.history" of the generations.
    virtual void GetModificationsInfo(const std::vector<std::string>& generations,
                                      std::function<void(const CharHistoryResponse&)> onDone,
                                      std::function<void()> onFailed) = 0;
};

}  // namespace kestrune
