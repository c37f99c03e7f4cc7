/*
 * Brings up the game UI for tests from bundles written to the streaming folder. SetUp registers
 * the components, starts the juggler and audio, writes a cache list and three bundles, then runs
 * frames until the assets controller has finished starting. Only then does it load the UI factory
 * and make the canvas that Create builds templates on. The sound queries look up audio sources by
 * object name in the running scene. LoadStagedGameUi and ScaleLikeTheGame work without the
 * fixture, but both change engine-wide state: the default font and the screen resolution.
 */
#include "ShippedUi.h"

#include "content/assets/AssetsHelper.h"
#include "content/audio/AudioController.h"
#include "content/ui/UiTestSupport.h"
#include "core/juggler/Juggler.h"
#include "core/settings/BaseSettingsController.h"
#include "platform/engine/assets/AssetBundle.h"
#include "platform/engine/assets/AssetBundleWriter.h"
#include "platform/engine/assets/AudioClip.h"
#include "platform/engine/assets/Font.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/render/Screen.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/Text.h"
#include "app/UiScaler.h"
#include "scopes/GameComponents.h"

#include <filesystem>
#include <fstream>

namespace uitest {
namespace {

// Sounds and music on, as a new player has them.
class SoundsOn final : public vornhald::settings::BaseSettingsController {
public:
    bool IsMusicEnabled() const override { return true; }
    // The setters ignore their argument, so nothing a test does through the settings can switch
    // sound off.
    void SetIsMusicEnabled(bool) override {}
    bool IsSoundsEnabled() const override { return true; }
    void SetIsSoundsEnabled(bool) override {}
    bool IsVibrationsEnabled() const override { return true; }
    void SetIsVibrationsEnabled(bool) override {}
    bool IsParallaxEnabled() const override { return false; }
    void SetIsParallaxEnabled(bool) override {}
};

std::string SharedAudioBytes() {
    vornhald::audio::AudioDatabase::RegisterType();
    // The clips carry only a length. The database lists the same seven clips by file name without
    // ".audio.json", so a sound added or renamed here has to change in both places.
    return engine::AssetBundleWriter::Pack(
        "audio_shared",
        {{"new_ui_click_04.audio.json", R"({"length": 0.3})"},
         {"chest_open_hero.audio.json", R"({"length": 1.5})"},
         {"chest_appear.audio.json", R"({"length": 0.6})"},
         {"chest_open_01.audio.json", R"({"length": 1.1})"},
         {"chest_open_02.audio.json", R"({"length": 0.5})"},
         {"chest_open_03.audio.json", R"({"length": 0.5})"},
         {"chest_open_final.audio.json", R"({"length": 0.8})"},
         {"SharedAudioDatabase.asset.json",
          R"({"type": "AudioDatabase", "_audioClips": ["new_ui_click_04", "chest_open_hero",
              "chest_appear", "chest_open_01", "chest_open_02", "chest_open_03",
              "chest_open_final"]})"}});
}

// A bundle record whose file is the shipped copy of that name.
std::string ShippedRecord(int id, const std::string& binary) {
    // Id 2 with "fonts/eu-1" gives the title "bundle2" and that binary. The text is pasted in
    // unescaped, so a name must hold no quotes or backslashes.
    return "{\"id\": " + std::to_string(id) + ", \"title\": \"bundle" + std::to_string(id) +
           "\", \"file\": {\"binary\": \"" + binary +
           "\", \"version\": 1, \"crc\": \"undefined\"}}";
}

engine::AudioSource* SharedSource(const std::string& className) {
    // Class "TextBtn" is looked up as the object "TextBtn_AudioSource". The result is null when
    // there is no such object or it has no audio source.
    auto* object = engine::GameObject::Find(className + "_AudioSource");
    return object != nullptr ? object->GetComponent<engine::AudioSource>() : nullptr;
}

}  // namespace

std::shared_ptr<engine::AssetBundle> LoadStagedGameUi() {
    const std::filesystem::path data = KESTRUNE_STAGED_DATA_DIR;
    auto bundle =
        engine::AssetBundle::LoadFromFile(data / "StreamingAssets" / "bundles_game_ui.bundle");
    if (bundle == nullptr) return nullptr;
    auto font = bundle->LoadAsset<engine::Font>("DejaVuSans");
    if (font == nullptr) return nullptr;
    // The default font is shared by all labels, so it is replaced only once both the bundle and
    // its font have loaded; a failed load leaves it as it was.
    engine::Text::SetDefaultFont(font);
    return bundle;
}

void ShippedUiTest::SetUp() {
    UiTest::SetUp();
    SetStep(0.017f);
    kestrune::GameComponents::RegisterAll();
    hub_ = engine::GameObject::Create("Juggler");
    hub_->AddComponent<vornhald::Juggler>();
    vornhald::Juggler::Execute();
    vornhald::audio::AudioController::Init(std::make_shared<SoundsOn>());

    const auto write = [this](const std::string& name, const std::string& bytes) {
        // The temporary stream closes at the end of the statement, so the bytes are on disk before
        // the next step reads them.
        std::ofstream(streamingPath() / name, std::ios::binary) << bytes;
    };
    // These ids and file names have to agree with the records given to ShippedRecord below. The
    // files on disk are named differently: "ui/game_ui-1" is written as "bundles_ui_game_ui", with
    // a prefix, an underscore for the slash and no "-1".
    write("BundlesCacheInfo.txt", R"({"bundles": [
        {"id": 2, "fileName": "fonts/eu-1"}, {"id": 3, "fileName": "ui/game_ui-1"},
        {"id": 6, "fileName": "audio/shared-1"}]})");
    write("bundles_fonts_eu", kestrune::ui::testing::FontsEuBytes());
    // Packed afresh from the source folder, unlike LoadStagedGameUi, which reads the bundle the
    // build has staged.
    write("bundles_ui_game_ui",
          engine::AssetBundleWriter::PackFolder(
              std::string(KESTRUNE_SOURCE_DATA_DIR) + "/bundles/game_ui", "game_ui"));
    write("bundles_audio_shared", SharedAudioBytes());
    bool listRead = false;
    vornhald::assets::AssetsHelper::Init([&] { listRead = true; });
    // The callback may come some frames later, so frames are run until it does. The limit of 100
    // turns a callback that never comes into a failure instead of a hang.
    for (int i = 0; i < 100 && !listRead; ++i) RunFrames(1);
    ASSERT_TRUE(listRead);

    document_ = kestrune::testing::ParseContentDocument(
        "{\"bundle\": [" + ShippedRecord(2, "fonts/eu-1") + "," + ShippedRecord(3, "ui/game_ui-1") +
        "," + ShippedRecord(6, "audio/shared-1") + "]}");
    bundles_.Load(document_);
    controller_ = std::make_unique<kestrune::ui::GameAssetsController>(
        std::make_shared<kestrune::ui::testing::RequestControllerProbe>());
    controller_->SetLanguage("en");
    tasks::Task<void> startUp = controller_->CreateInitProcess();
    // Start-up advances with the frames and gets at most 300 of them, about 5.1 s of game time at
    // 0.017 s each.
    for (int i = 0; i < 300 && !startUp.IsCompleted(); ++i) RunFrames(1);
    ASSERT_TRUE(startUp.IsCompleted());
    startUp.GetResult();

    uiFactory = std::make_shared<kestrune::ui::UiFactory>();
    uiFactory->Load(nullptr, controller_.get());
    canvas = MakeCanvas("Canvas");
}

