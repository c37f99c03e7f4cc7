#pragma once

#include "platform/android/Bridge.h"
#include "platform/android/JavaCall.h"
#include "platform/android/JavaRef.h"
#include "platform/android/JavaValue.h"
#include "platform/android/PackageInfo.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace android {

// The desktop's Java side. It keeps every call it receives and answers it, in this order:
//   1. an answer scripted for the class and member (tests register these);
//   2. the desktop's own answers: the engine player's current activity, its runOnUiThread, the
//      device-information plug-in with the values of this machine and package, and inert
//      system services and notification plug-in (DesktopSystemAnswers);
//   3. the stored value of a field set before; a new object for a constructor;
//   4. nothing for a void method (the call is kept, so an unscripted plug-in is inert);
//      otherwise a NoSuchMethodError or NoSuchFieldError.
// Runnables posted to the UI thread wait until RunUiThread, which the engine's frame runs at
// its start (PreUpdate).
class RecordingBridge : public Bridge {
public:
    using Handler = std::function<JavaValue(const JavaCall& call)>;

    RecordingBridge();

    JavaValue Invoke(const JavaCall& call) override;

    // Scripting, per class and member (a method, a field, or "<init>"); a later answer for the
    // same member replaces the earlier one, including a desktop answer.
    void Answer(std::string className, std::string member, JavaValue value);
    void Answer(std::string className, std::string member, Handler handler);
    // The member throws a JavaException with this message.
    void Fail(std::string className, std::string member, std::string message);

    // A new object on the Java side, for answers that hand one out.
    JavaRef NewObject(std::string className);
    JavaRef CurrentActivity() const { return activity_; }

    // The package the desktop answers describe; until set, asking for it fails as a missing
    // package would.
    void SetPackageInfo(PackageInfo info) { package_ = std::move(info); }
    const std::optional<PackageInfo>& Package() const { return package_; }

    const std::vector<JavaCall>& Calls() const { return calls_; }
    std::vector<JavaCall> CallsTo(std::string_view className, std::string_view member) const;
    void ClearCalls() { calls_.clear(); }

    bool HasUiWork() const { return !uiQueue_->empty(); }
    // Runs the runnables posted so far, in order; ones posted meanwhile wait for the next run.
    void RunUiThread();

private:
    using Key = std::pair<std::string, std::string>;
    using UiQueue = std::deque<JavaRunnable>;

    void InstallDesktopAnswers();
    void PostToUiThread(JavaRunnable runnable);
    std::optional<JavaValue> StoredField(const JavaCall& call) const;
    void StoreField(const JavaCall& call);

    std::map<Key, Handler> answers_;
    std::map<Key, JavaValue> staticFields_;
    std::map<std::pair<std::uint64_t, std::string>, JavaValue> fields_;
    std::vector<JavaCall> calls_;
    std::uint64_t nextId_ = 1;
    JavaRef activity_;
    std::optional<PackageInfo> package_;
    std::shared_ptr<UiQueue> uiQueue_ = std::make_shared<UiQueue>();
};

}  // namespace android
