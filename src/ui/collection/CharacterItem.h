/*
 * Declares the grid cell that stands for one owned card and the two enumerations that steer its
 * look and its panel. Init gives the cell a controller, a card id and a set of callbacks, and
 * after that the id is its link to the card, so a lookup can come back null at a later call. The
 * panel has two separate flags, one for being shown and one for being ready for taps, and code
 * that opens or closes it has to keep both in step. Taps leave the cell through the callbacks,
 * which keeps decisions about windows and requests with whoever supplied them.
 */
#pragma once

#include "core/types/Event.h"
#include "platform/engine/core/Ref.h"
#include "player/CharactersData.h"
#include "player/LocalData.h"
#include "ui/buttons/BaseBtn.h"
#include "ui/collection/CollectionItem.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace engine {
class Binder;
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class Sprite;
class Text;
}  // namespace engine

namespace tween {
class Sequence;
class Tween;
}  // namespace tween

namespace kestrune {
class CharactersController;
}

namespace kestrune::ui {

class CharacterLevel;
class CharacterLoader;
class DummyBtn;
class LightAnimation;
class ParallaxImage;
class TextBtn;
class WhiningBubble;
class XpProgressbar;

// None is the value a new cell holds until a state is applied, so it also tells a cell that was
// never updated from one whose card is free. InModify and EndModify are separate values because a
// finished modification still waits for the player to press the upgrade button.
enum class ECharacterItemState : std::int32_t {
    None = 0,
    InFree = 1,
    InBattleSearch = 2,
    InBattle = 3,
    InRecovery = 4,
    InModify = 5,
    EndModify = 6
};

// The grid cell of one owned card: portrait, age, level and experience, the card's server state
// (status, timer and overlay), the upgrade button of a finished modification, and the card's
// additional panel of buttons (Info, Watch, ToArena, Mutation) that the grid opens on a tap.
//
// The cell reads the live card and its local entry through the characters controller by the
// card's id at each use, so that it never holds a record the controller's lists have moved.
class CharacterItem : public CollectionItem {
public:
    using Card = CharactersData::Character;
    using LocalCard = CharactersLocalData::Character;
    using CardAction = std::function<void(const Card&)>;

    // Each value names the buttons the panel offers: Info gives one, InfoAndWatch two and
    // InfoAndToArenaAndMutation three. A number cast to this type can lie outside the list, which
    // is the case InitStateShowAdditionalPanel answers with an exception.
    enum class StateShowAdditionalContent : std::int32_t {
        None = 0,
        Info = 1,
        InfoAndWatch = 2,
        InfoAndToArenaAndMutation = 3
    };

    // onClick receives the cell itself, because the tap concerns the cell and its panel, while the
    // other five receive the card. A handler that needs the card later should keep its Id and not
    // the reference, since the controller's lists can move their records. Calling an empty
    // std::function throws std::bad_function_call, so a caller has to test a callback that may be
    // unset.
    struct Callbacks {
        std::function<void(CharacterItem&)> onClick;
        CardAction onArena;
        CardAction onUpgrade;
        CardAction onInfo;
        CardAction onWatch;
        CardAction onMutation;
    };

    static void RegisterComponent();

    // The controller comes in by reference but is held as a raw pointer, so the cell does not own
    // it and the controller must outlive the cell's use of it.
    void Init(CharactersController& characters, const std::string& characterId,
              Callbacks callbacks);
    // Brings the look in line with the card.
    void UpdateState(bool animate);
    // Throws std::out_of_range for a value outside the enumeration.
    void InitStateShowAdditionalPanel(StateShowAdditionalContent state);
    void ShowAdditionalPanel();
    void HideAdditionalPanel();
    void ForceHideAdditionalPanel();
    void Dispose();
    void Clear() override;
    void AttachListeners() override;
    void DetachListeners() override;

    // Returns a copy of the stored text and does not look the card up, so it still answers after
    // the card has left the collection.
    std::string Id() const override { return _id; }
    // The live card, or null once the collection no longer holds it.
    Card* Character() const;
    ECharacterItemState CurrentState() const { return _currentStateCharacterItem; }
    bool IsShownAdditionalPanel() const { return _isShownAdditionalPanel; }
    // Writes the flag and nothing else: no fade starts or stops here, so the caller must make it
    // agree with what the panel really shows.
    void SetIsShownAdditionalPanel(bool value) { _isShownAdditionalPanel = value; }
    // Differs from IsShownAdditionalPanel while the show fade runs: the panel can already count as
    // shown and not yet be ready for taps.
    bool IsReadyAdditionalPanelForInteraction() const {
        return _isReadyAdditionalPanelForInteraction;
    }
    // Sets the flag without raising ReadyAdditionalPanelForInteractionEvent, so listeners of that
    // event learn nothing from this call.
    void SetIsReadyAdditionalPanelForInteraction(bool value) {
        _isReadyAdditionalPanelForInteraction = value;
    }
    // Raised each time the panel's show fade completes.
    vornhald::Event<> ReadyAdditionalPanelForInteractionEvent;
    engine::RectTransform* AdditionalContentRect() const;

