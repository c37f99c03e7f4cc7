// The data the build ships: every bundle packed into StreamingAssets has its record in the
// shipped game library with the packed file's real CRC and size, and is listed as shipped.
// A bundle source changed without `scripts/pack-library` fails here.

#include "content/assets/LocalAssetBundleLoader.h"
#include "content/audio/AudioDatabase.h"
#include "platform/crypto/Gzip.h"
#include "platform/engine/assets/AssetBundle.h"
#include "platform/engine/assets/AudioClip.h"
#include "platform/json/Value.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// The staged output of the build, not the source data: these tests read what would ship.
const fs::path kStreamingAssets = fs::path(KESTRUNE_STAGED_DATA_DIR) / "StreamingAssets";
constexpr const char* kRepack = " (run scripts/pack-library after changing a bundle source)";

// A file that can't be opened gives an empty string, not an error, so callers that need the file
// check for it or fail on the content.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// The check is an EXPECT because ASSERT macros return without a value and so work in void
// functions alone. A missing file is therefore noted first, and the parser then gets empty text.
json::Value ReadJson(const fs::path& path) {
    EXPECT_TRUE(fs::is_regular_file(path)) << path;
    return json::Parse(ReadFile(path));
}

// The packer's records of the bundles in StreamingAssets, by bundle name.
std::map<std::string, json::Value> PackedBundles() {
    std::map<std::string, json::Value> packed;
    for (const auto& item : fs::directory_iterator(kStreamingAssets)) {
        const std::string file = item.path().filename().string();
        // The folder holds other files as well, such as the library documents and the bundles
        // themselves; the suffix picks the packer's records.
        if (!file.ends_with(".bundle.json")) continue;
        json::Value info = ReadJson(item.path());
        // The name is copied out before the move on the next line, which leaves the record without
        // its content.
        const std::string name = info.at("name").get<std::string>();
        packed[name] = std::move(info);
    }
    return packed;
}

// Gives the first record with that title, or null. The pointer leads into the library passed in,
// so the library must outlive it and stay unchanged.
const json::Value* RecordTitled(const json::Value& library, const std::string& title) {
    for (const auto& record : library.at("bundle")) {
        if (record.at("title") == title) return &record;
    }
    return nullptr;
}

TEST(ShippedBundlesTest, TheLibraryCarriesTheRealCrcAndSizeOfEveryPackedBundle) {
    const json::Value library = ReadJson(kStreamingAssets / "Library_en.txt");
    const auto packed = PackedBundles();
    // Without this check an empty folder would pass, as the loop below would have nothing to
    // compare.
    ASSERT_FALSE(packed.empty()) << "no bundle was packed into " << kStreamingAssets;

    for (const auto& [name, info] : packed) {
        SCOPED_TRACE("bundle " + name);
        const json::Value* record = RecordTitled(library, name);
        ASSERT_NE(record, nullptr) << "no library record titled '" << name << "'";
        const json::Value& file = record->at("file");
        // The record's binary goes through the same name conversion as the loader's, so this also
        // proves that the loader would look for the file under its packed name.
        const fs::path bundle =
            kStreamingAssets /
            vornhald::assets::LocalAssetBundleLoader::ToLocalBundleName(file.at("binary"));
        ASSERT_TRUE(fs::is_regular_file(bundle))
            << "the record's binary " << file.at("binary") << " is not the packed file";
        // The packer stores the CRC as a number and the library as eight hex digits in upper case,
        // so 0xAB12 must read 0000AB12 here.
        EXPECT_EQ(file.at("crc").get<std::string>(),
                  fmt::format("{:08X}", info.at("crc").get<std::uint32_t>()))
            << kRepack;
        // Computing the CRC from the file closes the circle: library and packer could agree with
        // each other and still both be stale.
        EXPECT_EQ(engine::AssetBundle::ComputeFileCrc(bundle), info.at("crc").get<std::uint32_t>());
        EXPECT_EQ(file.at("size").get<std::uintmax_t>(), fs::file_size(bundle)) << kRepack;
        EXPECT_TRUE(record->at("inBuild").get<bool>()) << "a shipped bundle's record is inBuild";
    }
}

