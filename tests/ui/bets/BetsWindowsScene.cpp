/*
 * Prepares the data that tests of the arena and battle windows share: locale texts, an arena
 * library and a collection of two cards. It also collects logged errors while a test runs. Setup
 * builds on the general windows fixture and teardown undoes it in reverse order. The remaining
 * functions look up labels, active flags, error lines and analytics events for the tests to
 * compare.
 */
#include "BetsWindowsScene.h"

#include "content/library/LibrariesData.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Text.h"
#include "platform/json/Value.h"

namespace uitest {
namespace {

// Five arenas in library order: two power arenas (the second first by order), a disabled power
// arena, a beauty and a fear arena; the beauty arena has no questions.
constexpr const char* kArenas = R"([
    {"id": 1, "title": "Pit", "type": "Power", "enabled": true, "order": 5,
     "questions": [{"question": "Who is stronger?"}, {"question": "Second"}]},
    {"id": 2, "title": "Glade", "type": "beauty", "enabled": true, "order": 1},
    {"id": 3, "title": "Old Pit", "type": "Power", "enabled": false, "order": 0},
    {"id": 4, "title": "Ring", "type": "Power", "enabled": true, "order": 2,
     "questions": [{"question": "Who hits harder?"}]},
    {"id": 5, "title": "Crypt", "type": "Fear", "enabled": true, "order": 0,
     "questions": [{"question": "Who is scarier?"}]}])";

// Each text equals its own key path, so a label showing "windows.selectArena.title" proves which
// key the window asked for.
json::Value Texts() {
    return json::Parse(R"({"locale": {
        "shared": {"age": "shared.age"},
        "windows": {
            "tapText": "windows.tapText",
            "selectArena": {"title": "windows.selectArena.title"},
            "arenaInfo": {"title": "windows.arenaInfo.title", "arenaDesc": "windows.arenaInfo.arenaDesc",
                          "likeDesc": "windows.arenaInfo.likeDesc", "winDesc": "windows.arenaInfo.winDesc"},
            "battle": {"tapToResults": "windows.battle.tapToResults",
                       "matchmakingTitle": "windows.battle.matchmakingTitle",
                       "battleTitle": "windows.battle.battleTitle",
                       "resultTitle": "windows.battle.resultTitle"},
            "betResult": {"rewardsTitle": "windows.betResult.rewardsTitle"}}}})");
}

}  // namespace

void BetsWindowsTest::SetUp() {
    GeneralWindowsTest::SetUp();
    locale.Load(kestrune::LibrariesData::Parse(json::Dump(Texts())));
    LoadArenas(kArenas);
    characters = std::make_shared<kestrune::CharactersController>(player, nullptr, nullptr);
    // The two entries must exist before Card(0) and Card(1) are used, because Card indexes the
    // collection without a range check.
    characters->GetCollectionItems().resize(2);
    Card(0).Id = "c-1";
    Card(0).Age = 7;
    Card(0).BattleId = "b-1";
    // The generation needs a value before its Image can be written through the arrow. Card 1 gets
    // neither a generation nor a battle id, so tests have a card without them.
    Card(0).CurrentGeneration = kestrune::CharactersData::Character::Generation{};
    Card(0).CurrentGeneration->Image = "cards/c1.ktx2";
    Card(1).Id = "c-2";
    Card(1).Age = 3;
    // The listener captures this fixture and keeps lines of type Error; other types, exceptions
    // included, are not collected.
    logListener_ = engine::Log::AddListener(
        [this](const std::string& text, const std::string&, engine::LogType type) {
            if (type == engine::LogType::Error) errors.push_back(text);
        });
}

void BetsWindowsTest::TearDown() {
    // Removed first, so nothing logged during the base teardown reaches a fixture that is going
    // away.
    engine::Log::RemoveListener(logListener_);
    GeneralWindowsTest::TearDown();
}

void BetsWindowsTest::LoadArenas(const std::string& arenasJson) {
    // Callers pass the bare JSON array; it is wrapped under the "arena" key the library is loaded
    // from.
    arenas.Load(kestrune::LibrariesData::Parse(R"({"arena": )" + arenasJson + "}"));
}

std::string BetsWindowsTest::TextOf(engine::GameObject* root, const std::string& below) {
    engine::Transform* found = root->transform()->Find(below);
    // A missing path gives a readable text such as "<no Title>", so the comparison fails with the
    // path in its message instead of crashing.
    return found != nullptr ? found->gameObject()->GetComponent<engine::Text>()->text()
                            : "<no " + below + ">";
}

bool BetsWindowsTest::ActiveAt(engine::GameObject* root, const std::string& below) {
    engine::Transform* found = root->transform()->Find(below);
    // Reads the object's own flag, so an inactive parent does not matter. False can also mean that
    // the path does not exist.
    return found != nullptr && found->gameObject()->activeSelf();
}

bool BetsWindowsTest::LoggedError(const std::string& message) const {
    for (const std::string& line : errors) {
        // The size check must come first, since the unsigned subtraction would wrap for a line
        // shorter than the message. For "Error: bad id" and "bad id" the comparison starts at 13 -
        // 6 = 7.
        if (line.size() >= message.size() &&
            line.compare(line.size() - message.size(), message.size(), message) == 0)
            return true;
    }
    return false;
}

// Returns copies in the order the events were logged, or an empty list when none has that name.
std::vector<json::Value> BetsWindowsTest::EventsNamed(const std::string& name) const {
    std::vector<json::Value> found;
    for (const auto& [eventName, context] : events) {
        if (eventName == name) found.push_back(context);
    }
    return found;
}

}  // namespace uitest