    // For the tutorial's steps.
    engine::Image* TutorialMaskChar() const;
    engine::Image* TutorialMaskLevelChar() const;
    engine::Image* TutorialMaskAdditionalPanel() const;
    engine::RectTransform* TutorialCharAreaTap() const;
    engine::RectTransform* TutorialArenaAreaTapRect() const;
    BaseBtn* GetItemBtn() const;
    TextBtn* GetToArenaBtn() const;
    TextBtn* GetInfoBtn() const;
    TextBtn* GetMutationBtn() const;

    void Bind(engine::Binder& binder);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    // Const applies to the cell, not to the record: the pointer returned allows changes to the
    // local entry. Fetch it again for each use instead of storing it.
    LocalCard* LocalCharacter() const;
    void SetInModify();
    void SetEndModify(bool animate);
    void SetInBattleSearch();
    void SetInBattle(bool animate);
    void SetInRecovery();
    void SetInFree();
    void SetStatus(const std::string& text);
    void HideUpgrade();
    void ShowNewCard();
    void UpdateXp(bool animate);
    void LoadImage();
    void UpdateTimers();
    void ShowTime(std::int32_t seconds);
    void TryShowWhining();
    void OnItemClick();
    // Takes the callback to run as a parameter, so one handler can serve several panel buttons
    // that differ only in their action.
    void OnPanelButton(const CardAction& action);
    void OnUpgradeClick();
    void KillSequenceSetInBattle();

    engine::Ref<ParallaxImage> _image;
    engine::Ref<BaseBtn> _button;
    engine::Ref<CharacterLevel> _level;
    engine::Ref<XpProgressbar> _xpProgressbar;
    engine::Ref<TextBtn> _upgradeBtn;
    engine::Ref<engine::Text> _timer;
    engine::Ref<engine::Text> _status;
    engine::Ref<engine::Image> _fade;
    engine::Ref<engine::GameObject> _newBorder;
    engine::Ref<engine::GameObject> _usualBorder;
    // The sprites are held by shared_ptr, unlike the scene references around them, so the cell
    // shares their ownership and they stay alive at least as long as it does.
    std::shared_ptr<engine::Sprite> _fadeStateNew;
    std::shared_ptr<engine::Sprite> _fadeStateEmpty;
    std::shared_ptr<engine::Sprite> _fadeStateInBattle;
    std::shared_ptr<engine::Sprite> _fadeStateBattleSearch;
    std::shared_ptr<engine::Sprite> _fadeStateUpgrade;
    engine::Ref<engine::Text> _age;
    engine::Ref<WhiningBubble> _whiningBubble;
    engine::Ref<engine::GameObject> _whiningReminder;
    engine::Ref<engine::GameObject> _additionalContent;
    engine::Ref<engine::RectTransform> _additionalContentRect;
    engine::Ref<engine::CanvasGroup> _canvasGroupAdditionalContent;
    engine::Ref<TextBtn> _mutationBtn;
    engine::Ref<TextBtn> _arenaBtn;
    engine::Ref<TextBtn> _infoCharBtn;
    engine::Ref<TextBtn> _watchBtn;
    float _oneBtnHeight = 0.0f;
    float _twoBtnHeight = 0.0f;
    float _fullHeight = 0.0f;
    engine::Ref<CharacterLoader> _characterLoader;
    engine::Ref<engine::Image> _tutorialMaskChar;
    engine::Ref<engine::Image> _tutorialMaskLevelChar;
    engine::Ref<engine::Image> _tutorialMaskAdditionalPanel;
    engine::Ref<engine::RectTransform> _tutorialCharAreaTapRect;
    engine::Ref<engine::RectTransform> _tutorialArenaAreaTapRect;
    engine::Ref<LightAnimation> _lightAnimationUpgrade;

    // Null until a controller is supplied, and not owned.
    CharactersController* _characters = nullptr;
    std::string _id;
    Callbacks _callbacks;
    ECharacterItemState _currentStateCharacterItem = ECharacterItemState::None;
    bool _isShownAdditionalPanel = false;
    bool _isReadyAdditionalPanelForInteraction = false;
    bool _needLogTimeoutError = true;
    bool _listening = false;
    // Null while no animation has been started. Holding the handles lets a running animation be
    // stopped before another one drives the same elements.
    std::shared_ptr<tween::Sequence> _sequenceSetInBattle;
    std::shared_ptr<tween::Tween> _tweenShowAdditionalPanel;
    std::shared_ptr<tween::Tween> _tweenHideAdditionalPanel;
    // A handle is the value AddListener returned for one button, and RemoveListener on that same
    // button needs it back, so handles must not be swapped between buttons.
    BaseBtn::ListenerHandle _buttonHandle{};
    BaseBtn::ListenerHandle _upgradeHandle{};
    BaseBtn::ListenerHandle _infoHandle{};
    BaseBtn::ListenerHandle _watchHandle{};
    BaseBtn::ListenerHandle _arenaHandle{};
    BaseBtn::ListenerHandle _mutationHandle{};
};

}  // namespace kestrune::ui
