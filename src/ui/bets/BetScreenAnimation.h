#pragma once

#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Script.h"
#include "platform/engine/math/Vector2.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

namespace engine {
class Binder;
class GameObject;
class Image;
class PlayableDirector;
class RectTransform;
class UIDissolve;
}  // namespace engine

namespace tween {
class Sequence;
}

namespace kestrune::ui {

// The entrance sequences of one variant, built once and replayed. Either may be empty.
struct DataSeqShowCharacter {
    std::shared_ptr<tween::Sequence> LeftSeq;
    std::shared_ptr<tween::Sequence> RightSeq;
};

// Animates the two cards of the bet screen: a new battle's entrance (the background twirl once
// after each Clear, one of two card entrance variants, smoke and the VS timeline), skipping it,
// the attack of the card voted for while the other dissolves, and hiding both cards. Every
// position is relative to the card's final anchored position, which the bet screen supplies for
// the screen's shape; every object touched is reset before each use.
class BetScreenAnimation : public engine::Script {
public:
    enum class ShowCardsVariant : std::int32_t { One = 1, Two = 2 };

    static void RegisterComponent();

    // Stores the final anchored positions of the two cards.
    void AdjustResolution(engine::Vector2 leftFinishAnchoredPosition,
                          engine::Vector2 rightFinishAnchoredPosition);
    // onDone when the entrance driver ends, also when it is skipped.
    void ShowBattle(std::function<void()> onDone);
    void SkipShowBattle();
    // The left card was voted for: it attacks while the right one dissolves.
    void ShowLeftAttack(std::function<void()> onDone);
    void ShowRightAttack(std::function<void()> onDone);
    // Smoke ends, then both entrances backwards; onDone at 2.5 s.
    void HideCards(std::function<void()> onDone);
    void Clear();
    void Dispose();

    ShowCardsVariant CurrentVariant() const { return _showCardsVariant; }
    bool TwirlIsShown() const { return _twirlIsShown; }

    void Bind(engine::Binder& binder);

protected:
    void OnDestroy() override;

private:
    // One side's objects, for the code that treats both sides alike.
    struct Side {
        engine::RectTransform* item;
        engine::UIDissolve* dissolveImage;
        engine::UIDissolve* dissolveFrame;
        engine::GameObject* fxAttack;
        engine::GameObject* electroCrash;
        engine::GameObject* electroTrail;
        engine::GameObject* electroSparks;
        engine::GameObject* lookBtn;
        engine::Image* color;
        engine::Vector2 finish;
    };
    Side LeftSide() const;
    Side RightSide() const;

    void ResetShow();
    void SetStartPose(bool left, ShowCardsVariant variant);
    void ResetAttack(bool disableDissolve);
    void TryShowTwirl();
    void ShowCharacters();
    void ShowSmoke();
    void ShowVS();
    void PreparedShowCharacterByVariant(bool left);
    std::shared_ptr<tween::Sequence> BuildShowCharacter(bool left, ShowCardsVariant variant);
    std::shared_ptr<tween::Sequence> BuildAttack(bool leftAttacks, std::function<void()> onDone);
    void SetFinalPose();
    void KillSequences();
    static void LightVibration();

    engine::Ref<engine::RectTransform> _leftItem;
    engine::Ref<engine::UIDissolve> _dissolveImageLeft;
    engine::Ref<engine::UIDissolve> _dissolveFrameLeft;
    engine::Ref<engine::GameObject> _leftFxAttack;
    engine::Ref<engine::GameObject> _leftElectroCrash;
    engine::Ref<engine::GameObject> _leftElectroTrail;
    engine::Ref<engine::GameObject> _leftElectroSparks;
    engine::Ref<engine::GameObject> _leftLookBtn;
    engine::Ref<engine::Image> _leftColor;
    engine::Ref<engine::RectTransform> _rightItem;
    engine::Ref<engine::UIDissolve> _dissolveImageRight;
    engine::Ref<engine::UIDissolve> _dissolveFrameRight;
    engine::Ref<engine::GameObject> _rightFxAttack;
    engine::Ref<engine::GameObject> _rightElectroCrash;
    engine::Ref<engine::GameObject> _rightElectroTrail;
    engine::Ref<engine::GameObject> _rightElectroSparks;
    engine::Ref<engine::GameObject> _rightLookBtn;
    engine::Ref<engine::Image> _rightColor;
    engine::Ref<engine::PlayableDirector> _backgroundPlayable;
    engine::Ref<engine::GameObject> _twirl;
    engine::Ref<engine::GameObject> _leftSmoke;
    engine::Ref<engine::GameObject> _leftSmokeEnd;
    engine::Ref<engine::GameObject> _rightSmoke;
    engine::Ref<engine::GameObject> _rightSmokeEnd;
    engine::Ref<engine::PlayableDirector> _vsPlayable;

    bool _twirlIsShown = false;
    engine::Vector2 _leftFinishAnchoredPosition;
    engine::Vector2 _rightFinishAnchoredPosition;
    ShowCardsVariant _showCardsVariant = ShowCardsVariant::One;
    bool _isSkipShowBattle = false;
    std::map<ShowCardsVariant, DataSeqShowCharacter> _dataSeqShowCharacters;
    std::shared_ptr<tween::Sequence> _sequenceShowBattle;
    std::shared_ptr<tween::Sequence> _currentSeqShowLeftCharacter;
    std::shared_ptr<tween::Sequence> _currentSeqShowRightCharacter;
    std::shared_ptr<tween::Sequence> _sequenceHideCards;
    std::shared_ptr<tween::Sequence> _sequenceRightAttack;
    std::shared_ptr<tween::Sequence> _sequenceLeftAttack;
};

}  // namespace kestrune::ui
