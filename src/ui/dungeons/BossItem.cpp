/*
 * Drives one boss node from setup to tap. Init stores the factory and the callback, Load fills in
 * the boss, and then LoadCurrent, SetLocked or SetCracked picks the state. Init has to come before
 * Load, because without a factory no avatar is requested. Each state call sets the decoration, the
 * button's lock and the lock flag together, and OnClick checks that flag and the loaded boss
 * before it calls back.
 */
#include "ui/dungeons/BossItem.h"

#include "content/library/BossLibItem.h"
#include "content/library/BossLibrary.h"
#include "content/library/DungeonLibItem.h"
#include "content/library/DungeonLibrary.h"
#include "content/ui/UiFactory.h"
#include "core/logging/Debug.h"
#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "ui/buttons/DummyBtn.h"
#include "ui/rewards/UiDrop.h"

#include <exception>
#include <string>
#include <utility>

namespace kestrune::ui {

void BossItem::RegisterComponent() { engine::ComponentRegistry::Register<BossItem>("BossItem"); }

void BossItem::Init(std::shared_ptr<UiFactory> uiFactory, Click onClick) {
    _uiFactory = std::move(uiFactory);
    _onClick = std::move(onClick);
    // The old listener goes first, so a second Init doesn't make one tap call back twice.
    if (_clickHandle) _button->RemoveListener(*_clickHandle);
    _clickHandle = _button->AddListener([this] { OnClick(); });
}

void BossItem::Load(std::int32_t dungeonId, std::int32_t bossId,
                    const std::vector<DropData>& drops) {
    BossLibrary* bosses = BossLibrary::Instance();
    _data = bosses != nullptr ? bosses->GetSharedItem(bossId) : nullptr;
    _title->SetText(_data ? _data->title : std::string());
    DungeonLibrary* dungeons = DungeonLibrary::Instance();
    std::shared_ptr<DungeonLibItem> dungeon =
        dungeons != nullptr ? dungeons->GetSharedItem(dungeonId) : nullptr;
    if (_uiFactory && dungeon && _data) {
        LoadAvatar(_uiFactory, std::move(dungeon), _data, _bossImage).Forget();
    }
    _dropItems.Build(drops, true, _dropTemplate.get(), _dropsContent.get(), _uiFactory.get());
    // Hides all three marks but leaves the lock as it was. A new node ignores taps until
    // LoadCurrent, since _isLocked starts true.
    SetDecoration(nullptr);
}

// Static, with its arguments taken by value: the coroutine itself keeps the factory, dungeon and
// boss alive and never touches the item, which may be destroyed while the icon loads.
tasks::Task<void> BossItem::LoadAvatar(std::shared_ptr<UiFactory> uiFactory,
                                       std::shared_ptr<DungeonLibItem> dungeon,
                                       std::shared_ptr<BossLibItem> boss,
                                       engine::Ref<engine::Image> image) {
    std::shared_ptr<engine::Sprite> sprite;
    try {
        sprite = co_await uiFactory->GetDungeonBossIcon(*dungeon, *boss);
    } catch (const std::exception& error) {
        // The boss stays without its picture; its button works all the same.
        vornhald::debugging::Debug::LogWarning(std::string("BossItem: no boss icon: ") +
                                               error.what());
        co_return;
    }
    // The image may have gone during the wait, so the reference is resolved only now.
    if (engine::Image* target = image.get()) target->SetSprite(std::move(sprite));
}

void BossItem::LoadCurrent() {
    SetDecoration(_current.get());
    _button->Unlock();
    _isLocked = false;
}

void BossItem::SetLocked() {
    SetDecoration(_locked.get());
    _button->Lock();
    _isLocked = true;
}

void BossItem::SetCracked() {
    SetDecoration(_cracked.get());
    _button->Lock();
    _isLocked = true;
}

void BossItem::SetDecoration(engine::GameObject* shown) {
    // A null argument matches no existing decoration, so all go off. For SetCracked, _current and
    // _locked go off and _cracked comes on.
    for (engine::GameObject* decoration : {_current.get(), _locked.get(), _cracked.get()}) {
        if (decoration != nullptr) decoration->SetActive(decoration == shown);
    }
}

void BossItem::OnClick() {
    // The lock is checked here as well as in the button, since OnClick is public and can be called
    // without a tap.
    if (_isLocked || !_data || !_onClick) return;
    _onClick(_data->id);
}

BaseBtn* BossItem::Button() const { return _button.get(); }

engine::RectTransform* BossItem::ContentRect() const { return _contentRect.get(); }

void BossItem::OnDestroy() {
    // The listener captures this, so it must not outlive the item. The button itself may already
    // be gone.
    if (_clickHandle && _button) _button->RemoveListener(*_clickHandle);
    _clickHandle.reset();
    _onClick = nullptr;
    _dropItems.Clear();
}

void BossItem::Bind(engine::Binder& binder) {
    binder.Reference("_button", _button);
    binder.Reference("_contentRect", _contentRect);
    binder.Reference("_current", _current);
    binder.Reference("_locked", _locked);
    binder.Reference("_cracked", _cracked);
    binder.Reference("_title", _title);
    binder.Reference("_dropsContent", _dropsContent);
    binder.Reference("_dropTemplate", _dropTemplate);
    binder.Reference("_bossImage", _bossImage);
}

}  // namespace kestrune::ui
