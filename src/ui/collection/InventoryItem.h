#pragma once

#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Script.h"
#include "player/ModifiersData.h"
#include "ui/buttons/BaseBtn.h"
#include "ui/rewards/ModifierViewParts.h"
#include "ui/widgets/RarityLooks.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace engine {
class Binder;
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class Slider;
class Sprite;
class Text;
}  // namespace engine

namespace tween {
class Sequence;
}

namespace kestrune {
class ModifierLibItem;
class ModifiersController;
}  // namespace kestrune

namespace kestrune::ui {

class DummyBtn;
class UiFactory;

// The cell of one modifier kind: its icon, title, count, collected parts and rarity. The count
// and parts it shows (TempCount, TempPartsCount) trail the real ones until its count animation
// catches up; after modifiers were received it shows the "new" look until it is hidden.
//
// The record is read live through the modifiers controller when the cell has one (the vector
// entry may move when another modifier goes); without one (the modification window) the cell
// keeps the record it was given.
//
// Template fields: "_itemRectTransform", "_icon", "_canvasGroup", "_title", "_count",
// "_countRect", "_partsCount", "_partsCountRect", "_partsProgressbar", "_button" (DummyBtn),
// "_border", "_progressbar", "_rarityIcon", "_rarityRect", "_newBorder" (sprite), "_star",
// "_ghost", the optional "_shine", and the records "_commonRarity", "_rareRarity",
// "_legendaryRarity", "_epicRarity", "_seasonRarity" (".Border", ".Progressbar", ".Icon").
class InventoryItem : public engine::Script {
public:
    using RarityContent = ModifierViewParts::RarityContent;
    using OnClick = std::function<void(const ModifiersData::Modifier&)>;

    static constexpr float kStep = 0.17f;
    static constexpr float kHalfStep = 0.085f;

    static void RegisterComponent();

    void Init(UiFactory& uiFactory, const ModifiersData::Modifier& modifier,
              ModifiersController* modifierController);
    // The shown counts; the texts stay as they are.
    void SetTempData(std::int32_t tempCount, std::int32_t tempPartsCount);
    void AddListener(OnClick onClick);
    void RemoveListener();
    // Adds to the shown count and writes it.
    void UpdateDataCount(std::int32_t countDelta);
    // The count and parts animation from the shown values to the real ones.
    void ShowAnimationProgress();
    void Show() { ShowAnimationProgress(); }
    void BeforeHide();
    void Clear();
    void Dispose();
    void SetShaded(bool shaded);
    void SetRarity(std::int32_t rarity);
    void UpdateTextCount();

    std::int32_t ModifierId() const { return _modifierId; }
    bool IsNew();
    std::int32_t TempCount() const { return _tempCount; }
    std::int32_t TempPartsCount() const { return _tempPartsCount; }
    bool IsShowNew() const { return _showNew; }
    // The live record (or the kept one).
    const ModifiersData::Modifier& Modifier();
    const std::shared_ptr<ModifierLibItem>& ModifierLib() const { return _modifierLib; }
    engine::CanvasGroup* CanvasGroup() const;
    engine::RectTransform* ItemRectTransform() const;
    DummyBtn* GetBtn() const;
    bool IsAnimating() const;

    void Bind(engine::Binder& binder);

protected:
    void OnDestroy() override;

private:
    ModifiersData::Modifier* Live();
    void OnCountAnimationDone();
    void ShowAnimNew();
    void ApplyRealCounts();
    void KillSequences();

    engine::Ref<engine::RectTransform> _itemRectTransform;
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<engine::Text> _title;
    engine::Ref<engine::Text> _count;
    engine::Ref<engine::RectTransform> _countRect;
    engine::Ref<engine::Text> _partsCount;
    engine::Ref<engine::RectTransform> _partsCountRect;
    engine::Ref<engine::Slider> _partsProgressbar;
    engine::Ref<DummyBtn> _button;
    engine::Ref<engine::Image> _border;
    engine::Ref<engine::Image> _progressbar;
    engine::Ref<engine::Image> _rarityIcon;
    engine::Ref<engine::RectTransform> _rarityRect;
    std::shared_ptr<engine::Sprite> _newBorder;
    engine::Ref<engine::GameObject> _shine;
    engine::Ref<engine::GameObject> _star;
    engine::Ref<engine::GameObject> _ghost;
    ModifierRarityLooks<RarityContent> _rarityLooks;

    UiFactory* _uiFactory = nullptr;
    std::int32_t _modifierId = 0;
    ModifiersData::Modifier _modifier;
    std::shared_ptr<ModifierLibItem> _modifierLib;
    OnClick _onClick;
    BaseBtn::ListenerHandle _clickHandle = 0;
    bool _clickBound = false;
    std::int32_t _tempCount = 0;
    std::int32_t _tempPartsCount = 0;
    bool _showNew = false;
    ModifiersController* _modifierController = nullptr;
    std::shared_ptr<tween::Sequence> _sequenceShowAnimProgress;
    std::shared_ptr<tween::Sequence> _sequenceAnimNew;
};

}  // namespace kestrune::ui
