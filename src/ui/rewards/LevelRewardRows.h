#pragma once

#include "platform/engine/core/Ref.h"
#include "ui/buttons/BaseBtn.h"
#include "ui/rewards/ChestBoxType.h"

#include <cstdint>
#include <memory>

namespace engine {
class Binder;
class Prefab;
class RectTransform;
class Sprite;
class Text;
class Transform;
}  // namespace engine

namespace kestrune {
class UserLevelLibItem;
}

namespace kestrune::ui {

class DummyBtn;
class TextBtn;
class Window;

// The rows of what a new level brings, the same in the level-up window and its read-only view:
// a higher energy cap, the energy gain, faster regeneration and, when the level grants drops,
// its chest.
class LevelRewardRows {
public:
    // The sprites of the three chests.
    struct Chest {
        std::shared_ptr<engine::Sprite> Bronze1;
        std::shared_ptr<engine::Sprite> Silver1;
        std::shared_ptr<engine::Sprite> Gold1;
    };
    // The row template and the icons, as the window that shows the rows holds them.
    //
    // Template fields (of that window): the template assets "_rewardItemTemplate" (a
    // RewardLevelUpItem), "_energyIcon", "_timeIcon", "_chestSpite.Bronze1",
    // "_chestSpite.Silver1", "_chestSpite.Gold1" (sprites).
    struct Templates {
        void Bind(engine::Binder& binder);

        std::shared_ptr<engine::Prefab> rewardItemTemplate;
        std::shared_ptr<engine::Sprite> energyIcon;
        std::shared_ptr<engine::Sprite> timeIcon;
        Chest chestSpite;
    };

    // What both level-up windows show a level on: its texts, the two buttons that both hide the
    // window, the rows' parent and the rows' template and icons.
    //
    // Template fields (of that window): the references "_title", "_description", "_closeBtn",
    // "_okBtn", "_titleLevelUp", "_rewardContent"; those of Templates.
    struct Page {
        void Bind(engine::Binder& binder);
        // Either button hides `window` until DetachHide.
        void AttachHide(Window& window);
        void DetachHide();

        engine::Ref<engine::Text> title;
        engine::Ref<engine::Text> description;
        engine::Ref<DummyBtn> closeBtn;
        engine::Ref<TextBtn> okBtn;
        engine::Ref<engine::Text> titleLevelUp;
        engine::Ref<engine::RectTransform> rewardContent;
        Templates rows;
        BaseBtn::ListenerHandle closeBtnHandle = 0;
        BaseBtn::ListenerHandle okBtnHandle = 0;
    };

    // The two level records of `level` (the previous one and the new one). A missing record
    // is a content error: std::runtime_error "no user level {id}".
    static const UserLevelLibItem& Level(std::int32_t id);

    // Adds the rows under `parent`, each a new instance of the row template, and returns the box
    // of the chest row (None without one). The chest of an art name outside 1 to 3 throws
    // std::invalid_argument "unknown chestId {id}" once the rows before it are added.
    static ChestBoxType Add(engine::Transform* parent, const Templates& templates,
                            const UserLevelLibItem& current, const UserLevelLibItem& next,
                            bool hasDrops);

    // The chest sprite of an art name, with its box.
    static std::shared_ptr<engine::Sprite> GetChestSprite(const Chest& chests, std::int32_t chestId,
                                                          ChestBoxType& box);
};

}  // namespace kestrune::ui