void ShippedUiTest::TearDown() {
    // The factory was loaded with a raw pointer to the controller, so the fixture lets go of it
    // first. Audio is disposed before the base class tears down the engine side.
    uiFactory.reset();
    controller_.reset();
    vornhald::audio::AudioController::Dispose();
    UiTest::TearDown();
}

engine::GameObject* ShippedUiTest::Create(const std::string& templateName,
                                          engine::Transform* parent) {
    std::shared_ptr<engine::GameObject> object =
        uiFactory->CreateComponent(templateName, parent != nullptr ? parent : canvas->transform());
    object->SetName(templateName);
    // The caller gets a pointer it does not own. The local shared_ptr ends here, so the pointer is
    // good only while the scene keeps the object under its parent.
    return object.get();
}

std::string ShippedUiTest::SoundOf(const std::string& className) const {
    engine::AudioSource* source = SharedSource(className);
    // An empty name stands both for a missing source and for a source without a clip.
    return source != nullptr && source->clip() ? source->clip()->name() : "";
}

float ShippedUiTest::VolumeOf(const std::string& className) const {
    engine::AudioSource* source = SharedSource(className);
    // -1 marks a missing source, which keeps it apart from a source whose volume is 0.
    return source != nullptr ? source->volume() : -1.0f;
}

void ScaleLikeTheGame(engine::GameObject& canvas, Resolution resolution) {
    // The resolution is set before SetCanvasScale runs, as the scale depends on it. At 1536x2048
    // the height decides: 2048 / 1920 is about 1.07, which leaves the canvas 1440 units wide.
    engine::Screen::SetResolution(resolution.width, resolution.height);
    // Both scaler components are added on every call, so call this once per canvas.
    auto* scaler = canvas.AddComponent<engine::CanvasScaler>().get();
    scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({1080.0f, 1920.0f});
    auto* uiScaler = canvas.AddComponent<kestrune::UiScaler>().get();
    uiScaler->Init(scaler);
    uiScaler->SetCanvasScale();
}

}  // namespace uitest
