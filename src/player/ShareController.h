#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/di/TypeLists.h"
#include "platform/engine/core/Ref.h"
#include "player/CharactersData.h"
#include "player/Controller.h"
#include "player/LocalData.h"

namespace engine {
class Transform;
}  // namespace engine

namespace kestrune {

class AnalyticsService;
class Drops;
class IShareRequests;
class IShareSheet;
class IShareWindows;
class SettingsController;
struct ResponseChar;

// Shares of a card or of a battle between two cards through the system share sheet. A share to
// a chosen target earns a reward (drop 9 for a card, 10 for a battle) once per card and battle,
// and only shareDropCountPerDay times a day; "today" is the device's local calendar day of the
// cached server time, and the day's count is reset when a session starts. Every share to a
// target also counts for the week quests' share task. Main thread only.
class ShareController final : public Controller {
public:
    using Dependencies = di::Deps<kestrune::PlayerController, IShareWindows, IShareSheet,
                                  IShareRequests, AnalyticsService, SettingsController>;

    static constexpr std::int32_t CharacterShareDropId = 9;
    static constexpr std::int32_t BattleShareDropId = 10;

    // Registers with the share windows. Throws std::invalid_argument without a player
    // controller, share windows, share sheet or requests; analytics and settings may be null
    // (nothing is logged without analytics).
    ShareController(std::shared_ptr<kestrune::PlayerController> player,
                    std::shared_ptr<IShareWindows> windowsManager,
                    std::shared_ptr<IShareSheet> shareSheet,
                    std::shared_ptr<IShareRequests> requests,
                    std::shared_ptr<AnalyticsService> analyticsService,
                    std::shared_ptr<SettingsController> settingsController);
    ~ShareController() override;

    // Keeps the record and resets the day's count on a new day.
    void Load(ServerData& serverData, kestrune::LocalData& localData) override;
    void Clear() override {}
    void Dispose() override { Clear(); }

    // Rewards are left today and the card's (battle's) share was never rewarded or done.
    bool CanCharacterGetDrop(const std::string& characterId) const;
    bool CanBattleGetDrop(const std::string& battleId) const;

    // Opens the share of one card with its current look's picture; `onDone` (may be empty)
    // runs once the share window reported, whether the player shared or not.
    void ShareCharacterDone(const CharactersData::Character& character,
                            std::shared_ptr<Drops> drops, const std::string& place,
                            std::function<void()> onDone);
    void ShareCharacterDone(const CharactersData::Character& character,
                            const std::string& characterImage, std::shared_ptr<Drops> drops,
                            const std::string& place, std::function<void()> onDone);
    // Opens the share of battle `battleId` between char1 and char2.
    void ShareBattleDone(const std::string& battleId, const ResponseChar& char1,
                         const ResponseChar& char2, std::shared_ptr<Drops> drops,
                         const std::string& place, std::function<void()> onDone);
    // Called by the share windows: takes the share picture, shows it with the reward while the
    // share sheet is open, hides the share content when the sheet finishes and passes the chosen
    // target's package name (empty: none) to `callback`.
    void CallNativeShareWithScreenshot(const std::string& title, const std::string& message,
                                       std::shared_ptr<Drops> drops,
                                       std::function<void(const std::string&)> callback);

private:
    bool HasRewardsLeft() const;
    // Counts a reward when due and records the id; what every share to a target does.
    void Shared(std::vector<std::string>& ids, const std::string& id, bool canGetDrop,
                std::int32_t dropId);

    std::shared_ptr<IShareWindows> _windowsManager;
    std::shared_ptr<IShareSheet> _shareSheet;
    std::shared_ptr<IShareRequests> _requests;
    std::shared_ptr<AnalyticsService> _analyticsService;
    std::shared_ptr<SettingsController> _settingsController;
    ShareData* _data = nullptr;
    engine::Ref<engine::Transform> _parent;
    // Share windows that report after the controller is gone stop there.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace kestrune
