/*
 * Checks that card, offer and modification answers are read from JSON into their records, and that
 * the card key is written back under its wire name. Nested records such as generations are plain
 * members and exist even when the server sends nothing, while lists are optionals. Code that uses
 * these records therefore tests an id for emptiness in the first case and has_value() in the
 * second.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/json/FieldSerializer.h"
#include "server/core/Response.h"
#include "server/responses/CharGetModificatorCountResponse.h"
#include "server/responses/CharHistoryResponse.h"
#include "server/responses/CharModifyResponse.h"
#include "server/responses/ECharState.h"
#include "server/responses/OfferItem.h"
#include "server/responses/ResponseChar.h"

namespace kestrune {
namespace {

// "char" is a C++ keyword, so the member is called character and the serializer has to map the
// name in both directions.
TEST(CardRecords, CharModifyReadsTheCardUnderTheCharKey) {
    const auto answer = json::FromJson<CharModifyResponse>(R"({
      "char": {"id": "c7", "libId": 21, "userId": 77, "state": 6, "stateCompleteStamp": 1700003600,
               "level": 3, "xp": 40, "age": 23, "name": "Mira",
               "currentGeneration": {"cardId": "c7", "id": "g1", "image": "m1.png",
                                     "modifiers": [4], "regenerationCount": 1},
               "pendingGeneration": {"id": "g2", "image": "m2.png", "modifiers": [4, 9]},
               "generations": ["g0", "g1"], "battleId": "", "win": 5, "lost": 1,
               "baseImage": "mira.png", "battleStreak": 2, "dropStamp": 1690000000},
      "events": [], "user": {"currency": {"currency1": 3, "currency2": 10}},
      "drop": [{"id": 1, "currency1": -2}]
    })");

    EXPECT_EQ(answer.character.id, "c7");
    // The state arrives as the number 6 and is stored as an integer, so the cast to the enum is
    // left to the reader.
    EXPECT_EQ(static_cast<ECharState>(answer.character.state), ECharState::Modification);
    EXPECT_EQ(answer.character.pendingGeneration.modifiers, (std::vector<int>{4, 9}));
    EXPECT_EQ(answer.character.generations, (std::vector<std::string>{"g0", "g1"}));
    EXPECT_EQ(answer.user.currency.currency1, 3);
    // Amounts are signed, so a drop can also take currency away.
    EXPECT_EQ(answer.drop->at(0).currency1, -2);
    // Position 1 is directly after the opening brace, so this checks the key name and also that
    // the card is written first.
    EXPECT_EQ(json::ToJson(answer).find("\"char\":{"), 1u);
}

TEST(CardRecords, UnsentGenerationsReadEmpty) {
    const auto card = json::FromJson<ResponseChar>(R"({"id":"c1","currentGeneration":{"id":""}})");
    EXPECT_TRUE(card.currentGeneration.id.empty());
    // The key was not sent at all, yet this reads the same as the currentGeneration with an empty
    // id. An empty id is the sign for no generation.
    EXPECT_TRUE(card.pendingGeneration.id.empty());
    EXPECT_FALSE(card.pendingGeneration.modifiers.has_value());
    EXPECT_FALSE(card.generations.has_value());
    EXPECT_EQ(card.userId, 0);
}

TEST(CardRecords, OfferWithoutLibraryIdIsNoOffer) {
    // The complete stamp is set on purpose: libId 0 alone decides that there is no offer.
    const auto none = json::FromJson<OfferItem>(R"({"libId":0,"completeStamp":1900000000})");
    EXPECT_FALSE(none.IsOffer());

    // "offer.getCardOffers" answers with a bare array in the envelope's answer block.
    using Envelope = vornhald::server::Response::ResponseData<std::vector<OfferItem>>;
    const auto offers = json::FromJson<Envelope>(
                            R"({"response":[{"libId":4,"completeStamp":1700000500,
             "card":{"libId":12,"name":"Ayla","baseImage":"ayla.png","age":21,"level":1,
                     "currentGeneration":{"id":"g5","image":"ayla5.png"}}}]})")
                            .response;
    // Fatal on mismatch, because the lines below index the first element.
    ASSERT_EQ(offers.size(), 1u);
    EXPECT_TRUE(offers[0].IsOffer());
    EXPECT_EQ(offers[0].card.currentGeneration.image, "ayla5.png");
}

TEST(CardRecords, HistoryAndCountAnswers) {
    const auto history = json::FromJson<CharHistoryResponse>(
        R"({"modifications":[{"id":"a","image":"a.png"},{"id":"b","modifiers":[]}]})");
    ASSERT_EQ(history.modifications->size(), 2u);
    // The second entry sent "modifiers": [], which must stay a present, empty list and not become
    // unset.
    EXPECT_TRUE(history.modifications->at(1).modifiers->empty());

    EXPECT_EQ(json::FromJson<CharGetModificatorCountResponse>(R"({"totalModificators":7})")
                  .totalModificators,
              7);
    // The same number in quotes is rejected instead of being converted to 7.
    EXPECT_THROW(json::FromJson<CharGetModificatorCountResponse>(R"({"totalModificators":"7"})"),
                 json::TypeError);
}

}  // namespace
}  // namespace kestrune
