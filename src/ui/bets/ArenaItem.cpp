/*
 * Fills one row from an arena, listens to the row's button and passes taps on to the callback
 * given to Init. Init first releases the former binding through Dispose, so a row can be filled
 * again without one tap firing twice; OnDestroy releases it as well. The row keeps a plain pointer
 * to the arena, so the arena must live as long as the row can be tapped.
 */
#include "ui/bets/ArenaItem.h"

#include "content/library/ArenaLibItem.h"
#include "content/ui/UiFactory.h"
#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

#include <utility>

namespace kestrune::ui {

void ArenaItem::RegisterComponent() {
    engine::ComponentRegistry::Register<ArenaItem>("ArenaItem");
}

void ArenaItem::Init(const kestrune::ArenaLibItem& arenaLib, std::shared_ptr<UiFactory> uiFactory,
                     ItemClick onItemClick) {
    Dispose();
    const kestrune::EArenaType type = arenaLib.Type();
    // Looked up before any text or sprite changes, so an exception cannot leave a half-filled row.
    // It must also come before uiFactory is moved into the field, which empties the parameter.
    std::shared_ptr<engine::Sprite> icon =
        uiFactory ? uiFactory->GetSpriteArenaByType(type, false) : nullptr;
    _arenaLib = &arenaLib;
    _uiFactory = std::move(uiFactory);
    _onItemClick = std::move(onItemClick);
    _title->SetText(arenaLib.title);
    // An arena without questions gets an empty description; front() must not be called on an empty
    // container.
    _description->SetText(arenaLib.questions.empty() ? std::string()
                                                     : arenaLib.questions.front().question);
    if (icon) {
        _iconLeft->SetSprite(icon);
        _iconRight->SetSprite(icon);
    }
    // A kind without a background leaves the image with the sprite it already has.
    if (const ArenaView* view = ViewOf(type); view != nullptr && view->Background) {
        _iconBackground->SetSprite(view->Background);
    }
    _itemBtnHandle = _itemBtn->onClick().AddListener([this] {
        if (_onItemClick && _arenaLib != nullptr) {
            // The callback may dispose this row (the window closes): keep what it needs.
            const ItemClick onItemClick = _onItemClick;
            // Runs the copy, because Dispose sets _onItemClick to null and would destroy the
            // function during its own call.
            onItemClick(*_arenaLib);
        }
    });
}

void ArenaItem::Dispose() {
    // Before the first Init, or on a repeated call, there is no handle and nothing is removed.
    if (_itemBtnHandle && _itemBtn) _itemBtn->onClick().RemoveListener(*_itemBtnHandle);
    _itemBtnHandle.reset();
    _onItemClick = nullptr;
}

void ArenaItem::OnDestroy() { Dispose(); }

const ArenaItem::ArenaView* ArenaItem::ViewOf(kestrune::EArenaType type) const {
    switch (type) {
        case kestrune::EArenaType::Power: return &_power;
        case kestrune::EArenaType::Beauty: return &_beauty;
        case kestrune::EArenaType::Laughs: return &_funniness;
        case kestrune::EArenaType::Fear: return &_fear;
    }
    return nullptr;
}

engine::RectTransform* ArenaItem::ContentRectTransform() const {
    return _contentRectTransform.get();
}

engine::Button* ArenaItem::ItemBtn() const { return _itemBtn.get(); }

engine::RectTransform* ArenaItem::AreaTapRect() const { return _areaTapRect.get(); }

void ArenaItem::Bind(engine::Binder& binder) {
    binder.Reference("_contentRectTransform", _contentRectTransform);
    binder.Reference("_title", _title);
    binder.Reference("_description", _description);
    binder.Reference("_iconLeft", _iconLeft);
    binder.Reference("_iconRight", _iconRight);
    binder.Reference("_iconBackground", _iconBackground);
    binder.Reference("_itemBtn", _itemBtn);
    binder.Reference("_areaTapRect", _areaTapRect);
    binder.Asset("_power", _power.Background);
    binder.Asset("_beauty", _beauty.Background);
    binder.Asset("_funniness", _funniness.Background);
    binder.Asset("_fear", _fear.Background);
}

}  // namespace kestrune::ui
