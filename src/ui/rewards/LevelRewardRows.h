#pragma once

#include "ui/rewards/ChestBoxType.h"

#include <cstdint>
#include <memory>

namespace engine {
class Prefab;
class Sprite;
class Transform;
}  // namespace engine

namespace kestrune {
class UserLevelLibItem;
}

namespace kestrune::ui {

// The rows of what a new level brings, the same in the level-up window and its read-only view:
// a higher energy cap, the energy gain, faster regeneration and, when the level grants drops,
// its chest.
class LevelRewardRows {
public:
    struct Icons {
        std::shared_ptr<engine::Sprite> energy;
        std::shared_ptr<engine::Sprite> time;
        std::shared_ptr<engine::Sprite> bronze;
        std::shared_ptr<engine::Sprite> silver;
        std::shared_ptr<engine::Sprite> gold;
    };

    // The two level records of `level` (the previous one and the new one). A missing record
    // is a content error: std::runtime_error "no user level {id}".
    static const UserLevelLibItem& Level(std::int32_t id);

    // Adds the rows under `parent`, each a new instance of `rowTemplate`, and returns the box
    // of the chest row (None without one). The chest of an art name outside 1 to 3 throws
    // std::invalid_argument "unknown chestId {id}" once the rows before it are added.
    static ChestBoxType Add(engine::Transform* parent,
                            const std::shared_ptr<engine::Prefab>& rowTemplate, const Icons& icons,
                            const UserLevelLibItem& current, const UserLevelLibItem& next,
                            bool hasDrops);

    // The chest sprite of an art name, with its box.
    static std::shared_ptr<engine::Sprite> GetChestSprite(const Icons& icons, std::int32_t chestId,
                                                          ChestBoxType& box);
};

}  // namespace kestrune::ui
