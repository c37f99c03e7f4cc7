#pragma once

#include "platform/engine/core/Ref.h"
#include "server/responses/ResponseGeneration.h"
#include "ui/buttons/BaseBtn.h"
#include "ui/framework/ICharacterLogScreen.h"
#include "ui/framework/Screen.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class HorizontalLayoutGroup;
class HorizontalScrollSnap;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace kestrune {
class AnalyticsService;
class CharactersController;
class Drops;
class PlayerController;
class SettingsController;
class ShareController;
struct CharHistoryResponse;
}  // namespace kestrune

namespace kestrune::ui {

class CharacterLogItem;
class DummyBtn;
class ICardGameController;
class ParallaxController;
class ShareBtn;
class SlotItem;

// A card's history: every generation it has had in a snapping row, the current one last. The
// centred generation is drawn large with its look button and, for every generation but the
// current one, a revert button; its modifiers are shown below. The page also offers the
// card's share with its once-per-card reward. Back (and the back key) returns to the card's
// information page.
//
// Template fields: "_backBtn", "_shareBtn", "_itemTemplate" (a CharacterLogItem kept
// inactive), "_itemsContent", "_scrollSnap", "_leftArrow", "_rightArrow", "_leftArrowImage",
// "_rightArrowImage", "_slotsTitle", "_slotTemplate" (a SlotItem kept inactive),
// "_slotsPlace", and the optional "_parallaxController".
class CharacterLogScreen : public Screen, public ICharacterLogScreen {
public:
    static constexpr const char* SharePlace = "character_log";

    static void RegisterComponent();

    void Init(std::shared_ptr<CharactersController> charactersController,
              std::shared_ptr<PlayerController> playerController,
              std::shared_ptr<SettingsController> settingsController,
              std::shared_ptr<AnalyticsService> analyticsService, ShareController* shareController);
    // Where the history request goes; the session's game controller unless set.
    void SetGameController(std::shared_ptr<ICardGameController> gameController) {
        _gameController = std::move(gameController);
    }

    void Preload(const std::string& characterId) override;
    void Load() override;
    bool CanGoBack() override;
    void Clear() override;

    void Bind(engine::Binder& binder) override;

    CharacterLogItem* SelectedItem() const { return _selectedItem.get(); }
    const std::vector<engine::Ref<CharacterLogItem>>& Items() const { return _items; }

protected:
    void AttachListeners() override;
    void DetachListeners() override;
    void ShowAnimationComplete() override;

private:
    void LoadShareDrop();
    void CreateData();
    void OnHistory(const CharHistoryResponse& response);
    void CreateItems();
    void OnItemCentered(engine::RectTransform* rect, int index);
    void HideArrows();
    void OnRevertBtnClick();
    void OnLookBtnClick();
    void OnShareClick();
    void OnBackClick();

    engine::Ref<DummyBtn> _backBtn;
    engine::Ref<ShareBtn> _shareBtn;
    engine::Ref<CharacterLogItem> _itemTemplate;
    engine::Ref<engine::HorizontalLayoutGroup> _itemsContent;
    engine::Ref<engine::HorizontalScrollSnap> _scrollSnap;
    engine::Ref<DummyBtn> _leftArrow;
    engine::Ref<DummyBtn> _rightArrow;
    engine::Ref<engine::Image> _leftArrowImage;
    engine::Ref<engine::Image> _rightArrowImage;
    engine::Ref<engine::Text> _slotsTitle;
    engine::Ref<SlotItem> _slotTemplate;
    engine::Ref<engine::Transform> _slotsPlace;
    engine::Ref<ParallaxController> _parallaxController;

    std::shared_ptr<CharactersController> _charactersController;
    std::shared_ptr<PlayerController> _playerController;
    std::shared_ptr<SettingsController> _settingsController;
    std::shared_ptr<AnalyticsService> _analyticsService;
    ShareController* _shareController = nullptr;
    std::shared_ptr<ICardGameController> _gameController;
    std::vector<ResponseGeneration> _data;
    std::vector<engine::Ref<CharacterLogItem>> _items;
    std::vector<engine::Ref<SlotItem>> _slots;
    engine::Ref<CharacterLogItem> _selectedItem;
    std::string _characterId;
    std::shared_ptr<Drops> _shareDrops;
    // Answers of a request made for an earlier showing are dropped.
    std::shared_ptr<int> _showing;

    std::vector<std::pair<BaseBtn*, BaseBtn::ListenerHandle>> _buttonHandles;
    std::uint64_t _centeredHandle = 0;
};

}  // namespace kestrune::ui
