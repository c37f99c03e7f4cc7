#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace kestrune {
class Price;
struct ResponseDrop;
}  // namespace kestrune

namespace kestrune::ui {

// What the quests page and its chest track ask of the game controller: each operation behaves
// as the game controller's of the same name.
class IQuestGameController {
public:
    virtual ~IQuestGameController() = default;

    // Opens the week's chest at `index`; `drop` gets the answer's drops, `onFailure` runs
    // instead when it did not open.
    virtual void GetQuestWeekReward(std::int32_t index,
                                    std::function<void(const std::vector<ResponseDrop>&)> drop,
                                    std::function<void()> onDone,
                                    std::function<void()> onFailure) = 0;
    // Claims at once and sends the claim; the drops come with the answer.
    virtual void GetQuestWeekQuestReward(std::int32_t questId, std::function<void()> onDone) = 0;
    virtual void GetFixedQuestQuestReward(std::int32_t questId, std::function<void()> onDone) = 0;
    virtual bool CheckPrice(const Price& price, std::string& currencyId) const = 0;
};

}  // namespace kestrune::ui
