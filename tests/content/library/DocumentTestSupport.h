#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "content/library/LibrariesData.h"
#include "platform/json/Value.h"

namespace kestrune::testing {

// The whole content of a file, or an empty string when it cannot be read.
inline std::string ReadFileText(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// A fixture under tests/data/content/.
inline std::string ReadContentData(std::string_view name) {
    return ReadFileText(std::string(KESTRUNE_TEST_DATA_DIR) + "/content/" + std::string(name));
}

inline std::vector<std::string> KeysOf(const json::Value& object) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : object.items()) keys.push_back(key);
    return keys;
}

// Every value of `expected` is in `actual` at the same place; records in `actual` may hold
// more keys (the defaults of what `expected` leaves out). Numbers compare as written floats.
inline void ExpectContains(const json::Value& expected, const json::Value& actual,
                           const std::string& path) {
    if (expected.is_object()) {
        ASSERT_TRUE(actual.is_object()) << path;
        for (const auto& [key, value] : expected.items()) {
            ASSERT_TRUE(actual.contains(key)) << path << "." << key << " is not read";
            ExpectContains(value, actual[key], path + "." + key);
        }
        return;
    }
    if (expected.is_array()) {
        ASSERT_TRUE(actual.is_array()) << path;
        ASSERT_EQ(expected.size(), actual.size()) << path;
        for (std::size_t i = 0; i < expected.size(); ++i) {
            ExpectContains(expected[i], actual[i], path + "[" + std::to_string(i) + "]");
        }
        return;
    }
    if (expected.is_number() && actual.is_number()) {
        EXPECT_FLOAT_EQ(expected.get<float>(), actual.get<float>()) << path;
        return;
    }
    EXPECT_EQ(expected, actual) << path;
}

}  // namespace kestrune::testing
