/*
 * Registers handlers on a bridge for system-service and notification members whose callers expect
 * a result back. Without them such a call would reach the bridge's last fallback and throw a
 * NoSuchMethodError. The handlers keep a reference to the bridge and ask it for objects at call
 * time, so they may run only while that bridge exists.
 */
#include "platform/android/DesktopSystemAnswers.h"

#include "platform/android/EnginePlayer.h"
#include "platform/android/JavaCall.h"
#include "platform/android/RecordingBridge.h"

#include <string>
#include <variant>
#include <vector>

namespace android {
namespace {

// An answer that hands out a new object of `className` on every call.
RecordingBridge::Handler NewObjectOf(RecordingBridge& bridge, const char* className) {
    // The class name is captured as a bare pointer, so it has to outlive the handler; the
    // constants passed below have static storage.
    return [&bridge, className](const JavaCall&) { return JavaValue(bridge.NewObject(className)); };
}

}  // namespace

void DesktopSystemAnswers::Install(RecordingBridge& bridge) {
    bridge.Answer(EnginePlayer::ACTIVITY_CLASS_NAME, "getSystemService",
                  [&bridge](const JavaCall& call) {
                      // A missing argument, a null or a value that is not text all leave this
                      // pointer null, so they get the null answer instead of an exception.
                      const std::string* service =
                          call.args.empty() ? nullptr
                                            : std::get_if<std::string>(&call.args[0].Get());
                      const bool clipboard = service != nullptr && *service == "clipboard";
                      if (!clipboard) return JavaValue();
                      return JavaValue(bridge.NewObject(CLIPBOARD_MANAGER_CLASS));
                  });
    bridge.Answer(CLIP_DATA_CLASS, "newPlainText", NewObjectOf(bridge, CLIP_DATA_CLASS));
    bridge.Answer(URI_CLASS, "parse", NewObjectOf(bridge, URI_CLASS));
    // Handing back the target's own reference keeps the id, so chained calls stay on one intent.
    bridge.Answer(INTENT_CLASS, "putExtra",
                  [](const JavaCall& call) { return JavaValue(call.target); });
    bridge.Answer(EnginePlayer::ACTIVITY_CLASS_NAME, "getApplicationContext",
                  NewObjectOf(bridge, APPLICATION_CLASS));
    bridge.Answer(NOTIFICATION_CENTER_CLASS, "InitializeImpl",
                  NewObjectOf(bridge, NOTIFICATION_CENTER_CLASS));
    bridge.Answer(NOTIFICATION_CENTER_CLASS, "CreateNotificationIntent",
                  NewObjectOf(bridge, INTENT_CLASS));
    bridge.Answer(NOTIFICATION_LOG_CLASS, "getData",
                  [](const JavaCall&) { return JavaValue(std::vector<std::string>{}); });
}

}  // namespace android
