#pragma once

#include "platform/json/Value.h"

#include <filesystem>
#include <fstream>
#include <mutex>

namespace kestrune::devserver {

// The request log: one JSON object per line and request, appended to a file of the state
// folder (owner only). The caller redacts what must not be written (the session number, the
// signature, the uploaded local record).
class RequestLog {
public:
    explicit RequestLog(const std::filesystem::path& file);
    void Write(const json::Value& entry);

private:
    std::mutex _mutex;
    std::ofstream _out;
};

}  // namespace kestrune::devserver
