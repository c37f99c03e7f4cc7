// The cost of drawing a full HUD-like screen (1080 x 1920) with the software renderer.
//
// Anchor: filling the same pixels with one colour (a memset-class loop over the RGBA words),
// the least any drawing of the whole screen costs. BM_DrawHudScreen reports its time as a
// multiple of that fill ("x_bare_loop", measured in the same run); the goal is at most 10. The
// screen: an opaque background picture stretched over the screen, a sliced top bar and bottom
// bar, six sliced card panels with a picture and two labels each, a grid of 24 icons with
// transparency, a half-transparent banner and a few more labels, all in one overlay canvas.

#include "AnchoredRun.h"
#include "platform/engine/assets/Font.h"
#include "platform/engine/assets/FontFace.h"
#include "platform/engine/assets/RenderTexture.h"
#include "platform/engine/assets/Sprite.h"
#include "platform/engine/assets/Texture2D.h"
#include "platform/engine/core/Application.h"
#include "platform/engine/core/Clock.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/render/Rasterizer.h"
#include "platform/engine/render/SceneDrawer.h"
#include "platform/engine/render/Screen.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

// Paints a red and green gradient over x and y, so neighbouring pixels differ and the picture is
// not one flat colour. Every pixel is either fully opaque or fully clear, never in between.
std::shared_ptr<engine::Texture2D> Picture(int size, bool transparentCorners) {
    auto texture = engine::Object::Make<engine::Texture2D>(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // A corner needs both x and y in an outer quarter. With size 64 that means below 16 or
            // from 48 up, so four 16 x 16 squares, a quarter of the picture, are clear; (10, 30)
            // stays opaque because only its x is in range.
            const bool corner = transparentCorners && (x < size / 4 || x >= size * 3 / 4) &&
                                (y < size / 4 || y >= size * 3 / 4);
            texture->SetPixel(
                x, y,
                corner ? Color::clear()
                       : Color(static_cast<float>(x) / static_cast<float>(size),
                               static_cast<float>(y) / static_cast<float>(size), 0.5f, 1.0f));
        }
    }
    return texture;
}

// Expects a square texture, since the width serves for both sides of the rectangle. One border
// width applies to all four edges.
std::shared_ptr<engine::Sprite> SpriteOf(std::shared_ptr<engine::Texture2D> texture, float border) {
    // Must be read before the move below, which leaves `texture` empty.
    const auto size = static_cast<float>(texture->width());
    return engine::Sprite::Create(std::move(texture), engine::Rect(0.0f, 0.0f, size, size),
                                  {0.5f, 0.5f}, 100.0f, {border, border, border, border});
}

