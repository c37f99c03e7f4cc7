// Bundle manifests: "manifest.json" of a bundle whose files are the engine tests' sample bundle
// (every asset kind). A bundle loads, or fails to load (null, an error logged); every asset it
// lists decodes or is reported missing.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/engine/assets/AssetBundle.h"
#include "support/FuzzEngine.h"
#include "support/FuzzInput.h"
#include "support/StoredZip.h"

namespace {

fuzz::StoredZip ReadSampleFiles() {
    fuzz::FuzzEngine::Instance();
    const std::filesystem::path folder =
        std::filesystem::path(KESTRUNE_SOURCE_DIR) / "tests/data/engine/bundles/ui";
    fuzz::StoredZip zip;
    bool found = false;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        zip.Add(entry.path().lexically_relative(folder).generic_string(), bytes.str());
        found = true;
    }
    if (!found) fuzz::Fail("the sample bundle's files are missing");
    return zip;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fuzz::StoredZip files = ReadSampleFiles();
    const auto bundle =
        engine::AssetBundle::LoadFromMemory(files.With("manifest.json", fuzz::AsText(data, size)));
    if (bundle == nullptr) return 0;
    for (const std::string& name : bundle->GetAllAssetNames()) {
        (void)bundle->LoadAssetWithSubAssets(name, typeid(engine::Object));
    }
    (void)bundle->LoadAllAssets();
    bundle->Unload(true);
    fuzz::FuzzEngine::Instance().Frame();
    return 0;
}
