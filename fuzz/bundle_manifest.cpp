// Bundle manifests: "manifest.json" of a bundle whose files are the engine tests' sample bundle
// (every asset kind). A bundle loads, or fails to load (null, an error logged); every asset it
// lists decodes or is reported missing.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/engine/AssetBundle.h"
#include "platform/engine/ZipWriter.h"
#include "support/FuzzEngine.h"
#include "support/FuzzInput.h"

namespace {

struct File {
    std::string path;
    std::string bytes;
};

std::vector<File> ReadSampleFiles() {
    fuzz::FuzzEngine::Instance();
    const std::filesystem::path folder =
        std::filesystem::path(KESTRUNE_SOURCE_DIR) / "tests/data/engine/bundles/ui";
    std::vector<File> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        files.push_back({entry.path().lexically_relative(folder).generic_string(), bytes.str()});
    }
    if (files.empty()) fuzz::Fail("the sample bundle's files are missing");
    return files;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::vector<File> files = ReadSampleFiles();
    const std::string manifest(fuzz::AsText(data, size));
    engine::ZipWriter zip;
    zip.Add("manifest.json", manifest);
    for (const File& file : files) zip.Add(file.path, file.bytes);
    const auto bundle = engine::AssetBundle::LoadFromMemory(zip.Finish());
    if (bundle == nullptr) return 0;
    for (const std::string& name : bundle->GetAllAssetNames()) {
        (void)bundle->LoadAssetWithSubAssets(name, typeid(engine::Object));
    }
    (void)bundle->LoadAllAssets();
    bundle->Unload(true);
    fuzz::FuzzEngine::Instance().Frame();
    return 0;
}
