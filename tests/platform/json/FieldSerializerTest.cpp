#include "platform/json/FieldSerializer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "platform/json/Cbor.h"
#include "platform/json/JsonUtility.h"

namespace records {

enum class EArenaType : std::int32_t { Power = 1, Speed = 2 };

struct Tier {
    int level = 3;
    std::string label = "bronze";
};
JSON_FIELDS(Tier, level, label)

// Field names out of alphabetical order and initial values that are not zero, so that a
// writer that sorts keys or a reader that resets absent fields shows.
struct ArenaLibItem {
    int id = 7;
    std::string name = "arena";
    EArenaType type = EArenaType::Speed;
    std::vector<int> chars{1, 2};
    std::optional<std::vector<int>> tiers;
    bool enabled = true;
    float speed = 1.5f;
    double ratio = 0.25;
    std::int64_t stamp = -1;
    std::uint32_t crc = 0;
    Tier tier{5, "silver"};
    std::vector<Tier> rewards;
    int charId = 0;
};
JSON_FIELDS(ArenaLibItem, id, name, type, chars, tiers, enabled, speed, ratio, stamp, crc, tier,
            rewards, JSON_KEY(charId, "char"))

constexpr const char* kDefaultArenaJson =
    R"({"id":7,"name":"arena","type":2,"chars":[1,2],"enabled":true,"speed":1.5,"ratio":0.25,)"
    R"("stamp":-1,"crc":0,"tier":{"level":5,"label":"silver"},"rewards":[],"char":0})";

struct BaseLibItem {
    int id = 0;
};
JSON_FIELDS(BaseLibItem, id)

struct BundleLibItem : BaseLibItem {
    std::string title;
    bool inBuild = false;
};
JSON_FIELDS_DERIVED(BundleLibItem, BaseLibItem, title, inBuild)

// Serialised state behind read-only accessors.
class PendingPayment {
public:
    PendingPayment() = default;
    PendingPayment(int bankId, std::string storeId)
        : _bankId(bankId), _storeId(std::move(storeId)) {}

    int BankId() const { return _bankId; }
    const std::string& StoreId() const { return _storeId; }

private:
    JSON_FIELDS_FRIEND(PendingPayment);

    int _bankId = 0;
    std::string _storeId;
};
JSON_FIELDS(PendingPayment, _bankId, _storeId)

struct Wide {
    std::int64_t signed64 = 0;
    std::uint64_t unsigned64 = 0;
    std::int8_t small = 0;
};
JSON_FIELDS(Wide, signed64, unsigned64, small)

}  // namespace records

