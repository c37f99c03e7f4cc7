/*
 * Pins down how cache keys become file names, fetch keys and joined paths. CacheFileName hashes
 * the key's UTF-16 units into a signed decimal number, while the handlers rewrite a key's name or
 * extension and leave its query in place. KeyPath joins a base and a key. Most expected values are
 * literals or worked out by hand, so a change in the scheme shows up here.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>

#include "content/cache/CacheFileName.h"
#include "content/cache/JpgDepthMapHandler.h"
#include "content/cache/JpgSpriteHandler.h"
#include "content/cache/KeyPath.h"
#include "content/cache/KtxDepthMapHandler.h"
#include "content/cache/KtxSpriteHandler.h"

namespace {

using kestrune::caching::CacheFileName;
using kestrune::caching::KeyPath;

// The hash of a key of one or two UTF-16 code units, worked out by hand.
std::string NameOfUnits(std::uint32_t first, std::uint32_t second = 0) {
    // A lane starts at 5381 and takes in a unit by multiplying by 33 and then xoring. For 0xE9
    // lane 1 becomes 177573 xor 233 = 177484.
    const std::uint32_t lane1 = (5381u * 33u) ^ first;
    // Zero stands for no second unit, so lane 2 then keeps its start value.
    const std::uint32_t lane2 = second == 0 ? 5381u : (5381u * 33u) ^ second;
    // The sum wraps modulo 2^32 and is then read as signed, which is where negative names come
    // from.
    return std::to_string(static_cast<std::int32_t>(lane1 + lane2 * 1566083941u));
}

TEST(CacheFileNameTest, NamesFilesByTheHashOfTheUtf16Key) {
    struct Case {
        std::string key;
        std::string name;
    };
    // In abc the units alternate: a and c go through lane 1, giving 5860903, and b through lane 2,
    // giving 177607. Then 5860903 + 177607 * 1566083941 wraps to 1099313834.
    const Case cases[] = {
        {"abc", "1099313834"},
        // No unit: both lanes stay at their start.
        {"", std::to_string(static_cast<std::int32_t>(5381u + 5381u * 1566083941u))},
        // One unit above ASCII: its UTF-16 value counts, not its two UTF-8 bytes.
        {"\xC3\xA9", NameOfUnits(0xE9)},
        // Beyond the basic plane: the two surrogates, one in each lane.
        {"\xF0\x9F\x98\x80", NameOfUnits(0xD83D, 0xDE00)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(CacheFileName::Of(c.key), c.name);
    }
}

TEST(CacheFileNameTest, NegativeHashesKeepTheirSign) {
    // Hashes spread over the whole range, so a handful of keys holds a negative one.
    int negatives = 0;
    for (int i = 0; i < 16; ++i) {
        const std::string name = CacheFileName::Of("chars/" + std::to_string(i) + ".jpg");
        const auto value = std::stoll(name);
        // The round trip rules out leading zeros, a plus sign and trailing text.
        EXPECT_EQ(name, std::to_string(value));
        EXPECT_GE(value, INT32_MIN);
        EXPECT_LE(value, INT32_MAX);
        if (value < 0) {
            ++negatives;
            EXPECT_EQ(name.front(), '-');
        }
    }
    // Without this the sign check above could pass by never running.
    EXPECT_GT(negatives, 0);
}

TEST(CacheFileNameTest, AZeroUnitEndsTheKey) {
    // The explicit length, 7 + 1 + 3 = 11, keeps the zero and the text behind it; a plain literal
    // would end at the zero.
    const std::string a("chars/a\0one", 11);
    const std::string b("chars/a\0two", 11);
    EXPECT_EQ(CacheFileName::Of(a), CacheFileName::Of(b));
    EXPECT_EQ(CacheFileName::Of(a), CacheFileName::Of("chars/a"));
    EXPECT_NE(CacheFileName::Of("chars/a"), CacheFileName::Of("chars/b"));
}

TEST(CacheKeysTest, KtxKeys) {
    struct Case {
        const char* key;
        const char* ktx;
    };
    // The extension is sought in the last path segment and before the query, so the dot in the
    // folder a.b is left alone and ?v=12 survives.
    const Case cases[] = {
        {"a", "a.ktx2"},
        {"chars/a.jpg", "chars/a.ktx2"},
        {"dir/a.b/c", "dir/a.b/c.ktx2"},
        {"chars/a.jpg?v=12", "chars/a.ktx2?v=12"},
        {"chars/a.ktx2", "chars/a.ktx2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(kestrune::caching::KtxSpriteHandler::ChangeExtension(c.key), c.ktx);
        EXPECT_EQ(kestrune::caching::KtxSpriteHandler().ParseKey(c.key), c.ktx);
    }
}

TEST(CacheKeysTest, EachHandlerFetchesItsOwnKey) {
    struct Case {
        const char* key;
        const char* jpgSprite;
        const char* jpgDepth;
        const char* ktxDepth;
    };
    // The depth suffix goes between the bare name and the extension. The KTX handler also swaps
    // the extension, or adds one where the key has none, as for chars/hero.
    const Case cases[] = {
        {"chars/hero.jpg", "chars/hero.jpg", "chars/hero_depth.jpg", "chars/hero_depth.ktx2"},
        // Every occurrence of the bare name, the folder's too.
        {"hero/hero.jpg", "hero/hero.jpg", "hero_depth/hero_depth.jpg",
         "hero_depth/hero_depth.ktx2"},
        {"chars/hero", "chars/hero", "chars/hero_depth", "chars/hero_depth.ktx2"},
        {"chars/hero.jpg?v=3", "chars/hero.jpg?v=3", "chars/hero_depth.jpg?v=3",
         "chars/hero_depth.ktx2?v=3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(kestrune::caching::JpgSpriteHandler().ParseKey(c.key), c.jpgSprite);
        EXPECT_EQ(kestrune::caching::JpgDepthMapHandler().ParseKey(c.key), c.jpgDepth);
        EXPECT_EQ(kestrune::caching::KtxDepthMapHandler().ParseKey(c.key), c.ktxDepth);
    }
}

TEST(CacheKeysTest, ADepthMapNeedsAFileName) {
    // Both keys have an empty bare name: nothing follows the slash, or nothing precedes the dot.
    for (const char* key : {"chars/", "chars/.jpg"}) {
        SCOPED_TRACE(key);
        EXPECT_THROW(kestrune::caching::JpgDepthMapHandler().ParseKey(key), std::invalid_argument);
    }
    EXPECT_THROW(kestrune::caching::KtxDepthMapHandler().ParseKey("chars/.jpg"),
                 std::invalid_argument);
}

TEST(KeyPathTest, CombineJoinsByFilePathRules) {
    struct Case {
        const char* path;
        const char* name;
        const char* joined;
    };
    // A slash is added where the base lacks one. A name that starts with a slash replaces the
    // base, and an empty base adds no slash.
    const Case cases[] = {
        {"https://cdn.test/static/", "chars/a.ktx2", "https://cdn.test/static/chars/a.ktx2"},
        {"https://cdn.test/static", "chars/a.ktx2", "https://cdn.test/static/chars/a.ktx2"},
        {"https://cdn.test/static/", "/chars/a.ktx2", "/chars/a.ktx2"},
        {"", "chars/a.ktx2", "chars/a.ktx2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(KeyPath::Combine(c.path, c.name), c.joined);
    }
}

}  // namespace
