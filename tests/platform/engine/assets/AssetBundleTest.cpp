/*
 * Packs a folder or a few in-memory entries into a bundle, loads it back and checks which objects
 * come out. The fixture writes the packed test folder to a file, and most tests open that file and
 * ask for assets by name and type. Tests that need broken or unusual contents pack their own small
 * bundle and load it from memory. Several checks compare pointers, since an asset loaded twice, or
 * reached through another asset, has to be the same object. Failed loads are expected to give
 * null, while the packer and Instantiate throw.
 */
#include "platform/engine/assets/AnimationClip.h"
#include "platform/engine/assets/AnimatorController.h"
#include "platform/engine/assets/AssetBundle.h"
#include "platform/engine/assets/AssetBundleCreateRequest.h"
#include "platform/engine/assets/AssetBundleRequest.h"
#include "platform/engine/assets/AssetBundleWriter.h"
#include "platform/engine/assets/AudioClip.h"
#include "platform/engine/assets/DataAsset.h"
#include "platform/engine/assets/Font.h"
#include "platform/engine/assets/Material.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/assets/Shader.h"
#include "platform/engine/assets/Sprite.h"
#include "platform/engine/assets/SpriteAtlas.h"
#include "platform/engine/assets/TextAsset.h"
#include "platform/engine/assets/Texture2D.h"
#include "platform/engine/assets/TimelineAsset.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/prefabs/Instantiate.h"
#include "platform/engine/ui/RectTransform.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using engine::AssetBundle;
namespace fs = std::filesystem;

// The folder comes from a macro set at build time, so the tests do not depend on the working
// directory.
const fs::path kUiSource = fs::path(KESTRUNE_TEST_DATA_DIR) / "engine" / "bundles" / "ui";

// A data asset type of the kind the game registers: it binds other assets by name.
class SoundList : public engine::DataAsset {
public:
    std::vector<std::shared_ptr<engine::AudioClip>> clips;
    float volume = 1.0f;

protected:
    // The strings are the keys of the asset's JSON. The clips key holds asset names, which become
    // loaded AudioClip objects, so binding this type can trigger further loads from the same
    // bundle.
    void Bind(engine::Binder& b) override {
        b.Assets("clips", clips);
        b.Field("volume", volume);
    }
};

// Gives each test a freshly packed bundle, both as bytes and as a file. The bytes serve the tests
// that need a checksum, a damaged copy or a second packing to compare with.
class AssetBundleTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        // The base set-up runs first, as the lines below use the engine and its persistent folder.
        EngineTest::SetUp();
        // The name given here is what an asset's "type" key refers to, so it has to be registered
        // before a SoundList is loaded.
        engine::DataAsset::RegisterType<SoundList>("SoundList");
        bytes_ = engine::AssetBundleWriter::PackFolder(kUiSource, "ui");
        file_ = persistentPath() / "ui.bundle";
        engine::AssetBundleWriter::WriteAtomically(bytes_, file_);
    }

    std::shared_ptr<AssetBundle> Load() {
        auto bundle = AssetBundle::LoadFromFile(file_);
        // EXPECT and not ASSERT, because the ASSERT macros return without a value and cannot be
        // used in a function that returns one.
        EXPECT_NE(bundle, nullptr);
        return bundle;
    }

    std::string bytes_;
    fs::path file_;
};

TEST_F(AssetBundleTest, PackingIsRepeatable) {
    // The same folder has to give the same bytes, down to the last one; otherwise the checksum of
    // an unchanged bundle would differ from one packing to the next.
    EXPECT_EQ(engine::AssetBundleWriter::PackFolder(kUiSource, "ui"), bytes_);
}

