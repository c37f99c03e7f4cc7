/*
 * Brings up the bundles the game needs at start-up, one after another: fonts, game UI, shared
 * audio, then the game UI's atlases. For each bundle it settles on a factory, taking a held one
 * first, then a shipped copy, then a download, and going back to the shipped copy when the
 * download fails. A step is awaited through a completion source that travels by value into the
 * factory callbacks, and whichever callback settles it first ends the step. Callbacks reach the
 * controller through a weak handle, so they can fire after it is gone.
 */
#include "content/ui/GameAssetsController.h"

#include "content/assets/AssetsHelper.h"
#include "content/assets/IAssetFactory.h"
#include "content/audio/AudioController.h"
#include "content/audio/AudioDatabase.h"
#include "content/ui/IGameRequestControllerProbe.h"
#include "core/library/BundleLibItem.h"
#include "core/library/BundleLibrary.h"
#include "platform/engine/assets/DataAsset.h"
#include "platform/engine/assets/Font.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/ui/Text.h"

#include <fmt/format.h>

#include <exception>
#include <stdexcept>
#include <utility>
#include <vector>

namespace kestrune::ui {

using vornhald::assets::AssetsHelper;
using vornhald::library::BundleLibItem;
using vornhald::library::BundleLibrary;

namespace {

using Alive = std::weak_ptr<GameAssetsController*>;

// Gives null in two situations: the handle has expired because the controller's members are gone,
// or the destructor has already cleared the pointer inside it. Callers test the result before
// touching any member.
GameAssetsController* Lock(const Alive& alive) {
    auto pointer = alive.lock();
    return pointer ? *pointer : nullptr;
}

// Null means either that the bundle library does not exist yet or that it has no record for this
// id; callers cannot tell the two apart.
BundleLibItem* BundleRecord(std::int32_t id) {
    BundleLibrary* library = BundleLibrary::Instance();
    return library != nullptr ? library->GetItem(id) : nullptr;
}

}  // namespace

// What differs between the three bundle steps, so that one routine can run them all. Texts
// containing {0} are formatted with the bundle id at run time, while start, noController,
// stageReady and stageError are used as they stand and must not rely on a placeholder.
struct GameAssetsController::StepTexts {
    std::int32_t bundleId;
    // Handed to the local factory when the bundle's own file is found among the streaming assets;
    // the copy taken in Fallback always gets false.
    bool localLogs;
    // Only the game UI and the audio wait for the request controller before a download.
    bool needsRequestController;
    const char* start;
    const char* inCache;
    const char* noLocal;
    // Empty for the fonts, whose step never checks for the request controller and so never logs
    // it.
    const char* noController;
    const char* webFactoryNull;
    const char* webFactoryError;
    const char* urlInCacheEmpty;
    const char* noLocalInCache;
    const char* stageReady;
    // Serves twice: as the logged warning and as the start of the exception message.
    const char* stageError;
};

// The tables are function statics, built on first use and kept until the program ends, so the
// returned reference can be held across a step without copying.
const GameAssetsController::StepTexts& GameAssetsController::TextsOf(Stage stage) {
    static const StepTexts fonts{
        FontsEuBundleID,
        true,
        false,
        "GameAssetsController. PreloadEuFonts",
        "<color=black>GameAssetController.PreloadFonts: {0} in cache</color>",
        "<color=black>GameAssetController.PreloadFonts: {0} no local</color>",
        "",
        "<color=black>GameAssetController.PreloadFonts: {0} webFactory null</color>",
        "<color=black>GameAssetController.PreloadFonts: {0} webFactory error</color>",
        "<color=black>GameAssetController.PreloadFonts: {0} url in cache is empty</color>",
        "<color=black>GameAssetController.PreloadFonts: {0} no local in cache</color>",
        "PreloadFonts bundleReady",
        "PreloadFonts error"};
    static const StepTexts gameUi{
        GameUIBundleID,
        false,
        true,
        "GameAssetsController. PreloadGameUi",
        "<color=black>GameAssetController.PreloadGameUi: {0} in cache</color>",
        "<color=black>GameAssetController.PreloadGameUi: {0} no local</color>",
        "GameAssetController.PreloadGameUi. RequestController == null",
        "<color=black>GameAssetController.PreloadMainUi: {0} webFactory null</color>",
        "<color=black>GameAssetController.PreloadMainUi: {0} webFactory error</color>",
        "<color=black>GameAssetController.PreloadGameUi: {0} url in cache is empty</color>",
        "<color=black>GameAssetController.PreloadGameUi: {0} no local in cache</color>",
        "PreloadGameUiAssets bundleReady",
        "PreloadGameUiAssets error"};
    static const StepTexts audio{
        AudioSharedBundleID,
        false,
        true,
        "GameAssetsController. PreloadAudio",
        "<color=black>GameAssetsController.PreloadAudio: {0} in cache</color>",
        "<color=black>GameAssetsController.PreloadAudio: {0} no local</color>",
        "GameAssetsController.PreloadAudio. RequestController == null",
        "<color=black>GameAssetsController.PreloadAudio: {0} webFactory null</color>",
        "<color=black>GameAssetsController.PreloadAudio: {0} webFactory error</color>",
        "<color=black>GameAssetsController.PreloadAudio: {0} url in cache is empty</color>",
        "<color=black>GameAssetsController.PreloadAudio: {0} no local in cache</color>",
        "PreloadAudioAssets bundleReady",
        "PreloadAudioAssets error"};
    switch (stage) {
        case Stage::Fonts: return fonts;
        case Stage::GameUi: return gameUi;
        case Stage::Audio: return audio;
    }
    // Reached only by a value outside the enumerators; the fonts table then stands in, matching
    // the default in FieldOf.
    return fonts;
}

GameAssetsController::GameAssetsController(
    std::shared_ptr<IGameRequestControllerProbe> requestController)
    : _requestController(std::move(requestController)),
      _alive(std::make_shared<GameAssetsController*>(this)) {
    // Checked once here, so StartBundleStep can use the request controller without a null test of
    // its own.
    if (!_requestController) throw std::invalid_argument("requestController is null");
}

// The pointer is cleared before the members are destroyed. A callback that fires while the
// factories are being released therefore finds null instead of a half-destroyed controller.
GameAssetsController::~GameAssetsController() { *_alive = nullptr; }

BundleLibItem* GameAssetsController::FontsEuBundle() { return BundleRecord(FontsEuBundleID); }
BundleLibItem* GameAssetsController::GameUIBundle() { return BundleRecord(GameUIBundleID); }
BundleLibItem* GameAssetsController::AudioSharedBundle() {
    return BundleRecord(AudioSharedBundleID);
}
BundleLibItem* GameAssetsController::FontsChBundle() { return BundleRecord(FontsChBundleID); }
BundleLibItem* GameAssetsController::FontsJpBundle() { return BundleRecord(FontsJpBundleID); }
BundleLibItem* GameAssetsController::FontsKrBundle() { return BundleRecord(FontsKrBundleID); }

// Describes the start-up bundles as one line of text that changes with the language or with the
// file name, version or checksum of a listed bundle. The order is fixed: fonts, game UI, audio,
// then the locale's font bundle for ch, jp or kr. With no bundle library, "en" gives
// "en|none|none|none" and "jp" gives "jp|none|none|none|none".
std::string GameAssetsController::StartUpBundles(const std::string& language) {
    std::vector<BundleLibItem*> records{FontsEuBundle(), GameUIBundle(), AudioSharedBundle()};
    if (language == "ch") records.push_back(FontsChBundle());
    if (language == "jp") records.push_back(FontsJpBundle());
    if (language == "kr") records.push_back(FontsKrBundle());
    std::string text = language;
    for (BundleLibItem* record : records) {
        if (record == nullptr) {
            // A missing record still takes up its place, so the entries after it keep their
            // positions.
            text += "|none";
            continue;
        }
        const auto& file = record->bundleFile();
        text += fmt::format("|{}:{}:{}:{}", record->id, file.binary, file.version, file.crc);
    }
    return text;
}

// Has an effect only once the game UI step has set its factory; before that the call is dropped
// and onDone is not called.
void GameAssetsController::PreloadAllGameUiAssets(std::function<void()> onDone) {
    if (_gameUi) _gameUi->PreloadAllAssets(std::move(onDone));
}

tasks::Task<void> GameAssetsController::PerformCreateInitProcess() { co_await InitFactories(); }

tasks::Task<void> GameAssetsController::InitFactories() {
    engine::Log::Info("GameAssetsController. InitFactories");
    // Handlers left from an earlier start-up refer to steps that are no longer awaited, so they go
    // before new ones are registered.
    _onDownloadGivenUp.clear();
    // A step that fails throws out of its co_await, so the steps after it do not start and the
    // failure reaches the caller.
    co_await RunBundleStep(Stage::Fonts);
    co_await RunBundleStep(Stage::GameUi);
    co_await RunBundleStep(Stage::Audio);
    // Has to follow the game UI step, which sets the factory the atlases are loaded from.
    co_await PreloadAllGameUiAtlases();
}

void GameAssetsController::UseUiFontForTextsWithoutFont() {
    if (!_gameUi) return;
    _gameUi->GetFontAssetAsync(
        UiFontName,
        [](std::shared_ptr<engine::Font> font) {
            // A font that did not arrive leaves the current default in place.
            if (font) engine::Text::SetDefaultFont(std::move(font));
        },
        true);
}

// Returns a reference so that RunAssetStage can assign through it; the stage alone decides which
// member holds the factory.
GameAssetsController::Factory& GameAssetsController::FieldOf(Stage stage) {
    switch (stage) {
        case Stage::Fonts: return _fontEu;
        case Stage::GameUi: return _gameUi;
        case Stage::Audio: return _audioShared;
    }
    return _fontEu;
}

// --- Bundle steps -------------------------------------------------------------------------

tasks::Task<void> GameAssetsController::RunBundleStep(Stage stage) {
    // Lives in the coroutine while the callbacks keep copies of it, and a result set through a
    // copy completes the task awaited here.
    tasks::CompletionSource<> done;
    StartBundleStep(stage, done);
    co_await done.Task();
}

// Picks the source of the bundle and returns without waiting; the outcome arrives through done. A
// missing record is thrown directly instead, which reaches the same awaiting caller because
// RunBundleStep calls this inside its coroutine.
void GameAssetsController::StartBundleStep(Stage stage, const tasks::CompletionSource<>& done) {
    const StepTexts& texts = TextsOf(stage);
    engine::Log::Info(texts.start);
    BundleLibItem* record = BundleRecord(texts.bundleId);
    if (record == nullptr)
        throw std::runtime_error(fmt::format(
            "GameAssetsController: bundle {0} is not in the bundle library", texts.bundleId));

    // The loading sequence cleans the controller before each start-up, so a held factory is
    // rare; it serves like a freshly made one.
    if (Factory held = TryGetFactoryInCache(record)) {
        // The format text comes from a table, so fmt cannot check it at compile time and has to be
        // told so with fmt::runtime.
        engine::Log::Info(fmt::format(fmt::runtime(texts.inCache), texts.bundleId));
        RunAssetStage(stage, held, done);
        return;
    }
    const std::string& binary = record->bundleFile().binary;
    if (AssetsHelper::CheckUrlInStreamingAssets(binary)) {
        RunAssetStage(stage, GetLocalAssetFactory(binary, texts.localLogs), done);
        return;
    }
    engine::Log::Info(fmt::format(fmt::runtime(texts.noLocal), texts.bundleId));
    if (texts.needsRequestController && !_requestController->IsGameRequestControllerCreated()) {
        engine::Log::Info(texts.noController);
        // No download has been started at this point, hence false: if there is no shipped copy
        // either, the step must end with an error now.
        Fallback(stage, done, false);
        return;
    }
    Factory web = GetWebAssetFactory(record, true, nullptr);
    if (!web) {
        engine::Log::Info(fmt::format(fmt::runtime(texts.webFactoryNull), texts.bundleId));
        Fallback(stage, done, false);
        return;
    }
    const Alive alive = _alive;
    // Stays subscribed after a failure: a second download that succeeds while the step still
    // waits (on the shipped copy taken meanwhile) makes the web factory the step's factory. Once
    // the step has ended, the start-up has settled on its factory (the game UI's atlases are
    // preloaded on it), and a late success changes nothing.
    // The factory keeps its handlers, so they know it only weakly: a factory that held itself
    // would outlive the controller's cache and the engine.
    web->HandleOnBundleReady([alive, stage, weakWeb = std::weak_ptr(web), done] {
        const Factory ready = weakWeb.lock();
        auto* self = Lock(alive);
        // The download arrived after all, so the failure stored for it must no longer be able to
        // end the step.
        if (self != nullptr) self->_onDownloadGivenUp.erase(ready.get());
        // A finished step is left alone; otherwise RunAssetStage would replace the factory that
        // the rest of the start-up is already using.
        if (done.Task().IsCompleted() || self == nullptr || !ready) return;
        self->RunAssetStage(stage, ready, done);
    });
    // The captured key is a raw pointer used just to look up the map and never dereferenced, so it
    // does not keep the factory alive.
    web->HandleOnBundleError([alive, stage, done, key = web.get()] {
        auto* self = Lock(alive);
        if (self == nullptr) return;
        const StepTexts& failed = TextsOf(stage);
        engine::Log::Info(fmt::format(fmt::runtime(failed.webFactoryError), failed.bundleId));
        // False here means a shipped copy has taken over and will settle the step itself. True
        // means the step now depends on the second download, so the failure to report if that is
        // lost too is stored under this factory.
        if (!self->Fallback(stage, done, true)) return;
        self->_onDownloadGivenUp[key] = [stage, done] {
            FailStage(stage, done, "could not be downloaded");
        };
    });
}

// Ends the step that was still waiting for this factory's download. A factory without an entry is
// ignored, for example one whose step went over to a shipped copy.
void GameAssetsController::OnWebDownloadGivenUp(const vornhald::assets::IAssetFactory* factory) {
    const auto found = _onDownloadGivenUp.find(factory);
    if (found == _onDownloadGivenUp.end()) return;
    // Moved out and erased before it runs, so it fires at most once and the map is free to change
    // during the call.
    const Signal fail = std::move(found->second);
    _onDownloadGivenUp.erase(found);
    if (fail) fail();
}

// Tries the shipped copy by bundle id. Returns true only when there is none and a second download
// is still under way, which leaves the step open; in the other cases the step has been handed to a
// local factory or ended with an error.
bool GameAssetsController::Fallback(Stage stage, const tasks::CompletionSource<>& done,
                                    bool downloadRetried) {
    const StepTexts& texts = TextsOf(stage);
    std::string fileName;
    const bool listed = AssetsHelper::TryGetUrlInStreamingAssets(texts.bundleId, fileName);
    // Being listed is not enough: an entry with an empty file name counts as no copy, and differs
    // only in the text logged below.
    if (listed && !fileName.empty()) {
        RunAssetStage(stage, GetLocalAssetFactory(fileName, false), done);
        return false;
    }
    const std::string text = fmt::format(
        fmt::runtime(listed ? texts.urlInCacheEmpty : texts.noLocalInCache), texts.bundleId);
    engine::Log::Info(text);
    // The controller's second download may still bring the bundle (when it fails too, the step
    // ends with that failure); without one nothing can, and the start-up ends with the failure
    // rather than waiting for ever.
    if (downloadRetried) return true;
    done.TrySetException(std::make_exception_ptr(std::runtime_error(text)));
    return false;
}

// --- Asset stages -------------------------------------------------------------------------

void GameAssetsController::RunAssetStage(Stage stage, const Factory& factory,
                                         const tasks::CompletionSource<>& done) {
    // Set before the handlers are attached, because OnStageReady works on the member and not on
    // the factory passed here. A later download that succeeds in time overwrites the shipped
    // copy's factory in the same way.
    FieldOf(stage) = factory;
    const Alive alive = _alive;
    factory->HandleOnBundleReady([alive, stage, done] {
        if (auto* self = Lock(alive)) self->OnStageReady(stage, done);
    });
    // A shipped copy that cannot be read never becomes ready and is not retried: the
    // start-up ends with the failure instead of waiting for ever.
    factory->HandleOnBundleError([stage, done, name = factory->Name()] {
        FailStage(stage, done, fmt::format("({0}) failed to load", name));
    });
}

// Uses no controller state, so callbacks can call it even after the controller is gone. The
// message reads, for example, "PreloadAudioAssets error: bundle", then the id and "could not be
// downloaded".
void GameAssetsController::FailStage(Stage stage, const tasks::CompletionSource<>& done,
                                     const std::string& reason) {
    const StepTexts& texts = TextsOf(stage);
    engine::Log::Warning(texts.stageError);
    done.TrySetException(std::make_exception_ptr(std::runtime_error(
        fmt::format("{0}: bundle {1} {2}", texts.stageError, texts.bundleId, reason))));
}

void GameAssetsController::OnStageReady(Stage stage, const tasks::CompletionSource<>& done) {
    engine::Log::Info(TextsOf(stage).stageReady);
    // For the fonts this can be called twice, once here and once when the fallback font is in
    // place, which is why it tries to set the result instead of insisting on it.
    Signal signal = [done] { done.TrySetResult(); };
    switch (stage) {
        case Stage::Fonts:
            // The step ends with the bundle; the locale's fallback font may come later.
            ActualizeFontFallbacks(signal);
            signal();
            return;
        case Stage::GameUi: signal(); return;
        case Stage::Audio:
            if (!_audioShared) return;
            // Asked for as optional so that a bundle without the database ends the step with an
            // error, as a failed bundle does, instead of leaving it waiting for ever.
            _audioShared->GetDataAsset(
                SharedAudioDatabaseName,
                [signal, done,
                 name = _audioShared->Name()](std::shared_ptr<engine::DataAsset> asset) {
                    auto database =
                        std::dynamic_pointer_cast<vornhald::audio::AudioDatabase>(asset);
                    // The cast gives null both for a missing asset and for an asset of another
                    // type, so one test covers both.
                    if (!database) {
                        FailStage(Stage::Audio, done,
                                  fmt::format("({0}) has no audio database '{1}'", name,
                                              SharedAudioDatabaseName));
                        return;
                    }
                    // Registered before the signal, so whatever continues after the audio step
                    // finds the database in place.
                    vornhald::audio::AudioController::AddDatabase(database);
                    signal();
                },
                true);
            return;
    }
}

tasks::Task<void> GameAssetsController::PreloadAllGameUiAtlases() {
    engine::Log::Info("GameAssetsController. PreloadAllGameUiAtlases");
    if (!_gameUi) co_return;
    tasks::CompletionSource<> done;
    _gameUi->PreloadAllAtlases([done] { done.TrySetResult(); });
    co_await done.Task();
}

// --- Fonts --------------------------------------------------------------------------------

void GameAssetsController::ActualizeFontFallbacks(const Signal& onDone) {
    if (!_fontEu) return;
    const Alive alive = _alive;
    _fontEu->GetFontAssetAsync(
        LilitaOneFontName,
        [alive, onDone](std::shared_ptr<engine::Font> font) {
            auto* self = Lock(alive);
            if (self == nullptr) return;
            // Kept before the language is looked at, because AddLocaleFallback later attaches the
            // locale's font to this one.
            self->_lilitaOneFont = std::move(font);
            const std::string& language = self->_language;
            // Only these three languages have a font bundle of their own; for the others the main
            // font is enough and the work ends here.
            if (language != "ch" && language != "jp" && language != "kr") {
                onDone();
                return;
            }
            self->InitAsianFontBundle(language, [alive, onDone](Factory localeFactory) {
                if (auto* owner = Lock(alive)) owner->AddLocaleFallback(localeFactory, onDone);
            });
        },
        false);
}

// Runs once the locale's bundle is ready. Storing the factory gives the controller a share in its
// ownership; for "jp" it goes to _fontJp and the other two members stay as they were.
void GameAssetsController::AddLocaleFallback(const Factory& localeFactory, const Signal& onDone) {
    if (_language == "ch") _fontCh = localeFactory;
    if (_language == "jp") _fontJp = localeFactory;
    if (_language == "kr") _fontKr = localeFactory;
    if (!localeFactory) return;
    const Alive alive = _alive;
    // Copied so that the error below names the locale that was asked for, even if the controller's
    // language changes meanwhile. The code is also the name of the font asset inside the bundle.
    const std::string language = _language;
    localeFactory->GetFontAssetAsync(
        language,
        [alive, language, onDone](std::shared_ptr<engine::Font> font) {
            auto* self = Lock(alive);
            if (self == nullptr) return;
            // Both fonts are needed. If either is missing the error is logged, yet onDone still
            // runs, since a missing fallback does not count as a failed start-up.
            if (font && self->_lilitaOneFont) {
                self->_lilitaOneFont->AddFallbackFont(std::move(font));
            } else {
                engine::Log::Error("Can't load asset with locale " + language);
            }
            onDone();
        },
        false);
}

void GameAssetsController::InitAsianFontBundle(const std::string& locale,
                                               std::function<void(Factory)> onDone) {
    BundleLibItem* record = nullptr;
    if (locale == "ch") {
        record = FontsChBundle();
    } else if (locale == "jp") {
        record = FontsJpBundle();
    } else if (locale == "kr") {
        record = FontsKrBundle();
    } else {
        engine::Log::Error("Can't init bundle for locale : " + locale);
    }
    Factory factory = GetAssetFactory(record, true);
    // The handler is stored in the factory itself, so it holds the factory weakly to avoid a cycle
    // that would keep it alive.
    std::weak_ptr<vornhald::assets::IAssetFactory> weak = factory;
    factory->HandleOnBundleReady([weak, onDone = std::move(onDone)] {
        if (Factory ready = weak.lock()) onDone(ready);
    });
    // A failed locale bundle is only logged and onDone is not called. The fonts step does not
    // depend on it, as OnStageReady signals without waiting for the fallback.
    factory->HandleOnBundleError([] { engine::Log::Warning("ALERT: localeFactory"); });
}

}  // namespace kestrune::ui
