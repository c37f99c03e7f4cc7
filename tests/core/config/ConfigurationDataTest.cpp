/*
 * Exercises the game configuration as it is read from a JSON asset, the choice and checking of
 * server hosts, and the parsing of a bundle list. ServerData is built directly with made-up hosts,
 * while ConfigurationData is reached through Instance(), which keeps the first configuration that
 * loads. Tests that call Instance() therefore run their body through RunInFreshProcess, and the
 * order missing, broken, valid, changed inside one of them matters, because a successful load ends
 * all further reading. The bundle list needs neither the engine nor a file.
 */
#include "core/config/BundlesCacheInfo.h"
#include "core/config/ConfigurationData.h"
#include "core/logging/FreshProcess.h"

#include "platform/engine/core/Paths.h"
#include "platform/engine/core/PlayerPrefs.h"
#include "platform/json/JsonUtility.h"
#include "support/EngineFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using testsupport_core::RunInFreshProcess;
using vornhald::config::BundlesCacheInfo;
using vornhald::config::ConfigurationData;
using vornhald::config::ServerData;

// The engine with its fresh persistent folder; data comes from the repository unless a test
// points it at its own folder.
class ConfigTest : public testsupport::EngineTest {
protected:
    // Must come before the first Instance() call of a test, as the asset is looked up below the
    // data path set here. Resources is created up front because an ofstream makes no directories,
    // and WriteConfiguration would then write nothing without an error.
    fs::path UseOwnDataFolder() {
        const fs::path data = persistentPath().parent_path() / "own-data";
        fs::create_directories(data / "Resources");
        // The paths are set as a whole, so the persistent path is handed over again to keep it.
        engine::Paths::Set({data, persistentPath(), {}, {}});
        return data;
    }

    // Replaces the previous text, since an ofstream truncates by default. The temporary stream
    // closes at the end of the statement, so the text is complete before the next Instance() call
    // reads it.
    void WriteConfiguration(const fs::path& data, const std::string& text) {
        std::ofstream(data / "Resources" / "GameConfiguration.json") << text;
    }
};

// The arguments are the current, development and production host, all different so that a mix-up
// shows.
ServerData Hosts() { return ServerData("current.host", "dev.host", "prod.host"); }

// One ServerData object is asked before, during and after the override, so the preference has to
// be read at each call and not once at construction.
TEST_F(ConfigTest, TheHostIsTheDebugOverrideWhenOneIsStored) {
    ServerData server = Hosts();
    EXPECT_EQ(server.GetHostUrl(), "current.host");
    EXPECT_EQ(server.DebugHostUrl(), "");

    engine::PlayerPrefs::SetString(ServerData::DEBUG_HOST_KEY, "dev.host");
    EXPECT_EQ(server.GetHostUrl(), "dev.host");
    EXPECT_EQ(server.DebugHostUrl(), "dev.host");

    engine::PlayerPrefs::DeleteKey(ServerData::DEBUG_HOST_KEY);
    EXPECT_EQ(server.GetHostUrl(), "current.host");
    EXPECT_EQ(server.DebugHostUrl(), "");
}