TEST_F(AssetBundleTest, ListsItsAssetsButNotTheirOptionFiles) {
    auto bundle = Load();
    EXPECT_EQ(bundle->name(), "ui");
    const std::vector<std::string> names = bundle->GetAllAssetNames();
    // Names are listed as full paths with their extension. The option file and the manifest are
    // part of the packing and not assets, so they must not show up.
    EXPECT_NE(std::find(names.begin(), names.end(), "icons/coin.png"), names.end());
    EXPECT_EQ(std::find(names.begin(), names.end(), "icons/coin.png.meta.json"), names.end());
    EXPECT_EQ(std::find(names.begin(), names.end(), "manifest.json"), names.end());
}

TEST_F(AssetBundleTest, NamesFindAssetsByPathOrName) {
    auto bundle = Load();
    struct Case {
        const char* name;
        bool found;
    };
    // A name may be the full path, the path without extension or the bare file name, and case does
    // not matter. A wrong extension is not ignored, and a folder is not an asset.
    const Case cases[] = {
        {"icons/coin.png", true}, {"icons/coin", true},      {"coin", true},
        {"COIN", true},           {"icons/coin.jpg", false}, {"icons", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(bundle->LoadAsset<engine::Sprite>(c.name) != nullptr, c.found);
        // Contains has to agree with what LoadAsset can deliver for every one of these names.
        EXPECT_EQ(bundle->Contains(c.name), c.found);
    }
    // The same object for a second load.
    EXPECT_EQ(bundle->LoadAsset<engine::Sprite>("coin"),
              bundle->LoadAsset<engine::Sprite>("icons/coin"));
}

TEST_F(AssetBundleTest, PicturesBecomeSpritesWithTheirOptions) {
    auto bundle = Load();
    auto coin = bundle->LoadAsset<engine::Sprite>("coin");
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->name(), "coin");
    EXPECT_EQ(coin->rect(), engine::Rect(0, 0, 2, 2));
    // Pivot and border are not in the picture; they come from its option file.
    EXPECT_EQ(coin->normalizedPivot(), engine::Vector2(0.5f, 0.0f));
    EXPECT_EQ(coin->border(), engine::Vector4(1, 2, 3, 4));
    ASSERT_NE(coin->texture(), nullptr);
    EXPECT_EQ(coin->texture()->wrapMode(), engine::TextureWrapMode::Clamp);
    // The file's top row is the texture's upper row: red at the upper left.
    EXPECT_EQ(coin->texture()->GetPixel(0, 1), engine::Color::red());
    // Row 0 of the texture is the bottom one, so the picture is flipped when it is decoded. In
    // this 2 by 2 picture the upper left pixel is (0, 1) and the lower left is (0, 0).
    EXPECT_EQ(coin->texture()->GetPixel(0, 0), engine::Color::blue());
    // One picture answers to both types, and the sprite shares the texture instead of holding a
    // second copy.
    EXPECT_EQ(bundle->LoadAsset<engine::Texture2D>("coin"), coin->texture());

    // The main sprite comes first and its cuts follow in order, so index 1 is the first cut and
    // index 2 the second, which starts at x = 2.
    const auto sheet = bundle->LoadAssetWithSubAssets<engine::Sprite>("sheet");
    ASSERT_EQ(sheet.size(), 3u);
    EXPECT_EQ(sheet[1]->name(), "sheet_0");
    EXPECT_EQ(sheet[2]->rect(), engine::Rect(2, 0, 2, 2));

    auto placeholder = bundle->LoadAsset<engine::Sprite>("placeholder");
    ASSERT_NE(placeholder, nullptr);
    EXPECT_TRUE(placeholder->isPlaceholder());
    EXPECT_EQ(placeholder->rect().size(), engine::Vector2(8, 4));
    // The alpha of 128 out of 255 is no round number as a float, hence the comparison with a
    // tolerance.
    EXPECT_TRUE(engine::Color::Approximately(placeholder->texture()->GetPixel(3, 3),
                                             engine::Color(1, 0, 0, 128.0f / 255.0f), 1e-3f));
}

