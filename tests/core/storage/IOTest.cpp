/*
 * Checks that IO turns records with declared JSON fields into bytes and back without loss, and
 * that bytes holding no such record raise an error instead of giving a partly filled one. The
 * bytes are CBOR, so the refusal tests can build well-formed input of the wrong shape with
 * json::ToCbor.
 */
#include "core/storage/IO.h"

#include "platform/json/Fields.h"
#include "platform/json/ParseError.h"
#include "platform/json/TypeError.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vornhald::storage {
namespace {

struct Reward {
    std::int32_t id = 0;
    float amount = 0.0f;
    bool operator==(const Reward&) const = default;
};
// A field left out of this list would not be stored and would come back with its default value.
JSON_FIELDS(Reward, id, amount)

struct Progress {
    std::string name;
    std::int64_t lastSeen = 0;
    double rating = 0.0;
    bool tutorialPassed = false;
    std::vector<Reward> rewards;
    std::optional<std::string> promo;
    std::vector<std::int32_t> chars;
    bool operator==(const Progress&) const = default;
};
JSON_FIELDS(Progress, name, lastSeen, rating, tutorialPassed, rewards, promo, chars)

TEST(IOTest, BytesReadBackToTheSameFieldValues) {
    // The first record has no promo and the second has an empty one; the two must stay distinct.
    // The lowest 32-bit value is written as a subtraction because 2147483648 does not fit an int.
    const Progress cases[] = {
        {},
        {.name = "\xC3\x85sa \xF0\x9F\x83\x8F",
         .lastSeen = -1'700'000'000'123,
         .rating = 0.1,
         .tutorialPassed = true,
         .rewards = {{1, 0.1f}, {2, -3.5e20f}},
         .promo = "",
         .chars = {7, 0, -2'147'483'647 - 1}},
    };
    for (const auto& original : cases) {
        const std::vector<std::uint8_t> bytes = IO::ToByteArray(original);
        // Floats and doubles are compared exactly, so neither may lose digits on the way.
        EXPECT_EQ(IO::FromByteArray<Progress>(bytes), original);
        EXPECT_EQ(IO::ToByteArray(original), bytes) << "the same graph, the same bytes";
    }
}

TEST(IOTest, BytesThatHoldNoSuchRecordAreRefused) {
    const std::vector<std::uint8_t> garbage = {0xFF, 0x00, 0x13};
    EXPECT_THROW((void)IO::FromByteArray<Progress>(garbage), json::ParseError);
    EXPECT_THROW((void)IO::FromByteArray<Progress>({}), json::ParseError);

    std::vector<std::uint8_t> trailing = IO::ToByteArray(Reward{1, 2.0f});
    // The record in front is complete, yet one byte after it is enough for a refusal.
    trailing.push_back(0x00);
    EXPECT_THROW((void)IO::FromByteArray<Reward>(trailing), json::ParseError);

    // From here on the bytes parse well but have the wrong shape, first an array and then text in
    // a number field, hence TypeError instead of ParseError.
    const std::vector<std::uint8_t> notARecord = json::ToCbor(json::Value::array({1, 2}));
    EXPECT_THROW((void)IO::FromByteArray<Reward>(notARecord), json::TypeError);
    const std::vector<std::uint8_t> wrongField = json::ToCbor(json::Value{{"id", "one"}});
    EXPECT_THROW((void)IO::FromByteArray<Reward>(wrongField), json::TypeError);
}

}  // namespace
}  // namespace vornhald::storage