// Being the current host does not make a host valid; it has to equal the production or the
// development host. That is why "current.host" is refused here.
TEST(ServerDataTest, OnlyTheProductionAndDevelopmentHostsAreValid) {
    const ServerData server = Hosts();
    struct Case {
        const char* host;
        bool valid;
        bool dev;
    };
    const Case cases[] = {{"prod.host", true, false},
                          {"dev.host", true, true},
                          {"current.host", false, false},
                          {"", false, false},
                          {"other.host", false, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(server.IsValid(c.host), c.valid) << c.host;
        EXPECT_EQ(server.IsDevServer(c.host), c.dev) << c.host;
    }
}

// Walks one process through a missing file, a broken file, a good file and a later change.
TEST_F(ConfigTest, TheAssetIsReadOnceAndAFailedLoadIsTriedAgain) {
    RunInFreshProcess([this] {
        const fs::path data = UseOwnDataFolder();
        const std::string cantLoad = "Can't load game configuration asset";
        try {
            ConfigurationData::Instance();
            ADD_FAILURE() << "a missing asset must fail";
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(std::string(error.what()), cantLoad);
        }

        WriteConfiguration(data, "{ not json");
        // The first failure left nothing behind, so this call reads the file again and now fails
        // on its content.
        EXPECT_THROW(ConfigurationData::Instance(), std::runtime_error);
        // What was wrong with the file is logged; the error itself stays the fixed text.
        ASSERT_FALSE(logged().empty());
        EXPECT_EQ(logged().back().type, engine::LogType::Error);
        EXPECT_THAT(logged().back().text, testing::StartsWith("GameConfiguration: "));

        WriteConfiguration(data, R"({"_projectName":"demo","_library":{"_mainLibver":"7"},
            "_server":{"_currentHostUrl":"a.host","_devHostUrl":"a.host","_productionHostUrl":"b.host"},
            "_ads":{"_platforms":[{"Name":"net","Guid":"g-1","_networkFlags":5}]}})");
        // Kept as a reference so that its address can be compared after the file has changed.
        ConfigurationData& config = ConfigurationData::Instance();
        EXPECT_EQ(config.ProjectName(), "demo");
        EXPECT_EQ(config.Library().MainLibver(), "7");
        // The JSON has no entry for the asset variant, and a missing entry reads as an empty text,
        // not as an error.
        EXPECT_EQ(config.Library().AssetVariant(), "");
        EXPECT_EQ(config.Server().GetHostUrl(), "a.host");
        ASSERT_EQ(config.Ads().Platforms().size(), 1u);
        EXPECT_EQ(config.Ads().Platforms()[0].Guid, "g-1");
        EXPECT_EQ(config.Ads().Platforms()[0].NetworkFlags(), 5);

        // After a successful load the file is no longer consulted: the same object comes back,
        // still named "demo".
        WriteConfiguration(data, R"({"_projectName":"changed"})");
        EXPECT_EQ(&ConfigurationData::Instance(), &config);
        EXPECT_EQ(ConfigurationData::Instance().ProjectName(), "demo");
    });
}

TEST_F(ConfigTest, TheShippedAssetNamesTheProjectAndHostsWithoutAScheme) {
    // UseOwnDataFolder is not called, so the asset of the repository is read.
    RunInFreshProcess([] {
        const ConfigurationData& config = ConfigurationData::Instance();
        EXPECT_EQ(config.ProjectName(), "ravelmoor");
        const ServerData& server = config.Server();
        // The server client writes "https://" in front of the host itself.
        for (const auto& host :
             {server.CurrentHostUrl(), server.DevHostUrl(), server.ProductionHostUrl()}) {
            EXPECT_FALSE(host.empty());
            // Searches for the whole "://" and not for a colon, because a host may carry a port.
            EXPECT_EQ(host.find("://"), std::string::npos) << host;
        }
        EXPECT_EQ(server.DevHostUrl(), "127.0.0.1:8443");
        // Holds only if the asset's current host is the same text as its development or production
        // host.
        EXPECT_TRUE(server.IsValid(server.CurrentHostUrl()));
        // A support mail needs somewhere to go.
        EXPECT_NE(config.Support().MailAddress.find('@'), std::string::npos);
        EXPECT_FALSE(config.Support().MailSubject.empty());
        EXPECT_FALSE(config.Support().SiteHost.empty());
    });
}

TEST(BundlesCacheInfoTest, ReadsTheShippedBundleList) {
    EXPECT_TRUE(BundlesCacheInfo{}.bundles.empty());
    const auto info = json::FromJson<BundlesCacheInfo>(
        R"({"bundles":[{"id":3,"fileName":"ui.bundle"},{"id":9,"fileName":"cards.bundle"}]})");
    ASSERT_EQ(info.bundles.size(), 2u);
    // The entries keep the order of the JSON array, so index 1 is the second one, with id 9.
    EXPECT_EQ(info.bundles[1].id, 9);
    EXPECT_EQ(info.bundles[1].fileName, "cards.bundle");
}

}  // namespace
