#pragma once

#include "player/CharactersData.h"
#include "ui/rewards/DestroyItem.h"

#include <string>

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace kestrune::ui {

class CharacterLoader;

// The tile of a card being destroyed: its picture behind the spinner and its age; it flies in
// to scale 2, then shakes and fades.
//
// Template fields: those of the base, "_characterImage", "_characterLoader", "_fxIdle",
// "_smoke", "_hitGlow", "_edge", "_point" (effect objects), "_age".
class CharacterDestroyItem : public DestroyItem {
public:
    static void RegisterComponent();

    const std::string& Id() const { return _character.Id; }

    void Load(const CharactersData::Character& character);
    void Show(Action onDone) override;
    void ShowDestroy(Action onDone) override;
    void Dispose() override;

    void Bind(engine::Binder& binder) override;

protected:
    void ShowFXIdle() override;
    void HideFxIdle() override;
    void ShowFxDestroy() override;
    void HideFxDestroy() override;

private:
    void SetDestroyFx(bool on);

    engine::Ref<engine::Image> _characterImage;
    engine::Ref<CharacterLoader> _characterLoader;
    engine::Ref<engine::GameObject> _fxIdle;
    engine::Ref<engine::GameObject> _smoke;
    engine::Ref<engine::GameObject> _hitGlow;
    engine::Ref<engine::GameObject> _edge;
    engine::Ref<engine::GameObject> _point;
    engine::Ref<engine::Text> _age;
    CharactersData::Character _character;
};

}  // namespace kestrune::ui
