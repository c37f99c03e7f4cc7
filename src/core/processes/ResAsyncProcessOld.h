#pragma once

#include "core/processes/SimpleAsyncProcessOld.h"

#include <functional>
#include <stdexcept>
#include <vector>

namespace vornhald::processes_old::async {

// An old process that completes with a result. Typed handlers hear the result before the
// untyped ones; the result stays after the handlers are dropped.
template <class TCallResultType>
class ResAsyncProcessOld : public SimpleAsyncProcessOld {
public:
    // This very text, whatever the type argument.
    static constexpr const char* TYPE = "ResAsyncProcess<TCallResultType>";
    using ResultHandler = std::function<void(const TCallResultType&)>;
    using CallTarget = std::function<void(ResultHandler onDone)>;

    explicit ResAsyncProcessOld(CallTarget callTarget) : callTarget_(std::move(callTarget)) {
        SetType(TYPE);
    }

    virtual const TCallResultType& Result() const { return result_; }

    using SimpleAsyncProcessOld::Handle;
    // Called at once with the stored result when the process is already done.
    virtual void Handle(ResultHandler onDone) {
        if (!onDone) return;
        if (IsDone()) {
            onDone(result_);
            return;
        }
        onDone_.push_back(std::move(onDone));
    }

protected:
    // For subclasses that do the work themselves and finish through OnExecuteDone(result).
    ResAsyncProcessOld() = default;

    void PerformExecute() override {
        if (!callTarget_) {
            throw std::runtime_error(Type() + " -> PerformExecute: Call target must be not null!");
        }
        auto target = callTarget_;
        target([this, life = LifeToken()](const TCallResultType& result) {
            if (life.expired()) return;
            OnExecuteDone(result);
        });
    }

    void PerformClear() override {
        SimpleAsyncProcessOld::PerformClear();
        callTarget_ = nullptr;
        onDone_.clear();
    }

    void NotifyCompleteHandlers() override {
        auto life = LifeToken();
        auto handlers = std::move(onDone_);
        onDone_.clear();
        // A copy of the result: a handler may destroy the process that holds it.
        const TCallResultType result = result_;
        for (const auto& handler : handlers) handler(result);
        if (life.expired()) return;
        SimpleAsyncProcessOld::NotifyCompleteHandlers();
    }

    using SimpleAsyncProcessOld::OnExecuteDone;
    void OnExecuteDone(TCallResultType result) {
        // A process completes once: a late second answer must not replace the result that the
        // handlers already heard.
        if (IsDone()) return;
        result_ = std::move(result);
        FinishExecution();
    }

private:
    CallTarget callTarget_;
    std::vector<ResultHandler> onDone_;
    TCallResultType result_{};
};

}  // namespace vornhald::processes_old::async
