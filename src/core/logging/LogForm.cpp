/*
 * Builds the nested document of one error record and turns it into JSON. ToJson starts at
 * GetDataDic, which asks the type and user builders; the type builder asks the error and server
 * builders, and the error builder asks the system one. The calls are virtual, so an override at
 * one level reaches the document through the levels above it.
 */
#include "core/logging/LogForm.h"

#include "core/device/EngineSystemInfo.h"
#include "core/device/OperatingSystem.h"
#include "core/logging/Debug.h"
#include "platform/json/JsonUtility.h"

namespace vornhald::debugging::logger {

using device::EngineSystemInfo;

std::string LogForm::ToJson() const { return json::ToJson(GetDataDic()); }

// Read from the engine at each call and not kept in the record, so the document describes the
// device as it is when ToJson runs.
LogForm::SystemData LogForm::GetSystemData() const {
    SystemData data;
    data.model = EngineSystemInfo::DeviceModel();
    data.os = EngineSystemInfo::OperatingSystem();
    data.memory = EngineSystemInfo::SystemMemorySize();
    data.lang = EngineSystemInfo::SystemLanguage();
    data.gpu_name = EngineSystemInfo::GraphicsDeviceName();
    data.gpu_api = EngineSystemInfo::GraphicsDeviceType();
    data.cpu_type = EngineSystemInfo::ProcessorType();
    data.cpu_count = EngineSystemInfo::ProcessorCount();
    data.max_texture_size = EngineSystemInfo::MaxTextureSize();
    data.shader_level = EngineSystemInfo::GraphicsShaderLevel();
    return data;
}

LogForm::ErrorDic LogForm::GetErrorDic() const {
    ErrorDic dic;
    dic.build_version = KESTRUNE_BUNDLE_VERSION;
    dic.session_id = session_id;
    dic.level = level;
    dic.event_level_id = event_level_id;
    dic.current_scene = current_scene;
    dic.quest = quest;
    dic.register_ = register_;
    dic.isOnline = isOnline;
    dic.message = errorMessage;
    dic.elapsed_time = elapsedTime;
    dic.log = debugLog;
    dic.stack_trace = stackTrace;
    dic.capabilities = GetSystemData();
    dic.scene = scene;
    dic.used_memory = used_memory;
    dic.clientStamp = clientStamp;
    return dic;
}

// Leaves iid, build_lib, build_asset_variant, syslog and requestLog empty. An override that wants
// them in the document can call this builder first and then set them on the result.
LogForm::TypeDic LogForm::GetTypeDic() const {
    TypeDic dic;
    dic.build_type = Debug::isDebugBuild() ? "debug" : "release";
    dic.buildStamp = BUILD_STAMP;
    dic.error = GetErrorDic();
    dic.server = GetServerDic();
    return dic;
}

LogForm::UserDic LogForm::GetUserDic() const {
    UserDic dic;
    dic.platform = device::OperatingSystem::ExternalPlatformName();
    dic.social_id = social_id;
    dic.uid = uid;
    return dic;
}

LogForm::DataDic LogForm::GetDataDic() const {
    DataDic dic;
    dic.mobile = GetTypeDic();
    dic.user = GetUserDic();
    return dic;
}

LogForm::ServerDic LogForm::GetServerDic() const {
    ServerDic dic;
    dic.web = web;
    dic.pid = pid;
    dic.method = method;
    dic.duration = duration;
    dic.generation = generation;
    return dic;
}

}  // namespace vornhald::debugging::logger