namespace {

using records::ArenaLibItem;
using records::EArenaType;

TEST(FieldSerializer, WritesEveryFieldCompactInDeclarationOrder) {
    EXPECT_EQ(json::ToJson(ArenaLibItem{}), records::kDefaultArenaJson);
}

TEST(FieldSerializer, ReadingKeepsInitialValuesOfAbsentKeysAndIgnoresUnknownOnes) {
    struct Case {
        const char* text;
        const char* expected;
    };
    const std::string defaults = records::kDefaultArenaJson;
    const Case cases[] = {
        {"{}", records::kDefaultArenaJson},
        {R"({"unknown":1,"other":{"x":[1,2]},"more":null})", records::kDefaultArenaJson},
        {R"({"id":9})",
         R"({"id":9,"name":"arena","type":2,"chars":[1,2],"enabled":true,"speed":1.5,)"
         R"("ratio":0.25,"stamp":-1,"crc":0,"tier":{"level":5,"label":"silver"},"rewards":[],)"
         R"("char":0})"},
        // A nested record keeps the initial values of the keys it lacks, down to each field.
        {R"({"tier":{"label":"gold","unknown":true}})",
         R"({"id":7,"name":"arena","type":2,"chars":[1,2],"enabled":true,"speed":1.5,)"
         R"("ratio":0.25,"stamp":-1,"crc":0,"tier":{"level":5,"label":"gold"},"rewards":[],)"
         R"("char":0})"},
        // Each element of a list starts from the record's own initial values.
        {R"({"rewards":[{},{"level":8}],"enabled":false})",
         R"({"id":7,"name":"arena","type":2,"chars":[1,2],"enabled":false,"speed":1.5,)"
         R"("ratio":0.25,"stamp":-1,"crc":0,"tier":{"level":5,"label":"silver"},)"
         R"("rewards":[{"level":3,"label":"bronze"},{"level":8,"label":"bronze"}],"char":0})"},
        // Null is the empty value of texts, lists and records.
        {R"({"name":null,"chars":null,"tier":null})",
         R"({"id":7,"name":"","type":2,"chars":[],"enabled":true,"speed":1.5,"ratio":0.25,)"
         R"("stamp":-1,"crc":0,"tier":{"level":3,"label":"bronze"},"rewards":[],"char":0})"},
        // A present list replaces the initial one rather than appending to it.
        {R"({"chars":[4],"char":11})",
         R"({"id":7,"name":"arena","type":2,"chars":[4],"enabled":true,"speed":1.5,)"
         R"("ratio":0.25,"stamp":-1,"crc":0,"tier":{"level":5,"label":"silver"},"rewards":[],)"
         R"("char":11})"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(json::ToJson(json::FromJson<ArenaLibItem>(c.text)), c.expected) << c.text;
    }
}

TEST(FieldSerializer, EnumsTravelAsTheirNumbers) {
    struct Case {
        const char* member;
        EArenaType expected;
    };
    const Case cases[] = {
        {R"("type":1)", EArenaType::Power},
        {R"("type":2)", EArenaType::Speed},
        // A number without a named value is kept, not replaced by a default.
        {R"("type":42)", static_cast<EArenaType>(42)},
        {R"("type":-3)", static_cast<EArenaType>(-3)},
    };
    for (const auto& c : cases) {
        const auto item = json::FromJson<ArenaLibItem>("{" + std::string(c.member) + "}");
        EXPECT_EQ(item.type, c.expected) << c.member;
        EXPECT_NE(json::ToJson(item).find(c.member), std::string::npos) << c.member;
    }
}

TEST(FieldSerializer, MalformedTextRaisesParseError) {
    const char* cases[] = {
        "",
        "   ",
        "{",
        R"({"id":})",
        R"({'id':1})",
        R"({"id":1,})",
        R"({"id":1} trailing)",
        R"({"name":"unterminated})",
        R"({"id":01})",
        "{\"name\":\"\xff\"}",
        R"({"id":nul})",
    };
    for (const char* text : cases) {
        try {
            json::FromJson<ArenaLibItem>(text);
            ADD_FAILURE() << "no error for: " << text;
        } catch (const json::ParseError& error) {
            EXPECT_NE(std::string(error.what()).find("column"), std::string::npos) << error.what();
        }
    }
}

