#pragma once

#include "platform/android/JavaCall.h"
#include "platform/android/JavaValue.h"

#include <memory>

namespace android {

// The Java side as the process sees it: every class, object, method and field access goes
// through the current bridge. On the desktop that is a RecordingBridge, which answers with the
// desktop's own values and lets tests script the plug-ins.
class Bridge {
public:
    virtual ~Bridge() = default;

    // Carries out one call and gives its answer (null for void calls). Failures on the Java side
    // are thrown as JavaException.
    virtual JavaValue Invoke(const JavaCall& call) = 0;

    // The bridge in use; the first use without an installed one installs a RecordingBridge.
    static Bridge& Current();
    static std::shared_ptr<Bridge> CurrentShared();
    // Replaces the bridge for every later call; null goes back to a fresh default at next use.
    static void Install(std::shared_ptr<Bridge> bridge);
};

}  // namespace android