TEST_F(AssetBundleTest, EveryKindDecodes) {
    auto bundle = Load();
    auto atlas = bundle->LoadAsset<engine::SpriteAtlas>("ui");
    ASSERT_NE(atlas, nullptr);
    EXPECT_EQ(atlas->spriteCount(), 2);
    // An atlas refers to the bundle's own sprites. Its coin and the coin loaded directly have to
    // share one texture.
    EXPECT_EQ(atlas->GetSprite("coin")->texture(),
              bundle->LoadAsset<engine::Sprite>("coin")->texture());

    EXPECT_FLOAT_EQ(bundle->LoadAsset<engine::AudioClip>("click")->length(), 0.5f);
    // A size of 40 gives a line of 50, so the stored line height is 1.25 times the size.
    EXPECT_FLOAT_EQ(bundle->LoadAsset<engine::Font>("Lilita")->LineHeight(40), 50.0f);
    EXPECT_EQ(bundle->LoadAsset<engine::TextAsset>("notes")->text(), "hello bundle\n");

    auto material = bundle->LoadAsset<engine::Material>("Depth");
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(material->shaderName(), "Card/Parallax");
    EXPECT_FLOAT_EQ(material->GetFloat("_Strength"), 0.5f);
    EXPECT_EQ(material->GetVector("_Offset"), engine::Vector4(1, 2, 3, 4));
    // The material names its texture, and the name resolves to the object that a direct load
    // returns.
    EXPECT_EQ(material->mainTexture(), bundle->LoadAsset<engine::Texture2D>("coin"));

    auto controller = bundle->LoadAsset<engine::AnimatorController>("Open");
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->FindState("Open")->events.at(0).time, 0.5f);

    auto timeline = bundle->LoadAsset<engine::TimelineAsset>("Intro");
    ASSERT_NE(timeline, nullptr);
    EXPECT_DOUBLE_EQ(timeline->duration(), 1.5);
    // The data of a timeline clip stays available as JSON, so its keys can be read without a type
    // for them.
    EXPECT_EQ(timeline->tracks().at(0).clips.at(0).data["to"], 1);

    auto sounds = bundle->LoadAsset<SoundList>("Sounds");
    ASSERT_NE(sounds, nullptr);
    EXPECT_FLOAT_EQ(sounds->volume, 0.5f);
    ASSERT_EQ(sounds->clips.size(), 1u);
    // The clip was bound by name through SoundList::Bind and must be the same object as the one
    // loaded here, not a second decoding of it.
    EXPECT_EQ(sounds->clips[0], bundle->LoadAsset<engine::AudioClip>("click"));
}

TEST_F(AssetBundleTest, AnimationClipsAndShadersDecode) {
    // The ending decides the kind: .anim.json gives an animation clip and .shader.json a shader.
    // The asset's name is what remains without folder and ending, so anim/Start.anim.json becomes
    // Start.
    const std::string packed = engine::AssetBundleWriter::Pack(
        "fx", {{"anim/Start.anim.json", R"({"length": 0.75, "loop": true})"},
               {"anim/Once.anim.json", R"({"length": 2})"},
               {"Depth.shader.json", "{}"}});
    auto bundle = AssetBundle::LoadFromMemory(packed);
    ASSERT_NE(bundle, nullptr);
    auto start = bundle->LoadAsset<engine::AnimationClip>("Start");
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->name(), "Start");
    EXPECT_FLOAT_EQ(start->length(), 0.75f);
    EXPECT_TRUE(start->isLooping());
    auto once = bundle->LoadAsset<engine::AnimationClip>("Once");
    ASSERT_NE(once, nullptr);
    // Once has no loop key, and a clip does not loop unless it says so.
    EXPECT_FALSE(once->isLooping());
    auto shader = bundle->LoadAsset<engine::Shader>("Depth");
    ASSERT_NE(shader, nullptr);
    EXPECT_EQ(shader->name(), "Depth");
    // The name exists but belongs to a shader. Asking for it as another type gives null, not a
    // converted object.
    EXPECT_EQ(bundle->LoadAsset<engine::TextAsset>("Depth"), nullptr);
}

