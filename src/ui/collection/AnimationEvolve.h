#pragma once

#include "content/library/ECharacterRarityType.h"
#include "content/library/EModifierRarityType.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Script.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "player/CharactersData.h"
#include "ui/widgets/RarityLooks.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {
class Binder;
class Button;
class GameObject;
class Image;
class Material;
class RectTransform;
class Sprite;
class Text;
class Texture2D;
}  // namespace engine

namespace tween {
class Sequence;
class Tween;
}  // namespace tween

namespace kestrune::ui {

namespace mutation {
class SlotItem;
}

// The reveal of a card's new generation inside the mutation progress window. Once the new
// picture has loaded, the modifier icons of the window's slots fly one after another to a common
// point while the unknown card flips away and the picture shows through a pixelating material
// whose pixel size rises with every landing; then the card flies out in a keyframed arc, the
// material comes off, the window's content slides down, the card bobs and the continue text
// waits for a tap; after it the card and the text shrink away and the content slides back.
// Each stage starts the next from its completion; nothing times out.
//
// Template fields: the references "_rightCharRect", "_rightCharAnimImage", "_unknown",
// "_unknownIcon", "_imageIconModify" (one per slot at least), "_lightFx", "_transforming_On",
// "_transforming_On_Explosion", "_transforming_Off", "_transforming_Idle", "_frameGold",
// "_textContinue", "_closeBtn" (a plain button), "_stars" (one per slot at least), "_explosion",
// "_imageBackChar", "_iconRarityChar"; the values "_endPositionFly" and the colours "_colorCommon",
// "_colorRare", "_colorEpic", "_colorLegendary", "_colorSeason"; the material "_materialPixel"
// (properties "_MainTex" and "_Pixel_size"); the records "_dataCommon", "_dataRare",
// "_dataEpic", "_dataLegendary" (".RarityType", ".Back", ".Icon").
class AnimationEvolve : public engine::Script {
public:
    using Action = std::function<void()>;
    using RectAction = std::function<void(engine::RectTransform*)>;
    using Path = std::array<engine::Vector3, 6>;

    struct DataRarity {
        ECharacterRarityType RarityType = ECharacterRarityType::Common;
        std::shared_ptr<engine::Sprite> Back;
        std::shared_ptr<engine::Sprite> Icon;

        void Bind(FlatRecord& record);
    };

    // One flying icon.
    struct ModifyData {
        engine::Ref<engine::RectTransform> rect;
        engine::Ref<engine::Image> image;
        engine::Vector3 startPosition;
        std::array<engine::Vector3, 6> Path;
        engine::Color Color;
        engine::Ref<engine::GameObject> StartFx;
    };

    static void RegisterComponent();

    // A curved path of six points from start to finish: the control point stands beside the
    // point scaleR of the way, at scaleR of the length, on the right of the direction (its y
    // mirrored when down). The inner points carry the start's z. Start and finish must differ.
    static Path GetPath(engine::Vector3 startPosition, engine::Vector3 finishPosition, bool down,
                        float scaleR);

    // Prepares a run and starts loading the card's current picture; the rest runs by itself.
    // The window passes its own rectangle (slid down and back) and its slots.
    void Init(engine::RectTransform* rectTransformWindow,
              const std::vector<engine::Ref<mutation::SlotItem>>& slotItems,
              const CharactersData::Character& character, Action onAnimationHideCharComplete,
              Action onAnimationComplete, RectAction onWaitTap);
    // Stops every stage without completing it; no callback fires afterwards. Positions, scales
    // and visibility stay as they are.
    void Dispose();

    // Throws std::out_of_range naming "rarity" for a value without a look.
    engine::Color GetColorRarity(EModifierRarityType rarity) const;
    void SetRarity(ECharacterRarityType rarity);

    std::vector<ModifyData> ModifyDatas;

