/*
 * Reads the game library document into a LibrariesData and finds its members by library key. Parse
 * goes from text to JSON, checks that the root is an object, then reads one field after another;
 * each stage rethrows its error with a prefix that tells where it arose. The member table serves
 * both halves: FindLibraryMember hands out members through it, and OwnerOf uses it to tell library
 * keys from the document's own values.
 */
#include "content/library/LibrariesData.h"

#include <algorithm>
#include <array>
#include <string>

#include "platform/json/FieldSerializer.h"

namespace kestrune {

namespace {

using vornhald::library::LibraryMember;

// Pairs a key with a function that picks the member from whichever document it is given, so one
// constant table serves all documents. A library added to LibrariesData needs an entry in the
// table and a larger array size: without the entry its field is still read, but FindLibraryMember
// does not find it.
struct MemberEntry {
    std::string_view name;
    LibraryMember (*get)(LibrariesData&);
};

// Every library's member by its key, in the document's declaration order.
constexpr std::array<MemberEntry, 33> kMembers{{
    {"arena", [](LibrariesData& d) { return LibraryMember(d.arena); }},
    {"banner", [](LibrariesData& d) { return LibraryMember(d.banner); }},
    {"bank", [](LibrariesData& d) { return LibraryMember(d.bank); }},
    {"bankType", [](LibrariesData& d) { return LibraryMember(d.bankType); }},
    {"betRewards", [](LibrariesData& d) { return LibraryMember(d.betRewards); }},
    {"boss", [](LibrariesData& d) { return LibraryMember(d.boss); }},
    {"bossType", [](LibrariesData& d) { return LibraryMember(d.bossType); }},
    {"bundle", [](LibrariesData& d) { return LibraryMember(d.bundle); }},
    {"char", [](LibrariesData& d) { return LibraryMember(d.char_); }},
    {"cardOffer", [](LibrariesData& d) { return LibraryMember(d.cardOffer); }},
    {"charTier", [](LibrariesData& d) { return LibraryMember(d.charTier); }},
    {"charLevel", [](LibrariesData& d) { return LibraryMember(d.charLevel); }},
    {"charRarity", [](LibrariesData& d) { return LibraryMember(d.charRarity); }},
    {"control", [](LibrariesData& d) { return LibraryMember(d.control); }},
    {"currency", [](LibrariesData& d) { return LibraryMember(d.currency); }},
    {"dungeon", [](LibrariesData& d) { return LibraryMember(d.dungeon); }},
    {"dungeonElement", [](LibrariesData& d) { return LibraryMember(d.dungeonElement); }},
    {"fixedQuest", [](LibrariesData& d) { return LibraryMember(d.fixedQuest); }},
    {"hackDrops", [](LibrariesData& d) { return LibraryMember(d.hackDrops); }},
    {"inGameEvent", [](LibrariesData& d) { return LibraryMember(d.inGameEvent); }},
    {"locale", [](LibrariesData& d) { return LibraryMember(d.locale); }},
    {"modifier", [](LibrariesData& d) { return LibraryMember(d.modifier); }},
    {"modifierRarity", [](LibrariesData& d) { return LibraryMember(d.modifierRarity); }},
    {"modifierTier", [](LibrariesData& d) { return LibraryMember(d.modifierTier); }},
    {"news", [](LibrariesData& d) { return LibraryMember(d.news); }},
    {"notificationMobile", [](LibrariesData& d) { return LibraryMember(d.notificationMobile); }},
    {"quest", [](LibrariesData& d) { return LibraryMember(d.quest); }},
    {"questWeek", [](LibrariesData& d) { return LibraryMember(d.questWeek); }},
    {"rateWindow", [](LibrariesData& d) { return LibraryMember(d.rateWindow); }},
    {"shop", [](LibrariesData& d) { return LibraryMember(d.shop); }},
    {"tutorialStep", [](LibrariesData& d) { return LibraryMember(d.tutorialStep); }},
    {"userLevel", [](LibrariesData& d) { return LibraryMember(d.userLevel); }},
    {"shopType", [](LibrariesData& d) { return LibraryMember(d.shopType); }},
}};

const MemberEntry* FindEntry(std::string_view name) {
    const auto found = std::find_if(kMembers.begin(), kMembers.end(),
                                    [&](const MemberEntry& entry) { return entry.name == name; });
    // The pointer leads into the constant table, so it stays valid for the whole run of the
    // program.
    return found == kMembers.end() ? nullptr : &*found;
}

// Where a reading error belongs: the library of the member, or the document itself.
std::string OwnerOf(std::string_view key) {
    // "arena" is in the table and gives "library 'arena': "; "abId" is a field but no library, so
    // it gives the document's prefix.
    if (FindEntry(key) == nullptr) return "game library document: ";
    return "library '" + std::string(key) + "': ";
}

}  // namespace

std::shared_ptr<LibrariesData> LibrariesData::Parse(std::string_view text) {
    json::Value document;
    try {
        document = json::Parse(text);
    } catch (const json::ParseError& error) {
        throw json::ParseError("game library document: " + std::string(error.what()));
    }
    const json::detail::FieldPath root(json::RecordName<LibrariesData>());
    try {
        json::detail::ExpectObject(document, root);
    } catch (const json::TypeError& error) {
        // An empty key matches no table entry, so OwnerOf answers with the document's prefix.
        throw json::TypeError(OwnerOf({}) + error.what());
    }
    // Read member by member, as the field serializer would, so that an error can name the
    // library whose member it is in.
    auto data = std::make_shared<LibrariesData>();
    std::size_t hint = 0;
    // Visits the fields named in JSON_FIELDS_DERIVED. The first field that fails ends the reading,
    // and the half-filled `data` is released as the exception leaves, so a caller gets a fully
    // read document or none.
    JsonFieldsOf(json::detail::Tag<LibrariesData>{})([&](const auto& field) {
        try {
            json::detail::ReadMember(document, *data, root, field, hint);
        } catch (const json::TypeError& error) {
            throw json::TypeError(OwnerOf(field.key) + error.what());
        }
    });
    return data;
}

std::optional<LibraryMember> LibrariesData::FindLibraryMember(std::string_view name) {
    const MemberEntry* entry = FindEntry(name);
    // No value means that the key is unknown. A known key whose member the document omits still
    // yields a LibraryMember, so callers must also check that the member holds something, as
    // CanLoad in LibraryList does.
    if (entry == nullptr) return std::nullopt;
    return entry->get(*this);
}

}  // namespace kestrune
