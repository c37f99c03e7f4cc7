#include "core/processes/Process.h"

#include <fmt/format.h>

#include <stdexcept>
#include <utility>

namespace vornhald::processes {

const char* ToString(Process::State state) {
    switch (state) {
        case Process::State::Standby: return "Standby";
        case Process::State::InProgress: return "InProgress";
        case Process::State::Complete: return "Complete";
        case Process::State::Aborted: return "Aborted";
    }
    throw std::out_of_range("Process state out of range");
}

Process::Process() = default;

Process::~Process() = default;

void Process::Execute(std::function<void()> onDone) {
    const auto alive = KeepAlive();
    _currentState = State::InProgress;
    PerformExecute();
    if (_currentState == State::InProgress) {
        _onDone = std::move(onDone);
        return;
    }
    if (_currentState == State::Complete && onDone && !skipExecutionCallbackIfCompletedInstantly) {
        onDone();
    }
}

void Process::SetComplete() {
    if (_currentState == State::Aborted) return;
    const auto alive = KeepAlive();
    auto onDone = std::exchange(_onDone, nullptr);
    _currentState = State::Complete;
    if (onDone) onDone();
    PerformCleanup();
    _onDone = nullptr;
    OnKill.Clear();
}

void Process::KillIfIncomplete() {
    if (_currentState == State::Complete || _currentState == State::Aborted) return;
    const auto alive = KeepAlive();
    const State previous = _currentState;
    _currentState = State::Aborted;
    if (previous == State::InProgress) PerformProgressionAbort();
    OnKill.Raise();
    PerformCleanup();
    _onDone = nullptr;
    OnKill.Clear();
}

float Process::GetProgress() {
    switch (_currentState) {
        case State::Standby: return 0.0f;
        case State::InProgress: return _lastProgress = PerformGetInProgressRatio();
        case State::Complete: return 1.0f;
        case State::Aborted: return _lastProgress;
    }
    throw std::out_of_range("Process state out of range");
}

std::vector<std::string> Process::EnumerateDebugInfoTextLines() const {
    std::vector<std::string> lines;
    lines.push_back(fmt::format("{} > Process \"{}\"", ToString(_currentState), _title));
    for (const auto& line : EnumerateDebugInfoExtraTextLines()) lines.push_back("    " + line);
    return lines;
}

std::string Process::GetDebugInfo() const {
    const auto lines = EnumerateDebugInfoTextLines();
    std::string text;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) text += '\n';
        text += lines[i];
    }
    return text;
}

std::function<void()> Process::CompletionCallback() {
    return [token = LifeToken(), this] {
        if (token.lock()) SetComplete();
    };
}

std::shared_ptr<Process> Process::KeepAlive() { return weak_from_this().lock(); }

}  // namespace vornhald::processes
