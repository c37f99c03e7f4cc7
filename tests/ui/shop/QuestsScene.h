#pragma once

#include "content/library/ControlLibrary.h"
#include "content/library/FixedQuestLibrary.h"
#include "content/library/LocaleLibrary.h"
#include "content/library/ModifierLibrary.h"
#include "content/library/QuestLibrary.h"
#include "content/library/QuestWeekLibrary.h"
#include "player/DailyQuestsController.h"
#include "player/FixedQuestsController.h"
#include "player/IChestRewardWindows.h"
#include "player/PlayerController.h"
#include "server/responses/ResponseDrop.h"
#include "ui/ShippedUi.h"
#include "ui/shop/IQuestGameController.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace uitest {

// The game controller's quest operations as the quests page calls them: claims and chest
// openings are recorded; a chest opening waits until the test answers it, which then opens the
// chest in the model, as the real one does on the server's answer.
class RecordingQuestGame final : public kestrune::ui::IQuestGameController {
public:
    void GetQuestWeekReward(std::int32_t index,
                            std::function<void(const std::vector<kestrune::ResponseDrop>&)> drop,
                            std::function<void()>, std::function<void()> onFailure) override {
        chestRequests.push_back(index);
        pendingChest = std::move(drop);
        failChest = std::move(onFailure);
    }
    void GetQuestWeekQuestReward(std::int32_t questId, std::function<void()>) override {
        weekClaims.push_back(questId);
        if (dailyQuests) dailyQuests->ClaimQuest(questId);
    }
    void GetFixedQuestQuestReward(std::int32_t questId, std::function<void()>) override {
        fixedClaims.push_back(questId);
        if (fixedQuests) fixedQuests->ClaimQuest(questId);
    }
    bool CheckPrice(const kestrune::Price&, std::string& currencyId) const override {
        currencyId = enoughMoney ? "" : "currency2";
        return enoughMoney;
    }
    // The server's answer to the last chest request.
    void AnswerChest(std::int32_t index) {
        failChest = nullptr;
        if (dailyQuests) dailyQuests->SetLastOpenedChestIndex(index);
        if (auto drop = std::move(pendingChest)) drop({});
    }
    // The last chest request failed.
    void FailChest() {
        pendingChest = nullptr;
        if (auto fail = std::move(failChest)) fail();
    }

    kestrune::DailyQuestsController* dailyQuests = nullptr;
    kestrune::FixedQuestsController* fixedQuests = nullptr;
    std::vector<std::int32_t> chestRequests;
    std::vector<std::int32_t> weekClaims;
    std::vector<std::int32_t> fixedClaims;
    std::function<void(const std::vector<kestrune::ResponseDrop>&)> pendingChest;
    std::function<void()> failChest;
    bool enoughMoney = true;
};

class RecordingChestRewards final : public kestrune::IChestRewardWindows {
public:
    void ShowChestReward(std::shared_ptr<kestrune::Drops>, int boxType,
                         std::function<void()> onDone, bool needLogChestOpening) override {
        boxTypes.push_back(boxType);
        logged.push_back(needLogChestOpening);
        lastDone = std::move(onDone);
    }
    std::vector<int> boxTypes;
    std::vector<bool> logged;
    std::function<void()> lastDone;
};

// The shipped UI with a player whose week and fixed quests the test sets, over a game library
// of quests, fixed quests and the week's chest thresholds. The server clock is the wall clock.
class QuestsTest : public ShippedUiTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The game library document, with that list of fixed quests.
    void LoadLibrary(const std::string& fixedQuestList = "[]");
    // The controllers over the records as the test set them.
    void MakeControllers();

    kestrune::DailyQuestData& Week();
    std::vector<kestrune::FixedQuestData::Quest>& FixedRecords();
    static kestrune::DailyQuestData::Day::Quest Quest(std::int32_t questId, std::int32_t libId,
                                                      std::int32_t state,
                                                      std::int32_t condition = 1,
                                                      std::int32_t points = 10);

    kestrune::LocaleLibrary locale;
    kestrune::ControlLibrary control;
    kestrune::ModifierLibrary modifiers;
    kestrune::QuestLibrary quests;
    kestrune::FixedQuestLibrary fixedQuests;
    kestrune::QuestWeekLibrary questWeeks;
    std::shared_ptr<kestrune::PlayerController> player;
    std::shared_ptr<kestrune::DailyQuestsController> dailyQuests;
    std::shared_ptr<kestrune::FixedQuestsController> fixedQuestsController;
    RecordingQuestGame game;
    RecordingChestRewards chestRewards;
    std::int32_t now = 0;
};

}  // namespace uitest
