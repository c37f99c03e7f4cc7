#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace engine {
class Sprite;
}

namespace kestrune::ui {
class UiFactory;
}

namespace kestrune {

using ui::UiFactory;

// One displayable piece of a reward: a kind (an EDropType value), an id and a count, with a
// small and a big preview.
class DropItem {
public:
    using SpriteDone = std::function<void(std::shared_ptr<engine::Sprite>)>;

    virtual ~DropItem() = default;

    virtual void GetSmallPreview(UiFactory& uiFactory, SpriteDone onDone) = 0;
    virtual void GetBigPreview(UiFactory& uiFactory, SpriteDone onDone) = 0;

    std::int32_t type = 0;
    std::int32_t id = 0;
    std::int32_t value = 0;

protected:
    DropItem() = default;
    DropItem(std::int32_t itemType, std::int32_t itemId, std::int32_t itemValue)
        : type(itemType), id(itemId), value(itemValue) {}
};

}  // namespace kestrune
