#pragma once

#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Script.h"
#include "platform/engine/math/Vector2.h"
#include "server/responses/ResponseGeneration.h"

#include <memory>

namespace engine {
class Binder;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace tween {
class Tween;
}

namespace kestrune {
class ModifierLibItem;
}

namespace kestrune::ui {

class UiFactory;

// One offered modification in the first modification choice row: the icon and title of its
// first modifier; the centred one grows to its main size and glows. A modification without
// modifiers, or whose first modifier is not in the library, is left as the template made it,
// with a warning.
//
// Template fields: "_rectTransform" (the rect that is resized), "_image" (the icon), "_title",
// "_glowModifier", "_mainItemSize", "_minorItemSize".
class TutorialModifierItem : public engine::Script {
public:
    static void RegisterComponent();

    // `data` may be null (a warning, nothing loaded).
    void Load(UiFactory* uiFactory, const ResponseGeneration* data);
    void SetMainState();
    void SetMinorState();

    const ResponseGeneration& Data() const { return _data; }
    // The first modifier's record, or null.
    const ModifierLibItem* LibItem() const { return _libItem; }
    float Width() const { return _mainItemSize.x; }

    void Bind(engine::Binder& binder);

protected:
    void OnDestroy() override;

private:
    void Resize(engine::Vector2 size, const char* label);
    void KillTween();

    engine::Ref<engine::RectTransform> _rectTransform;
    engine::Ref<engine::Image> _image;
    engine::Ref<engine::Text> _title;
    engine::Ref<engine::GameObject> _glowModifier;
    engine::Vector2 _mainItemSize;
    engine::Vector2 _minorItemSize;

    UiFactory* _uiFactory = nullptr;
    ResponseGeneration _data;
    ModifierLibItem* _libItem = nullptr;
    std::shared_ptr<tween::Tween> _tween;
};

}  // namespace kestrune::ui
