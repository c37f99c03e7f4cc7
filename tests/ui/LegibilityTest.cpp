// Every template of the game UI as the build ships it (its sprites drawn by tools/art) and of
// the shipped resources, drawn by the software renderer on the 1080 x 1920 reference screen:
// every label it shows reads at 4.5:1 at least against what is drawn behind it, sampled from
// the frame, and no label's own text runs past its rect. Labels the template leaves empty (the
// game fills them) are measured with a sample text.

#include "ShippedUi.h"
#include "support/UiTestHelpers.h"

#include "platform/engine/assets/AssetBundle.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/assets/RenderTexture.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/prefabs/Instantiate.h"
#include "platform/engine/render/ScreenCapture.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "scopes/GameComponents.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace uitest {
namespace {

namespace fs = std::filesystem;

using engine::Color;

constexpr float kLeast = 4.5f;
// The share of a label's fully covered pixels that may fall short (a sparkle crossing it).
constexpr float kShortShare = 0.1f;

struct Template {
    std::string name;
    std::shared_ptr<engine::Prefab> prefab;
};

// What a label was measured at: the share of its inked pixels below the least contrast and the
// contrast most of them reach.
struct Reading {
    int inked = 0;
    float shortShare = 0.0f;
    float typical = 0.0f;
};

float Linear(float channel) {
    return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
}

// Relative luminance and contrast ratio as WCAG defines them.
float Luminance(const Color& c) {
    return 0.2126f * Linear(c.r) + 0.7152f * Linear(c.g) + 0.0722f * Linear(c.b);
}

float Ratio(const Color& a, const Color& b) {
    const float la = Luminance(a);
    const float lb = Luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

float Channel(const Color& c, int index) { return index == 0 ? c.r : index == 1 ? c.g : c.b; }

std::string PathBelow(const engine::GameObject& root, const engine::GameObject& node) {
    std::string path;
    for (const engine::Transform* at = node.transform(); at != nullptr && at != root.transform();
         at = at->parent()) {
        path = at->gameObject()->name() + (path.empty() ? "" : "/" + path);
    }
    return path.empty() ? root.name() : root.name() + "/" + path;
}

class LegibilityTest : public testsupport::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        kestrune::GameComponents::RegisterAll();
        bundle = LoadStagedGameUi();
        ASSERT_NE(bundle, nullptr) << "the staged game UI bundle or its font does not load";
        canvas = MakeCanvas("Canvas");
    }

    // The bundle's templates, then the shipped resources' (the loading screen, the hider, the
    // disconnection windows).
    std::vector<Template> AllTemplates() const {
        std::vector<Template> found;
        for (const std::string& path : bundle->GetAllAssetNames()) {
            if (!path.ends_with(".prefab.json")) continue;
            found.push_back({"game_ui/" + path, bundle->LoadAsset<engine::Prefab>(path)});
        }
        const fs::path resources = fs::path(KESTRUNE_SOURCE_DATA_DIR) / "Resources";
        for (const auto& file : fs::recursive_directory_iterator(resources)) {
            const std::string name = fs::relative(file.path(), resources).generic_string();
            if (!name.ends_with(".prefab.json")) continue;
            const std::string path =
                name.substr(0, name.size() - std::string(".prefab.json").size());
            found.push_back({"Resources/" + name, engine::Resources::Load<engine::Prefab>(path)});
        }
        return found;
    }

    // The template on the screen as it shows once opened: active, its show animation over,
    // its groups faded in, a sample text in its empty labels.
    std::shared_ptr<engine::GameObject> Show(const Template& t) {
        std::shared_ptr<engine::GameObject> shown =
            engine::Instantiate(*t.prefab, canvas->transform());
        shown->SetActive(true);
        // Past the windows' show animations.
        RunFor(1.5f);
        for (auto* text : shown->GetComponentsInChildren<engine::Text>(true)) {
            if (!text->visibleText().empty()) continue;
            const float width = text->rectTransform()->rect().width;
            text->SetText(width >= static_cast<float>(text->fontSize()) * 2.5f ? "Ag8" : "8");
            sampled.push_back(text);
        }
        RunFrames(1);
        // After the last frame: a window that keeps a group faded while it waits shows here.
        for (auto* group : shown->GetComponentsInChildren<engine::CanvasGroup>(true))
            group->SetAlpha(1.0f);
        return shown;
    }

