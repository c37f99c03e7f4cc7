#pragma once

#include "player/CharactersData.h"
#include "ui/rewards/DestroyItem.h"

#include <memory>
#include <string>

namespace engine {
class GameObject;
class Image;
class Material;
class ParticleSystem;
}  // namespace engine

namespace kestrune::ui {

class CharacterLoader;

// The tile of a burning card: its picture behind the spinner on a background; it flies in to
// scale 2 and holds, then burns: the picture dissolves through the floats of its burn material
// while two flames and the closing sparkles rise.
//
// Template fields: those of the base, "_characterImage", "_bg", "_characterLoader", "_fxIdle",
// "_sparkls" (effect objects), "_fire1Rect", "_fire2Rect", "_sparklsEndRect", "_fire1part",
// "_fire2part" (particle effects whose materials have "Dissolve_Amount"),
// "_characterDefMaterial" (the burn material, copied for each tile).
class CharacterBurnDestroyItem : public DestroyItem {
public:
    static void RegisterComponent();

    const std::string& Id() const { return _character.Id; }

    void Load(const CharactersData::Character& character);
    void Show(Action onDone) override;
    void ShowDestroy(Action onDone) override;
    void Dispose() override;

    void Bind(engine::Binder& binder) override;

protected:
    void ResetDataShowAnim() override;
    void ShowFXIdle() override;
    void HideFxIdle() override;
    void ShowFxDestroy() override;
    void HideFxDestroy() override;

private:
    // Gives the picture its own copy of the burn material, once.
    void UseOwnMaterial();

    engine::Ref<engine::Image> _characterImage;
    engine::Ref<engine::Image> _bg;
    engine::Ref<CharacterLoader> _characterLoader;
    engine::Ref<engine::GameObject> _fxIdle;
    engine::Ref<engine::GameObject> _sparkls;
    engine::Ref<engine::RectTransform> _fire1Rect;
    engine::Ref<engine::RectTransform> _fire2Rect;
    engine::Ref<engine::RectTransform> _sparklsEndRect;
    engine::Ref<engine::ParticleSystem> _fire1part;
    engine::Ref<engine::ParticleSystem> _fire2part;
    std::shared_ptr<engine::Material> _characterDefMaterial;
    std::shared_ptr<engine::Material> _ownMaterial;
    CharactersData::Character _character;
};

}  // namespace kestrune::ui
