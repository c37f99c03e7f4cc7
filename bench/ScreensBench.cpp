// The cost of drawing the game's busiest screens with the software renderer at 1080 x 1920,
// built from the templates of the game UI bundle as the build ships it (its sprites drawn by
// tools/art) with card portraits in their cells:
// - BM_DrawHudWithCollection: the page backdrop, the collections page with a grid of twelve
//   cards and the HUD's panels (profile, two currencies, energy, the bottom buttons);
// - BM_DrawShop: the backdrop, the shop with an offer, three chests, a free offer and three coin
//   packs, and the HUD;
// - BM_DrawBattle: the backdrop, the bet page, the HUD and the arena's battle window over them
//   with both cards' portraits.
//
// BM_DrawKept draws the same screens into a target that keeps the last frame, which redraws
// only the boxes where the frame's draws differ from the last one's: with nothing changed, and
// with one label's text changing every frame ("Ticker").
//
// Anchor: filling the same pixels with one colour (a memset-class loop over the RGBA words), the
// least any drawing of the whole screen costs. Each benchmark reports its time per frame and the
// time as a multiple of that fill ("x_bare_loop", measured in the same run). The goal is at most
// 4 ms per frame on one core.

#include "AnchoredRun.h"
#include "ArtFonts.h"
#include "Portrait.h"
#include "platform/engine/assets/AssetBundle.h"
#include "platform/engine/assets/Font.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/assets/RenderTexture.h"
#include "platform/engine/assets/Sprite.h"
#include "platform/engine/assets/Texture2D.h"
#include "platform/engine/core/Application.h"
#include "platform/engine/core/Clock.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/prefabs/Instantiate.h"
#include "platform/engine/render/Rasterizer.h"
#include "platform/engine/render/SceneDrawer.h"
#include "platform/engine/render/Screen.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "scopes/GameComponents.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using engine::GameObject;

constexpr int kWidth = 1080;
constexpr int kHeight = 1920;

// A card's portrait as the development server draws it, as a sprite for a cell's picture.
std::shared_ptr<engine::Sprite> PortraitSprite(std::int64_t id, int rarity,
                                               const std::string& name) {
    constexpr int kPortraitWidth = 192;
    constexpr int kPortraitHeight = 288;
    const kestrune::art::Picture picture =
        kestrune::art::DrawPortrait({id, rarity, name, 0}, kPortraitWidth, kPortraitHeight,
                                    kestrune::art::ArtFonts::Installed());
    const std::vector<std::uint8_t> topFirst = picture.Rgba();
    // Textures keep their rows from the bottom.
    std::vector<std::uint8_t> rows(topFirst.size());
    const std::size_t stride = static_cast<std::size_t>(kPortraitWidth) * 4;
    for (int y = 0; y < kPortraitHeight; ++y) {
        std::memcpy(rows.data() + static_cast<std::size_t>(y) * stride,
                    topFirst.data() + static_cast<std::size_t>(kPortraitHeight - 1 - y) * stride,
                    stride);
    }
    auto texture = engine::Object::Make<engine::Texture2D>(kPortraitWidth, kPortraitHeight);
    texture->LoadRawTextureData(std::move(rows));
    return engine::Sprite::Create(std::move(texture),
                                  engine::Rect(0.0f, 0.0f, static_cast<float>(kPortraitWidth),
                                               static_cast<float>(kPortraitHeight)),
                                  {0.5f, 0.5f}, 100.0f, {});
}

// A screen put together from the shipped templates on an overlay canvas, as the session
// composes the game's root.
class ScreenScene {
public:
    ScreenScene() {
        engine::Log::SetDefaultSinkEnabled(false);
        engine::Screen::SetResolution(kWidth, kHeight);
        kestrune::GameComponents::RegisterAll();
        bundle_ =
            engine::AssetBundle::LoadFromFile(std::filesystem::path(KESTRUNE_STAGED_DATA_DIR) /
                                              "StreamingAssets" / "bundles_game_ui.bundle");
        if (!bundle_) return;
        engine::Text::SetDefaultFont(bundle_->LoadAsset<engine::Font>("DejaVuSans"));
        canvas_ = GameObject::Create("Canvas");
        canvas_->AddComponent<engine::RectTransform>();
        canvas_->AddComponent<engine::Canvas>();
        // The game's root: the page backdrop behind everything.
        game_ = GameObject::Create("Game").get();
        auto rect = game_->AddComponent<engine::RectTransform>();
        rect->SetParent(canvas_->transform(), false);
        rect->SetAnchorMin({0.0f, 0.0f});
        rect->SetAnchorMax({1.0f, 1.0f});
        rect->SetSizeDelta({0.0f, 0.0f});
        game_->AddComponent<engine::Image>()->SetSprite(Sprite("screen_back"));
    }

