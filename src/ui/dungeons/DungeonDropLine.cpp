/*
 * Rebuilds a row of reward views from a list of drops. The old views are destroyed first, then a
 * Drops object built from the list supplies the items to show, and each one gets a copy of the
 * template. The count is shown at once and set again together with the icon when the preview
 * sprite is delivered.
 */
#include "ui/dungeons/DungeonDropLine.h"

#include "content/drops/Drops.h"
#include "content/drops/EDropType.h"
#include "content/ui/UiFactory.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/prefabs/Instantiate.h"
#include "ui/rewards/UiDrop.h"

#include <memory>
#include <string>

namespace kestrune::ui {

void DungeonDropLine::Build(const std::vector<DropData>& drops, bool withCards,
                            const UiDrop* dropTemplate, engine::Transform* parent,
                            UiFactory* uiFactory) {
    Clear();
    if (dropTemplate == nullptr || parent == nullptr) return;
    const auto add = [&](const std::shared_ptr<DropItem>& item) {
        UiDrop* view = engine::Instantiate(*dropTemplate, parent);
        view->gameObject()->SetActive(true);
        const engine::Ref<UiDrop> line(view);
        _items.push_back(line);
        const std::string count = std::to_string(item->value);
        view->SetText(count);
        if (uiFactory == nullptr) return;
        // The sprite callback may run after Clear has destroyed the view, so it holds a Ref and
        // the count by value, and does nothing once the Ref is empty.
        item->GetSmallPreview(*uiFactory, [line, count](std::shared_ptr<engine::Sprite> sprite) {
            if (UiDrop* live = line.get()) live->Load(std::move(sprite), count);
        });
    };
    Drops all(drops);
    for (const std::shared_ptr<DropItem>& item : all.GetAllDropItems()) {
        // Cards are left out here because the loop below adds them by rarity, and only when asked
        // for.
        if (item == nullptr || item->type == static_cast<std::int32_t>(EDropType::CARDS)) continue;
        add(item);
    }
    if (!withCards) return;
    for (const auto& [rarity, card] : all.GetCards()) {
        if (card != nullptr && card->value != 0) add(card);
    }
}

void DungeonDropLine::Clear() {
    for (const engine::Ref<UiDrop>& item : _items) {
        if (item) engine::Object::Destroy(item->gameObject());
    }
    _items.clear();
}

}  // namespace kestrune::ui
