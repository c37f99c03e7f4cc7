#pragma once

#include "content/library/EArenaType.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Script.h"
#include "platform/engine/core/UIEvent.h"

#include <functional>
#include <memory>
#include <optional>

namespace engine {
class Binder;
class Button;
class Image;
class RectTransform;
class Sprite;
class Text;
}  // namespace engine

namespace kestrune {
class ArenaLibItem;
}

namespace kestrune::ui {

class UiFactory;

// One arena row of the arena chooser: the arena's title, its first question as the
// description, the kind's icon on both sides and the kind's background. A tap calls the
// callback with the arena.
//
// Template fields: the references "_contentRectTransform", "_title", "_description",
// "_iconLeft", "_iconRight", "_iconBackground", "_itemBtn" (a Button), "_areaTapRect"; the
// background sprites of the four kinds "_power", "_beauty", "_funniness", "_fear".
class ArenaItem : public engine::Script {
public:
    using ItemClick = std::function<void(const kestrune::ArenaLibItem&)>;

    // The background of one kind of arena.
    struct ArenaView {
        kestrune::EArenaType Type = kestrune::EArenaType::Power;
        std::shared_ptr<engine::Sprite> Background;
    };

    static constexpr const char* TemplateName = "ArenaItem";

    static void RegisterComponent();

    // Fills the row. The arena's type is read first: a type that names no kind raises
    // std::invalid_argument, a kind without an icon std::out_of_range, and the row stays empty.
    void Init(const kestrune::ArenaLibItem& arenaLib, std::shared_ptr<UiFactory> uiFactory,
              ItemClick onItemClick);
    // Unbinds the button and drops the callback.
    void Dispose();

    engine::RectTransform* ContentRectTransform() const;
    engine::Button* ItemBtn() const;
    engine::RectTransform* AreaTapRect() const;
    const kestrune::ArenaLibItem* ArenaLib() const { return _arenaLib; }

    void Bind(engine::Binder& binder);

protected:
    void OnDestroy() override;

private:
    const ArenaView* ViewOf(kestrune::EArenaType type) const;

    engine::Ref<engine::RectTransform> _contentRectTransform;
    engine::Ref<engine::Text> _title;
    engine::Ref<engine::Text> _description;
    engine::Ref<engine::Image> _iconLeft;
    engine::Ref<engine::Image> _iconRight;
    engine::Ref<engine::Image> _iconBackground;
    engine::Ref<engine::Button> _itemBtn;
    engine::Ref<engine::RectTransform> _areaTapRect;
    ArenaView _power{kestrune::EArenaType::Power, nullptr};
    ArenaView _beauty{kestrune::EArenaType::Beauty, nullptr};
    ArenaView _funniness{kestrune::EArenaType::Laughs, nullptr};
    ArenaView _fear{kestrune::EArenaType::Fear, nullptr};

    const kestrune::ArenaLibItem* _arenaLib = nullptr;
    std::shared_ptr<UiFactory> _uiFactory;
    ItemClick _onItemClick;
    std::optional<engine::UIEvent<>::Handle> _itemBtnHandle;
};

}  // namespace kestrune::ui
