/*
 * Prepares the data that the event view tests run on and reads back their errors. SetUp parses one
 * small JSON document and loads four libraries from it, MakeEvent turns its arguments into JSON
 * and then into an event, and Errors reduces the engine log to the lines a test cares about.
 */
#include "EventsFakes.h"

#include "content/cache/FileCacheConfiguration.h"
#include "content/library/LibrariesData.h"
#include "platform/json/FieldSerializer.h"

namespace uitest {
namespace {

constexpr const char* kLibrary = R"({
    "locale": {
        "shared": {"age": "Age"},
        "screen": {"events": {"betsTab": "Bets", "myCardsTab": "My cards", "newsTab": "News"}}},
    "inGameEvent": [
        {"id": 1, "title": "title 1"}, {"id": 2, "title": "title 2"},
        {"id": 3, "title": "title 3"}, {"id": 4, "title": "title 4"},
        {"id": 5, "title": "title 5"},
        {"id": 6, "title": "title 6", "description": "Level {level}"},
        {"id": 7, "title": "title 7", "description": "Level {level}"},
        {"id": 8, "title": "title 8"}],
    "arena": [{"id": 1, "title": "Strength", "type": "Power"},
              {"id": 2, "title": "Looks", "type": "Beauty"}],
    "modifier": [{"id": 11, "title": "m11", "rarity": 2}, {"id": 12, "title": "m12", "rarity": 2}]})";

}  // namespace

void EventsViewsTest::SetUp() {
    ShippedUiTest::SetUp();
    // Parsed once, after the base SetUp; each library then loads from the same document.
    auto document = kestrune::LibrariesData::Parse(kLibrary);
    locale.Load(document);
    inGameEvents.Load(document);
    arenas.Load(document);
    modifiers.Load(document);
    // Nothing listens there: picture downloads fail on this machine alone.
    kestrune::caching::FileCacheConfiguration::SetHost("http://127.0.0.1:9/");
}

void EventsViewsTest::TearDown() { ShippedUiTest::TearDown(); }

std::vector<std::string> EventsViewsTest::Errors() const {
    std::vector<std::string> errors;
    for (const auto& line : logged()) {
        // The views' own lines only: no missing fonts, no failed picture downloads.
        if (line.type != engine::LogType::Error) continue;
        // With a start of 0, rfind can match only at the beginning of the line, so this is a
        // prefix test. The download text in the next check may stand anywhere in the line.
        if (line.text.rfind("AssetBundle ", 0) == 0) continue;
        if (line.text.find("Download Error") != std::string::npos) continue;
        errors.push_back(line.text);
    }
    return errors;
}

// The arguments are joined into the JSON unescaped, so a quote in an id would break it. `extra`
// follows the cards array and needs its own leading comma, as in `, "key": 1`. Both cards are
// written for any type, and no event level is set, so tests assign that on the result.
kestrune::ResponseEvent MakeEvent(const std::string& id, std::int32_t type, std::int32_t stamp,
                                  const std::string& winner, const std::string& extra) {
    const std::string text = R"({"id": ")" + id + R"(", "type": )" + std::to_string(type) +
                             R"(, "stamp": )" + std::to_string(stamp) +
                             R"(, "userId": 7, "arenaId": 1, "winner": ")" + winner +
                             R"(", "cards": [{"id": "a", "userId": 7, "age": 21, "level": 4,
                        "currentGeneration": {"id": "ga", "image": "pic-a"}},
                       {"id": "b", "userId": 9, "age": 33, "level": 5,
                        "currentGeneration": {"id": "gb", "image": "pic-b"}}])" +
                             extra + "}";
    return json::FromJson<kestrune::ResponseEvent>(text);
}

}  // namespace uitest
