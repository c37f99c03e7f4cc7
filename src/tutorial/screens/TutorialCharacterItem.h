#pragma once

#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Script.h"
#include "platform/engine/math/Vector2.h"
#include "player/CharactersData.h"
#include "ui/buttons/BaseBtn.h"

#include <functional>
#include <memory>

namespace engine {
class Binder;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace tween {
class Sequence;
}

namespace kestrune::ui {

class CharacterLoader;
class DummyBtn;
class ParallaxImage;

// One offered card in the first character choice row: its current picture (a spinner while it
// downloads), its age and, while centred, a look button. The centred card grows to its main size
// and loses its dark overlay; the others shrink and dim.
//
// Template fields: "_image" (a ParallaxImage), "_imageFade" (the overlay), "_rectTransform" (the
// rect that is resized), "_mainItemSize", "_minorItemSize", "_lookBtn", "_age",
// "_characterLoader".
class TutorialCharacterItem : public engine::Script {
public:
    using LookAction = std::function<void(const CharactersData::Character&)>;

    static void RegisterComponent();

    void Load(const CharactersData::Character& data, LookAction onLookBtnClick);
    void SetMainState();
    void SetMinorState();

    const CharactersData::Character& Data() const { return _data; }
    float Width() const { return _mainItemSize.x; }
    ParallaxImage* Image() const;

    void Bind(engine::Binder& binder);

protected:
    void OnDestroy() override;

private:
    void Resize(engine::Vector2 size, float fade, const char* label);
    void KillSequence();

    engine::Ref<ParallaxImage> _image;
    engine::Ref<engine::Image> _imageFade;
    engine::Ref<engine::RectTransform> _rectTransform;
    engine::Vector2 _mainItemSize;
    engine::Vector2 _minorItemSize;
    engine::Ref<DummyBtn> _lookBtn;
    engine::Ref<engine::Text> _age;
    engine::Ref<CharacterLoader> _characterLoader;

    LookAction _onLookBtnClick;
    CharactersData::Character _data;
    std::shared_ptr<tween::Sequence> _sequenceState;
    BaseBtn::ListenerHandle _lookHandle = 0;
};

}  // namespace kestrune::ui
