/*
 * Fills the error record's documents at send time: each override starts from the base record's
 * result and adds what the registered logger and the in-memory logs hold.
 */
#include "app/logging/GameLogForm.h"

#include "app/logging/DebugLogger.h"
#include "app/logging/IGameRequestSource.h"
#include "core/logging/Syslog.h"

#include <string>
#include <utility>

namespace kestrune::debugging {
namespace {

using Logger = vornhald::debugging::logger::DebugLogger<GameLogForm>;

// Empty when no logger is registered, when it is of another type, when it has no request source,
// or when that source has no variant to report.
std::string CurrentLibraryVersion() {
    const auto* logger = dynamic_cast<const DebugLogger*>(Logger::Instance());
    if (logger == nullptr || !logger->GameRequestSource()) return {};
    return logger->GameRequestSource()->GetCurrentVersionForLog().value_or("");
}

}  // namespace

GameLogForm::ErrorDic GameLogForm::GetErrorDic() const {
    ErrorDic dic = LogForm::GetErrorDic();
    const auto* logger = Logger::Instance();
    if (logger == nullptr) return dic;
    std::string version = logger->CurrentVersion();
    // An empty version leaves the build version as the base record set it.
    if (!version.empty()) dic.build_version = std::move(version);
    return dic;
}

GameLogForm::TypeDic GameLogForm::GetTypeDic() const {
    TypeDic dic = LogForm::GetTypeDic();
    // The request log already hides the session id and the signature.
    dic.syslog = vornhald::debugging::Syslog::AppLog();
    dic.requestLog = vornhald::debugging::Syslog::RequestsLog();
    dic.build_lib = CurrentLibraryVersion();
    return dic;
}

}  // namespace kestrune::debugging