    bool ready() const { return bundle_ != nullptr; }

    std::shared_ptr<engine::Sprite> Sprite(const std::string& name) const {
        return bundle_->LoadAsset<engine::Sprite>(name);
    }

    // The template at `path` of the bundle ("prefabs/..."), under `parent` (the game's root when
    // null).
    GameObject* Add(const std::string& path, GameObject* parent = nullptr) {
        const auto prefab = bundle_->LoadAsset<engine::Prefab>(path + ".prefab.json");
        if (!prefab) return nullptr;
        auto shown = engine::Instantiate(*prefab, (parent ? parent : game_)->transform());
        shown->SetActive(true);
        return shown.get();
    }

    // The HUD's panels over the page.
    void AddHud() {
        for (const char* panel :
             {"ProfilePanel", "CurrencyPanel", "CurrencyPanel", "EnergyPanel", "BottomPanel"})
            Add(std::string("prefabs/hud/") + panel);
    }

    GameObject* Find(GameObject* from, const std::string& path) const {
        engine::Transform* found = from->transform()->Find(path);
        return found ? found->gameObject() : nullptr;
    }

    // Runs the frames that lay the screen out and finish its show animations, then brings every
    // group to full alpha, as a screen looks once it settled.
    void Settle(engine::Application& app, engine::ManualClock& clock) {
        for (int frame = 0; frame < 90; ++frame) {
            clock.Advance(1.0 / 60.0);
            app.Frame(1.0f / 60.0f);
        }
        for (auto* group : canvas_->GetComponentsInChildren<engine::CanvasGroup>(true))
            group->SetAlpha(1.0f);
        clock.Advance(1.0 / 60.0);
        app.Frame(1.0f / 60.0f);
    }

    GameObject* game() const { return game_; }

private:
    std::shared_ptr<engine::AssetBundle> bundle_;
    std::shared_ptr<GameObject> canvas_;
    GameObject* game_ = nullptr;
};

// Shows a portrait in the picture of a cell or a window's card.
void ShowPortrait(GameObject* picture, std::int64_t id, int rarity, const std::string& name) {
    if (picture == nullptr) return;
    if (auto image = picture->GetComponent<engine::Image>()) {
        image->SetSprite(PortraitSprite(id, rarity, name));
        image->SetColor(engine::Color::white());
    }
}

// How the measured frames are drawn: each one whole, or into a target that keeps the last
// frame, with nothing changed or with one label's text changing every frame (as a timer's).
enum class Frames { Whole, Kept, KeptWithTicker };

// The frame as drawing every graphic at once draws it: what the measured frames must be.
bool DrawnAsEachAtOnce(engine::SceneDrawer& drawer, const engine::RenderTexture& frame) {
    engine::RenderTexture reference(kWidth, kHeight, 24);
    {
        engine::Rasterizer direct(reference);
        direct.SetListsEnabled(false);
        direct.Clear(engine::Color::black());
        drawer.DrawOverlays(direct);
    }
    return frame.pixels() == reference.pixels();
}

// Times drawing the screen `build` makes against the fill of the same pixels.
void DrawScreen(benchmark::State& state, const std::function<void(ScreenScene&)>& build,
                Frames frames = Frames::Whole) {
    auto clock = std::make_shared<engine::ManualClock>();
    engine::Application app(clock);
    ScreenScene screen;
    if (!screen.ready()) {
        state.SkipWithError("the staged game UI bundle does not load (build shipped_data)");
        return;
    }
    build(screen);
    screen.Settle(app, *clock);

    engine::RenderTexture target(kWidth, kHeight, 24);
    engine::Rasterizer pixels(target);
    engine::SceneDrawer* drawer = engine::SceneDrawer::registered();
    const auto draw = [&] {
        pixels.Clear(engine::Color::black());
        drawer->DrawOverlays(pixels);
        pixels.Flush();
    };
    draw();  // glyphs rendered once, as a running client has them
    if (!DrawnAsEachAtOnce(*drawer, target)) {
        state.SkipWithError("the frame differs from the one drawn graphic by graphic");
        return;
    }
    state.counters["draws"] = pixels.lastListed();
    state.counters["hidden_draws"] = pixels.lastLeftOut();
    // The pixels drawn, in screens: all the draws' boxes, and what culling leaves of them.
    const double screenArea = static_cast<double>(kWidth) * kHeight;
    state.counters["listed_screens"] = static_cast<double>(pixels.lastListedArea()) / screenArea;

    engine::Text* ticker = nullptr;
    if (frames == Frames::KeptWithTicker) {
        for (engine::Text* text : screen.game()->GetComponentsInChildren<engine::Text>()) {
            if (!text->text().empty()) ticker = text;
        }
        if (ticker == nullptr) {
            state.SkipWithError("the screen shows no label");
            return;
        }
    }
    if (frames != Frames::Whole) {
        pixels.SetRetained(true);
        draw();
    }
    int frame = 0;
    const auto step = [&] {
        if (ticker != nullptr) ticker->SetText(++frame % 2 == 0 ? "12:34" : "12:35");
        draw();
    };

    engine::RenderTexture fill(kWidth, kHeight, 24);
    std::uint8_t* words = fill.MutablePixels();
    const std::size_t count = static_cast<std::size_t>(kWidth) * kHeight;
    const std::uint32_t colour = 0xFF204080u;
    benchsupport::RunAgainstAnchor(state, step, [&] {
        for (std::size_t i = 0; i < count; ++i) std::memcpy(words + i * 4, &colour, 4);
        benchmark::DoNotOptimize(words);
    });
    state.counters["drawn_screens"] = static_cast<double>(pixels.lastDrawnArea()) / screenArea;
    if (frames != Frames::Whole && !DrawnAsEachAtOnce(*drawer, target))
        state.SkipWithError("the kept frame differs from the one drawn graphic by graphic");
}

