#pragma once

#include "core/processes/Process.h"
#include "core/processes/ProcessFactory.h"
#include "core/utils/PerfDebugUtil.h"
#include "core/utils/PerfStamp.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vornhald::processes {

class ISequence;

// What the serial, parallel and conditional processes share: the item list and its adders,
// weighted progress, abort and cleanup, and the timing stamps. Each composite adds the routine
// that decides which items to start and what to do when one completes.
//
// Items keep insertion order: the order in which they are started, scanned, aborted and summed.
template <class TInterface, class TItem>
class CompositeProcess : public Process {
public:
    std::shared_ptr<TInterface> AddItem(std::shared_ptr<vornhald::processes::Process> process) {
        auto item = std::make_shared<TItem>(std::move(process));
        _items.push_back(item);
        return item;
    }

    // Synchronous actions hardly move the progress.
    std::shared_ptr<TInterface> AddSyncAction(ProcessFactory::Action action) {
        return WithWeight(AddItem(ProcessFactory::FromSyncAction(std::move(action))), kSyncWeight);
    }
    template <class F, class T>
    std::shared_ptr<TInterface> AddSyncAction(F action, T actionArg) {
        return WithWeight(
            AddItem(ProcessFactory::FromSyncAction(std::move(action), std::move(actionArg))),
            kSyncWeight);
    }
    template <class F, class T1, class T2>
    std::shared_ptr<TInterface> AddSyncAction(F action, T1 actionArg1, T2 actionArg2) {
        return WithWeight(AddItem(ProcessFactory::FromSyncAction(
                              std::move(action), std::move(actionArg1), std::move(actionArg2))),
                          kSyncWeight);
    }

    std::shared_ptr<TInterface> AddAsyncAction(ProcessFactory::AsyncAction asyncAction) {
        return AddItem(ProcessFactory::FromAsyncAction(std::move(asyncAction)));
    }
    template <class F, class T>
    std::shared_ptr<TInterface> AddAsyncAction(F asyncAction, T asyncActionArg) {
        return AddItem(
            ProcessFactory::FromAsyncAction(std::move(asyncAction), std::move(asyncActionArg)));
    }
    template <class F, class T1, class T2>
    std::shared_ptr<TInterface> AddAsyncAction(F asyncAction, T1 asyncActionArg1,
                                               T2 asyncActionArg2) {
        return AddItem(ProcessFactory::FromAsyncAction(
            std::move(asyncAction), std::move(asyncActionArg1), std::move(asyncActionArg2)));
    }

    std::shared_ptr<TInterface> AddLazyItem(
        LazyProcess::CreationMethod innerProcessCreationMethod) {
        return AddItem(ProcessFactory::CreateLazy(std::move(innerProcessCreationMethod)));
    }
    std::shared_ptr<TInterface> AddRoutine(RoutineProcess::CreationMethod routineCreationMethod) {
        return AddItem(ProcessFactory::FromRoutine(std::move(routineCreationMethod)));
    }
    std::shared_ptr<TInterface> AddAsyncOperation(
        AsyncOperationProcess::CreationMethod asyncOperationCreationMethod) {
        return AddItem(ProcessFactory::FromAsyncOperation(std::move(asyncOperationCreationMethod)));
    }
    std::shared_ptr<TInterface> AddSequence(std::shared_ptr<ISequence> sequence) {
        return AddItem(ProcessFactory::FromSequence(std::move(sequence)));
    }

    bool IsEmpty() const { return _items.empty(); }
    int ItemCount() const { return static_cast<int>(_items.size()); }

protected:
    CompositeProcess(bool perfDebugEnabled, std::string debugTag, std::string stampPrefix,
                     std::string stampColor)
        : _perfDebugEnabled(perfDebugEnabled),
          _debugTag(std::move(debugTag)),
          _stampPrefix(std::move(stampPrefix)),
          _stampColor(std::move(stampColor)) {}

    // A child completion reported after its Execute returned.
    virtual void OnAsyncItemComplete(TItem& item) = 0;

    // Runs a child the way every parent does: the child never calls back when it completes
    // inside its own Execute; the caller tests its state right after instead.
    void StartItem(const std::shared_ptr<TItem>& item) {
        if (_perfDebugEnabled) item->startStamp = LogPerfDebugStamp(ItemMessage(*item, "start"));
        const auto child = item->child();
        child->skipExecutionCallbackIfCompletedInstantly = true;
        child->Execute([token = LifeToken(), this, weakItem = std::weak_ptr<TItem>(item)] {
            const auto reported = weakItem.lock();
            if (token.lock() && reported) OnAsyncItemComplete(*reported);
        });
    }

    bool IsComplete(const TItem& item) const {
        return item.child()->CurrentState() == State::Complete;
    }

    void StampStart() {
        if (_perfDebugEnabled) _startStamp = LogPerfDebugStamp("start");
    }
    void StampSyncComplete(const TItem& item) {
        LogPerfDebugStamp(ItemMessage(item, "sync-complete"), item.startStamp);
    }
    void StampAsyncComplete(const TItem& item) {
        LogPerfDebugStamp(ItemMessage(item, "complete"), item.startStamp);
    }
    void StampComplete() { LogPerfDebugStamp("complete", _startStamp); }

    utils::PerfStamp LogPerfDebugStamp(const std::string& message,
                                       const std::optional<utils::PerfStamp>& since = {}) {
        if (!_perfDebugEnabled) return {};
        return utils::PerfDebugUtil::LogStamp(_stampPrefix + _debugTag + ") " + message,
                                              _stampColor, since);
    }

    // The weighted mean of the children's progress. The total weight is taken at the first
    // query, so items added later do not count in it.
    float PerformGetInProgressRatio() override {
        const bool sumWeights = !_totalWeight;
        if (sumWeights) _totalWeight = 0.0f;
        float progress = 0.0f;
        for (const auto& item : _items) {
            if (sumWeights) *_totalWeight += item->Weight;
            progress += item->child()->GetProgress() * item->Weight;
        }
        return progress / *_totalWeight;
    }

    // Children that never started pass to Aborted, running ones are aborted, finished ones are
    // left alone.
    void PerformProgressionAbort() override {
        for (size_t i = 0; i < _items.size(); ++i) {
            const auto item = _items[i];
            item->child()->KillIfIncomplete();
        }
    }

    // A finished composite holds no items.
    void PerformCleanup() override {
        _items.clear();
        _items.shrink_to_fit();
    }

    // Lines of every running child, in list order.
    std::vector<std::string> RunningChildrenLines(bool firstOnly) const {
        std::vector<std::string> lines;
        for (const auto& item : _items) {
            if (item->child()->CurrentState() != State::InProgress) continue;
            for (auto& line : item->child()->EnumerateDebugInfoTextLines()) {
                lines.push_back(std::move(line));
            }
            if (firstOnly) break;
        }
        return lines;
    }

    std::vector<std::shared_ptr<TItem>> _items;
    std::optional<float> _totalWeight;
    bool _perfDebugEnabled;
    std::string _debugTag;
    utils::PerfStamp _startStamp;

private:
    static constexpr float kSyncWeight = 0.01f;

    static std::shared_ptr<TInterface> WithWeight(std::shared_ptr<TInterface> item, float weight) {
        item->SetWeight(weight);
        return item;
    }
    static std::string ItemMessage(const TItem& item, const char* what) {
        return "Item (" + item.DebugTag + ") " + what;
    }

    std::string _stampPrefix;
    std::string _stampColor;
};

}  // namespace vornhald::processes
