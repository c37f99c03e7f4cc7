#pragma once

#include "platform/json/Fields.h"

#include <cstdint>
#include <string>

namespace vornhald::debugging::logger {

// One error record of the remote error log. The error's own fields are captured when the record
// is made; ToJson builds the nested document for the log sink at the time of sending, through
// the Get* builders, which a game's record overrides to add its own data.
class LogForm {
public:
    // Unix seconds at which this library was built, as the log sink expects it.
    static constexpr std::int64_t BUILD_STAMP = 1731664796;

    struct SystemData {
        std::string model;
        std::string os;
        std::int32_t memory = 0;
        std::string lang;
        std::string gpu_name;
        std::string gpu_api;
        std::string cpu_type;
        std::int32_t cpu_count = 0;
        std::int32_t max_texture_size = 0;
        std::int32_t shader_level = 0;
    };
    struct ErrorDic {
        std::string build_version;
        std::uint32_t session_id = 0;
        std::uint32_t level = 0;
        std::uint32_t event_level_id = 0;
        std::string current_scene;
        std::uint32_t quest = 0;
        std::int64_t register_ = 0;
        bool isOnline = false;
        std::string message;
        std::uint32_t elapsed_time = 0;
        std::string log;
        std::string stack_trace;
        SystemData capabilities;
        std::string scene;
        std::uint32_t used_memory = 0;
        std::int64_t clientStamp = 0;
    };
    struct ServerDic {
        std::string web;
        std::uint32_t pid = 0;
        std::string method;
        float duration = 0.0f;
        float generation = 0.0f;
    };
    struct TypeDic {
        std::string iid;
        std::string build_type;
        std::string build_lib;
        std::int64_t buildStamp = 0;
        std::string build_asset_variant;
        ErrorDic error;
        std::string syslog;
        std::string requestLog;
        ServerDic server;
    };
    struct UserDic {
        std::string platform;
        std::string social_id;
        std::string uid;
    };
    struct DataDic {
        TypeDic mobile;
        UserDic user;
    };

    virtual ~LogForm() = default;

    // The compact JSON of the document: {"mobile":{...},"user":{...}}.
    std::string ToJson() const;

    std::string errorMessage;
    std::string stackTrace;
    // Milliseconds since start when the error happened.
    std::uint32_t elapsedTime = 0;
    std::string debugLog;
    // "Error", "Exception", "log" or a caller's own word.
    std::string type;
    std::string platform;
    std::string social_id;
    std::string uid;
    std::uint32_t session_id = 0;
    std::uint32_t level = 0;
    std::uint32_t event_level_id = 0;
    std::string current_scene;
    std::uint32_t quest = 0;
    // "register" in the documents.
    std::int64_t register_ = 0;
    bool isOnline = false;
    std::string scene;
    // Bytes.
    std::uint32_t used_memory = 0;
    // Unix seconds (UTC) of the device clock.
    std::int64_t clientStamp = 0;
    // The last completed server request.
    std::string web;
    std::uint32_t pid = 0;
    std::string method;
    float duration = 0.0f;
    float generation = 0.0f;

protected:
    virtual SystemData GetSystemData() const;
    virtual ErrorDic GetErrorDic() const;
    virtual TypeDic GetTypeDic() const;
    virtual UserDic GetUserDic() const;
    virtual DataDic GetDataDic() const;
    virtual ServerDic GetServerDic() const;
};

JSON_FIELDS(LogForm::SystemData, model, os, memory, lang, gpu_name, gpu_api, cpu_type, cpu_count,
            max_texture_size, shader_level)
JSON_FIELDS(LogForm::ErrorDic, build_version, session_id, level, event_level_id, current_scene,
            quest, JSON_KEY(register_, "register"), isOnline, message, elapsed_time, log,
            stack_trace, capabilities, scene, used_memory, clientStamp)
JSON_FIELDS(LogForm::ServerDic, web, pid, method, duration, generation)
JSON_FIELDS(LogForm::TypeDic, iid, build_type, build_lib, buildStamp, build_asset_variant, error,
            syslog, requestLog, server)
JSON_FIELDS(LogForm::UserDic, platform, social_id, uid)
JSON_FIELDS(LogForm::DataDic, mobile, user)
JSON_FIELDS(LogForm, errorMessage, stackTrace, elapsedTime, debugLog, type, platform, social_id,
            uid, session_id, level, event_level_id, current_scene, quest,
            JSON_KEY(register_, "register"), isOnline, scene, used_memory, clientStamp, web, pid,
            method, duration, generation)

}  // namespace vornhald::debugging::logger