    // The label against the frame without its glyphs' fill (an outline, drawn behind them,
    // stays): over the pixels the glyphs cover fully.
    Reading Read(engine::Text& text, const engine::RenderTexture& shown) {
        const Color colour = text.color();
        // A probe colour far from the label's: where the frame changes with it, the label is
        // drawn, and by how much tells its coverage there.
        const Color probe =
            Luminance(colour) > 0.4f ? Color(0, 0, 0, colour.a) : Color(1, 1, 1, colour.a);
        text.SetColor(probe);
        const auto probed = engine::ScreenCapture::RenderFrame();
        const bool outlineFades = text.outlineUseGraphicAlpha();
        text.SetOutlineUseGraphicAlpha(false);
        text.SetColor(Color(colour.r, colour.g, colour.b, 0.0f));
        const auto behind = engine::ScreenCapture::RenderFrame();
        text.SetColor(colour);
        text.SetOutlineUseGraphicAlpha(outlineFades);

        int channel = 0;
        float spread = 0.0f;
        for (int c = 0; c < 3; ++c) {
            const float d = std::fabs(Channel(colour, c) - Channel(probe, c));
            if (d > spread) spread = d, channel = c;
        }
        std::vector<float> change(static_cast<std::size_t>(shown.width()) * shown.height());
        float most = 0.0f;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                const float d = std::fabs(Channel(shown.GetPixel(x, y), channel) -
                                          Channel(probed->GetPixel(x, y), channel));
                change[static_cast<std::size_t>(y) * shown.width() + x] = d;
                most = std::max(most, d);
            }
        }
        Reading reading;
        // Too faint to tell from rounding: not drawn (behind something, or off the screen).
        if (most < spread * 0.1f) return reading;
        std::vector<float> ratios;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                if (change[static_cast<std::size_t>(y) * shown.width() + x] < most * 0.8f) continue;
                ratios.push_back(Ratio(shown.GetPixel(x, y), behind->GetPixel(x, y)));
            }
        }
        reading.inked = static_cast<int>(ratios.size());
        const auto shortOnes =
            std::count_if(ratios.begin(), ratios.end(), [](float r) { return r < kLeast; });
        reading.shortShare = static_cast<float>(shortOnes) / static_cast<float>(ratios.size());
        std::sort(ratios.begin(), ratios.end());
        reading.typical = ratios[ratios.size() / 2];
        return reading;
    }

    std::shared_ptr<engine::AssetBundle> bundle;
    engine::GameObject* canvas = nullptr;
    std::vector<engine::Text*> sampled;
};

TEST_F(LegibilityTest, EveryLabelOfEveryTemplateReadsAgainstWhatIsBehindIt) {
    const std::vector<Template> templates = AllTemplates();
    ASSERT_GT(templates.size(), 100u);
    int measured = 0;
    for (const Template& t : templates) {
        ASSERT_NE(t.prefab, nullptr) << t.name;
        // The game's root starts a session; its screens are templates of their own.
        if (t.prefab->root().value("name", std::string()) == "Game") continue;
        sampled.clear();
        const std::shared_ptr<engine::GameObject> shown = Show(t);
        const auto frame = engine::ScreenCapture::RenderFrame();
        for (auto* text : shown->GetComponentsInChildren<engine::Text>(false)) {
            if (!text->isActiveAndEnabled() || text->color().a <= 0.0f) continue;
            const Reading reading = Read(*text, *frame);
            if (reading.inked == 0) continue;  // hidden behind something or off the screen
            ++measured;
            EXPECT_LE(reading.shortShare, kShortShare)
                << t.name << ", " << PathBelow(*shown, *text->gameObject()) << " \""
                << text->visibleText() << "\": " << reading.typical << ":1 on most of its "
                << reading.inked << " pixels";
            const bool own = std::find(sampled.begin(), sampled.end(), text) == sampled.end();
            EXPECT_FALSE(own && text->isTextOverflowing())
                << t.name << ", " << PathBelow(*shown, *text->gameObject()) << " \""
                << text->visibleText() << "\" runs past its rect";
        }
        engine::Object::DestroyImmediate(shown.get());
    }
    EXPECT_GT(measured, 200);
}

}  // namespace
}  // namespace uitest
