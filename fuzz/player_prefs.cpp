// The preference file (PlayerPrefs.json in the persistent folder): it reads, or the values
// start empty with a warning; what reads serialises again.
#include <cstddef>
#include <cstdint>
#include <stdexcept>

#include "platform/engine/core/Paths.h"
#include "platform/engine/core/PlayerPrefs.h"
#include "support/FuzzInput.h"

namespace {

// Stops every save after its temporary file is written: the serialising runs, the disk syncs
// and the rename do not.
struct StopSave : std::runtime_error {
    StopSave() : std::runtime_error("stopped") {}
};

void SetUp() {
    fuzz::QuietLog();
    const auto folder = fuzz::ScratchFolder();
    engine::Paths::Set({.data = folder / "data",
                        .persistent = folder / "persistent",
                        .streamingAssets = folder / "streaming",
                        .temporaryCache = folder / "cache"});
    std::filesystem::create_directories(folder / "persistent");
    engine::PlayerPrefs::SetSaveHook([](engine::PlayerPrefs::SaveStep step) {
        if (step == engine::PlayerPrefs::SaveStep::TempWritten) throw StopSave();
    });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = (SetUp(), true);
    (void)ready;
    fuzz::WriteFile(engine::Paths::persistentDataPath() + "/PlayerPrefs.json",
                    fuzz::AsText(data, size));
    engine::PlayerPrefs::Reload();
    for (const char* key : {"a", "s", "i", "f", "volume", "lang"}) {
        if (!engine::PlayerPrefs::HasKey(key)) continue;
        (void)engine::PlayerPrefs::GetString(key);
        (void)engine::PlayerPrefs::GetInt(key);
        (void)engine::PlayerPrefs::GetFloat(key);
    }
    engine::PlayerPrefs::SetString("fuzz", "value");
    try {
        engine::PlayerPrefs::Save();
    } catch (const StopSave&) {
    }
    return 0;
}
