#pragma once

#include "core/types/Event.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"
#include "player/CharactersData.h"
#include "ui/buttons/BaseBtn.h"
#include "ui/framework/ICharacterInfoScreen.h"
#include "ui/framework/Screen.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class CanvasGroup;
class GameObject;
class HorizontalLayoutGroup;
class HorizontalScrollSnap;
class Image;
class RectTransform;
class ScrollRect;
class Text;
class Transform;
}  // namespace engine

namespace tween {
class Sequence;
}

namespace kestrune {
class AnalyticsService;
class CharactersController;
class ModifiersController;
class PlayerController;
class SettingsController;
class UiScaler;
}  // namespace kestrune

namespace kestrune::ui {

class DummyBtn;
class ICharacterInfoWindows;
class InfoCharacterItem;
class LightAnimation;
class ParallaxController;
class SlotItem;
class StateBtn;
class TextBtn;

// The player's cards one at a time: a carousel of big card views over the collection or the
// burning cards, with the centred card's name, wins and losses, description, base picture,
// modifier slots and its actions (destroy, generation log, modify, back). Only the centred view
// and its two neighbours are loaded. Every animation runs on the step time: half the carousel's
// glide less 0.05 s.
//
// Template fields: "_rectTransform", "_mainArea", "_itemTemplate" (an InfoCharacterItem kept
// inactive), "_itemsContent" (a horizontal layout), "_scrollSnap", "_scrollCanvasGroup",
// "_leftArrow", "_rightArrow", "_leftArrowImage", "_rightArrowImage", "_normalColor",
// "_pressedColor", "_statsLayout", "_name", "_winLabel", "_loseLabel", "_winCount",
// "_loseCount", "_description", "_descriptionScroll", "_infoBtn", "_basePicture",
// "_baseImage", "_modifiersRect", "_slotTemplate" (a SlotItem kept inactive), "_slotsParent",
// "_banishBtn", "_logBtn", "_backBtn", "_setModifiersBtn", "_lightAnimationModify", and the
// optional "_parallaxController".
class CharacterInfoScreen : public Screen, public ICharacterInfoScreen {
public:
    static void RegisterComponent();

    void Init(std::shared_ptr<CharactersController> charactersController,
              std::shared_ptr<ModifiersController> modifiersController,
              std::shared_ptr<PlayerController> playerController,
              std::shared_ptr<SettingsController> settingsController,
              std::shared_ptr<AnalyticsService> analyticsService,
              std::shared_ptr<UiScaler> uiScaler);
    // The windows of other parts of the game (may be null: those taps then open nothing).
    void SetWindows(ICharacterInfoWindows* windows) { _windows = windows; }

    void Preload(const std::string& characterId, bool isBurn) override;
    void Load() override;
    void OnSwipe(Swipe direction) override;
    bool CanGoBack() override;
    void Clear() override;

    void Bind(engine::Binder& binder) override;

    float AnimTime() const;
    InfoCharacterItem* SelectedItem() const { return _selectedItem.get(); }
    const std::vector<engine::Ref<InfoCharacterItem>>& Items() const { return _items; }

protected:
    void AttachListeners() override;
    void DetachListeners() override;

private:
    void InitialCentring();
    void OnItemCentered(engine::RectTransform* rect, int index);
    void AdjustResolution();
    void LoadDescription(const CharactersData::Character& card);
    void ClearSlots();
    void LoadSlots(const CharactersData::Character& card);
    void FillSlot(SlotItem& slot, int index, const CharactersData::Character& card,
                  const std::vector<std::int32_t>& slotLevel);
    void OnUsedSlotClick(SlotItem& slot, std::int32_t modifierId);
    void OnLockedSlotClick(SlotItem& slot);
    void CheckCharacterState(const CharactersData::Character& card);
    bool HasModifiers() const;
    void Resize(int index);
    void AnimateStats(const CharactersData::Character& card);
    void AnimateArrow(bool left);
    CharactersData::Character* SelectedCard() const;

    void OnBackClick();
    void OnDestroyClick();
    void OnModifyClick();
    void OnLogClick();
    void OnLookClick();
    void OnHackExpClick();
    void OnBurnFinished();

    engine::Ref<engine::RectTransform> _mainArea;
    engine::Ref<InfoCharacterItem> _itemTemplate;
    engine::Ref<engine::HorizontalLayoutGroup> _itemsContent;
    engine::Ref<engine::HorizontalScrollSnap> _scrollSnap;
    engine::Ref<engine::CanvasGroup> _scrollCanvasGroup;
    engine::Ref<DummyBtn> _leftArrow;
    engine::Ref<DummyBtn> _rightArrow;
    engine::Ref<engine::Image> _leftArrowImage;
    engine::Ref<engine::Image> _rightArrowImage;
    engine::Color _normalColor = engine::Color::white();
    engine::Color _pressedColor = engine::Color::white();
    engine::Ref<engine::RectTransform> _statsLayout;
    engine::Ref<engine::Text> _name;
    engine::Ref<engine::Text> _winLabel;
    engine::Ref<engine::Text> _loseLabel;
    engine::Ref<engine::Text> _winCount;
    engine::Ref<engine::Text> _loseCount;
    engine::Ref<engine::Text> _description;
    engine::Ref<engine::ScrollRect> _descriptionScroll;
    engine::Ref<DummyBtn> _infoBtn;
    engine::Ref<engine::GameObject> _basePicture;
    engine::Ref<engine::Image> _baseImage;
    engine::Ref<engine::RectTransform> _modifiersRect;
    engine::Ref<SlotItem> _slotTemplate;
    engine::Ref<engine::Transform> _slotsParent;
    engine::Ref<StateBtn> _banishBtn;
    engine::Ref<StateBtn> _logBtn;
    engine::Ref<DummyBtn> _backBtn;
    engine::Ref<TextBtn> _setModifiersBtn;
    engine::Ref<LightAnimation> _lightAnimationModify;
    engine::Ref<ParallaxController> _parallaxController;

    std::vector<engine::Ref<InfoCharacterItem>> _items;
    std::vector<engine::Ref<SlotItem>> _slots;
    std::vector<CharactersData::Character>* _listCharacters = nullptr;
    std::string _characterId;
    bool _isBurn = false;
    std::shared_ptr<CharactersController> _charactersController;
    std::shared_ptr<ModifiersController> _modifiersController;
    std::shared_ptr<AnalyticsService> _analyticsService;
    std::shared_ptr<PlayerController> _playerController;
    std::shared_ptr<SettingsController> _settingsController;
    std::shared_ptr<UiScaler> _uiScaler;
    ICharacterInfoWindows* _windows = nullptr;
    engine::Ref<InfoCharacterItem> _selectedItem;
    bool _isAdmin = false;
    std::shared_ptr<tween::Sequence> _winCountSeq;
    std::shared_ptr<tween::Sequence> _loseCountSeq;
    std::shared_ptr<tween::Sequence> _descriptionSeq;
    std::shared_ptr<tween::Sequence> _leftArrowSeq;
    std::shared_ptr<tween::Sequence> _rightArrowSeq;
    std::shared_ptr<tween::Sequence> _initialCentring;
    float _leftArrowScaleX = 1.0f;
    float _rightArrowScaleX = 1.0f;

    std::vector<std::pair<BaseBtn*, BaseBtn::ListenerHandle>> _buttonHandles;
    std::uint64_t _centeredHandle = 0;
    std::uint64_t _moveStartedHandle = 0;
    std::uint64_t _laidOutHandle = 0;
    bool _waitingForLayout = false;
    vornhald::Subscription _scalerSubscription;
};

}  // namespace kestrune::ui
