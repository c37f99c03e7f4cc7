/*
 * Builds a private data folder for a test, copying the source tree's files and rewriting the
 * fixtures on the way, so the source data stays as it is.
 */
#include "support/DevServerData.h"

#include <fstream>
#include <sstream>

namespace testsupport {

namespace fs = std::filesystem;

fs::path DevServerData::Copy(const fs::path& folder,
                             const std::function<void(json::Value&)>& change) {
    const fs::path source = fs::path(KESTRUNE_SOURCE_DIR) / "data";
    // Whatever the folder held is deleted first, so no file of an earlier copy survives.
    fs::remove_all(folder);
    fs::create_directories(folder / "devserver");
    for (const char* part : {"Resources", "StreamingAssets"})
        fs::copy(source / part, folder / part, fs::copy_options::recursive);
    fs::copy(source / "devserver" / "static", folder / "devserver" / "static",
             fs::copy_options::recursive);
    std::ifstream in(source / "devserver" / "fixtures.json", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    json::Value fixtures = json::Parse(text.str());
    change(fixtures);
    // The temporary stream closes at the end of this statement, so the fixtures are on file before
    // the path is returned.
    std::ofstream(folder / "devserver" / "fixtures.json", std::ios::binary) << json::Dump(fixtures);
    return folder;
}

}  // namespace testsupport