// A font keeps the fallbacks its bundle lists; what is added at run time goes with the loaded
// object, so loading the bundle again gives the stored list.
TEST_F(AssetBundleTest, FontsKeepTheFallbacksTheirBundleLists) {
    const std::string packed = engine::AssetBundleWriter::Pack(
        "fonts", {{"Base.font.json", R"({"characters": "a", "fallbacks": ["Symbols"]})"},
                  {"Symbols.font.json", R"({"characters": "$"})"},
                  {"kr.font.json", R"({"characters": "한"})"},
                  {"Broken.font.json", R"({"fallbacks": ["Nowhere"]})"}});
    auto bundle = AssetBundle::LoadFromMemory(packed);
    ASSERT_NE(bundle, nullptr);
    auto base = bundle->LoadAsset<engine::Font>("Base");
    ASSERT_NE(base, nullptr);
    ASSERT_EQ(base->fallbackFonts().size(), 1u);
    // The fallback list holds the bundle's own font object, so a change to Symbols is seen through
    // Base as well.
    EXPECT_EQ(base->fallbackFonts()[0], bundle->LoadAsset<engine::Font>("Symbols"));
    base->AddFallbackFont(bundle->LoadAsset<engine::Font>("kr"));
    EXPECT_EQ(base->fallbackFonts().size(), 2u);
    // One fallback that cannot be found fails the whole font; it is not dropped silently from the
    // list.
    EXPECT_EQ(bundle->LoadAsset<engine::Font>("Broken"), nullptr);

    bundle->Unload(true);
    auto again = AssetBundle::LoadFromMemory(packed)->LoadAsset<engine::Font>("Base");
    ASSERT_NE(again, nullptr);
    // The test still holds the first font, so its memory cannot have been reused and a different
    // pointer really means a different object.
    EXPECT_NE(again, base);
    ASSERT_EQ(again->fallbackFonts().size(), 1u);
    EXPECT_EQ(again->fallbackFonts()[0]->name(), "Symbols");
}

TEST_F(AssetBundleTest, LoadAllAssetsFiltersByType) {
    auto bundle = Load();
    const auto atlases = bundle->LoadAllAssets<engine::SpriteAtlas>();
    ASSERT_EQ(atlases.size(), 1u);
    EXPECT_EQ(atlases[0]->name(), "ui");
    // coin, the sheet and its two cuts, the placeholder.
    EXPECT_EQ(bundle->LoadAllAssets<engine::Sprite>().size(), 5u);
    // Without a type the call returns the other kinds too, so there must be more of them than
    // sprites.
    EXPECT_GT(bundle->LoadAllAssets().size(), bundle->LoadAllAssets<engine::Sprite>().size());
}

