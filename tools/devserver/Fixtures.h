#pragma once

#include "platform/json/Value.h"

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace kestrune::devserver {

// What the server answers from besides player state, read once at start from
// data/devserver/fixtures.json: the record a new player starts with, its waiting rewards and
// events, the init answer's control block and A/B tests, the server versions, the plan of a
// week of quests, and the catalog of game library documents that the static host serves (each
// a shipped document under the data folder, served with its catalog version).
class Fixtures {
public:
    struct Library {
        std::string version;
        std::string name;
        // The document's text, its "version" set to the catalog's.
        std::string document;
        // Below the static base: "library/<version>.json".
        std::string url;
        // The same game in another language, by locale code ("locales" of the catalog entry):
        // its document, its "version" set to the catalog's, served at
        // "library/<locale>/<version>.json".
        struct Translation {
            std::string document;
            std::string url;
        };
        std::map<std::string, Translation, std::less<>> translations;

        // The url of the document in `locale`: the translation's, else the library's own.
        const std::string& UrlFor(std::string_view locale) const;
    };

    // Throws std::runtime_error naming the file and what is wrong.
    static Fixtures Load(const std::filesystem::path& dataFolder);

    json::Value newPlayer;
    // The local record a new player starts with, as if uploaded with "sync.setData"
    // ("newPlayerLocalData"); null when the fixtures have none, the usual case.
    json::Value newPlayerLocalData;
    // The library ids of the cards a new player chooses the first card from ("newPlayerChoice",
    // an array; empty when none): offered as the record's first card choice.
    json::Value newPlayerChoice;
    json::Value rewards;
    json::Value events;
    json::Value initControl;
    json::Value abTesting;
    json::Value version;
    json::Value geoIp;
    json::Value localeAvailable;
    // The first is the main library.
    std::vector<Library> libraries;
    // Methods the main library's client settings leave unsigned.
    std::vector<std::string> notVerifiedRequests;
    // The plan of a new week of quests: {"libId", "days": [[{libId, condition, points, drop}]]};
    // an empty object when the file has none.
    json::Value weekQuest = json::Value::object();
    // The main library's document, read once for the game rules (prices, durations, drops).
    json::Value mainLibrary;
    // The server's own game settings ("game" of the fixtures; empty when absent).
    json::Value game;

    // The library of that version; the main one for a version the catalog does not hold.
    const Library& LibraryFor(std::string_view version) const;
    // The library served at `url`; null for none.
    const Library* LibraryAt(std::string_view url) const;
    // The document served at `url`, a library's own or one of its translations; null for none.
    const std::string* DocumentAt(std::string_view url) const;
    bool IsNotVerified(std::string_view method) const;
};

}  // namespace kestrune::devserver
