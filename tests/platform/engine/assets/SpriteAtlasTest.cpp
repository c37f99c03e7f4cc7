/*
 * Covers sprites and the atlases that hand them out. An atlas returns clones of its sprites by
 * name, and a static request goes through registered listeners that may answer with an atlas. The
 * last test checks the geometry of placeholder and mirrored sprites.
 */
#include "platform/engine/assets/SpriteAtlas.h"

#include "platform/engine/assets/Sprite.h"
#include "platform/engine/assets/Texture2D.h"

#include <gtest/gtest.h>

namespace {

using engine::Sprite;
using engine::SpriteAtlas;

TEST(SpriteAtlasTest, GivesCopiesOfItsSprites) {
    auto texture = engine::Object::Make<engine::Texture2D>(4, 4);
    auto a = Sprite::Create(texture, engine::Rect(0, 0, 2, 2), {0.5f, 0.5f});
    a->SetName("a");
    auto atlas =
        engine::Object::Make<SpriteAtlas>("Icons", std::vector<std::shared_ptr<Sprite>>{a});
    auto copy = atlas->GetSprite("a");
    ASSERT_NE(copy, nullptr);
    // The clone is a separate object with "(Clone)" added to its name, but it shares the texture
    // of the original.
    EXPECT_NE(copy, a);
    EXPECT_EQ(copy->name(), "a(Clone)");
    EXPECT_EQ(copy->texture(), texture);
    EXPECT_EQ(copy->rect(), a->rect());
    EXPECT_EQ(atlas->GetSprite("b"), nullptr);
    EXPECT_EQ(atlas->GetSprites().size(), 1u);
}

TEST(SpriteAtlasTest, RequestsReachTheListenersUntilRemoved) {
    auto atlas = engine::Object::Make<SpriteAtlas>("Icons", std::vector<std::shared_ptr<Sprite>>{});
    std::shared_ptr<SpriteAtlas> answered;
    // With no listener registered nobody can answer, and the result is false.
    EXPECT_FALSE(SpriteAtlas::RequestAtlas("Icons", [](auto) {}));
    // Listeners are registered statically and this one holds the atlas, so the id is kept to
    // remove it below.
    const auto id = SpriteAtlas::AddRequestListener(
        [atlas](const std::string& tag, const SpriteAtlas::Answer& answer) {
            if (tag == atlas->tag()) answer(atlas);
        });
    EXPECT_TRUE(SpriteAtlas::RequestAtlas("Icons", [&](auto found) { answered = found; }));
    // The answer has already arrived when RequestAtlas returns; no frame has to run.
    EXPECT_EQ(answered, atlas);
    SpriteAtlas::RemoveRequestListener(id);
    EXPECT_FALSE(SpriteAtlas::RequestAtlas("Icons", [](auto) {}));
}

TEST(SpriteTest, PlaceholderAndPivot) {
    auto sprite = Sprite::CreatePlaceholder("button", {10, 6}, engine::Color::blue());
    EXPECT_EQ(sprite->name(), "button");
    EXPECT_TRUE(sprite->isPlaceholder());
    EXPECT_EQ(sprite->rect(), engine::Rect(0, 0, 10, 6));
    // The pivot is in pixels: the middle of 10 by 6 is (5, 3).
    EXPECT_EQ(sprite->pivot(), engine::Vector2(5, 3));
    EXPECT_EQ(sprite->texture()->GetPixel(9, 5), engine::Color::blue());
    // A mirrored rect keeps its negative size.
    auto mirrored = Sprite::Create(sprite->texture(), engine::Rect(10, 6, -10, -6), {0, 0});
    EXPECT_EQ(mirrored->rect().width, -10.0f);
    // A sprite cannot be made without a texture.
    EXPECT_THROW(Sprite::Create(nullptr, {}, {}), std::invalid_argument);
}

}  // namespace