    void Bind(engine::Binder& binder);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void SetText();
    void AddTexture(const std::shared_ptr<engine::Texture2D>& texture, engine::Image& image);
    void OnLoadRightImageComplete();
    void FlyAllModify(Action onDone);
    std::shared_ptr<tween::Sequence> FlyModify(float startPos, float during,
                                               const ModifyData& modifyData, float pzFrom,
                                               float pzTo, Action onDone);
    void OnFlyAllModifyComplete();
    void FlyChar(Action onDone);
    void OnFlyCharComplete();
    void HideBack(Action onDone);
    void IdleChar();
    void ShowText();
    void OnCloseBtnClick();
    void HideChar(Action onDone);
    void HideText();
    void ShowBack(Action onDone);
    void ShowFXEvolve();
    void OnCharGone();

    void KillSeqAnimAnimFlyAllModify();
    void KillSeqAnimFlyChar();
    void KillSeqIdleChar();
    void KillSeqShowText();
    void KillSeqHideText();
    void KillSeqHideChar();
    void KillSeqShowBack();
    void KillSeqHideBack();
    void ResetDataAnimFlyChar();
    void ResetDataAnimShowText();
    void ResetDataAnimHideText();

    // A tween of tempMaterial's pixel size from `from` to `to`.
    std::shared_ptr<tween::Tween> PixelSize(float from, float to, float duration);
    // False once the run was disposed or another one started.
    bool IsCurrentRun(std::uint64_t run) const { return run == _run; }

    engine::Ref<engine::RectTransform> _rightCharRect;
    engine::Ref<engine::Image> _rightCharAnimImage;
    engine::Ref<engine::GameObject> _unknown;
    engine::Ref<engine::RectTransform> _unknownIcon;
    std::vector<engine::Ref<engine::Image>> _imageIconModify;
    engine::Ref<engine::Image> _lightFx;
    engine::Ref<engine::GameObject> _transforming_On;
    engine::Ref<engine::GameObject> _transforming_On_Explosion;
    engine::Ref<engine::GameObject> _transforming_Off;
    engine::Ref<engine::GameObject> _transforming_Idle;
    engine::Ref<engine::GameObject> _frameGold;
    engine::Ref<engine::Text> _textContinue;
    engine::Ref<engine::Button> _closeBtn;
    std::vector<engine::Ref<engine::GameObject>> _stars;
    engine::Ref<engine::GameObject> _explosion;
    engine::Vector3 _endPositionFly;
    std::shared_ptr<engine::Material> _materialPixel;
    engine::Ref<engine::Image> _imageBackChar;
    engine::Ref<engine::Image> _iconRarityChar;
    engine::Color _colorCommon;
    engine::Color _colorRare;
    engine::Color _colorEpic;
    engine::Color _colorLegendary;
    engine::Color _colorSeason;
    CardRarityLooks<DataRarity> _rarityLooks;

    Action _onAnimationEvolveComplete;
    Action _onAnimationHideCharComplete;
    RectAction _onWaitTap;
    engine::Ref<engine::RectTransform> _rectWindowContent;
    float _defBackHeight = 0.0f;
    bool _startPoseRecorded = false;
    engine::Vector2 _rightCardStartPos;
    engine::Vector3 _rightCharStartScale;
    engine::Quaternion _rightCharStartRotation;
    std::vector<engine::Ref<mutation::SlotItem>> _slotItems;
    float _pixelSizeTo = 0.0f;
    std::shared_ptr<engine::Material> tempMaterial;
    std::vector<std::shared_ptr<tween::Sequence>> _sequencesFlyModifiers;
    std::shared_ptr<tween::Sequence> _sequenceFlyAllModify;
    std::shared_ptr<tween::Sequence> _sequenceFlyChar;
    std::shared_ptr<tween::Sequence> _sequenceIdleChar;
    std::shared_ptr<tween::Sequence> _sequenceShowText;
    std::shared_ptr<tween::Sequence> _sequenceHideText;
    std::shared_ptr<tween::Sequence> _sequenceHideChar;
    std::shared_ptr<tween::Sequence> _sequenceShowBack;
    std::shared_ptr<tween::Sequence> _sequenceHideBack;
    // The tap handler on _closeBtn, 0 when none is attached.
    std::uint64_t _closeBtnHandle = 0;
    bool _closeBtnAttached = false;
    // Counts runs: a picture that finishes loading for a disposed or older run starts nothing.
    std::uint64_t _run = 0;
};

}  // namespace kestrune::ui