const char* const kNames[] = {"Ashen Vey",  "Brannoc",     "Celis Moor",  "Dravik",
                              "Elowen Tor", "Fennick",     "Garrow Hale", "Hesk",
                              "Iriel Dawn", "Jorund Kell", "Kaelith",     "Lumen Vash"};

void BuildHudWithCollection(ScreenScene& screen) {
    GameObject* page = screen.Add("prefabs/screens/Collections");
    GameObject* grid = screen.Find(page, "CharactersContent/ScrollView/Viewport/Content/Grid");
    for (int i = 0; i < 12; ++i) {
        GameObject* cell = screen.Add("prefabs/collection/CharacterItemSmall", grid);
        if (cell == nullptr) continue;
        ShowPortrait(screen.Find(cell, "Image"), 501 + i, 1 + i % 4, kNames[i]);
        if (GameObject* loader = screen.Find(cell, "Loader")) loader->SetActive(false);
    }
    screen.AddHud();
}

void BM_DrawHudWithCollection(benchmark::State& state) {
    DrawScreen(state, BuildHudWithCollection);
}
BENCHMARK(BM_DrawHudWithCollection)->Unit(benchmark::kMillisecond);

void BuildShop(ScreenScene& screen) {
    GameObject* page = screen.Add("prefabs/screens/Shop");
    const std::string content = "Scroll/Viewport/Content/";
    screen.Add("prefabs/shop/OfferShopItem", screen.Find(page, content + "SpecialOffers/Place"));
    for (int i = 0; i < 3; ++i)
        screen.Add("prefabs/shop/ChestShopItem", screen.Find(page, content + "Chests/Place"));
    screen.Add("prefabs/shop/AdsShopItem", screen.Find(page, content + "FreeOffers/Place"));
    for (int i = 0; i < 3; ++i)
        screen.Add("prefabs/shop/CoinsShopItem", screen.Find(page, content + "Coins/Place"));
    screen.AddHud();
}

void BM_DrawShop(benchmark::State& state) { DrawScreen(state, BuildShop); }
BENCHMARK(BM_DrawShop)->Unit(benchmark::kMillisecond);

void BuildBattle(ScreenScene& screen) {
    screen.Add("prefabs/screens/Bet");
    screen.AddHud();
    GameObject* window = screen.Add("prefabs/windows/Battle");
    if (window == nullptr) return;
    ShowPortrait(screen.Find(window, "LeftItem/Image"), 501, 3, "Ashen Vey");
    ShowPortrait(screen.Find(window, "RightItem/Image"), 502, 4, "Brannoc");
    for (const char* loader : {"LeftItem/Loader", "RightItem/Loader", "RightItem/Unknown"}) {
        if (GameObject* found = screen.Find(window, loader)) found->SetActive(false);
    }
}

void BM_DrawBattle(benchmark::State& state) { DrawScreen(state, BuildBattle); }
BENCHMARK(BM_DrawBattle)->Unit(benchmark::kMillisecond);

// The same screens into a target that keeps the last frame.
void BM_DrawKept(benchmark::State& state, void (*build)(ScreenScene&), Frames frames) {
    DrawScreen(state, build, frames);
}
BENCHMARK_CAPTURE(BM_DrawKept, HudWithCollection, BuildHudWithCollection, Frames::Kept)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DrawKept, HudWithCollectionTicker, BuildHudWithCollection,
                  Frames::KeptWithTicker)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DrawKept, Shop, BuildShop, Frames::Kept)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DrawKept, ShopTicker, BuildShop, Frames::KeptWithTicker)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DrawKept, Battle, BuildBattle, Frames::Kept)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DrawKept, BattleTicker, BuildBattle, Frames::KeptWithTicker)
    ->Unit(benchmark::kMillisecond);

}  // namespace
