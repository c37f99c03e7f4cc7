/*
 * Runs a share from opening the window to recording its result. A Share...Done call opens a share
 * window, the window calls back into CallNativeShareWithScreenshot for the system sheet, and its
 * report of a package name leads to Shared, which claims the reward and stores the id. The record
 * belongs to the player's local data and is reached through _data, so Load must have run before a
 * share or reward check. Callbacks test _alive before they touch the controller.
 */
#include "player/ShareController.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "app/analytics/AnalyticsService.h"
#include "app/analytics/ShareButtonEvent.h"
#include "content/library/ControlLibrary.h"
#include "platform/engine/core/Transform.h"
#include "player/IShareRequests.h"
#include "player/IShareSheet.h"
#include "player/IShareWindows.h"
#include "player/PlayerController.h"
#include "server/game/TimeUtil.h"
#include "server/responses/ResponseChar.h"

namespace kestrune {

ShareController::ShareController(std::shared_ptr<kestrune::PlayerController> player,
                                 std::shared_ptr<IShareWindows> windowsManager,
                                 std::shared_ptr<IShareSheet> shareSheet,
                                 std::shared_ptr<IShareRequests> requests,
                                 std::shared_ptr<AnalyticsService> analyticsService,
                                 std::shared_ptr<SettingsController> settingsController)
    : Controller(std::move(player)),
      _windowsManager(std::move(windowsManager)),
      _shareSheet(std::move(shareSheet)),
      _requests(std::move(requests)),
      _analyticsService(std::move(analyticsService)),
      _settingsController(std::move(settingsController)) {
    // A throw here means the destructor never runs, which is why the destructor can use
    // _windowsManager without a null test.
    if (!_windowsManager) throw std::invalid_argument("ShareController: no share windows");
    if (!_shareSheet) throw std::invalid_argument("ShareController: no share sheet");
    if (!_requests) throw std::invalid_argument("ShareController: no requests");
    LoadFromPlayer();
    _windowsManager->SetShareController(this);
    _parent = _shareSheet->ShareParent();
}

// The windows hold a plain pointer to this controller, so it is withdrawn here, while the members
// still exist.
ShareController::~ShareController() { _windowsManager->SetShareController(nullptr); }

void ShareController::Load(ServerData&, kestrune::LocalData& localData) {
    _data = &localData.Share;
    const std::int32_t now = TimeUtil::GetCachedServerTime();
    // The stamp is moved along with the reset, so a second Load on the same day keeps the count.
    // Cards and Battles are not cleared: a new day brings back the daily allowance, not the reward
    // for an id already shared.
    if (TimeUtil::IsSameDay(_data->LastShareTimestamp, now)) return;
    _data->ShareCount = 0;
    _data->LastShareTimestamp = now;
    DispatchInternalDataChanged();
}

// No library or no client section means no rewards. With a shareDropCountPerDay of 3, counts 0 to
// 2 pass and 3 does not.
bool ShareController::HasRewardsLeft() const {
    const ControlLibrary* control = ControlLibrary::Instance();
    const ControlClient* client = control != nullptr ? control->Client() : nullptr;
    return client != nullptr && _data->ShareCount < client->shareDropCountPerDay;
}

namespace {

bool Contains(const std::vector<std::string>& ids, const std::string& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

bool ShareController::CanCharacterGetDrop(const std::string& characterId) const {
    return HasRewardsLeft() && !Contains(_data->Cards, characterId);
}

bool ShareController::CanBattleGetDrop(const std::string& battleId) const {
    return HasRewardsLeft() && !Contains(_data->Battles, battleId);
}

void ShareController::ShareCharacterDone(const CharactersData::Character& character,
                                         std::shared_ptr<Drops> drops, const std::string& place,
                                         std::function<void()> onDone) {
    // A card without a current generation is still shared, with an empty image name.
    const std::string image =
        character.CurrentGeneration ? character.CurrentGeneration->Image : std::string();
    ShareCharacterDone(character, image, std::move(drops), place, std::move(onDone));
}

void ShareController::ShareCharacterDone(const CharactersData::Character& character,
                                         const std::string& characterImage,
                                         std::shared_ptr<Drops> drops, const std::string& place,
                                         std::function<void()> onDone) {
    _shareSheet->SetShareContentActive(true);
    // The window may report long after this call returns, so the lambda copies the card, place and
    // callback instead of keeping references. The weak pointer tells it whether `this` still
    // exists; if not, onDone is not run either.
    const std::weak_ptr<bool> alive = _alive;
    _windowsManager->ShowShareOneCharacter(
        characterImage, std::move(drops), _parent.get(), *this,
        [this, alive, character, place, onDone](const std::string& packageName) {
            if (alive.expired()) return;
            if (!packageName.empty()) {
                _requests->QuestWeekShareRequest();
                // The reward test is evaluated as an argument, before Shared adds the id to the
                // list. Tested after that, it would always fail.
                Shared(_data->Cards, character.Id, CanCharacterGetDrop(character.Id),
                       CharacterShareDropId);
                if (_analyticsService) {
                    _analyticsService->LogEvent(ShareButtonEvent(place, packageName, character,
                                                                 &PlayerController(),
                                                                 _settingsController.get()));
                }
            }
            // Runs after the share is recorded, so the caller sees the updated state; a cancelled
            // share, with an empty package name, comes straight here.
            if (onDone) onDone();
        });
}

void ShareController::ShareBattleDone(const std::string& battleId, const ResponseChar& char1,
                                      const ResponseChar& char2, std::shared_ptr<Drops> drops,
                                      const std::string& place, std::function<void()> onDone) {
    _shareSheet->SetShareContentActive(true);
    const std::weak_ptr<bool> alive = _alive;
    _windowsManager->ShowShareConfrontationCharacters(
        char1.currentGeneration.image, char2.currentGeneration.image, std::move(drops),
        _parent.get(), *this,
        [this, alive, battleId, char1, char2, place, onDone](const std::string& packageName) {
            if (alive.expired()) return;
            if (!packageName.empty()) {
                _requests->QuestWeekShareRequest();
                Shared(_data->Battles, battleId, CanBattleGetDrop(battleId), BattleShareDropId);
                if (_analyticsService) {
                    // One battle share logs two events, one for each card, though it earns at most
                    // one reward.
                    for (const ResponseChar* card : {&char1, &char2}) {
                        _analyticsService->LogEvent(ShareButtonEvent(place, packageName, *card,
                                                                     &PlayerController(),
                                                                     _settingsController.get()));
                    }
                }
            }
            if (onDone) onDone();
        });
}

// With a limit of 3 and a count of 2, a new card requests its drop and raises the count to 3. The
// next new card gets no drop, but its id is stored all the same, so it cannot earn on a later day.
void ShareController::Shared(std::vector<std::string>& ids, const std::string& id, bool canGetDrop,
                             std::int32_t dropId) {
    if (canGetDrop) {
        _requests->UserHackDropsRequest(dropId);
        ++_data->ShareCount;
        _data->LastShareTimestamp = TimeUtil::GetCachedServerTime();
        DispatchInternalDataChanged();
    }
    // The same card or battle can be shared repeatedly; the test keeps its id in the list once.
    if (!Contains(ids, id)) ids.push_back(id);
    // Saved at once: a share record lost with the session would let the card earn again.
    PlayerController().SaveData();
}

void ShareController::CallNativeShareWithScreenshot(
    const std::string& title, const std::string& message, std::shared_ptr<Drops> drops,
    std::function<void(const std::string&)> callback) {
    const std::weak_ptr<bool> alive = _alive;
    // The first callback receives the picture and shows the loader, the second reports the end of
    // the sheet. `drops` is captured by value so that the reward outlives this call until the
    // picture is ready.
    _shareSheet->NativeShareWithScreenshot(
        title, message,
        [this, alive, drops](std::shared_ptr<engine::Texture2D> picture) {
            if (alive.expired()) return;
            _windowsManager->ShowShareLoader(drops, std::move(picture));
        },
        [this, alive, callback](const std::string& packageName) {
            if (alive.expired()) return;
            // The share content is hidden before the callback, so whatever the callback opens next
            // appears without it. An empty package name is passed on too, which lets the window
            // report a cancelled share.
            _shareSheet->SetShareContentActive(false);
            if (callback) callback(packageName);
        });
}

}  // namespace kestrune
