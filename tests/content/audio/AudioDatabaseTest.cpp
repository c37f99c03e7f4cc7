/*
 * Packs small in-memory bundles and checks how an audio database finds its clips by name and what
 * disposing it does to their audio data. The tests go through PackAudioBundle and then
 * LoadDatabase, and keep the bundle in a local while they use the database.
 */
#include "content/audio/AudioDatabase.h"

#include <gtest/gtest.h>

#include <string>

#include "content/audio/AudioTestSupport.h"

namespace audiotest {
namespace {

class AudioDatabaseTest : public testsupport::EngineTest {};

TEST_F(AudioDatabaseTest, BindsItsClipsFromTheBundleAndFindsThemByExactName) {
    const auto bundle = PackAudioBundle({{"background"}, {"chest_appear"}},
                                        {{"Shared", {"", "background", "chest_appear"}}});
    const auto database = LoadDatabase(*bundle, "Shared");
    ASSERT_NE(database, nullptr);
    EXPECT_EQ(database->name(), "Shared");

    struct Case {
        std::string name;
        bool found;
    };
    // The wrong-case, prefix and empty names must miss. The list also holds an empty slot, which
    // must neither match nor break the search.
    for (const Case& c : {Case{"background", true}, Case{"chest_appear", true},
                          Case{"Background", false}, Case{"chest", false}, Case{"", false}}) {
        const auto clip = database->GetClipByName(c.name);
        EXPECT_EQ(clip != nullptr, c.found) << c.name;
        if (clip) {
            EXPECT_EQ(clip->name(), c.name);
        }
    }
    // Compares pointers, so a copy of the clip under the same name would fail.
    EXPECT_EQ(database->GetClipByName("background"),
              bundle->LoadAsset<engine::AudioClip>("background"));
}

TEST_F(AudioDatabaseTest, WithoutClipsFindsNothing) {
    const auto bundle = PackAudioBundle({}, {{"Empty", {}}});
    const auto database = LoadDatabase(*bundle, "Empty");
    ASSERT_NE(database, nullptr);
    EXPECT_EQ(database->GetClipByName("background"), nullptr);
}

TEST_F(AudioDatabaseTest, DisposeUnloadsTheAudioDataOfEveryClip) {
    // The empty slot sits between the two clips, so Dispose has to get past it to reach
    // chest_appear.
    const auto bundle = PackAudioBundle({{"background"}, {"chest_appear"}},
                                        {{"Shared", {"background", "", "chest_appear"}}});
    const auto database = LoadDatabase(*bundle, "Shared");
    database->Dispose();
    for (const char* name : {"background", "chest_appear"}) {
        // Lookup by name must still work after Dispose, as the result is dereferenced here.
        EXPECT_EQ(database->GetClipByName(name)->loadState(), engine::AudioDataLoadState::Unloaded)
            << name;
    }
}

}  // namespace
}  // namespace audiotest
