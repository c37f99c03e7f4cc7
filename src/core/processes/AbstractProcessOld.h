#pragma once

#include "core/processes/IProcessOld.h"

#include <memory>
#include <string>

namespace vornhald::processes_old {

class AbstractProcessOld : public IProcessOld {
public:
    static constexpr const char* TYPE = "AbstractProcess";

    AbstractProcessOld(const AbstractProcessOld&) = delete;
    AbstractProcessOld& operator=(const AbstractProcessOld&) = delete;
    ~AbstractProcessOld() override = default;

    Event<float>& OnProgress() final { return onProgress_; }
    int Id() const final { return id_; }
    float Progress() const final { return progress_; }
    bool IsDone() const final { return isDone_; }
    bool IsInProgress() const final { return isInProgress_; }
    std::string Info() const final { return GetInfo(); }
    const std::string& DebugName() const final { return debugName_; }
    void SetDebugName(std::string name) final { debugName_ = std::move(name); }

    // Runs PerformExecute once; does nothing while running or after completion. Throws when the
    // process was aborted before it completed.
    void Execute() final;
    // Stops the work and drops every handler without calling any of them.
    void Abort() final;

    void Handle(std::function<void()> onDone) override = 0;

protected:
    // Takes the next id of the one counter that every old process shares (the first is 1).
    AbstractProcessOld();

    virtual std::string GetInfo() const;
    virtual void PerformExecute() = 0;
    virtual void PerformAbort() = 0;
    virtual void PerformClear() = 0;

    // Progress only rises: a value not above the current one is ignored.
    void SetProgress(float value);
    // Drops the progress handlers, then what the subclass holds.
    void Clear();

    void SetIsInProgress(bool value) { isInProgress_ = value; }
    void SetIsDone(bool value) { isDone_ = value; }
    bool IsDestroyed() const { return isDestroyed_; }
    const std::string& Type() const { return type_; }
    void SetType(std::string type) { type_ = std::move(type); }

    // Expires when the process is destroyed, so that callbacks which outlive it (a call
    // target's done callback, a completion handler that drops the last owner) can tell.
    std::weak_ptr<void> LifeToken() const { return lifeToken_; }

private:
    static int s_idCounter;

    Event<float> onProgress_;
    std::string debugName_;
    int id_;
    bool isInProgress_ = false;
    bool isDone_ = false;
    bool isDestroyed_ = false;
    std::string type_ = TYPE;
    float progress_ = 0.0f;
    std::shared_ptr<int> lifeToken_ = std::make_shared<int>(0);
};

}  // namespace vornhald::processes_old
