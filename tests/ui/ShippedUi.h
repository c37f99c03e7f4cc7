#pragma once

#include "content/library/ContentTestDocument.h"
#include "content/ui/GameAssetsController.h"
#include "content/ui/UiFactory.h"
#include "core/library/BundleLibrary.h"
#include "support/UiTestHelpers.h"

#include <memory>
#include <string>

namespace engine {
class AssetBundle;
class GameObject;
class Transform;
}  // namespace engine

namespace uitest {

struct Resolution {
    int width;
    int height;
};

// The reference screen, a tall phone (the canvas matches its width) and a wide tablet-like one
// (the canvas matches its height).
inline constexpr Resolution kResolutions[] = {{1080, 1920}, {1080, 2400}, {1536, 2048}};

// Sets the screen to that size and scales `canvas` as the game's main canvas is: from the
// reference resolution, matching the width on tall screens and the height on the others.
void ScaleLikeTheGame(engine::GameObject& canvas, Resolution resolution);

// The game UI bundle as the build stages it (its sprites drawn by tools/art), its text font
// made the labels' default; null when it does not load.
std::shared_ptr<engine::AssetBundle> LoadStagedGameUi();

// The UI as it ships: the game UI bundle packed from the bundle source data/bundles/game_ui/
// (with the fonts and a shared audio catalog of the UI's sounds), started up by the assets
// controller from the streaming assets, and the UI factory over it. Sounds play: the audio
// controller follows switches that are on. Frames of 0.017 s, one UI keyframe each.
class ShippedUiTest : public testsupport::UiTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // A new object from the game UI's template of that name under `parent` (the canvas when
    // null), named as the template.
    engine::GameObject* Create(const std::string& templateName,
                               engine::Transform* parent = nullptr);
    template <class T>
    T* CreateComponent(const std::string& templateName) {
        return Create(templateName)->GetComponent<T>();
    }
    // The clip name and volume last played on the shared source of a class ("TextBtn").
    std::string SoundOf(const std::string& className) const;
    float VolumeOf(const std::string& className) const;

    std::shared_ptr<kestrune::ui::UiFactory> uiFactory;
    engine::GameObject* canvas = nullptr;

private:
    vornhald::library::BundleLibrary bundles_;
    std::shared_ptr<kestrune::testing::ContentTestDocument> document_;
    std::unique_ptr<kestrune::ui::GameAssetsController> controller_;
    std::shared_ptr<engine::GameObject> hub_;
};

}  // namespace uitest
