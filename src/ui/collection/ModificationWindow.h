#pragma once

#include "core/types/Event.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"
#include "player/CharactersData.h"
#include "ui/buttons/BaseBtn.h"
#include "ui/framework/Window.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Image;
class Prefab;
class RectTransform;
class ScrollRect;
class Text;
class Transform;
}  // namespace engine

namespace kestrune {
class CharRarityLibItem;
class CharactersController;
class GameController;
class ModifiersController;
}  // namespace kestrune

namespace kestrune::ui {

class CharacterLoader;
class DummyBtn;
class IModificationTutorial;
class IModificationWindows;
class InventoryItem;
class LightAnimation;
class MutagenBubble;
class ScreensManager;
class SlotItem;
class TextBtn;
class UiFactory;
class UiPrice;

// Puts modifiers of the inventory into the open slots of one card and starts its mutation for
// a currency2 price. Nothing placed is stored: only the cells' shown counts change until the
// modify button removes the modifiers, pays and starts the mutation.
//
// Template fields: those of the window, "_closeBtn", "_charImage", "_modTitle", "_firstLine",
// "_secondLine", "_modIconTemplate" (an inactive image copied per current modifier),
// "_smallSize", "_age", "_characterLoader", "_inventoryScrollRect", "_inventoryTitle",
// "_inventoryItemTemplate" (the InventoryItem prefab), "_inventoryContent", "_selectedTitle",
// "_slotTemplate" (the SlotItem prefab), "_slotsContent", "_modifyBtn", "_cancelBtn",
// "_priceContent", "_modifyTime", "_modifyPriceText", "_modifyPrice",
// "_normalStatePriceColor", "_disableStatePriceColor", "_lightAnimationModify",
// "_mutagenBubble".
class ModificationWindow : public Window {
public:
    static constexpr const char* TemplateName = "Modification";
    static constexpr std::int32_t TriggerSendToModify = 21;
    static constexpr std::int32_t TriggerSelectModifiers = 22;

    // Raised when the show animation completes.
    vornhald::Event<> ReadyForInteractionEvent;
    // Raised each time a modifier is put into a slot.
    vornhald::Event<> OnUsedModsAdd;

    static void RegisterComponent();

    void Preload(const std::string& characterId, kestrune::CharactersController* charactersController,
                 kestrune::ModifiersController* modifiersController,
                 kestrune::GameController* gameController, std::shared_ptr<UiFactory> uiFactory,
                 ScreensManager* screensManager, IModificationTutorial* tutorialController,
                 IModificationWindows* windows);
    void Load() override;
    void Hide(Action onDone) override;
    void Dispose() override;
    void Bind(engine::Binder& binder) override;

    bool IsReadyForInteraction() const { return _isReadyForInteraction; }
    const std::vector<engine::Ref<InventoryItem>>& InventoryList() const { return _inventoryList; }
    const std::vector<engine::Ref<SlotItem>>& Slots() const { return _slots; }
    const std::vector<std::int32_t>& UsedMods() const { return _usedMods; }
    engine::ScrollRect* InventoryScrollRect() const;
    TextBtn* ModifyBtn() const;
    const std::vector<engine::Ref<engine::Image>>& CurrentMods() const { return _currentMods; }
    // Whether the price of that many modifiers can be paid.
    bool IsPaymentModificationCount(std::int32_t countPayment) const;
    // Scrolls the inventory so that the cell is within its viewport.
    void CheckViewInventoryItem(const InventoryItem& item);

protected:
    void AttachListeners() override;
    void DetachListeners() override;
    void ShowAnimationComplete() override;

private:
    const kestrune::CharactersData::Character* Character() const;
    void InitCurrentModifiers();
    void InitSlots();
    void InitInventory();
    void UpdateModifyBtn();
    void OnInventoryItemClick(std::int32_t modifierId);
    void OnSlotClick(SlotItem& slot, std::int32_t modifierId);
    void OnModifyBtnClick();
    void ActivateSelectModifiers();

    engine::Ref<DummyBtn> _closeBtn;
    engine::Ref<engine::Image> _charImage;
    engine::Ref<engine::Text> _modTitle;
    engine::Ref<engine::Transform> _firstLine;
    engine::Ref<engine::Transform> _secondLine;
    engine::Ref<engine::Image> _modIconTemplate;
    engine::Vector2 _smallSize{60.0f, 60.0f};
    engine::Ref<engine::Text> _age;
    engine::Ref<CharacterLoader> _characterLoader;
    engine::Ref<engine::ScrollRect> _inventoryScrollRect;
    engine::Ref<engine::Text> _inventoryTitle;
    std::shared_ptr<engine::Prefab> _inventoryItemTemplate;
    engine::Ref<engine::Transform> _inventoryContent;
    engine::Ref<engine::Text> _selectedTitle;
    std::shared_ptr<engine::Prefab> _slotTemplate;
    engine::Ref<engine::Transform> _slotsContent;
    engine::Ref<TextBtn> _modifyBtn;
    engine::Ref<TextBtn> _cancelBtn;
    engine::Ref<engine::RectTransform> _priceContent;
    engine::Ref<engine::Text> _modifyTime;
    engine::Ref<engine::Text> _modifyPriceText;
    engine::Ref<UiPrice> _modifyPrice;
    engine::Color _normalStatePriceColor = engine::Color::white();
    engine::Color _disableStatePriceColor = engine::Color::white();
    engine::Ref<LightAnimation> _lightAnimationModify;
    engine::Ref<MutagenBubble> _mutagenBubble;

    bool _isReadyForInteraction = false;
    std::string _characterId;
    kestrune::CharactersController* _charactersController = nullptr;
    kestrune::ModifiersController* _modifiersController = nullptr;
    kestrune::GameController* _gameController = nullptr;
    std::shared_ptr<UiFactory> _uiFactory;
    ScreensManager* _screensManager = nullptr;
    IModificationTutorial* _tutorialController = nullptr;
    IModificationWindows* _windows = nullptr;
    const kestrune::CharRarityLibItem* _charRarityLibItem = nullptr;
    std::vector<engine::Ref<InventoryItem>> _inventoryList;
    std::vector<engine::Ref<SlotItem>> _slots;
    std::vector<std::int32_t> _usedMods;
    std::vector<engine::Ref<engine::Image>> _currentMods;
    BaseBtn::ListenerHandle _closeHandle = 0;
    BaseBtn::ListenerHandle _cancelHandle = 0;
    BaseBtn::ListenerHandle _modifyHandle = 0;
    vornhald::Subscription _stepCompleted;
};

}  // namespace kestrune::ui
