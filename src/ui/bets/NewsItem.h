#pragma once

#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Script.h"
#include "ui/bets/RowTapButton.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class Binder;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace tween {
class Sequence;
}

namespace kestrune {
class NewsLibItem;
}

namespace kestrune::ui {

class IEventsWindows;

// One row of the news tab: the news picture, its title and a shortened text, with a border that
// marks an unseen news. A tap opens the news window.
//
// Template fields: "_title", "_description", "_imageNews", "_imageBorder", "_imageBorderNew",
// "_mainRectTransform", "_contentTransform", "_itemBtn".
class NewsItem : public engine::Script {
public:
    using Action = std::function<void()>;

    // A text cut for its length is this long, "..." included.
    static constexpr std::size_t BASE_LENGTH_SHORT_DESCRIPTION = 50;
    // Where a text is cut whatever its length.
    static constexpr const char* CutMarker = "{X}";

    static void RegisterComponent();

    // The text up to the cut marker followed by "..."; else a text of 48 UTF-16 units or more
    // cut to 47 units and "...".
    static std::string GetShortDescription(const std::string& text);

    void Init(IEventsWindows* windowsManager, std::shared_ptr<const kestrune::NewsLibItem> news);
    void SetNew();
    void ResetDataShowAnimation();
    std::shared_ptr<tween::Sequence> ShowAnimation(float start, float duration, Action onDone);
    void Lock();
    void Unlock();
    void AttachListeners();
    void DetachListeners();
    // Kills the show animation and removes the tap handler.
    void Clear();

    bool IsNew() const { return _isNew; }
    const std::shared_ptr<const kestrune::NewsLibItem>& News() const { return _newsLibItem; }

    void Bind(engine::Binder& binder);

protected:
    void OnDestroy() override;

private:
    void OnItemClick();
    void KillShowAnimation();

    engine::Ref<engine::Text> _title;
    engine::Ref<engine::Text> _description;
    engine::Ref<engine::Image> _imageNews;
    engine::Ref<engine::Image> _imageBorder;
    engine::Ref<engine::Image> _imageBorderNew;
    engine::Ref<engine::RectTransform> _mainRectTransform;
    engine::Ref<engine::RectTransform> _contentTransform;
    RowTapButton _itemBtn;

    IEventsWindows* _windowsManager = nullptr;
    std::shared_ptr<const kestrune::NewsLibItem> _newsLibItem;
    bool _isNew = false;
    std::shared_ptr<tween::Sequence> _sequenceShowAnimation;
};

}  // namespace kestrune::ui