std::shared_ptr<engine::Font> LoadFont() {
    std::ifstream file("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    // A file that cannot be opened adds no bytes, so a missing font and an empty one both give
    // null here, and the benchmark is skipped instead of measuring a screen without text.
    if (bytes.str().empty()) return nullptr;
    return engine::Font::FromJson(json::Value::object(), "DejaVuSans",
                                  std::make_shared<const engine::FontFace>(bytes.str()));
}

// The returned pointer owns nothing: the local shared pointer ends with this function, so callers
// count on the engine keeping the parented object alive.
GameObject* Rect(GameObject* parent, Vector2 size, Vector2 position) {
    auto object = GameObject::Create("Node");
    auto rect = object->AddComponent<engine::RectTransform>();
    rect->SetParent(parent->transform(), false);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return object.get();
}

// `sprite` may be null, as for the banner, which gets its look from the colour set on the returned
// image.
engine::Image* AddImage(GameObject* parent, Vector2 size, Vector2 position,
                        std::shared_ptr<engine::Sprite> sprite, engine::Image::Type type) {
    auto* image = Rect(parent, size, position)->AddComponent<engine::Image>().get();
    image->SetSprite(std::move(sprite));
    image->SetType(type);
    return image;
}

void AddLabel(GameObject* parent, Vector2 size, Vector2 position, const std::string& text,
              int fontSize, const std::shared_ptr<engine::Font>& font) {
    auto* label = Rect(parent, size, position)->AddComponent<engine::Text>().get();
    label->SetFont(font);
    label->SetFontSize(fontSize);
    label->SetText(text);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
}

void BuildHud(GameObject* canvas, const std::shared_ptr<engine::Font>& font) {
    using Type = engine::Image::Type;
    // One panel sprite and one icon sprite are shared by all images that use them, so the textures
    // are painted once, before any timing.
    auto panel = SpriteOf(Picture(64, false), 16.0f);
    auto icon = SpriteOf(Picture(64, true), 0.0f);
    AddImage(canvas, {1080.0f, 1920.0f}, {}, SpriteOf(Picture(256, false), 0.0f), Type::Simple);
    // Positions count from the screen's centre with y upwards: 870 plus half of 180 is 960, the
    // top edge of a screen 1920 high.
    AddImage(canvas, {1080.0f, 180.0f}, {0.0f, 870.0f}, panel, Type::Sliced);
    AddLabel(canvas, {600.0f, 100.0f}, {0.0f, 870.0f},
             "Kestrune 12 345 <color=#FFD700>gold</color>", 48, font);
    AddImage(canvas, {1080.0f, 200.0f}, {0.0f, -860.0f}, panel, Type::Sliced);
    for (int i = 0; i < 6; ++i) {
        // Two columns and three rows; `i / 2` is a whole-number division. Card 5 lands at x = 250,
        // y = 520 - 2 * 330 = -140. Steps of 500 and 330 leave gaps of 40 and 30 between cards of
        // 460 x 300.
        const Vector2 at(static_cast<float>(i % 2) * 500.0f - 250.0f,
                         520.0f - static_cast<float>(i / 2) * 330.0f);
        GameObject* card = Rect(canvas, {460.0f, 300.0f}, at);
        // The card node itself draws nothing; its panel is a child of the same size, and the
        // positions of all its children are relative to the card.
        AddImage(card, {460.0f, 300.0f}, {}, panel, Type::Sliced);
        AddImage(card, {180.0f, 180.0f}, {-120.0f, 20.0f}, icon, Type::Simple);
        AddLabel(card, {240.0f, 60.0f}, {90.0f, 60.0f}, "Card " + std::to_string(i + 1), 40, font);
        AddLabel(card, {240.0f, 60.0f}, {90.0f, -40.0f}, "Level 7", 32, font);
    }
    for (int i = 0; i < 24; ++i) {
        // Eight columns from -455 to 455, so the grid is centred, in three rows at -560, -650 and
        // -740.
        const Vector2 at(static_cast<float>(i % 8) * 130.0f - 455.0f,
                         -560.0f - static_cast<float>(i / 8) * 90.0f);
        AddImage(canvas, {80.0f, 80.0f}, at, icon, Type::Simple);
    }
    engine::Image* banner =
        AddImage(canvas, {900.0f, 120.0f}, {0.0f, 700.0f}, nullptr, Type::Simple);
    banner->SetColor(Color(0.0f, 0.0f, 0.0f, 0.5f));
    AddLabel(canvas, {900.0f, 120.0f}, {0.0f, 700.0f}, "Daily quests: 3 of 5 done", 44, font);
    AddLabel(canvas, {300.0f, 80.0f}, {-350.0f, -860.0f}, "Shop", 40, font);
    AddLabel(canvas, {300.0f, 80.0f}, {0.0f, -860.0f}, "Battle", 40, font);
    AddLabel(canvas, {300.0f, 80.0f}, {350.0f, -860.0f}, "Cards", 40, font);
}

void BM_DrawHudScreen(benchmark::State& state) {
    engine::Log::SetDefaultSinkEnabled(false);
    auto clock = std::make_shared<engine::ManualClock>();
    engine::Application app(clock);
    // The layout's sizes, both render textures and the anchor's pixel count all assume 1080 x
    // 1920, so change them together or the ratio compares different areas.
    engine::Screen::SetResolution(1080, 1920);
    auto font = LoadFont();
    if (!font) {
        state.SkipWithError("DejaVuSans.ttf is not installed (scripts/setup)");
        return;
    }
    auto canvas = GameObject::Create("Canvas");
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>();
    BuildHud(canvas.get(), font);
    app.Frame(1.0f / 60.0f);  // lays the canvas out

    engine::RenderTexture target(1080, 1920, 24);
    engine::Rasterizer pixels(target);
    engine::SceneDrawer* drawer = engine::SceneDrawer::registered();
    pixels.Clear(Color::black());
    drawer->DrawOverlays(pixels);  // glyphs rendered once, as a running client has them

    engine::RenderTexture fill(1080, 1920, 24);
    std::uint8_t* words = fill.MutablePixels();
    const std::size_t count = 1080u * 1920u;
    const std::uint32_t colour = 0xFF204080u;
    benchsupport::RunAgainstAnchor(
        state,
        [&] {
            // The clear is timed as well, so the ratio covers a whole redraw and not the HUD
            // alone.
            pixels.Clear(Color::black());
            drawer->DrawOverlays(pixels);
        },
        [&] {
            // The buffer is addressed in bytes, so pixel i starts at i * 4; copying four bytes
            // writes the whole pixel without casting the pointer to another type. The loop covers
            // 2,073,600 pixels, or 8,294,400 bytes.
            for (std::size_t i = 0; i < count; ++i) std::memcpy(words + i * 4, &colour, 4);
            benchmark::DoNotOptimize(words);
        });
}
BENCHMARK(BM_DrawHudScreen)->Unit(benchmark::kMillisecond);

}  // namespace
