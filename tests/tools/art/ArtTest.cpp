// The stand-in art: looks drawn from sprite descriptions, card portraits, and the kestrune-art
// tool as the build runs it on a staged bundle folder (a separate program, judged by its exit
// code and the files it leaves).

#include "ArtFonts.h"
#include "Looks.h"
#include "Palette.h"
#include "Portrait.h"

#include "platform/engine/assets/AssetBundle.h"
#include "platform/engine/assets/AssetBundleWriter.h"
#include "platform/engine/assets/Sprite.h"
#include "platform/json/Value.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

namespace kestrune::art {
namespace {

namespace fs = std::filesystem;

// The installed fonts as a reference. Throwing here fails the test with a clear message where a
// null pointer would crash the whole test program.
const ArtFonts& Fonts() {
    const ArtFonts* fonts = ArtFonts::Installed();
    if (fonts == nullptr) throw std::runtime_error("the art's fonts are not installed");
    return *fonts;
}

// The distinct pixels of a picture, each packed into one number with red in the lowest byte:
// opaque red (255, 0, 0, 255) becomes 0xFF0000FF. Alpha counts, so the same colour at two
// opacities is two entries.
std::set<std::uint32_t> ColoursOf(const Picture& picture) {
    std::set<std::uint32_t> colours;
    const std::vector<std::uint8_t> rgba = picture.Rgba();
    // The bound looks at the last byte of the pixel, so an empty picture gives an empty set and no
    // read goes past the end.
    for (std::size_t at = 0; at + 3 < rgba.size(); at += 4)
        colours.insert(std::uint32_t{rgba[at]} | std::uint32_t{rgba[at + 1]} << 8 |
                       std::uint32_t{rgba[at + 2]} << 16 | std::uint32_t{rgba[at + 3]} << 24);
    return colours;
}

// Drawing must depend on nothing but the description, the size and the fonts, since the pictures
// are compared byte for byte further below.
TEST(Looks, EveryKindDrawsTheSameBytesEveryTime) {
    struct Case {
        const char* art;
        int width;
        int height;
        bool sliced;
    };
    // The last value tells whether the look is to be stretched from its corners and so must come
    // with a border; for the others a border would be an error.
    const Case cases[] = {
        {R"({"kind": "panel", "glyph": "lock", "dashed": true})", 120, 160, true},
        {R"({"kind": "button", "colour": "special"})", 96, 96, true},
        {R"({"kind": "pill", "colour": "xp", "gloss": true, "width": 2})", 160, 24, true},
        {R"({"kind": "frame", "colour": "gold", "gem": "gem"})", 96, 96, true},
        {R"({"kind": "cardBack", "colour": "epicDeep", "edge": "epicBright"})", 128, 128, true},
        {R"({"kind": "disc", "glyph": "cog", "shadow": 2})", 64, 64, false},
        {R"({"kind": "coin"})", 72, 72, false},
        {R"({"kind": "gem", "colour": "rareBright"})", 64, 64, false},
        {R"({"kind": "icon", "glyph": "bolt", "backdrop": "round"})", 92, 92, false},
        {R"({"kind": "glow"})", 128, 128, false},
        {R"({"kind": "rays", "count": 8})", 128, 128, false},
        {R"({"kind": "star", "points": 4, "glow": true})", 64, 64, false},
        {R"({"kind": "chest", "metal": "silver"})", 128, 128, false},
        {R"({"kind": "chest", "part": "lidOpen"})", 210, 100, false},
        {R"({"kind": "shade", "glyph": "search"})", 220, 330, false},
        {R"({"kind": "tail"})", 48, 40, false},
        {R"({"kind": "ring"})", 96, 96, false},
        {R"({"kind": "banner", "glyph": "trophy", "seed": 3})", 440, 180, false},
        {R"({"kind": "map", "seed": 2})", 270, 480, false},
        {R"({"kind": "portrait", "id": 501, "rarity": 4, "name": "Dragon Empress"})", 96, 144,
         false},
        {R"({"kind": "backdrop"})", 135, 240, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.art);
        const json::Value art = json::Parse(c.art);
        const Look look = DrawLook(art, c.width, c.height, Fonts());
        EXPECT_EQ(look.picture.width(), c.width);
        EXPECT_EQ(look.picture.height(), c.height);
        // A blank or flatly filled picture has one or two colours and fails here, even though its
        // size is right.
        EXPECT_GT(ColoursOf(look.picture).size(), 4u) << "hardly a picture";
        // Drawn a second time from the same description. Comparing the encoded files covers the
        // PNG writer as well as the drawing.
        EXPECT_EQ(look.picture.Png(), DrawLook(art, c.width, c.height, Fonts()).picture.Png());
        // Stops the test on a mismatch, because the lines below read the border according to it.
        ASSERT_EQ(look.border.has_value(), c.sliced);
        if (!look.border) continue;
        // The corners fit, with a pixel of middle left to stretch.
        const auto [left, bottom, right, top] = *look.border;
        EXPECT_GT(left, 0.0f);
        // Opposite borders must not meet: on the 96 pixel button, left and right together have to
        // stay below 96, or there would be nothing between them to stretch.
        EXPECT_LT(left + right, static_cast<float>(c.width));
        EXPECT_LT(bottom + top, static_cast<float>(c.height));
    }
}

// An error must quote the faulty part, so that whoever wrote a description can find it among many.
TEST(Looks, AFaultyDescriptionFailsNamingWhatIsWrong) {
    struct Case {
        const char* art;
        const char* named;
    };
    // An unknown kind, an unknown colour, an alpha above 1, a hex value of five digits, an unknown
    // glyph, a word where a number belongs, and a value that is no object. For the wrong type it
    // is the field's name that must appear, not its value.
    const Case cases[] = {
        {R"({"kind": "sparkles"})", "sparkles"},
        {R"({"kind": "panel", "colour": "mauve"})", "mauve"},
        {R"({"kind": "panel", "colour": "panel@2"})", "panel@2"},
        {R"({"kind": "panel", "colour": "#12345"})", "#12345"},
        {R"({"kind": "icon", "glyph": "no-such-icon"})", "no-such-icon"},
        {R"({"kind": "panel", "radius": "round"})", "radius"},
        {R"(["panel"])", "no JSON object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.art);
        try {
            DrawLook(json::Parse(c.art), 32, 32, Fonts());
            // Reached only when the faulty description was drawn without complaint. It records a
            // failure and lets the remaining cases run.
            ADD_FAILURE() << "drawn";
        } catch (const std::invalid_argument& error) {
            // Only std::invalid_argument counts as a proper refusal; another exception type passes
            // this handler and fails the test.
            EXPECT_NE(std::string(error.what()).find(c.named), std::string::npos) << error.what();
        }
    }
}

// Checks how colour names are read, then that the palette's tones keep enough contrast for text.
TEST(Palette, NamesAlphasAndHexValues) {
    struct Case {
        const char* name;
        Colour colour;
    };
    // A name may carry its alpha after "@", and a hex value in a fourth pair of digits: 80 is 128,
    // so 128 / 255, about 0.502. Without either the colour is opaque. Hex digits may be upper or
    // lower case.
    const Case cases[] = {
        {"white", {1, 1, 1, 1}},
        {"black@0.25", {0, 0, 0, 0.25f}},
        {"#FF000080", {1, 0, 0, 128 / 255.0f}},
        {"#00ff00", {0, 1, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Colour colour = Palette::Get(c.name);
        // The tolerance only allows for float rounding; it still tells 128 / 255 from a plain 0.5.
        EXPECT_NEAR(colour.r, c.colour.r, 1e-6f);
        EXPECT_NEAR(colour.g, c.colour.g, 1e-6f);
        EXPECT_NEAR(colour.b, c.colour.b, 1e-6f);
        EXPECT_NEAR(colour.a, c.colour.a, 1e-6f);
    }
    // Text on the tones that carry it reads at 4.5:1 (white, and the muted tone on panels).
    const auto ratio = [](const Colour& a, const Colour& b) {
        const float la = a.Luminance();
        const float lb = b.Luminance();
        // The WCAG contrast ratio. The lighter colour goes on top whichever argument it is, so the
        // order does not matter. White on black gives 1.05 / 0.05 = 21; under white text a fill
        // reaches 4.5 only up to a luminance of about 0.183, as 1.05 / 4.5 = 0.233 less 0.05.
        return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
    };
    for (const char* fill :
         {"panel", "panelHigh", "panelLow", "primary", "special", "success", "danger", "violet",
          "commonDeep", "rareDeep", "epicDeep", "legendaryDeep", "seasonDeep"}) {
        // A tone that is lightened in the palette fails here by name before its labels become hard
        // to read.
        EXPECT_GE(ratio(Palette::Get("white"), Palette::Get(fill)), 4.5f) << fill;
    }
    for (const char* fill : {"panel", "panelHigh", "panelLow", "disabled"})
        EXPECT_GE(ratio(Palette::Get("textMuted"), Palette::Get(fill)), 4.5f) << fill;
}

TEST(Portraits, EachCardAndLookHasItsOwnAndTheRaritysFrame) {
    // A set of whole pictures: two equal ones would fall together and lower the count.
    std::set<std::vector<std::uint8_t>> pictures;
    for (const std::int64_t id : {101, 102, 103, 201, 501, 502})
        for (const std::int64_t look : {0, 1, 2})
            pictures.insert(DrawPortrait({id, 2, "Lake King", look}, 48, 72, &Fonts()).Rgba());
    // Six ids times three looks.
    EXPECT_EQ(pictures.size(), 18u);
    // The frame's edge is in the rarity's bright tone, however the emblem looks.
    for (int rarity = 1; rarity <= 5; ++rarity) {
        SCOPED_TRACE(rarity);
        const Picture picture = DrawPortrait({7, rarity, "Squire", 0}, 96, 144, &Fonts());
        const Colour bright = Palette::RarityBright(rarity);
        // Halfway across the 96 pixel width and two pixels in from the edge, which is inside the
        // frame and away from the emblem.
        const Colour edge = picture.At(48, 2);
        // Compares brightness with a wide margin, not the exact colour, so shading on the frame is
        // allowed.
        EXPECT_NEAR(edge.Luminance(), bright.Luminance(), 0.25f);
    }
    // Without fonts it is drawn all the same, its initials left out.
    EXPECT_NE(DrawPortrait({7, 1, "Squire", 0}, 96, 144, nullptr).Rgba(),
              DrawPortrait({7, 1, "Squire", 0}, 96, 144, &Fonts()).Rgba());
}

// Words are split at spaces and hyphens, and the letters are put in upper case.
TEST(Portraits, InitialsAreTheFirstLettersOfTheFirstTwoWords) {
    struct Case {
        const char* name;
        const char* initials;
    };
    // Leading and repeated spaces make no empty words, a third word is ignored, and an empty name
    // gives no initials. The last case needs whole characters: "Ö" is two bytes in UTF-8, and
    // taking the first byte alone would give broken text.
    const Case cases[] = {
        {"Dragon Empress", "DE"},     {"squire", "S"},
        {"  lake   king  ", "LK"},    {"jean-luc picard", "JL"},
        {"Old Mother Hubbard", "OM"}, {"", ""},
        {"Ölaf the Bold", "ÖT"},
    };
    for (const Case& c : cases) EXPECT_EQ(InitialsOf(c.name), c.initials) << c.name;
}

// --- The tool ------------------------------------------------------------------------------

std::string ReadFile(const fs::path& path) {
    // A missing file gives an empty string, so tests that compare two files must also make sure
    // there is something to compare.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Creates the folders on the way, so a test can name a nested file directly.
void WriteFile(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    // The stream is a temporary, closed at the end of the statement; the text is on disk before
    // the tool starts.
    std::ofstream(path, std::ios::binary) << text;
}

// For the shell; the text must not contain a single quote.
std::string Quoted(const std::string& text) { return "'" + text + "'"; }

// Runs the real program on folders below the fixture's persistent folder. The fonts and icon names
// are passed on the command line from the build's settings, so the result does not hang on where
// the tool would look by itself.
class ArtToolTest : public testsupport::EngineTest {
protected:
    // Runs the tool on `folder` (with `options` before it, already quoted).
    int Run(const fs::path& folder, const std::string& options = {}) {
        const fs::path errors = persistentPath() / "errors.txt";
        const std::string command =
            Quoted(KESTRUNE_ART_TOOL) + " --text-font " + Quoted(KESTRUNE_ART_TEXT_FONT) +
            " --icon-font " + Quoted(KESTRUNE_ART_ICON_FONT) + " --icon-names " +
            Quoted(KESTRUNE_ART_ICON_NAMES) + " " + options + " " + Quoted(folder.string()) +
            " >/dev/null 2>" + Quoted(errors.string());
        const int status = std::system(command.c_str());
        // Replaced on each run, so a message must be checked before the next one.
        errors_ = ReadFile(errors);
        // A tool ended by a signal gives -1, which differs from each code the tests expect.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::string errors_;
};

// Follows sprite sources all the way: drawn by the tool, packed by the bundle writer and loaded as
// the game's engine loads them.
TEST_F(ArtToolTest, TurnsEverySpriteSourceIntoAPictureTheBundleLoads) {
    const fs::path folder = persistentPath() / "ui";
    WriteFile(folder / "sprites" / "btn.sprite.json",
              R"({"size": [96, 96], "art": {"kind": "button"}})");
    // Neither square nor centred, so swapped sides or a lost pivot would show. It lies one folder
    // deeper to prove that the tool goes down into subfolders.
    WriteFile(folder / "sprites" / "icons" / "bolt.sprite.json",
              R"({"size": [64, 48], "pivot": [0.5, 0], "art": {"kind": "icon", "glyph": "bolt"}})");
    WriteFile(folder / "other.txt", "left alone");
    ASSERT_EQ(Run(folder), 0) << errors_;

    // The source gives way to the picture and its options, so the description does not end up in
    // the bundle.
    EXPECT_FALSE(fs::exists(folder / "sprites" / "btn.sprite.json"));
    EXPECT_EQ(ReadFile(folder / "other.txt"), "left alone");
    const json::Value options = json::Parse(ReadFile(folder / "sprites" / "btn.png.meta.json"));
    // The source names no border; it comes from the drawn look, as a button is stretched from its
    // corners.
    ASSERT_TRUE(options.contains("border"));
    // Compared as a whole: the pivot is carried over, and an icon gets no border.
    EXPECT_EQ(json::Parse(ReadFile(folder / "sprites" / "icons" / "bolt.png.meta.json")),
              (json::Value{{"pivot", {0.5, 0}}}));

    auto bundle =
        engine::AssetBundle::LoadFromMemory(engine::AssetBundleWriter::PackFolder(folder, "ui"));
    ASSERT_NE(bundle, nullptr);
    // Found by file name alone, without folder or ending; the same holds for the icon in its
    // deeper folder.
    const auto button = bundle->LoadAsset<engine::Sprite>("btn");
    ASSERT_NE(button, nullptr);
    // Makes sure that the picture itself was decoded, since a placeholder could still have the
    // right size.
    EXPECT_FALSE(button->isPlaceholder());
    EXPECT_EQ(button->rect().width, 96.0f);
    EXPECT_GT(button->border().x, 0.0f);
    const auto bolt = bundle->LoadAsset<engine::Sprite>("bolt");
    ASSERT_NE(bolt, nullptr);
    EXPECT_EQ(bolt->rect().height, 48.0f);
    EXPECT_EQ(bolt->pivot().y, 0.0f);
}

// Runs the program twice in separate processes and folders, so neither the folder's name nor
// anything left in memory may reach the picture.
TEST_F(ArtToolTest, DrawsTheSameBytesFromTheSameSources) {
    std::string first;
    for (const char* name : {"a", "b"}) {
        const fs::path folder = persistentPath() / name;
        WriteFile(folder / "x.sprite.json",
                  R"({"size": [120, 80], "art": {"kind": "panel", "glyph": "lock"}})");
        ASSERT_EQ(Run(folder), 0) << errors_;
        const std::string bytes = ReadFile(folder / "x.png");
        // A missing picture reads as empty, and two empty strings would pass as equal. It also
        // lets an empty `first` mean that this is the first round.
        ASSERT_FALSE(bytes.empty());
        if (first.empty()) {
            first = bytes;
        } else {
            EXPECT_EQ(bytes, first);
        }
    }
}

// The development server's art bundles and news pictures keep their pictures in the source tree:
// they are what their descriptions draw (scripts/pack-library draws them again), no more and no
// less.
TEST_F(ArtToolTest, TheDevelopmentServersPicturesAreWhatTheirDescriptionsDraw) {
    const fs::path data = KESTRUNE_SOURCE_DATA_DIR;
    struct Place {
        const char* descriptions;
        fs::path pictures;
        // Whether pictures in folders below belong here too (the bundles' own folders).
        bool below;
    };
    // The news pictures lie directly in the folder that also holds the bundles, so for them deeper
    // folders are left out; those are checked by the first entry.
    const Place places[] = {
        {"art", data / "devserver" / "static" / "bundles", true},
        {"news-art", data / "devserver" / "static", false},
    };
    for (const Place& place : places) {
        SCOPED_TRACE(place.descriptions);
        // Drawn into a folder of the test's own, one for each place, and then compared with the
        // source tree.
        const fs::path drawn = persistentPath() / "drawn" / place.descriptions;
        ASSERT_EQ(Run(data / "devserver" / place.descriptions, "--into " + Quoted(drawn.string())),
                  0)
            << errors_;
        std::set<std::string> pictures;
        // First direction: each file drawn now must equal the stored one. A stored file that is
        // missing reads as empty and so counts as different.
        for (const auto& file : fs::recursive_directory_iterator(drawn)) {
            if (!file.is_regular_file()) continue;
            const fs::path relative = fs::relative(file.path(), drawn);
            // Relative names with forward slashes, the same form as in the second loop, so that
            // the two sides can be matched.
            pictures.insert(relative.generic_string());
            // Compared as a whole: a picture's bytes are no message to print.
            EXPECT_TRUE(ReadFile(file.path()) == ReadFile(place.pictures / relative))
                << relative.generic_string() << " differs from what its description draws";
        }
        // Without this a run that draws nothing would pass the loop above without a single
        // comparison.
        ASSERT_FALSE(pictures.empty());
        // Second direction: a stored picture or options file that no description draws any more is
        // reported as left over.
        for (const auto& file : fs::recursive_directory_iterator(place.pictures)) {
            const std::string name = file.path().filename().string();
            const fs::path relative = fs::relative(file.path(), place.pictures);
            // Passes over folders, files of other kinds and, where only the top folder counts,
            // anything with a folder in its relative name: "bundles/ui/btn.png" is skipped for the
            // news pictures.
            if (!file.is_regular_file() || (!place.below && relative.has_parent_path()) ||
                !(name.ends_with(".png") || name.ends_with(".png.meta.json")))
                continue;
            EXPECT_TRUE(pictures.contains(relative.generic_string()))
                << file.path() << " has no description";
        }
    }
}

// A faulty source ends the run with code 1, and the message must name both the file and the
// reason.
TEST_F(ArtToolTest, FailsOnASpriteSourceWithoutArtOrWithFaultyArt) {
    struct Case {
        const char* source;
        const char* said;
    };
    // No art at all, a size with one number instead of two, and a fault inside the art, whose own
    // message has to come through.
    const Case cases[] = {
        {R"({"size": [64, 64]})", "has no art"},
        {R"({"size": [64], "art": {"kind": "panel"}})", "size"},
        {R"({"size": [64, 64], "art": {"kind": "panel", "colour": "mauve"}})", "mauve"},
    };
    int i = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        // A new folder for each case (bad0, bad1, bad2), so that an earlier faulty source cannot
        // be the one reported.
        const fs::path folder = persistentPath() / ("bad" + std::to_string(i++));
        WriteFile(folder / "s.sprite.json", c.source);
        EXPECT_EQ(Run(folder), 1);
        EXPECT_NE(errors_.find("s.sprite.json"), std::string::npos) << errors_;
        EXPECT_NE(errors_.find(c.said), std::string::npos) << errors_;
    }
    // A folder that does not exist is a faulty call, not a faulty source, and has its own exit
    // code.
    EXPECT_EQ(Run(persistentPath() / "nowhere"), 2);
}

}  // namespace
}  // namespace kestrune::art
