/*
 * Runs a full-screen view from a per-frame poll, two looping coroutines and a set of tweens. Load
 * resets the state and listens for library status, Show puts the parts in their starting pose and
 * starts the animations, and Hide stops the loops and slides the root rect away. Load has to come
 * before Hide, because it measures the slide distance. The character loop and its slide-in
 * sequence meet in one shared flag, while OnProgress just stores a number that Update draws later.
 */
#include "ui/framework/LoadingScreen.h"

#include "content/library/controller/GameLibraryController.h"
#include "content/ui/UiFactory.h"
#include "core/device/OperatingSystem.h"
#include "core/tweens/DebugTweenShortcutExtensions.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Random.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/core/WaitInstructions.h"
#include "platform/engine/render/Screen.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/tween/UiShortcuts.h"

#include <fmt/format.h>

namespace kestrune::ui::loading {
namespace {

using Dbg = vornhald::debugging::tweens::DebugTweenShortcutExtensions;

constexpr std::int32_t kFramesBetweenChecks = 5;
constexpr float kMinimalShownProgress = 0.002f;
// The left container travels from -1000 to 200 and the right one mirrors it from 1000 to -200; the
// sign is applied where the constants are used.
constexpr float kCharactersOut = 1000.0f;
constexpr float kCharactersIn = 200.0f;
constexpr float kCharactersSlide = 0.34f;
constexpr float kCharactersPause = 2.25f;
constexpr float kHideDuration = 0.5f;
// Pairs are numbered from 1, and this count has to agree with the starting contents of _listRandom
// in the header.
constexpr std::int32_t kPairs = 6;

void SetAnchoredX(engine::RectTransform& rect, float x) {
    engine::Vector2 position = rect.anchoredPosition();
    position.x = x;
    rect.SetAnchoredPosition(position);
}

// Takes the pointer by reference so the caller's member is emptied too; a null one is accepted,
// which makes repeated calls harmless.
void Kill(std::shared_ptr<tween::Sequence>& sequence) {
    if (!sequence) return;
    sequence->Kill();
    sequence = nullptr;
}

// Empty pieces are kept: "a||b" gives "a", "" and "b", and text without a separator comes back as
// one piece. For the last piece `end` is npos, so the length passed to substr is oversized and
// gets cut at the end of the text.
std::vector<std::string> SplitKeepingEmpty(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::string::size_type start = 0;
    for (;;) {
        const std::string::size_type end = text.find(separator, start);
        pieces.push_back(text.substr(start, end - start));
        if (end == std::string::npos) return pieces;
        start = end + 1;
    }
}

}  // namespace

void LoadingScreen::RegisterComponent() {
    engine::ComponentRegistry::Register<LoadingScreen>("LoadingScreen");
}

void LoadingScreen::Load() {
    _isHide = false;
    _progressbar->gameObject()->SetActive(true);
    // Hide moves the rect to minus this value: a width of 1920 gives a slide that ends at x =
    // -1970.
    _moveDelta = static_cast<float>(engine::Screen::width() + 50);
    _progress = 0.0f;
    // The callback captures a bare `this`, so the subscription must not outlive the object; Hide
    // and OnDestroy both dispose it.
    _libVersionSubscription = GameLibraryController::StatusChangedEvent().Subscribe(
        [this](const std::string& text, const std::string& subText) {
            ShowLibVersion(text, subText);
        });
}

void LoadingScreen::Show() {
    // A start-over may come while the last slide-out still runs.
    if (_hideTween) {
        _hideTween->Kill();
        _hideTween = nullptr;
    }
    // ShowLogo animates from the current values, so the transparent, half-size pose must be set
    // before it is called.
    _logo->SetColor({1.0f, 1.0f, 1.0f, 0.0f});
    _logo->transform()->SetLocalScale({0.5f, 0.5f, 0.5f});
    SetAnchoredX(*_leftCharacterContainer, -kCharactersOut);
    SetAnchoredX(*_rightCharacterContainer, kCharactersOut);
    // Undoes the offset left by the slide in Hide.
    SetAnchoredX(*_rectTransform, 0.0f);
    gameObject()->SetActive(true);
    ShowLogo();
    // Two loops at once would share the same pair list, sequence and flag, so the earlier one is
    // stopped first.
    StopRoutine(_charactersRoutine);
    _charactersRoutine = StartRoutine(StartCharactersCircle());
    ShowBuildVersion();
}

void LoadingScreen::ShowPlayerId(std::uint32_t id) {
    _playerId->SetText(fmt::format("ID: {}", id));
}

void LoadingScreen::OnProgress(float progress) { _progress = progress; }

void LoadingScreen::ShowHints(UiFactory& uiFactory, const std::string& hints,
                              std::int32_t timeout) {
    if (hints.empty()) return;
    _hints = SplitKeepingEmpty(hints, '|');
    _hintsTimeout = timeout;
    // A start-over replaces the label of the last run.
    StopRoutine(_hintRoutine);
    if (_hintsText) engine::Object::Destroy(_hintsText->gameObject());
    _hintsText = uiFactory.LoadAssetFromGameUi<engine::Text>("LoadingHints", _hintsPlace.get());
    if (!_hintsText) return;
    _hintRoutine = StartRoutine(ShowHint());
    _hintsText->gameObject()->SetActive(true);
}

void LoadingScreen::Hide() {
    StopRoutines();
    _libVersionSubscription.Dispose();
    if (_hideTween) _hideTween->Kill();
    _hideTween = tween::DOAnchorPosX(_rectTransform.get(), -_moveDelta, kHideDuration);
    _hideTween->SetEase(tween::Ease::Linear);
    // The tween may finish after the screen is gone, so the callback holds a Ref and tests it
    // instead of using `this`.
    engine::Ref<LoadingScreen> self(this);
    _hideTween->OnComplete([self] {
        LoadingScreen* screen = self.get();
        if (screen == nullptr) return;
        screen->_hideTween = nullptr;
        screen->gameObject()->SetActive(false);
        // The hidden flag turns true after the listeners have been called, and clearing them last
        // makes each hide notify its listeners a single time.
        screen->OnHide.Raise();
        screen->_isHide = true;
        screen->OnHide.Clear();
    });
}

void LoadingScreen::ShowBuildVersion() {
    _buildVersion->SetText("Build Version: " + vornhald::device::OperatingSystem::GameVersion());
}

void LoadingScreen::ShowLibVersion(const std::string& text, const std::string& subText) {
    static_cast<void>(subText);
    _library->SetText(text);
}

void LoadingScreen::Bind(engine::Binder& binder) {
    binder.Reference("_progressbar", _progressbar);
    binder.Reference("_progressbarText", _progressbarText);
    binder.Reference("_hintsPlace", _hintsPlace);
    binder.Reference("_buildVersion", _buildVersion);
    binder.Reference("_playerId", _playerId);
    binder.Reference("_library", _library);
    binder.Reference("_logo", _logo);
    binder.Reference("_leftCharacterContainer", _leftCharacterContainer);
    binder.References("_leftCharacters", _leftCharacters);
    binder.Reference("_rightCharacterContainer", _rightCharacterContainer);
    binder.References("_rightCharacters", _rightCharacters);
    binder.Reference("_rectTransform", _rectTransform);
}

void LoadingScreen::Update() {
    const std::int32_t frame = engine::Time::frameCount();
    // With the last check at frame 10, frames 11 to 14 return here and frame 15 draws.
    if (frame - _lastFrameCount < kFramesBetweenChecks) return;
    _lastFrameCount = frame;
    // Tiny values, including the zero set by Load, leave the bar and its label as they were.
    if (_progress < kMinimalShownProgress) return;
    _progressbar->SetValue(_progress);
    const float percent = _progress * 100.0f;
    // The cast truncates, so a progress of 0.456 reads "45%".
    _progressbarText->SetText(fmt::format("{}%", static_cast<std::int32_t>(percent)));
}

void LoadingScreen::OnDestroy() {
    Kill(_logoSequence);
    Kill(_charactersSequence);
    if (_hideTween) _hideTween->Kill();
    _hideTween = nullptr;
    _libVersionSubscription.Dispose();
}

void LoadingScreen::ShowLogo() {
    Kill(_logoSequence);
    engine::Transform* logo = _logo->transform();
    const float z = logo->localScale().z;
    _logoSequence = tween::Sequence::Create();
    // The steps overlap by absolute time: growth to 1.1 ends at 0.085 + 0.102 = 0.187, where the
    // settling to 1.0 (until 0.255) and the fade-in (until 0.374) both begin.
    _logoSequence->Insert(0.085f, Dbg::DOScaleDbg(logo, "LoadingScreen.ShowLogo:: (6)",
                                                  engine::Vector3{1.1f, 1.1f, z}, 0.102f));
    _logoSequence->Insert(0.187f, Dbg::DOScaleDbg(logo, "LoadingScreen.ShowLogo:: (8)",
                                                  engine::Vector3{1.0f, 1.0f, z}, 0.068f));
    _logoSequence->Insert(
        0.187f, Dbg::DOFadeDbg(_logo.get(), "LoadingScreen.ShowLogo:: (9)", 1.0f, 0.187f));
}

engine::Routine LoadingScreen::StartCharactersCircle() {
    for (;;) {
        GetRandomPair();
        // Clears _charactersSlidIn before returning, so the wait below is for this slide and not
        // the previous one. With the pause, a cycle lasts about 0.34 + 2.25 = 2.59 seconds.
        ShowCharacters();
        while (!_charactersSlidIn) co_yield nullptr;
        co_yield engine::WaitForSeconds(kCharactersPause);
    }
}

// Draws without putting back: every pair number comes up once before the list is refilled. The
// last pair of one round can still be the first of the next.
void LoadingScreen::GetRandomPair() {
    for (const auto& character : _leftCharacters) {
        if (character) character->SetActive(false);
    }
    for (const auto& character : _rightCharacters) {
        if (character) character->SetActive(false);
    }
    if (_listRandom.empty()) {
        for (std::int32_t pair = 1; pair <= kPairs; ++pair) _listRandom.push_back(pair);
    }
    // The result indexes the list directly, so this relies on Range excluding its upper bound.
    const auto position = static_cast<std::size_t>(
        engine::Random::Range(0, static_cast<std::int32_t>(_listRandom.size())));
    const std::int32_t pair = _listRandom[position];
    _listRandom.erase(_listRandom.begin() + static_cast<std::ptrdiff_t>(position));
    const auto index = static_cast<std::size_t>(pair - 1);
    // A list that is too short or has an empty entry leaves that side blank for this turn.
    if (index < _leftCharacters.size() && _leftCharacters[index]) {
        _leftCharacters[index]->SetActive(true);
    }
    if (index < _rightCharacters.size() && _rightCharacters[index]) {
        _rightCharacters[index]->SetActive(true);
    }
}

void LoadingScreen::ShowCharacters() {
    SetAnchoredX(*_leftCharacterContainer, -kCharactersOut);
    SetAnchoredX(*_rightCharacterContainer, kCharactersOut);
    Kill(_charactersSequence);
    _charactersSlidIn = false;
    _charactersSequence = tween::Sequence::Create();
    _charactersSequence->Insert(0.0f, Dbg::DOAnchorPosXDbg(_leftCharacterContainer.get(),
                                                           "LoadingScreen.ShowCharacters:: (1)",
                                                           kCharactersIn, kCharactersSlide));
    _charactersSequence->Insert(0.0f, Dbg::DOAnchorPosXDbg(_rightCharacterContainer.get(),
                                                           "LoadingScreen.ShowCharacters:: (2)",
                                                           -kCharactersIn, kCharactersSlide));
    engine::Ref<LoadingScreen> self(this);
    _charactersSequence->OnComplete([self] {
        if (LoadingScreen* screen = self.get()) screen->_charactersSlidIn = true;
    });
}

engine::Routine LoadingScreen::ShowHint() {
    for (;;) {
        // Each pick is independent, so the same hint can appear twice in a row.
        if (_hintsText && !_hints.empty()) {
            const auto index = static_cast<std::size_t>(
                engine::Random::Range(0, static_cast<std::int32_t>(_hints.size())));
            _hintsText->SetText(_hints[index]);
        }
        co_yield engine::WaitForSeconds(static_cast<float>(_hintsTimeout));
    }
}

void LoadingScreen::StopRoutines() {
    StopRoutine(_charactersRoutine);
    StopRoutine(_hintRoutine);
    // Show and ShowHints pass these handles to StopRoutine again, so they are emptied rather than
    // left naming stopped routines.
    _charactersRoutine = {};
    _hintRoutine = {};
}

}  // namespace kestrune::ui::loading