TEST(ShippedBundlesTest, TheShippedListNamesExactlyThePackedBundlesOfTheBuild) {
    const json::Value library = ReadJson(kStreamingAssets / "Library_en.txt");
    const json::Value listing = ReadJson(kStreamingAssets / "BundlesCacheInfo.txt");
    // Maps from file name to id make the compare independent of the order in the list. A file name
    // listed twice collapses to its last id.
    std::map<std::string, std::int64_t> listed;
    for (const auto& entry : listing.at("bundles"))
        listed[entry.at("fileName").get<std::string>()] = entry.at("id").get<std::int64_t>();

    std::map<std::string, std::int64_t> expected;
    for (const auto& [name, info] : PackedBundles()) {
        const json::Value* record = RecordTitled(library, name);
        // A bundle without a record stops the test here, before the null pointer is used.
        ASSERT_NE(record, nullptr) << name;
        expected[record->at("file").at("binary").get<std::string>()] =
            record->at("id").get<std::int64_t>();
    }
    // Equality of the whole maps catches a packed bundle missing from the list, a listed one that
    // was not packed, and a wrong id.
    EXPECT_EQ(listed, expected) << kRepack;
}

// Every language's document the list ships.
TEST(ShippedBundlesTest, EachCompressedLibraryIsTheSameDocumentAsItsPlainCopy) {
    const json::Value list = ReadJson(kStreamingAssets / "LibraryList.txt");
    ASSERT_GE(list.at("response").at("files").size(), 2u);
    for (const auto& file : list.at("response").at("files")) {
        const std::string binary = file.at("fileName").get<std::string>();
        SCOPED_TRACE(binary);
        // The suffix must be checked first: the next step cuts four characters off blindly,
        // turning a name like x.bin into x.txt.
        ASSERT_TRUE(binary.ends_with(".bin"));
        const std::string text =
            ReadFile(kStreamingAssets / (binary.substr(0, binary.size() - 4) + ".txt"));
        const std::string compressed = ReadFile(kStreamingAssets / binary);
        const auto bytes = crypto::GzipDecompress(crypto::AsBytes(compressed));
        // The text is compared byte for byte, so even a change in white space between the two
        // copies fails.
        EXPECT_EQ(std::string(bytes.begin(), bytes.end()), text) << kRepack;
    }
}

TEST(ShippedBundlesTest, TheSharedAudioDatabaseFindsEveryClipItNames) {
    // The type is registered before the bundle is opened, so that the database asset can be loaded
    // as an AudioDatabase.
    vornhald::audio::AudioDatabase::RegisterType();
    auto bundle =
        engine::AssetBundle::LoadFromFile(kStreamingAssets / "bundles_audio_shared.bundle");
    ASSERT_NE(bundle, nullptr);
    auto database = bundle->LoadAsset<vornhald::audio::AudioDatabase>("SharedAudioDatabase");
    ASSERT_NE(database, nullptr);
    // The expected names come from the source asset, not from the packed database, so a clip lost
    // in packing is noticed.
    const json::Value source =
        json::Parse(ReadFile(fs::path(KESTRUNE_SOURCE_DATA_DIR) / "bundles" / "audio_shared" /
                             "SharedAudioDatabase.asset.json"));
    for (const auto& clip : source.at("_audioClips")) {
        SCOPED_TRACE(clip.get<std::string>());
        auto found = database->GetClipByName(clip.get<std::string>());
        ASSERT_NE(found, nullptr);
        // A length above zero shows that the clip holds sound and not just a name.
        EXPECT_GT(found->length(), 0.0f);
    }
    // Unloading waits until the end because the database and the clips checked above come from
    // this bundle.
    bundle->Unload(true);
}

}  // namespace
