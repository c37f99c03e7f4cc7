/*
 * Answers Java calls on the desktop from three tables: handlers by class and member, static fields
 * by class and name, and object fields by object id and name. Invoke records the call before it
 * looks anything up, so a call that ends in an exception is still listed. The desktop's default
 * handlers sit in the same table as scripted ones. Posted runnables gather in a shared queue,
 * which is drained by RunUiThread or by a hook in the engine's frame.
 */
#include "platform/android/RecordingBridge.h"

#include "platform/android/DesktopDeviceInfo.h"
#include "platform/android/DesktopSystemAnswers.h"
#include "platform/android/EnginePlayer.h"
#include "platform/android/JavaException.h"
#include "platform/engine/core/PlayerLoop.h"

namespace android {
namespace {

using UiQueue = std::deque<JavaRunnable>;

void Drain(UiQueue& queue) {
    // Only what was posted before this run: a runnable that posts another leaves it for later.
    UiQueue batch;
    // Swapping empties the shared queue before anything runs, so posting never alters the deque
    // being iterated. With A and B queued and A posting C, this run does A and B, and C stays
    // queued.
    batch.swap(queue);
    for (auto& runnable : batch) {
        if (runnable.run) runnable.run();
    }
}

std::string Describe(const JavaCall& call) { return call.className + "." + call.member; }

bool IsFieldRead(JavaCall::Kind kind) {
    return kind == JavaCall::Kind::GetField || kind == JavaCall::Kind::GetStaticField;
}

bool IsFieldWrite(JavaCall::Kind kind) {
    return kind == JavaCall::Kind::SetField || kind == JavaCall::Kind::SetStaticField;
}

}  // namespace

RecordingBridge::RecordingBridge() {
    // The activity has to exist before the answers are installed, because one of them copies its
    // reference. It takes id 1, the first after null.
    activity_ = NewObject(EnginePlayer::ACTIVITY_CLASS_NAME);
    InstallDesktopAnswers();
}

void RecordingBridge::InstallDesktopAnswers() {
    Answer(EnginePlayer::CLASS_NAME, EnginePlayer::CURRENT_ACTIVITY_FIELD, JavaValue(activity_));
    Answer(EnginePlayer::ACTIVITY_CLASS_NAME, "runOnUiThread", [this](const JavaCall& call) {
        if (call.args.size() != 1)
            throw JavaException("java.lang.NoSuchMethodError: runOnUiThread");
        // A null argument throws here too, since As gives an empty value only for strings,
        // references and arrays.
        PostToUiThread(call.args[0].As<JavaRunnable>());
        return JavaValue();
    });
    DesktopDeviceInfo::Install(*this);
    DesktopSystemAnswers::Install(*this);
}

JavaValue RecordingBridge::Invoke(const JavaCall& call) {
    calls_.push_back(call);
    // The key holds neither the call's kind nor its return type. An answer for a field therefore
    // serves reads and writes alike, and a write to such a field is not stored.
    if (auto answer = answers_.find({call.className, call.member}); answer != answers_.end()) {
        // A copy: the answer may script the bridge again while it runs.
        Handler handler = answer->second;
        return handler(call);
    }
    if (IsFieldWrite(call.kind)) {
        StoreField(call);
        return {};
    }
    if (IsFieldRead(call.kind)) {
        if (auto stored = StoredField(call)) return *stored;
        // A field never written has no default such as 0 or null; reading it is an error.
        throw JavaException("java.lang.NoSuchFieldError: " + Describe(call));
    }
    if (call.kind == JavaCall::Kind::NewObject) return JavaValue(NewObject(call.className));
    if (call.returns == JavaType::Void) return {};
    throw JavaException("java.lang.NoSuchMethodError: " + Describe(call) + " returning " +
                        ToString(call.returns));
}

void RecordingBridge::Answer(std::string className, std::string member, JavaValue value) {
    // The same value goes out each time, so a scripted reference always names one object; a
    // handler is needed to give a new one per call.
    Answer(std::move(className), std::move(member),
           [value = std::move(value)](const JavaCall&) { return value; });
}

void RecordingBridge::Answer(std::string className, std::string member, Handler handler) {
    answers_[{std::move(className), std::move(member)}] = std::move(handler);
}

void RecordingBridge::Fail(std::string className, std::string member, std::string message) {
    Answer(std::move(className), std::move(member),
           [message = std::move(message)](const JavaCall&) -> JavaValue {
               throw JavaException(message);
           });
}

JavaRef RecordingBridge::NewObject(std::string className) {
    // References compare by id alone, so the rising counter is what keeps two objects of the same
    // class distinct.
    return JavaRef{std::move(className), nextId_++};
}

std::vector<JavaCall> RecordingBridge::CallsTo(std::string_view className,
                                               std::string_view member) const {
    std::vector<JavaCall> found;
    for (const auto& call : calls_) {
        if (call.className == className && call.member == member) found.push_back(call);
    }
    return found;
}

void RecordingBridge::RunUiThread() { Drain(*uiQueue_); }

void RecordingBridge::PostToUiThread(JavaRunnable runnable) {
    uiQueue_->push_back(std::move(runnable));
    // One pass of the frame's first phase runs the queue; the hook removes itself, so a bridge
    // replaced or gone before that frame leaves nothing behind.
    auto handle = std::make_shared<engine::PlayerLoop::Handle>(0);
    std::weak_ptr<UiQueue> queue = uiQueue_;
    *handle = engine::PlayerLoop::Add(engine::LoopPhase::PreUpdate, [queue, handle] {
        // The handle sits in shared storage because this lambda is built before Add returns the
        // value. Each post adds its own hook: after two posts, the hook that runs first drains
        // both runnables and the other takes only what has been queued since.
        engine::PlayerLoop::Remove(*handle);
        if (auto pending = queue.lock()) Drain(*pending);
    });
}

std::optional<JavaValue> RecordingBridge::StoredField(const JavaCall& call) const {
    if (call.kind == JavaCall::Kind::GetStaticField) {
        auto found = staticFields_.find({call.className, call.member});
        if (found == staticFields_.end()) return std::nullopt;
        return found->second;
    }
    // The object's class is not part of the key, in line with how references compare.
    auto found = fields_.find({call.target.id, call.member});
    if (found == fields_.end()) return std::nullopt;
    return found->second;
}

void RecordingBridge::StoreField(const JavaCall& call) {
    // A write without an argument stores null. That still counts as a stored field, so a later
    // read returns null instead of throwing.
    JavaValue value = call.args.empty() ? JavaValue() : call.args[0];
    if (call.kind == JavaCall::Kind::SetStaticField) {
        staticFields_[{call.className, call.member}] = std::move(value);
        return;
    }
    fields_[{call.target.id, call.member}] = std::move(value);
}

}  // namespace android
