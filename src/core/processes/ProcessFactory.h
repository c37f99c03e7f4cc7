#pragma once

#include "core/processes/ArgActionProcess.h"
#include "core/processes/ArgAsyncActionProcess.h"
#include "core/processes/AsyncOperationProcess.h"
#include "core/processes/LazyProcess.h"
#include "core/processes/Process.h"
#include "core/processes/RoutineProcess.h"

#include <functional>
#include <memory>
#include <type_traits>

namespace engine {
class AsyncOperation;
}
namespace tween {
class Sequence;
}

namespace vornhald::processes {

class ISequence;

// Makes the simple processes, each in Standby and typed as Process. Argument values of the
// typed forms are captured now; creation methods run only when the process is executed.
class ProcessFactory {
public:
    using Action = std::function<void()>;
    using AsyncAction = std::function<void(Action done)>;

    static std::shared_ptr<Process> CreateEmpty();
    static std::shared_ptr<Process> CreateLazy(
        LazyProcess::CreationMethod innerProcessCreationMethod);

    static std::shared_ptr<Process> FromSyncAction(Action action);
    template <class F, class T>
    static std::shared_ptr<Process> FromSyncAction(F action, T actionArg) {
        return std::make_shared<ArgActionProcess<T>>(std::function<void(T)>(std::move(action)),
                                                     std::move(actionArg));
    }
    template <class F, class T1, class T2>
    static std::shared_ptr<Process> FromSyncAction(F action, T1 actionArg1, T2 actionArg2) {
        return std::make_shared<ArgActionProcess<T1, T2>>(
            std::function<void(T1, T2)>(std::move(action)), std::move(actionArg1),
            std::move(actionArg2));
    }

    static std::shared_ptr<Process> FromAsyncAction(AsyncAction asyncAction);
    template <class F, class T>
    static std::shared_ptr<Process> FromAsyncAction(F asyncAction, T asyncActionArg) {
        return std::make_shared<ArgAsyncActionProcess<T>>(
            typename ArgAsyncActionProcess<T>::AsyncAction(std::move(asyncAction)),
            std::move(asyncActionArg));
    }
    template <class F, class T1, class T2>
    static std::shared_ptr<Process> FromAsyncAction(F asyncAction, T1 asyncActionArg1,
                                                    T2 asyncActionArg2) {
        return std::make_shared<ArgAsyncActionProcess<T1, T2>>(
            typename ArgAsyncActionProcess<T1, T2>::AsyncAction(std::move(asyncAction)),
            std::move(asyncActionArg1), std::move(asyncActionArg2));
    }

    static std::shared_ptr<Process> FromRoutine(
        RoutineProcess::CreationMethod routineCreationMethod);
    static std::shared_ptr<Process> FromAsyncOperation(
        AsyncOperationProcess::CreationMethod asyncOperationCreationMethod);
    // An engine operation (web request, bundle or asset load) made when the process executes.
    static std::shared_ptr<Process> FromAsyncOperation(
        std::function<std::shared_ptr<engine::AsyncOperation>()> operationCreationMethod);
    static std::shared_ptr<Process> FromSequence(std::shared_ptr<ISequence> sequence);
    // The sequence is paused now and plays when the process executes.
    static std::shared_ptr<Process> FromSequence(std::shared_ptr<tween::Sequence> sequence);
};

}  // namespace vornhald::processes
