#pragma once

#include "content/library/ShopLibItem.h"
#include "platform/engine/core/Ref.h"
#include "ui/buttons/BaseBtn.h"
#include "ui/collection/CollectionItem.h"

#include <functional>
#include <memory>
#include <optional>

namespace engine {
class Binder;
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

namespace tween {
class Sequence;
}

namespace kestrune::ui {

class DummyBtn;
class UiFactory;
class UiPrice;

// The grid cell that sells one more card slot: the offer's description and price.
class CharacterAddItem : public CollectionItem {
public:
    using Action = std::function<void()>;
    using OfferAction = std::function<void(const ShopLibItem&)>;

    static void RegisterComponent();

    // The cell keeps its own copy of the offer.
    void Init(const ShopLibItem& libItem, UiFactory& uiFactory, OfferAction onClick);
    void Lock();
    void UnLock();
    bool IsLocked() const;
    // Forgets the offer and the callback.
    void ResetDataItem();
    // Grows a little, shrinks away, then onDone.
    void Hide(Action onDone);
    void Clear() override;
    void AttachListeners() override;
    void DetachListeners() override;

    std::string Id() const override { return ""; }
    const ShopLibItem* LibItem() const { return _libItem ? &*_libItem : nullptr; }

    void Bind(engine::Binder& binder);

protected:
    void OnDestroy() override;

private:
    void OnClick();
    void KillSequence();

    engine::Ref<engine::RectTransform> _characterRect;
    engine::Ref<engine::Text> _description;
    engine::Ref<DummyBtn> _button;
    engine::Ref<UiPrice> _price;
    engine::Ref<engine::GameObject> _glow;

    OfferAction _onClick;
    std::optional<ShopLibItem> _libItem;
    std::shared_ptr<tween::Sequence> _sequenceHide;
    BaseBtn::ListenerHandle _buttonHandle{};
    bool _listening = false;
};

}  // namespace kestrune::ui