// A search for the atlases decodes the atlases and the sprites they name, not the whole bundle:
// a prefab that does not decode is never reached.
TEST_F(AssetBundleTest, LoadingTheAtlasesLeavesOtherEntriesUndecoded) {
    // The atlas names coin, which has to be decoded for it. The prefab is broken JSON, so any
    // attempt to decode it shows up as a logged error.
    const std::string packed = engine::AssetBundleWriter::Pack(
        "atlases", {{"icons.atlas.json", R"({"sprites": ["coin"]})"},
                    {"coin.sprite.json", R"({"size": [4, 4], "color": "#ffcc00"})"},
                    {"Broken.prefab.json", "{not a prefab"}});
    auto bundle = AssetBundle::LoadFromMemory(packed);
    ASSERT_NE(bundle, nullptr);
    std::vector<std::string> errors;
    // The listener writes to the local vector by reference and is removed again at the end of the
    // test, before that vector goes away.
    const auto listener = engine::Log::AddListener(
        [&](const std::string& text, const std::string&, engine::LogType type) {
            if (type == engine::LogType::Error) errors.push_back(text);
        });
    const auto atlases = bundle->LoadAllAssets<engine::SpriteAtlas>();
    // The message is only evaluated when the check fails, and then there is a first error to show.
    EXPECT_TRUE(errors.empty()) << errors.front();
    ASSERT_EQ(atlases.size(), 1u);
    EXPECT_NE(atlases[0]->GetSprite("coin"), nullptr);
    // Everything asked for still decodes it, and reports what does not.
    bundle->LoadAllAssets();
    // Exactly one error: the atlas and the sprite decode, the prefab does not.
    EXPECT_EQ(errors.size(), 1u);
    engine::Log::RemoveListener(listener);
}

TEST_F(AssetBundleTest, AsynchronousLoadsFinishInALaterFrame) {
    auto create = AssetBundle::LoadFromFileAsync(file_);
    // A request is never done in the frame that made it, so callers can rely on having time to
    // attach to it before it completes.
    EXPECT_FALSE(create->isDone());
    RunFrames(1);
    ASSERT_TRUE(create->isDone());
    auto bundle = create->assetBundle();
    ASSERT_NE(bundle, nullptr);

    auto one = bundle->LoadAssetAsync<engine::Sprite>("coin");
    auto all = bundle->LoadAllAssetsAsync<engine::SpriteAtlas>();
    EXPECT_FALSE(one->isDone());
    RunFrames(1);
    ASSERT_TRUE(one->isDone());
    ASSERT_TRUE(all->isDone());
    // The asynchronous and the direct load end at the same object.
    EXPECT_EQ(one->asset(), bundle->LoadAsset<engine::Sprite>("coin"));
    EXPECT_EQ(all->allAssets().size(), 1u);

    auto missing = bundle->LoadAssetAsync<engine::Sprite>("nothing");
    RunFrames(1);
    // A missing asset still completes the request, with a null asset; code that waits for isDone
    // would otherwise hang.
    EXPECT_TRUE(missing->isDone());
    EXPECT_EQ(missing->asset(), nullptr);
}

TEST_F(AssetBundleTest, UnloadTrueDestroysWhatItLoadedAndFalseKeepsIt) {
    for (const bool unloadAll : {true, false}) {
        SCOPED_TRACE(unloadAll);
        auto bundle = Load();
        auto coin = bundle->LoadAsset<engine::Sprite>("coin");
        auto prefab = bundle->LoadAsset<engine::Prefab>("Window");
        bundle->Unload(unloadAll);
        EXPECT_TRUE(bundle->isUnloaded());
        EXPECT_EQ(bundle->LoadAsset<engine::Sprite>("coin"), nullptr);
        // The shared pointer keeps the C++ object, so it can still be asked after the unload
        // whether the engine regards it as destroyed.
        EXPECT_EQ(coin->IsAlive(), !unloadAll);
        if (unloadAll) {
            // Unload(true) destroyed the template as well, and instantiating a destroyed template
            // throws.
            EXPECT_THROW(engine::Instantiate(*prefab), std::invalid_argument);
        } else {
            // A kept template still finds its assets.
            auto window = engine::Instantiate(*prefab);
            EXPECT_NE(window->GetComponent<engine::AudioSource>()->clip(), nullptr);
        }
    }
}

TEST_F(AssetBundleTest, TemplatesFromABundleUseItsAssets) {
    auto bundle = Load();
    auto prefab = bundle->LoadAsset<engine::Prefab>("Window");
    ASSERT_NE(prefab, nullptr);
    // Instantiating resolves the asset names in the template against the bundle it came from,
    // which is why the clip below is the bundle's own object.
    auto window = engine::Instantiate(*prefab);
    EXPECT_EQ(window->name(), "Window(Clone)");
    auto* source = window->GetComponent<engine::AudioSource>();
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->clip(), bundle->LoadAsset<engine::AudioClip>("click"));
    EXPECT_FLOAT_EQ(source->volume(), 0.25f);
    EXPECT_TRUE(source->loop());
    EXPECT_NE(dynamic_cast<engine::RectTransform*>(window->transform()), nullptr);
    EXPECT_NE(window->transform()->Find("Content/Icon"), nullptr);
}

