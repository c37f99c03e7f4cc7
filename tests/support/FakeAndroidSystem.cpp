/*
 * Registers an answer on the recording bridge for each Java call the plug-in wrappers make, and
 * keeps what those calls carried in one shared State. Answers that create objects ask the bridge
 * for a new reference and file its details under the reference's id; later calls find them again
 * by that id. The public getters only read that State, so a test drives the wrappers first and
 * looks afterwards. The bridge has to be alive whenever an answer runs, as the answers hold a
 * plain pointer to it.
 */
#include "support/FakeAndroidSystem.h"

#include "core/plugins/clipboard/AndroidClipboard.h"
#include "core/plugins/notifications/AndroidNotificationCenter.h"
#include "core/plugins/notifications/AndroidNotificationLog.h"
#include "core/plugins/webview/AndroidUrlOpener.h"
#include "platform/android/EnginePlayer.h"
#include "platform/android/JavaException.h"
#include "platform/android/RecordingBridge.h"

#include <map>

namespace testsupport {
namespace {

using android::JavaCall;
using android::JavaRef;
using android::JavaValue;

constexpr const char* kActivity = android::EnginePlayer::ACTIVITY_CLASS_NAME;
constexpr const char* kClipboardManager = "android.content.ClipboardManager";
constexpr const char* kApplication = "android.app.Application";

// Turns a call with too few arguments into the Java exception a wrong signature would raise,
// instead of reading past the end of the list. Surplus arguments go unnoticed.
const JavaValue& Arg(const JavaCall& call, std::size_t index) {
    if (index >= call.args.size()) {
        throw android::JavaException("java.lang.NoSuchMethodError: " + call.className + "." +
                                     call.member + " needs more arguments");
    }
    return call.args[index];
}

}  // namespace

// The maps are keyed by JavaRef id. An opened URL is found in two hops: the intent's id gives the
// URI reference in intentData, and that reference's id gives the text in uriTexts.
struct FakeAndroidSystem::State {
    std::map<std::uint64_t, std::string> clipTexts;
    std::optional<std::string> primaryClip;
    std::map<std::uint64_t, std::string> uriTexts;
    std::map<std::uint64_t, JavaRef> intentData;
    std::map<std::uint64_t, std::string> intentActions;
    std::map<std::uint64_t, Extras> extras;
    std::vector<std::string> openedUrls;
    JavaRef center;
    std::vector<std::string> notificationLog;
};

FakeAndroidSystem::FakeAndroidSystem(android::RecordingBridge& bridge)
    : state_(std::make_shared<State>()) {
    using vornhald::plugins::AndroidClipboard;
    using vornhald::plugins::AndroidNotificationCenter;
    using vornhald::plugins::AndroidNotificationLog;
    using vornhald::plugins::AndroidUrlOpener;
    auto* bridgePtr = &bridge;
    // The answers hold the State weakly, so they don't keep it alive after the fake is destroyed.
    // A call that needs it then gets a JavaException rather than a dangling access.
    std::weak_ptr<State> weak = state_;
    auto state = [weak] {
        auto locked = weak.lock();
        if (!locked) throw android::JavaException("the fake Android system is gone");
        return locked;
    };

    // Any service name other than the clipboard's gets an empty value, not an exception.
    bridge.Answer(kActivity, "getSystemService", [bridgePtr](const JavaCall& call) {
        if (Arg(call, 0).As<std::string>() != AndroidClipboard::CLIPBOARD_SERVICE)
            return JavaValue();
        return JavaValue(bridgePtr->NewObject(kClipboardManager));
    });
    bridge.Answer(AndroidClipboard::CLIP_DATA_CLASS, "newPlainText",
                  [bridgePtr, state](const JavaCall& call) {
                      const JavaRef clip = bridgePtr->NewObject(AndroidClipboard::CLIP_DATA_CLASS);
                      // Argument 0 is the clip's label, which is not kept; the text is argument 1.
                      state()->clipTexts[clip.id] = Arg(call, 1).As<std::string>();
                      return JavaValue(clip);
                  });
    bridge.Answer(kClipboardManager, "setPrimaryClip", [state](const JavaCall& call) {
        auto s = state();
        // A clip that newPlainText did not hand out has no entry, so at() throws std::out_of_range
        // and the previous primary clip stays.
        s->primaryClip = s->clipTexts.at(Arg(call, 0).As<JavaRef>().id);
        return JavaValue();
    });

    bridge.Answer(AndroidUrlOpener::URI_CLASS, "parse", [bridgePtr, state](const JavaCall& call) {
        const JavaRef uri = bridgePtr->NewObject(AndroidUrlOpener::URI_CLASS);
        state()->uriTexts[uri.id] = Arg(call, 0).As<std::string>();
        return JavaValue(uri);
    });
    // Covers the constructor with no arguments, with an action, and with an action and a URI. Only
    // what was passed is stored, so a bare intent has no entry in either map.
    bridge.Answer(AndroidUrlOpener::INTENT_CLASS, "<init>",
                  [bridgePtr, state](const JavaCall& call) {
                      const JavaRef intent = bridgePtr->NewObject(AndroidUrlOpener::INTENT_CLASS);
                      auto s = state();
                      if (call.args.size() >= 1)
                          s->intentActions[intent.id] = Arg(call, 0).As<std::string>();
                      if (call.args.size() >= 2)
                          s->intentData[intent.id] = Arg(call, 1).As<JavaRef>();
                      return JavaValue(intent);
                  });
    // Extras are appended, so putting the same key twice keeps both entries in call order. Handing
    // back the target lets calls be chained, as Android's putExtra does.
    bridge.Answer(AndroidUrlOpener::INTENT_CLASS, "putExtra", [state](const JavaCall& call) {
        state()->extras[call.target.id].emplace_back(Arg(call, 0).As<std::string>(), Arg(call, 1));
        return JavaValue(call.target);
    });
    bridge.Answer(kActivity, "startActivity", [state](const JavaCall& call) {
        auto s = state();
        const JavaRef intent = Arg(call, 0).As<JavaRef>();
        // Only view intents count as opened URLs; others are accepted and leave no trace in
        // openedUrls. The lookups use operator[], which adds an empty entry for an intent that has
        // none.
        if (s->intentActions[intent.id] != AndroidUrlOpener::ACTION_VIEW) return JavaValue();
        s->openedUrls.push_back(s->uriTexts[s->intentData[intent.id].id]);
        return JavaValue();
    });
    bridge.Answer(kActivity, "getApplicationContext", [bridgePtr](const JavaCall&) {
        return JavaValue(bridgePtr->NewObject(kApplication));
    });

    bridge.Answer(AndroidNotificationCenter::PLUGIN_CLASS, "InitializeImpl",
                  [bridgePtr, state](const JavaCall& call) {
                      // The value is dropped on purpose: reading it makes a call without the
                      // argument fail.
                      Arg(call, 0).As<JavaRef>();
                      const JavaRef center =
                          bridgePtr->NewObject(AndroidNotificationCenter::PLUGIN_CLASS);
                      // Each initialization makes a new center and replaces the one remembered
                      // before.
                      state()->center = center;
                      return JavaValue(center);
                  });
    bridge.Answer(AndroidNotificationCenter::PLUGIN_CLASS, "CreateNotificationIntent",
                  [bridgePtr](const JavaCall&) {
                      // Same class as the view intents, so the putExtra answer above serves it too
                      // and ExtrasOf can read the result.
                      return JavaValue(bridgePtr->NewObject(AndroidUrlOpener::INTENT_CLASS));
                  });
    bridge.Answer(AndroidNotificationLog::PLUGIN_CLASS, "getData", [state](const JavaCall& call) {
        // Insists on the object that getApplicationContext returns; passing the activity itself
        // ends in the exception.
        if (Arg(call, 0).As<JavaRef>().className != kApplication) {
            throw android::JavaException("java.lang.ClassCastException: not a context");
        }
        return JavaValue(state()->notificationLog);
    });
}

std::optional<std::string> FakeAndroidSystem::PrimaryClipText() const {
    return state_->primaryClip;
}

std::vector<std::string> FakeAndroidSystem::OpenedUrls() const { return state_->openedUrls; }

// An intent without extras and one the fake has never seen both give an empty list.
FakeAndroidSystem::Extras FakeAndroidSystem::ExtrasOf(const android::JavaRef& intent) const {
    auto found = state_->extras.find(intent.id);
    if (found == state_->extras.end()) return {};
    return found->second;
}

android::JavaRef FakeAndroidSystem::NotificationCenter() const { return state_->center; }

void FakeAndroidSystem::SetNotificationLog(std::vector<std::string> lines) {
    state_->notificationLog = std::move(lines);
}

}  // namespace testsupport
