#pragma once

#include "core/types/Event.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Routine.h"
#include "platform/engine/core/RoutineHandle.h"
#include "platform/engine/core/Script.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Binder;
class GameObject;
class Image;
class RectTransform;
class Slider;
class Text;
class Transform;
}  // namespace engine

namespace tween {
class Sequence;
class Tween;
}  // namespace tween

namespace kestrune::ui {
class UiFactory;
}

namespace kestrune::ui::loading {

// The view that covers the game while the application starts and starts over: a progress bar
// with its percentage, the logo's pop-in, a carousel of character pairs sliding in from both
// sides, a rotating hint line, and the build, player id and game library labels. One object of
// the application's scene content, reused by every start-over: the loading state calls Load,
// Show, the progress and label calls; the preloading state calls Hide, which slides the screen
// out to the left and then tells OnHide's listeners once (and forgets them).
//
// Template fields: "_progressbar" (a slider 0 to 1), "_progressbarText", "_buildVersion",
// "_playerId", "_library" (labels), "_hintsPlace" (the hint label's parent), "_logo",
// "_leftCharacterContainer", "_rightCharacterContainer" (rects), "_leftCharacters",
// "_rightCharacters" (at least six objects each: entry i of both lists is pair i + 1), and
// "_rectTransform" (the screen's own rect).
class LoadingScreen : public engine::Script {
public:
    static void RegisterComponent();

    // Raised once when the screen has slid out; its listeners are then removed.
    vornhald::Event<> OnHide;
    // True from the end of a hide until the next Load.
    bool IsHide() const { return _isHide; }

    void Load();
    void Show();
    void ShowPlayerId(std::uint32_t id);
    // Stored; the bar and the percentage follow at the next check (at most every fifth frame).
    void OnProgress(float progress);
    // "|"-separated hints, one shown at random every `timeout` seconds; nothing for no hints.
    void ShowHints(UiFactory& uiFactory, const std::string& hints, std::int32_t timeout);
    void Hide();

    void ShowBuildVersion();
    void ShowLibVersion(const std::string& text, const std::string& subText);

    void Bind(engine::Binder& binder);

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void ShowLogo();
    engine::Routine StartCharactersCircle();
    void GetRandomPair();
    void ShowCharacters();
    engine::Routine ShowHint();
    void StopRoutines();

    engine::Ref<engine::Slider> _progressbar;
    engine::Ref<engine::Text> _progressbarText;
    engine::Ref<engine::Transform> _hintsPlace;
    engine::Ref<engine::Text> _buildVersion;
    engine::Ref<engine::Text> _playerId;
    engine::Ref<engine::Text> _library;
    engine::Ref<engine::Image> _logo;
    engine::Ref<engine::RectTransform> _leftCharacterContainer;
    std::vector<engine::Ref<engine::GameObject>> _leftCharacters;
    engine::Ref<engine::RectTransform> _rightCharacterContainer;
    std::vector<engine::Ref<engine::GameObject>> _rightCharacters;
    bool _isHide = false;
    float _moveDelta = 0.0f;
    float _progress = 0.0f;
    engine::Ref<engine::RectTransform> _rectTransform;
    std::vector<std::int32_t> _listRandom{1, 2, 3, 4, 5, 6};
    std::int32_t _lastFrameCount = 0;
    std::vector<std::string> _hints;
    engine::Ref<engine::Text> _hintsText;
    std::int32_t _hintsTimeout = 0;

    vornhald::Subscription _libVersionSubscription;
    engine::RoutineHandle _charactersRoutine;
    engine::RoutineHandle _hintRoutine;
    std::shared_ptr<tween::Sequence> _logoSequence;
    std::shared_ptr<tween::Sequence> _charactersSequence;
    bool _charactersSlidIn = false;
    std::shared_ptr<tween::Tween> _hideTween;
};

}  // namespace kestrune::ui::loading