TEST_F(AssetBundleTest, BadFilesAndWrongCrcAreRefused) {
    // The checksum covers the whole packed bundle, and computing it from memory or from the file
    // has to give the same value.
    const std::uint32_t crc = AssetBundle::ComputeCrc(bytes_);
    EXPECT_EQ(AssetBundle::ComputeFileCrc(file_), crc);
    EXPECT_NE(AssetBundle::LoadFromFile(file_, crc), nullptr);
    // One more than the right value differs from it even if the addition wraps round to 0.
    EXPECT_EQ(AssetBundle::LoadFromFile(file_, crc + 1), nullptr);
    EXPECT_EQ(AssetBundle::LoadFromMemory("not a zip"), nullptr);
    EXPECT_EQ(AssetBundle::LoadFromMemory(bytes_.substr(0, bytes_.size() / 2)), nullptr);
    EXPECT_EQ(AssetBundle::LoadFromFile(persistentPath() / "missing.bundle"), nullptr);
    // A bundle with no entries at all is still a valid bundle.
    const std::string withoutManifest = engine::AssetBundleWriter::Pack("x", {});
    EXPECT_NE(AssetBundle::LoadFromMemory(withoutManifest), nullptr);
}

TEST_F(AssetBundleTest, AnAssetThatDoesNotDecodeIsNullAndLogged) {
    const std::string broken = engine::AssetBundleWriter::Pack(
        "broken", {{"bad.png", "not a picture"}, {"ok.txt", "fine"}});
    auto bundle = AssetBundle::LoadFromMemory(broken);
    // The bundle opens although one entry is bad, because entries are decoded only when asked for.
    // The bad one does not affect its neighbour.
    ASSERT_NE(bundle, nullptr);
    EXPECT_EQ(bundle->LoadAsset<engine::Sprite>("bad"), nullptr);
    EXPECT_NE(bundle->LoadAsset<engine::TextAsset>("ok"), nullptr);
    const bool reported = std::any_of(logged().begin(), logged().end(), [](const auto& line) {
        // The error has to name the file, so that someone reading the log can tell which entry
        // failed.
        return line.type == engine::LogType::Error &&
               line.text.find("bad.png") != std::string::npos;
    });
    EXPECT_TRUE(reported);
}

TEST_F(AssetBundleTest, AnAssetThatNamesItselfFailsInsteadOfLooping) {
    // Each entry asks for its own name while it is still being decoded. The load has to notice
    // this and give null, as following the name again would never end.
    const std::string looped = engine::AssetBundleWriter::Pack(
        "loop", {{"Self.asset.json", R"({"type": "SoundList", "clips": ["Self"]})"},
                 {"self.atlas.json", R"({"sprites": ["self"]})"}});
    auto bundle = AssetBundle::LoadFromMemory(looped);
    ASSERT_NE(bundle, nullptr);
    EXPECT_EQ(bundle->LoadAsset<SoundList>("Self"), nullptr);
    EXPECT_EQ(bundle->LoadAsset<engine::SpriteAtlas>("self"), nullptr);
}

TEST_F(AssetBundleTest, PackerRefusesPathsThatLeaveTheBundle) {
    // In order: a parent folder, an absolute path, an empty path part, the name kept for the
    // bundle's own manifest, and a part that is a single dot.
    for (const char* path : {"../x.txt", "/abs.txt", "a//b.txt", "manifest.json", "a/./b.txt"}) {
        SCOPED_TRACE(path);
        EXPECT_THROW(engine::AssetBundleWriter::Pack("x", {{path, "x"}}), std::invalid_argument);
    }
}

}  // namespace
