/*
 * Checks the JSON written from a log record in its two shapes: the nested document of
 * LogForm::ToJson and the flat record that json::ToJson makes of the same object. The tests set
 * public fields or override the protected builders, serialise, parse the text back and compare
 * keys and values. KeysOf supplies the key order, so the layout is pinned as well as the content.
 */
#include "core/logging/LogForm.h"

#include "platform/json/JsonUtility.h"
#include "platform/json/Value.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using vornhald::debugging::logger::LogForm;

// Gives the keys in the order the parsed value iterates them, so callers can check order and not
// just presence. Nested objects add their own key but not the keys inside them.
std::vector<std::string> KeysOf(const json::Value& object) {
    std::vector<std::string> keys;
    for (const auto& item : object.items()) keys.push_back(item.key());
    return keys;
}

// ElementsAre compares number, names and order, so a key that is added, dropped or moved at one of
// these levels fails here.
TEST(LogFormTest, TheDocumentHasTheSinksKeysInOrder) {
    const json::Value document = json::Parse(LogForm().ToJson());
    EXPECT_THAT(KeysOf(document), testing::ElementsAre("mobile", "user"));
    EXPECT_THAT(
        KeysOf(document["mobile"]),
        testing::ElementsAre("iid", "build_type", "build_lib", "buildStamp", "build_asset_variant",
                             "error", "syslog", "requestLog", "server"));
    EXPECT_THAT(KeysOf(document["mobile"]["error"]),
                testing::ElementsAre("build_version", "session_id", "level", "event_level_id",
                                     "current_scene", "quest", "register", "isOnline", "message",
                                     "elapsed_time", "log", "stack_trace", "capabilities", "scene",
                                     "used_memory", "clientStamp"));
    EXPECT_THAT(KeysOf(document["mobile"]["error"]["capabilities"]),
                testing::ElementsAre("model", "os", "memory", "lang", "gpu_name", "gpu_api",
                                     "cpu_type", "cpu_count", "max_texture_size", "shader_level"));
    EXPECT_THAT(KeysOf(document["mobile"]["server"]),
                testing::ElementsAre("web", "pid", "method", "duration", "generation"));
    EXPECT_THAT(KeysOf(document["user"]), testing::ElementsAre("platform", "social_id", "uid"));
}

TEST(LogFormTest, AnEmptyRecordWritesEmptyTextsAndTheBuildFacts) {
    const json::Value document = json::Parse(LogForm().ToJson());
    const json::Value& mobile = document["mobile"];
    EXPECT_EQ(mobile["iid"], "");
    EXPECT_EQ(mobile["build_lib"], "");
    // Present although no field was set. The number is written out here, so it has to change
    // together with the one the document carries.
    EXPECT_EQ(mobile["buildStamp"], 1731664796);
    EXPECT_EQ(mobile["syslog"], "");
    EXPECT_EQ(mobile["requestLog"], "");
#ifdef NDEBUG
    // The expected text follows NDEBUG as this source is compiled, so the code that fills
    // build_type has to be built with the same setting.
    EXPECT_EQ(mobile["build_type"], "release");
#else
    EXPECT_EQ(mobile["build_type"], "debug");
#endif
    EXPECT_EQ(mobile["error"]["build_version"], KESTRUNE_BUNDLE_VERSION);
    EXPECT_EQ(mobile["error"]["message"], "");
    EXPECT_EQ(mobile["error"]["isOnline"], false);
    EXPECT_EQ(document["user"]["platform"], "ot");
    EXPECT_EQ(document["user"]["uid"], "");
}

