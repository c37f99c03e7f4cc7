/*
 * Checks how fonts measure text, find missing characters in their fallbacks, decode UTF-8 and read
 * a TrueType file. Most fonts here are built from short JSON descriptions whose widths are
 * fractions of the font size, so the expected values can be worked out by hand. The tests with a
 * real font file read DejaVu Sans from the system and need it installed at that path.
 */
#include "platform/engine/assets/Font.h"

#include "platform/engine/assets/AssetBundleDecoder.h"
#include "platform/engine/assets/FontFace.h"
#include "platform/engine/assets/TextAsset.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace {

using engine::Font;

TEST(FontTest, MetricsScaleWithTheSize) {
    auto font = Font::FromJson(json::Parse(R"({"lineHeight": 1.5, "advance": 0.5,
        "advances": {"W": 1.0, "é": 0.25}})"),
                               "Body");
    EXPECT_FLOAT_EQ(font->LineHeight(20), 30.0f);
    EXPECT_FLOAT_EQ(font->Advance(U'a', 20), 10.0f);
    EXPECT_FLOAT_EQ(font->Advance(U'W', 20), 20.0f);
    // W is 1.0 and é 0.25 of the size, while the space and a take the default 0.5: 10 + 2.5 + 5 +
    // 5 = 22.5.
    EXPECT_FLOAT_EQ(font->MeasureLine("Wé a", 10), 10 + 2.5f + 5 + 5);
}

TEST(FontTest, MissingCharactersComeFromTheFallbacks) {
    auto latin = Font::FromJson(json::Parse(R"({"characters": "ab", "advance": 0.5})"), "Latin");
    auto asian = Font::FromJson(json::Parse(R"({"characters": "漢", "advance": 1.0})"), "Asian");
    // With no font that has the character, the font's own default width applies: 0.5 times 10.
    EXPECT_FLOAT_EQ(latin->Advance(U'漢', 10), 5.0f);
    latin->AddFallbackFont(asian);
    // HasCharacter speaks for the font itself and not its fallbacks, although Advance goes on to
    // use them.
    EXPECT_FALSE(latin->HasCharacter(U'漢'));
    EXPECT_FLOAT_EQ(latin->Advance(U'漢', 10), 10.0f);
    // A font that falls back on itself does not loop.
    asian->AddFallbackFont(latin);
    // Neither font has z. The search passes each font once and ends at the default width of latin,
    // 0.5 times 10.
    EXPECT_FLOAT_EQ(latin->Advance(U'z', 10), 5.0f);
}

// A font keeps a chain of fallbacks alive, but fonts that fall back on each other (or a font on
// itself) do not keep each other alive.
TEST(FontTest, FallbacksAreOwnedUnlessTheyWouldOwnTheFontBack) {
    std::weak_ptr<Font> symbolsAlive;
    auto base = Font::FromJson(json::Parse(R"({"characters": "a"})"), "Base");
    {
        auto symbols =
            Font::FromJson(json::Parse(R"({"characters": "$", "advance": 1.0})"), "Symbols");
        // A weak pointer watches the font without keeping it alive, so after the block only base
        // can be its owner.
        symbolsAlive = symbols;
        base->AddFallbackFont(symbols);
    }
    ASSERT_FALSE(symbolsAlive.expired()) << "the chain owns its fallback";
    EXPECT_FLOAT_EQ(base->Advance(U'$', 10), 10.0f);

    std::weak_ptr<Font> latinAlive;
    std::weak_ptr<Font> asianAlive;
    {
        auto latin = Font::FromJson(json::Parse(R"({"characters": "ab"})"), "Latin");
        auto asian =
            Font::FromJson(json::Parse(R"({"characters": "漢", "advance": 1.0})"), "Asian");
        latin->AddFallbackFont(asian);
        // This closes the circle. Two owning links would keep both fonts alive for good, so the
        // link back must not own its target, yet it still has to appear in the list checked below.
        asian->AddFallbackFont(latin);
        latin->AddFallbackFont(latin);
        latinAlive = latin;
        asianAlive = asian;
        EXPECT_FLOAT_EQ(latin->Advance(U'漢', 10), 10.0f);
        ASSERT_EQ(asian->fallbackFonts().size(), 1u);
        EXPECT_EQ(asian->fallbackFonts()[0], latin);
    }
    EXPECT_TRUE(latinAlive.expired());
    EXPECT_TRUE(asianAlive.expired());
}

