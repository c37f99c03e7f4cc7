/*
 * Lays small drop views out in lines and keeps references to the lines and views, so that Clear,
 * or the next Build, can remove them. Build places the views straight away, while each picture and
 * its count come through a callback that may run later.
 */
#include "ui/rewards/RewardLines.h"

#include "content/drops/DropItem.h"
#include "content/drops/Drops.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Object.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/prefabs/Instantiate.h"
#include "ui/rewards/UiDrop.h"

#include <string>
#include <utility>

namespace kestrune::ui {

void RewardLines::Build(engine::GameObject& lineTemplate, engine::Transform* linePlace,
                        const engine::Prefab& dropTemplate, int perLine,
                        std::shared_ptr<UiFactory> uiFactory, const kestrune::Drops& drops,
                        std::optional<std::int32_t> skipType) {
    Clear();
    const auto addLine = [&] {
        std::shared_ptr<engine::GameObject> line = engine::Instantiate(lineTemplate, linePlace);
        line->SetActive(true);
        _lines.emplace_back(line.get());
    };
    // Made even when there are no drops; the loop relies on it, since _lines.back() needs a line.
    addLine();
    for (const std::shared_ptr<DropItem>& item : drops.GetAllDropItems()) {
        if (!item || (skipType && item->type == *skipType)) continue;
        // Counts the views made, so items left out take no place, and opens a line only when
        // another view needs one. With perLine 3 and one line, the third item sees 2 - 3 = -1 and
        // stays; the fourth sees 3 - 3 = 0 and starts line two.
        if (static_cast<int>(_items.size()) - perLine * LineCount() >= 0) addLine();
        std::shared_ptr<engine::GameObject> object =
            engine::Instantiate(dropTemplate, _lines.back()->transform());
        const engine::Ref<UiDrop> view = object->GetComponent<UiDrop>();
        if (!view) continue;
        _items.push_back(view);
        if (!uiFactory) continue;
        const std::string count = std::to_string(item->value);
        item->GetSmallPreview(*uiFactory, [view, count](std::shared_ptr<engine::Sprite> sprite) {
            // A view destroyed before its sprite came reads as null.
            if (view) view->Load(std::move(sprite), count);
        });
    }
}

void RewardLines::Clear() {
    for (engine::Ref<UiDrop>& item : _items) {
        if (item) engine::Object::Destroy(item->gameObject());
    }
    _items.clear();
    for (engine::Ref<engine::GameObject>& line : _lines) {
        if (line) engine::Object::Destroy(line.get());
    }
    _lines.clear();
}

}  // namespace kestrune::ui
