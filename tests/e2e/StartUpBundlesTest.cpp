// The real client process against the real development server process: a start-up bundle that
// the client has no shipped copy of, and whose download fails both attempts, stops the start-up
// behind the disconnection window, whose refresh starts the bundles again.

#include "ClientLog.h"
#include "SessionTest.h"

#include "platform/json/Value.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace kestrune::e2e {
namespace {

namespace fs = std::filesystem;

constexpr const char* ShippedFonts = "fonts_eu.bundle";

class StartUpBundlesTest : public SessionTest {
protected:
    // The shipped data without a shipped copy of the fonts: the client downloads them.
    fs::path DataWithoutShippedFonts() const {
        const fs::path data = folder / "client-data";
        fs::copy(KESTRUNE_STAGED_DATA_DIR, data, fs::copy_options::recursive);
        const fs::path streaming = data / "StreamingAssets";
        fs::remove(streaming / (std::string("bundles_") + ShippedFonts));
        std::stringstream text;
        text << std::ifstream(streaming / "BundlesCacheInfo.txt").rdbuf();
        json::Value list = json::Value::parse(text.str());
        json::Value kept = json::Value::array();
        for (const auto& entry : list["bundles"]) {
            if (entry["fileName"] != ShippedFonts) kept.push_back(entry);
        }
        list["bundles"] = kept;
        std::ofstream(streaming / "BundlesCacheInfo.txt", std::ios::trunc) << json::Dump(list);
        return data;
    }

    // How often the log holds `text`.
    static std::size_t Lines(const std::string& log, const std::string& text) {
        std::size_t count = 0;
        for (std::size_t at = log.find(text); at != std::string::npos;
             at = log.find(text, at + text.size()))
            ++count;
        return count;
    }
};

// The fonts come from the web before the init answer names the content host, so here their
// download fails both attempts: the disconnection window stands instead of a loading screen
// that waits for ever, its refresh starts the bundles again, and its exit quits.
TEST_F(StartUpBundlesTest, ADownloadThatFailsTwiceOffersANewStartAndTheExit) {
    const fs::path data = DataWithoutShippedFonts();
    const std::string script = R"(
wait-active App/Canvas/Disconnection(Clone) 60
wait 1
click App/Canvas/Disconnection(Clone)/RefreshBtn
wait 3
wait-active App/Canvas/Disconnection(Clone)/RefreshBtn 30
wait 1
click App/Canvas/Disconnection(Clone)/ExitBtn
# never reached: the client has quit
wait 600
)";
    std::vector<std::string> args = ClientArgs("bundles", script);
    for (std::size_t i = 0; i + 1 < args.size(); ++i) {
        if (args[i] == "--data") args[i + 1] = data.string();
    }
    const auto run = ClientProcess::Run(args, folder / "bundles", 90.0);
    EXPECT_EQ(run.status, 0) << "quit by the exit, not killed as hung\n" << run.err;
    EXPECT_FALSE(Shows(run.out, "GameParent/Game/Collections")) << run.out;
    const std::string failed =
        "LoadingState: the start-up bundles failed: PreloadFonts error: "
        "bundle 2 could not be downloaded";
    EXPECT_GE(Lines(run.err, failed), 2u) << "the refresh started the bundles again\n" << run.err;
    EXPECT_EQ(Count("initV3"), 0u) << "start-up goes no further without its bundles";
    EXPECT_TRUE(
        CleanLog(run.err, {"download error!", "Download error: uri=fonts_eu.bundle",
                           "attempts were used to download bundle id=2", "PreloadFonts error",
                           failed, "received error: RequestError", "Audio database not loaded"}));
}

}  // namespace
}  // namespace kestrune::e2e