TEST(FontTest, DecodesUtf8AndReplacesBadBytes) {
    struct Case {
        std::string text;
        std::u32string codes;
    };
    // A byte that cannot start a character becomes one U+FFFD, and so does a sequence cut short at
    // the end of the text. In the last case the bracket does not continue the sequence and is
    // kept. The literal with \xFF is split because the b after it would be read as another hex
    // digit.
    const Case cases[] = {
        {"aé漢😀", U"aé漢😀"},
        {"a\xFF"
         "b",
         U"a\uFFFDb"},
        {"\xE6\xBC", U"\uFFFD"},
        {"\xC3(", U"\uFFFD("},
    };
    for (const Case& c : cases) EXPECT_EQ(Font::DecodeUtf8(c.text), c.codes);
}

TEST(FontTest, MalformedDescriptionsAreRefused) {
    // In order: not an object, a width that is no number, a width for two characters at once, and
    // a character list that is no string.
    for (const char* text : {R"([])", R"({"advance": "wide"})", R"({"advances": {"ab": 1}})",
                             R"({"characters": 5})"}) {
        EXPECT_THROW(Font::FromJson(json::Parse(text), "Bad"), std::invalid_argument) << text;
    }
}

// Gives an empty string if the file cannot be opened.
std::string DejaVuSansBytes() {
    std::ifstream file("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

// A font description with "file" draws from that TrueType file of the bundle and takes its
// metrics from it.
TEST(FontTest, AFontFileGivesTheMetricsAndGlyphs) {
    const auto ttf = std::make_shared<engine::TextAsset>(DejaVuSansBytes(), "DejaVuSans");
    // Stands in for the bundle's lookup: it answers only when both name and type match, and null
    // for everything else.
    const engine::AssetLookup lookup = [&](std::string_view name, const std::type_info& type)
        -> std::shared_ptr<engine::Object> {
        return name == "DejaVuSans" && type == typeid(engine::TextAsset) ? ttf : nullptr;
    };
    engine::AssetBundleDecoder::Entry entry;
    entry.path = "fonts/Body.font.json";
    entry.kind = engine::AssetBundleDecoder::Kind::Font;
    const auto objects = engine::AssetBundleDecoder::Decode(
        entry, R"({"file": "DejaVuSans", "advances": {"x": 1.0}})", lookup);
    ASSERT_EQ(objects.size(), 1u);
    const auto font = std::dynamic_pointer_cast<Font>(objects.front());
    ASSERT_NE(font, nullptr);
    ASSERT_NE(font->face(), nullptr);
    // DejaVu Sans: "W" is much wider than "i"; ascent and descent as the file says.
    EXPECT_GT(font->Advance(U'W', 20), 2 * font->Advance(U'i', 20));
    // The width in the description wins over the one in the font file: 1.0 times 20.
    EXPECT_FLOAT_EQ(font->Advance(U'x', 20), 20.0f);
    EXPECT_NEAR(font->Ascent(100), 92.8f, 0.5f);
    EXPECT_NEAR(font->Descent(100), 23.6f, 0.5f);
    EXPECT_TRUE(font->HasCharacter(U'é'));
    EXPECT_FALSE(font->HasCharacter(U'漢'));
    const engine::FontFace::Glyph& glyph = font->face()->GlyphAt(U'H', 40.0f);
    EXPECT_GT(glyph.width, 10);
    EXPECT_NEAR(glyph.top, 29, 1);
    // One coverage value for each pixel of the glyph's box.
    EXPECT_EQ(glyph.coverage.size(), static_cast<std::size_t>(glyph.width * glyph.height));
    // A space has a width to advance by but nothing to draw, so its picture is empty.
    EXPECT_EQ(font->face()->GlyphAt(U' ', 40.0f).width, 0);

    engine::AssetBundleDecoder::Entry missing = entry;
    EXPECT_THROW(engine::AssetBundleDecoder::Decode(missing, R"({"file": "Nowhere"})", lookup),
                 std::runtime_error);
}

TEST(FontTest, BytesThatAreNoFontAreRefused) {
    std::string truncated = DejaVuSansBytes().substr(0, 4096);
    // The length is given because the bytes contain zeros, and a string built from the bare
    // literal would end at the first one.
    std::string header("\0\1\0\0\xFF\xFF\0\0\0\0\0\0\0\0\0\0", 16);
    // From nothing at all to a real font cut off after 4096 bytes: each has to be refused when the
    // face is built, not later when a glyph is drawn.
    for (const std::string& bytes : {std::string(), std::string("not a font at all"), header,
                                     truncated}) {
        EXPECT_THROW(engine::FontFace{bytes}, std::invalid_argument) << bytes.size();
    }
}

}  // namespace