// Field names and document keys differ, and the fields are spread over three objects: errorMessage
// becomes message under error, pid goes to server, and uid goes to user. Distinct values show a
// field that lands under the wrong key.
TEST(LogFormTest, TheRecordsFieldsLandInTheNestedRecords) {
    LogForm form;
    form.errorMessage = "[Network] x";
    form.stackTrace = "at A";
    form.elapsedTime = 12000;
    form.debugLog = "line";
    form.uid = "u1";
    form.social_id = "s1";
    // Too large for 32 bits, so the value would come back changed if it passed through a 32-bit
    // integer on the way.
    form.register_ = 1700000000123;
    form.isOnline = true;
    // The largest unsigned 32-bit value. Written through a signed 32-bit integer it would come out
    // as -1.
    form.used_memory = 4294967295u;
    form.clientStamp = 1715947439;
    form.web = "127.0.0.1:8443";
    form.pid = 7;
    form.method = "user.my";
    // 0.5 and 3.0 are exact in binary, so the float fields equal the double literals below. A
    // value such as 0.1f would not equal 0.1 after widening.
    form.duration = 0.5f;
    form.generation = 3.0f;
    const json::Value document = json::Parse(form.ToJson());
    const json::Value& error = document["mobile"]["error"];
    EXPECT_EQ(error["message"], "[Network] x");
    EXPECT_EQ(error["stack_trace"], "at A");
    EXPECT_EQ(error["elapsed_time"], 12000);
    EXPECT_EQ(error["log"], "line");
    EXPECT_EQ(error["register"], 1700000000123);
    EXPECT_EQ(error["isOnline"], true);
    EXPECT_EQ(error["used_memory"], 4294967295u);
    EXPECT_EQ(error["clientStamp"], 1715947439);
    const json::Value& server = document["mobile"]["server"];
    EXPECT_EQ(server["web"], "127.0.0.1:8443");
    EXPECT_EQ(server["pid"], 7);
    EXPECT_EQ(server["method"], "user.my");
    EXPECT_EQ(server["duration"], 0.5);
    EXPECT_EQ(server["generation"], 3.0);
    EXPECT_EQ(document["user"]["uid"], "u1");
    EXPECT_EQ(document["user"]["social_id"], "s1");
}

// A game's record adds its data by overriding the builders; ToJson calls them when it runs.
class GameForm : public LogForm {
public:
    std::string appLog;

protected:
    // Starts from the base result and replaces one field, so the rest of the record keeps what
    // LogForm put there. GetErrorDic below works the same way.
    TypeDic GetTypeDic() const override {
        TypeDic dic = LogForm::GetTypeDic();
        dic.syslog = appLog;
        return dic;
    }
    ErrorDic GetErrorDic() const override {
        ErrorDic dic = LogForm::GetErrorDic();
        dic.build_version = "1.4.2.57";
        return dic;
    }
};

TEST(LogFormTest, OverridesAreAppliedAtTheTimeOfWriting) {
    GameForm form;
    // Set after construction and still found in the document, so the builders have to run inside
    // ToJson and not in the constructor, where the override would not be reached either.
    form.appLog = "[i] late\n";
    const json::Value document = json::Parse(form.ToJson());
    EXPECT_EQ(document["mobile"]["syslog"], "[i] late\n");
    EXPECT_EQ(document["mobile"]["error"]["build_version"], "1.4.2.57");
}

// The flat form uses the member names as keys, with one exception: register is a C++ keyword, so
// the member is register_ while the key stays "register". The mapping has to hold in both
// directions.
TEST(LogFormTest, TheRecordItselfSerialisesItsFieldsUnderTheirNames) {
    LogForm form;
    form.register_ = 5;
    const json::Value record = json::Parse(json::ToJson(form));
    EXPECT_THAT(KeysOf(record),
                testing::ElementsAre("errorMessage", "stackTrace", "elapsedTime", "debugLog",
                                     "type", "platform", "social_id", "uid", "session_id", "level",
                                     "event_level_id", "current_scene", "quest", "register",
                                     "isOnline", "scene", "used_memory", "clientStamp", "web",
                                     "pid", "method", "duration", "generation"));
    EXPECT_EQ(record["register"], 5);
    // Reading accepts a record with just two of its keys, and "register":9 ends up in register_.
    EXPECT_EQ(json::FromJson<LogForm>(R"({"register":9,"type":"Error"})").register_, 9);
}

}  // namespace
