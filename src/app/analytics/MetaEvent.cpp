/*
 * Supplies the key groups that events of the meta table share: one for a card, one for a drop.
 * Subclass constructors set their own keys and call LogCharacter or LogDrop, which read the values
 * at once and keep no pointer. Once a card or drop is given, its whole group is written, with null
 * or 0 for a missing part.
 */
#include "app/analytics/MetaEvent.h"

#include "core/logging/Debug.h"

namespace kestrune {

MetaEvent::MetaEvent(const PlayerController* playerController,
                     const SettingsController* settingsController)
    : AnalyticsEvent(playerController, settingsController) {
    Set("table", "meta");
}

void MetaEvent::LogCharacter(const CharactersData::Character* character) {
    if (character == nullptr) return;
    const auto& generation = character->CurrentGeneration;
    // Only warns and goes on, so the card's own keys are still logged.
    if (!generation) {
        VH_LOG_WARNING(" Character ID = " + character->Id + " CurrentGeneration is Null");
    }
    Set("character_id", character->Id);
    Set("character_level", character->Level);
    // The mod level is the number of mods: three mods give 3. No generation gives null, which
    // stays distinct from the 0 of a generation without mods.
    Set("mod_level", generation ? json::Value(static_cast<std::int32_t>(generation->Mods.size()))
                                : json::Value());
    Set("mod_id_current_array", generation ? json::Value(generation->Mods) : json::Value());
    Set("char_id", character->LibId);
    Set("generation_id", generation ? json::Value(generation->Id) : json::Value());
    Set("base_image_id", character->BaseImage);
    Set("image_id", generation ? json::Value(generation->Image) : json::Value());
    Set("battle_id", character->BattleId);
}

void MetaEvent::LogDrop(const Drops* drop) {
    if (drop == nullptr) return;
    // A missing currency or experience part counts as 0, whereas missing energy is logged as null.
    const auto valueOf = [](const auto& item) { return item ? item->value : 0; };
    Set("soft_update", valueOf(drop->Currency2));
    Set("hard_update", valueOf(drop->Currency1));
    Set("energy_update", drop->Energy ? json::Value(drop->Energy->value) : json::Value());
    Set("experience_update", valueOf(drop->UserXp));
    json::Value cards = json::Value::array();
    for (const auto& card : drop->Cards) cards.push_back(card->id);
    Set("character_id_array", cards);
    json::Value ids = json::Value::array();
    json::Value counts = json::Value::array();
    // Whole modifiers and parts share the two arrays, index by index, modifiers first. The counts
    // are in parts, 1000 to a modifier: a modifier value of 2 is logged as 2000, a part value of
    // 250 stays 250.
    for (const auto& modifier : drop->Modifiers) {
        ids.push_back(modifier->id);
        counts.push_back(modifier->value * 1000);
    }
    for (const auto& part : drop->ModifierParts) {
        ids.push_back(part->id);
        counts.push_back(part->value);
    }
    Set("mod_id_update_array", ids);
    Set("mod_part_update_array", counts);
}

std::string MetaEvent::LowerText(std::string text) {
    for (char& c : text) {
        // Only A to Z change; other bytes, such as those of accented UTF-8 letters, stay as they
        // are, whatever the locale.
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}

}  // namespace kestrune
