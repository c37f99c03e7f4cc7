#pragma once

#include "content/assets/AssetsController.h"
#include "platform/tasks/CompletionSource.h"
#include "platform/tasks/Task.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace engine {
class Font;
}

namespace vornhald::library {
class BundleLibItem;
}

namespace kestrune::ui {

class IGameRequestControllerProbe;

// The game's asset controller. Its start-up preloads, one after the other, the bundles every
// screen needs: the European fonts, the game UI, the shared audio database and the game UI's
// sprite atlases; for an Asian locale the locale's font joins the base font's fallbacks, which
// may end after the start-up. The factories stay until the next start-up.
class GameAssetsController : public vornhald::assets::AssetsController {
public:
    static constexpr std::int32_t FontsEuBundleID = 2;
    static constexpr std::int32_t GameUIBundleID = 3;
    static constexpr std::int32_t AudioSharedBundleID = 6;
    static constexpr std::int32_t FontsChBundleID = 7;
    static constexpr std::int32_t FontsJpBundleID = 8;
    static constexpr std::int32_t FontsKrBundleID = 9;

    static constexpr const char* LilitaOneFontName = "LilitaOne-Regular SDF";
    // The game UI bundle's font, which draws every text that names no font of its own.
    static constexpr const char* UiFontName = "DejaVuSans";
    static constexpr const char* SharedAudioDatabaseName = "SharedAudioDatabase";

    // `requestController` (not null) tells whether the game UI and the audio may be downloaded.
    explicit GameAssetsController(std::shared_ptr<IGameRequestControllerProbe> requestController);
    ~GameAssetsController() override;

    void SetLanguage(std::string language) { _language = std::move(language); }
    // Disposes every factory with what was loaded from it; the fields keep the disposed ones
    // until the next start-up.
    void Dispose() { CleanUp(); }

    // The bundle library's records, looked up at every use; null when absent.
    static vornhald::library::BundleLibItem* FontsEuBundle();
    static vornhald::library::BundleLibItem* GameUIBundle();
    static vornhald::library::BundleLibItem* AudioSharedBundle();
    static vornhald::library::BundleLibItem* FontsChBundle();
    static vornhald::library::BundleLibItem* FontsJpBundle();
    static vornhald::library::BundleLibItem* FontsKrBundle();
    // What a start-up for `language` loads, as text: the file, version and CRC of the European
    // fonts, the game UI, the shared audio and the locale's font as the bundle library names
    // them now. Two start-ups with the same text load the same files.
    static std::string StartUpBundles(const std::string& language);

    const std::shared_ptr<vornhald::assets::IAssetFactory>& GameUi() const { return _gameUi; }
    const std::shared_ptr<vornhald::assets::IAssetFactory>& FontEu() const { return _fontEu; }
    const std::shared_ptr<vornhald::assets::IAssetFactory>& FontCh() const { return _fontCh; }
    const std::shared_ptr<vornhald::assets::IAssetFactory>& FontJp() const { return _fontJp; }
    const std::shared_ptr<vornhald::assets::IAssetFactory>& FontKr() const { return _fontKr; }
    const std::shared_ptr<vornhald::assets::IAssetFactory>& AudioShared() const {
        return _audioShared;
    }
    const std::shared_ptr<engine::Font>& LilitaOneFont() const { return _lilitaOneFont; }

    // Nothing without a game UI factory.
    void PreloadAllGameUiAssets(std::function<void()> onDone);
    // Makes the game UI bundle's font the one of every text without a font of its own. A get
    // ends the bundle's preloading, so this comes once the start-up's preloads are done.
    void UseUiFontForTextsWithoutFont();

protected:
    tasks::Task<void> PerformCreateInitProcess() override;
    void OnWebDownloadGivenUp(const vornhald::assets::IAssetFactory* factory) override;

private:
    enum class Stage { Fonts, GameUi, Audio };
    struct StepTexts;
    using Factory = std::shared_ptr<vornhald::assets::IAssetFactory>;
    using Signal = std::function<void()>;

    tasks::Task<void> InitFactories();
    tasks::Task<void> RunBundleStep(Stage stage);
    static const StepTexts& TextsOf(Stage stage);
    tasks::Task<void> PreloadAllGameUiAtlases();
    void StartBundleStep(Stage stage, const tasks::CompletionSource<>& done);
    // The shipped copy listed for the step's bundle id; true when there is none and the step
    // waits on the controller's second download.
    bool Fallback(Stage stage, const tasks::CompletionSource<>& done, bool downloadRetried);
    void RunAssetStage(Stage stage, const Factory& factory, const tasks::CompletionSource<>& done);
    void OnStageReady(Stage stage, const tasks::CompletionSource<>& done);
    // Ends the step with "<stage error>: bundle <id> <reason>".
    static void FailStage(Stage stage, const tasks::CompletionSource<>& done,
                          const std::string& reason);
    void ActualizeFontFallbacks(const Signal& onDone);
    void AddLocaleFallback(const Factory& localeFactory, const Signal& onDone);
    void InitAsianFontBundle(const std::string& locale, std::function<void(Factory)> onDone);
    Factory& FieldOf(Stage stage);

    std::shared_ptr<IGameRequestControllerProbe> _requestController;
    Factory _gameUi;
    Factory _fontEu;
    Factory _fontCh;
    Factory _fontJp;
    Factory _fontKr;
    Factory _audioShared;
    std::shared_ptr<engine::Font> _lilitaOneFont;
    std::string _language;
    // What ends a step that waits on a web factory's second download when that fails too.
    std::map<const vornhald::assets::IAssetFactory*, Signal> _onDownloadGivenUp;
    // Factory callbacks can outlive the controller: they hold this, not the controller.
    std::shared_ptr<GameAssetsController*> _alive;
};

}  // namespace kestrune::ui
