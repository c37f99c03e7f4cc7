/*
 * Loads all fixtures in one pass and then answers lookups from memory. Load reads the fixtures
 * file, checks the parts whose shape matters here, then reads each catalog entry's document and
 * translations, stamps the catalog's version into them and keeps them as text ready to serve. The
 * first catalog entry also supplies the parsed main library and the list of unsigned methods.
 * Lookups scan the catalog in order and return references or pointers into this object, so it has
 * to outlive their users.
 */
#include "Fixtures.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace kestrune::devserver {
namespace {

namespace fs = std::filesystem;

json::Value ReadJson(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    std::ostringstream text;
    text << in.rdbuf();
    try {
        return json::Parse(text.str());
    } catch (const std::exception& error) {
        // A parse error does not know its file, so the path is put in front of it.
        throw std::runtime_error(file.string() + ": " + error.what());
    }
}

// Versions and locales name folders and files of the static host's urls.
bool IsPlainName(const std::string& name) {
    // The cast is needed because isalnum is undefined for negative values, which a plain char can
    // hold for bytes above 127.
    const bool plain = std::all_of(name.begin(), name.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '_';
    });
    // all_of is true for an empty name, hence the separate check. Refusing a leading dot rules out
    // "." and "..", and a slash already fails above, so a name stays one path segment.
    return plain && !name.empty() && !name.starts_with(".");
}

// Returns a copy, so the result does not depend on the document staying alive.
json::Value Require(const json::Value& document, const char* key, const fs::path& file) {
    const auto found = document.find(key);
    if (found == document.end()) {
        throw std::runtime_error(file.string() + ": no \"" + std::string(key) + "\"");
    }
    return *found;
}

}  // namespace

Fixtures Fixtures::Load(const fs::path& dataFolder) {
    const fs::path file = dataFolder / "devserver" / "fixtures.json";
    const json::Value document = ReadJson(file);
    if (!document.is_object()) throw std::runtime_error(file.string() + ": not an object");
    Fixtures fixtures;
    fixtures.newPlayer = Require(document, "newPlayer", file);
    // Parts read with value() may be missing and get a default; those read with Require stop the
    // load.
    fixtures.newPlayerLocalData = document.value("newPlayerLocalData", json::Value());
    fixtures.newPlayerChoice = document.value("newPlayerChoice", json::Value::array());
    if (!fixtures.newPlayerChoice.is_array()) {
        throw std::runtime_error(file.string() + ": \"newPlayerChoice\" is not an array");
    }
    if (!fixtures.newPlayerLocalData.is_null() && !fixtures.newPlayerLocalData.is_object()) {
        throw std::runtime_error(file.string() + ": \"newPlayerLocalData\" is not an object");
    }
    fixtures.rewards = Require(document, "rewards", file);
    fixtures.events = Require(document, "events", file);
    fixtures.initControl = Require(document, "initControl", file);
    fixtures.abTesting = Require(document, "abTesting", file);
    fixtures.version = Require(document, "version", file);
    fixtures.geoIp = Require(document, "geoIp", file);
    fixtures.localeAvailable = Require(document, "localeAvailable", file);
    // A plan that is present must have its "days" array, while a missing one leaves the empty
    // object set in the header.
    if (const auto plan = document.find("weekQuest"); plan != document.end()) {
        if (!plan->is_object() || !plan->value("days", json::Value()).is_array())
            throw std::runtime_error(file.string() + ": \"weekQuest\" has no list of days");
        fixtures.weekQuest = *plan;
    }
    fixtures.game = document.value("game", json::Value::object());

    for (const auto& entry : Require(document, "libraries", file)) {
        Library library;
        library.version = entry.at("version").get<std::string>();
        library.name = entry.value("name", std::string("main"));
        // Checked before the version goes into any url below.
        if (!IsPlainName(library.version)) {
            throw std::runtime_error(file.string() + ": library version '" + library.version +
                                     "' is no plain name");
        }
        json::Value data = ReadJson(dataFolder / entry.at("file").get<std::string>());
        // Has to come before the copy to mainLibrary and the dump, so that the rules and the
        // served text carry the same version.
        data["version"] = library.version;
        // The list is still empty only for the first entry, which makes that one the main library;
        // the order of the catalog therefore matters.
        if (fixtures.libraries.empty()) {
            fixtures.mainLibrary = data;
            const auto client =
                data.value("control", json::Value::object()).value("client", json::Value::object());
            for (const auto& method : client.value("notVerifiedRequests", json::Value::array())) {
                // Entries that are no text are skipped without an error.
                if (method.is_string()) fixtures.notVerifiedRequests.push_back(method);
            }
        }
        library.document = json::Dump(data);
        library.url = "library/" + library.version + ".json";
        const json::Value locales = entry.value("locales", json::Value::object());
        if (!locales.is_object()) {
            throw std::runtime_error(file.string() + ": library '" + library.version +
                                     "' has \"locales\" that are no object");
        }
        for (const auto& [locale, translated] : locales.items()) {
            if (!IsPlainName(locale) || !translated.is_string()) {
                throw std::runtime_error(file.string() + ": library '" + library.version +
                                         "' has a bad translation '" + locale + "'");
            }
            json::Value text = ReadJson(dataFolder / translated.get<std::string>());
            text["version"] = library.version;
            // Version "1.2" in locale "fr" is served at "library/fr/1.2.json", the library itself
            // at "library/1.2.json". Neither name can hold a slash, so the two forms never
            // collide.
            library.translations[locale] = {json::Dump(text),
                                            "library/" + locale + "/" + library.version + ".json"};
        }
        // Moves the entry away, so `library` must not be read after this.
        fixtures.libraries.push_back(std::move(library));
    }
    // LibraryFor falls back to the first element, so an empty catalog may not get past this point.
    if (fixtures.libraries.empty()) throw std::runtime_error(file.string() + ": no libraries");
    return fixtures;
}

const Fixtures::Library& Fixtures::LibraryFor(std::string_view version) const {
    for (const auto& library : libraries) {
        // Should two entries share a version, the earlier one is found.
        if (library.version == version) return library;
    }
    return libraries.front();
}

const Fixtures::Library* Fixtures::LibraryAt(std::string_view url) const {
    for (const auto& library : libraries) {
        if (library.url == url) return &library;
    }
    return nullptr;
}

const std::string* Fixtures::DocumentAt(std::string_view url) const {
    for (const auto& library : libraries) {
        if (library.url == url) return &library.document;
        // Each library's own url is compared before those of its translations.
        for (const auto& [locale, translation] : library.translations) {
            if (translation.url == url) return &translation.document;
        }
    }
    return nullptr;
}

// The reference points into this Library, either to a translation's url or to its own.
const std::string& Fixtures::Library::UrlFor(std::string_view locale) const {
    const auto found = translations.find(locale);
    return found != translations.end() ? found->second.url : url;
}

bool Fixtures::IsNotVerified(std::string_view method) const {
    return std::find(notVerifiedRequests.begin(), notVerifiedRequests.end(), method) !=
           notVerifiedRequests.end();
}

}  // namespace kestrune::devserver