TEST(FieldSerializer, WrongTypeRaisesTypeErrorNamingTheField) {
    struct Case {
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {R"({"name":3})", "ArenaLibItem.name: expected string, got number"},
        {R"({"id":"3"})", "ArenaLibItem.id: expected integer, got string"},
        {R"({"id":null})", "ArenaLibItem.id: expected integer, got null"},
        {R"({"id":1.5})", "ArenaLibItem.id: expected integer, got non-integral number 1.5"},
        {R"({"id":3000000000})", "ArenaLibItem.id: number 3000000000 is out of range for int32"},
        {R"({"crc":-1})", "ArenaLibItem.crc: number -1 is out of range for uint32"},
        {R"({"type":"Power"})", "ArenaLibItem.type: expected integer, got string"},
        {R"({"enabled":1})", "ArenaLibItem.enabled: expected boolean, got number"},
        {R"({"speed":"fast"})", "ArenaLibItem.speed: expected number, got string"},
        {R"({"chars":{}})", "ArenaLibItem.chars: expected array, got object"},
        {R"({"chars":[1,"a"]})", "ArenaLibItem.chars[1]: expected integer, got string"},
        {R"({"tiers":[true]})", "ArenaLibItem.tiers[0]: expected integer, got boolean"},
        {R"({"tier":[]})", "ArenaLibItem.tier: expected object, got array"},
        {R"({"tier":{"level":"x"}})", "ArenaLibItem.tier.level: expected integer, got string"},
        {R"({"rewards":[{},{"label":1}]})",
         "ArenaLibItem.rewards[1].label: expected string, got number"},
        {R"({"char":"c"})", "ArenaLibItem.char: expected integer, got string"},
        {"[]", "ArenaLibItem: expected object, got array"},
        {"null", "ArenaLibItem: expected object, got null"},
    };
    for (const auto& c : cases) {
        try {
            json::FromJson<ArenaLibItem>(c.text);
            ADD_FAILURE() << "no error for: " << c.text;
        } catch (const json::TypeError& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
}

TEST(FieldSerializer, IntegersAcceptWholeFloatsWithinRange) {
    struct Case {
        const char* text;
        int expected;
    };
    const Case cases[] = {
        {R"({"id":2.0})", 2},
        {R"({"id":-0.0})", 0},
        {R"({"id":1e3})", 1000},
        {R"({"id":2147483647})", std::numeric_limits<int>::max()},
        {R"({"id":-2147483648})", std::numeric_limits<int>::min()},
    };
    for (const auto& c : cases) EXPECT_EQ(json::FromJson<ArenaLibItem>(c.text).id, c.expected);
}

TEST(FieldSerializer, SixtyFourBitIntegersKeepEveryDigit) {
    struct Case {
        const char* text;
        records::Wide expected;
    };
    const Case cases[] = {
        {R"({"signed64":1700000000500,"unsigned64":0,"small":0})", {1700000000500, 0, 0}},
        {R"({"signed64":9223372036854775807,"unsigned64":18446744073709551615,"small":127})",
         {std::numeric_limits<std::int64_t>::max(), std::numeric_limits<std::uint64_t>::max(),
          127}},
        {R"({"signed64":-9223372036854775808,"unsigned64":0,"small":-128})",
         {std::numeric_limits<std::int64_t>::min(), 0, -128}},
    };
    for (const auto& c : cases) {
        const auto wide = json::FromJson<records::Wide>(c.text);
        EXPECT_EQ(wide.signed64, c.expected.signed64) << c.text;
        EXPECT_EQ(wide.unsigned64, c.expected.unsigned64) << c.text;
        EXPECT_EQ(wide.small, c.expected.small) << c.text;
        EXPECT_EQ(json::ToJson(wide), c.text);
    }
    const char* outOfRange[] = {
        R"({"signed64":9223372036854775808})",
        R"({"signed64":9.3e18})",
        R"({"unsigned64":18446744073709551616})",
        R"({"unsigned64":-1})",
        R"({"small":128})",
    };
    for (const char* text : outOfRange) {
        EXPECT_THROW(json::FromJson<records::Wide>(text), json::TypeError) << text;
    }
}

TEST(FieldSerializer, FloatsAreWrittenInTheirShortestRoundTripForm) {
    struct Case {
        float speed;
        double ratio;
        const char* expected;
    };
    const Case cases[] = {
        {0.1f, 0.1, R"("speed":0.1,"ratio":0.1)"},
        {1.0f / 3.0f, 1.0 / 3.0, R"("speed":0.33333334,"ratio":0.3333333333333333)"},
        {2.0f, 1e-5, R"("speed":2.0,"ratio":1e-05)"},
        {-16777216.0f, 123456.789, R"("speed":-16777216.0,"ratio":123456.789)"},
    };
    for (const auto& c : cases) {
        ArenaLibItem item;
        item.speed = c.speed;
        item.ratio = c.ratio;
        const auto text = json::ToJson(item);
        EXPECT_NE(text.find(c.expected), std::string::npos) << text;
        const auto back = json::FromJson<ArenaLibItem>(text);
        EXPECT_EQ(back.speed, c.speed);
        EXPECT_EQ(back.ratio, c.ratio);
    }
}

TEST(FieldSerializer, FloatsOutOfRangeRaiseTypeErrorAsIntegersDo) {
    struct Case {
        const char* text;
        const char* message;  // nullptr: reads
        float speed;
    };
    const Case cases[] = {
        {R"({"speed":1e39})", "ArenaLibItem.speed: number 1e+39 is out of range for float", 0},
        {R"({"speed":-1e39})", "ArenaLibItem.speed: number -1e+39 is out of range for float", 0},
        {R"({"speed":3.5e38})", "ArenaLibItem.speed: number 3.5e+38 is out of range for float", 0},
        {R"({"speed":1e38})", nullptr, 1e38f},
        {R"({"speed":-1e38})", nullptr, -1e38f},
        // The largest float as the writer spells it; the double it reads as lies above it.
        {R"({"speed":3.4028235e38})", nullptr, std::numeric_limits<float>::max()},
        {R"({"speed":1e-50})", nullptr, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        if (c.message == nullptr) {
            const auto item = json::FromJson<ArenaLibItem>(c.text);
            EXPECT_EQ(item.speed, c.speed);
            EXPECT_EQ(json::FromJson<ArenaLibItem>(json::ToJson(item)).speed, c.speed);
            continue;
        }
        try {
            json::FromJson<ArenaLibItem>(c.text);
            ADD_FAILURE() << "no error";
        } catch (const json::TypeError& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
}

TEST(FieldSerializer, NonFiniteNumbersFromCborRaiseTypeError) {
    // CBOR holds infinity and NaN, which the text form would write back as null.
    struct Case {
        const char* key;
        double number;
        const char* message;
    };
    const Case cases[] = {
        {"ratio", std::numeric_limits<double>::infinity(),
         "ArenaLibItem.ratio: number inf is out of range for double"},
        {"ratio", -std::numeric_limits<double>::infinity(),
         "ArenaLibItem.ratio: number -inf is out of range for double"},
        {"speed", std::numeric_limits<double>::quiet_NaN(),
         "ArenaLibItem.speed: number NaN is out of range for float"},
        {"speed", 1e39, "ArenaLibItem.speed: number 1e+39 is out of range for float"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        json::Value document;
        document[c.key] = c.number;
        try {
            json::FromCbor<ArenaLibItem>(json::ToCbor(document));
            ADD_FAILURE() << "no error";
        } catch (const json::TypeError& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
}

TEST(FieldSerializer, OptionalListTellsAbsentFromEmpty) {
    struct Case {
        const char* text;
        std::optional<std::vector<int>> expected;
        const char* written;  // what the field writes, or null when it is left out
    };
    const Case cases[] = {
        {"{}", std::nullopt, nullptr},
        {R"({"tiers":null})", std::nullopt, nullptr},
        {R"({"tiers":[]})", std::vector<int>{}, R"("tiers":[])"},
        {R"({"tiers":[3,1]})", std::vector<int>{3, 1}, R"("tiers":[3,1])"},
    };
    for (const auto& c : cases) {
        const auto item = json::FromJson<ArenaLibItem>(c.text);
        EXPECT_EQ(item.tiers, c.expected) << c.text;
        const auto text = json::ToJson(item);
        if (c.written == nullptr) {
            EXPECT_EQ(text.find("tiers"), std::string::npos) << text;
        } else {
            EXPECT_NE(text.find(c.written), std::string::npos) << text;
        }
    }
}

TEST(FieldSerializer, DerivedRecordsCarryTheBaseFieldsFirst) {
    const auto bundle =
        json::FromJson<records::BundleLibItem>(R"({"inBuild":true,"title":"ui","id":12})");
    EXPECT_EQ(bundle.id, 12);
    EXPECT_EQ(bundle.title, "ui");
    EXPECT_TRUE(bundle.inBuild);
    EXPECT_EQ(json::ToJson(bundle), R"({"id":12,"title":"ui","inBuild":true})");
    EXPECT_EQ(json::ToJson(static_cast<const records::BaseLibItem&>(bundle)), R"({"id":12})");
}

TEST(FieldSerializer, PrivateFieldsSerialiseThroughTheFriendDeclaration) {
    const records::PendingPayment payment(3, "gems_small");
    const auto text = json::ToJson(payment);
    EXPECT_EQ(text, R"({"_bankId":3,"_storeId":"gems_small"})");
    const auto back = json::FromJson<records::PendingPayment>(text);
    EXPECT_EQ(back.BankId(), 3);
    EXPECT_EQ(back.StoreId(), "gems_small");
}

TEST(FieldSerializer, Utf8TextAndEscapesRoundTrip) {
    struct Case {
        const char* text;
        std::string name;
    };
    const Case cases[] = {
        {R"({"name":"caf\u00e9 \ud83c\udfae"})", "caf\xc3\xa9 \xf0\x9f\x8e\xae"},
        {R"({"name":"Бандл 日本"})", "Бандл 日本"},
        {R"({"name":"q\"b\\s\/n\nt\tc\u0001"})", "q\"b\\s/n\nt\tc\x01"},
    };
    for (const auto& c : cases) {
        auto item = json::FromJson<ArenaLibItem>(c.text);
        EXPECT_EQ(item.name, c.name) << c.text;
        EXPECT_EQ(json::FromJson<ArenaLibItem>(json::ToJson(item)).name, c.name) << c.text;
    }
    ArenaLibItem item;
    item.name = "q\"\\\n\x01";
    EXPECT_NE(json::ToJson(item).find(R"("name":"q\"\\\n\u0001")"), std::string::npos);
}

TEST(FieldSerializer, OverwriteKeepsCurrentValuesOfAbsentKeys) {
    ArenaLibItem item;
    item.id = 40;
    item.name = "current";
    item.tier.level = 9;
    item.tiers = std::vector<int>{1};

    json::FromJsonOverwrite(R"({"name":"new","tier":{"label":"gold"}})", item);

    EXPECT_EQ(item.id, 40);
    EXPECT_EQ(item.name, "new");
    EXPECT_EQ(item.tier.level, 9);
    EXPECT_EQ(item.tier.label, "gold");
    EXPECT_EQ(item.tiers, std::vector<int>{1});
}

TEST(FieldSerializer, FailedOverwriteLeavesTheRecordAsItWas) {
    ArenaLibItem item;
    item.name = "current";
    const auto before = json::ToJson(item);

    EXPECT_THROW(json::FromJsonOverwrite(R"({"name":"new","id":"bad"})", item), json::TypeError);
    EXPECT_THROW(json::FromJsonOverwrite(R"({"name":"new",)", item), json::ParseError);

    EXPECT_EQ(json::ToJson(item), before);
}

TEST(FieldSerializer, EngineNamesForwardToTheSerializer) {
    const auto item = json::JsonUtility::FromJson<ArenaLibItem>(R"({"id":3})");
    EXPECT_EQ(item.id, 3);
    EXPECT_EQ(json::JsonUtility::ToJson(item), json::ToJson(item));

    const auto pretty = json::JsonUtility::ToJson(item, true);
    EXPECT_NE(pretty.find("{\n    \"id\": 3,\n"), std::string::npos) << pretty;
    EXPECT_EQ(json::ToJson(json::FromJson<ArenaLibItem>(pretty)), json::ToJson(item));
}

}  // namespace
