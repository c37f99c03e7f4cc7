#pragma once

#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Script.h"
#include "platform/engine/math/Vector2.h"
#include "server/responses/ResponseGeneration.h"
#include "ui/buttons/BaseBtn.h"

#include <functional>
#include <memory>

namespace engine {
class Binder;
class RectTransform;
class Text;
}  // namespace engine

namespace tween {
class Tween;
}

namespace kestrune {
class CharactersController;
}

namespace kestrune::ui {

class CharacterLoader;
class DummyBtn;
class ParallaxImage;
class TextBtn;

// One generation of a card in its history row: the generation's picture, the card's age, and,
// while it is the centred item, a look button and (for every generation but the current one) a
// revert button, locked while the card fights.
//
// Template fields: "_rectTransform", "_mainItemSize", "_minorItemSize", "_lookBtn",
// "_revertBtn", "_image", "_age", "_characterLoader".
class CharacterLogItem : public engine::Script {
public:
    using Action = std::function<void()>;

    static void RegisterComponent();

    void Load(CharactersController* charactersController, const ResponseGeneration& data,
              Action onRevertBtnClick, Action onLookBtnClick);
    void SetMainState(bool showRevert);
    void SetMinorState();

    float Width() const { return _mainItemSize.x; }
    const ResponseGeneration& Data() const { return _data; }
    ParallaxImage* Image() const;

    void Bind(engine::Binder& binder);

protected:
    void OnDestroy() override;

private:
    void KillTween();

    engine::Ref<engine::RectTransform> _rectTransform;
    engine::Vector2 _mainItemSize;
    engine::Vector2 _minorItemSize;
    engine::Ref<DummyBtn> _lookBtn;
    engine::Ref<TextBtn> _revertBtn;
    engine::Ref<ParallaxImage> _image;
    engine::Ref<engine::Text> _age;
    engine::Ref<CharacterLoader> _characterLoader;

    CharactersController* _charactersController = nullptr;
    ResponseGeneration _data;
    Action _onRevertBtnClick;
    Action _onLookBtnClick;
    std::shared_ptr<tween::Tween> _tween;
    BaseBtn::ListenerHandle _revertHandle = 0;
    BaseBtn::ListenerHandle _lookHandle = 0;
};

}  // namespace kestrune::ui
