#pragma once

#include "player/CharactersData.h"
#include "server/responses/ECharState.h"
#include "server/responses/ResponseChar.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

// A card as a test needs it, in both of its records at once: the player's record
// (`Card()`, CharactersData::Character) and the server's (`Server()`, ResponseChar). Every field
// not set keeps its record's default.
//
//     CardRecord("c1").LibId(7).Level(4).State(ECharState::Battle).Card()
class CardRecord {
public:
    using Character = kestrune::CharactersData::Character;
    using ServerCard = kestrune::ResponseChar;

    explicit CardRecord(std::string id) {
        _card.Id = id;
        _server.id = std::move(id);
    }

    CardRecord& UserId(std::int32_t value) {
        return Both(&Character::UserId, &ServerCard::userId, value);
    }
    CardRecord& LibId(std::int32_t value) {
        return Both(&Character::LibId, &ServerCard::libId, value);
    }
    CardRecord& Name(std::string value) { return Both(&Character::Name, &ServerCard::name, value); }
    CardRecord& Age(std::int32_t value) { return Both(&Character::Age, &ServerCard::age, value); }
    CardRecord& Level(std::int32_t value) {
        return Both(&Character::Level, &ServerCard::level, value);
    }
    CardRecord& Xp(std::int32_t value) { return Both(&Character::Xp, &ServerCard::xp, value); }
    CardRecord& State(kestrune::ECharState value, std::int32_t completeStamp = 0) {
        _card.State = value;
        _card.StateCompleteStamp = completeStamp;
        _server.state = static_cast<std::int32_t>(value);
        _server.stateCompleteStamp = completeStamp;
        return *this;
    }
    CardRecord& BaseImage(std::string value) {
        return Both(&Character::BaseImage, &ServerCard::baseImage, std::move(value));
    }
    // The current look: its id, its picture and its modifiers.
    CardRecord& Look(std::string id, std::string image, std::vector<std::int32_t> mods = {}) {
        _card.CurrentGeneration = Character::Generation{id, image, mods, 0};
        // The server's record leaves out what it has no value for.
        _server.currentGeneration.id = std::move(id);
        _server.currentGeneration.image = std::move(image);
        if (!mods.empty()) _server.currentGeneration.modifiers = std::move(mods);
        return *this;
    }
    // The ids of the card's past looks.
    CardRecord& Generations(std::vector<std::string> ids) {
        _card.Generations = ids;
        _server.generations = std::move(ids);
        return *this;
    }

    const Character& Card() const { return _card; }
    const ServerCard& Server() const { return _server; }

private:
    // A field that both records hold alike.
    template <class T>
    CardRecord& Both(T Character::*card, T ServerCard::*server, T value) {
        _card.*card = value;
        _server.*server = std::move(value);
        return *this;
    }

    Character _card;
    ServerCard _server;
};

}  // namespace testsupport
