#pragma once

#include "core/ads/AdInterfaces.h"

#include <memory>

namespace vornhald::ads {

// What the library needs of the app for one mediator: which network, how to make it and its
// adverts, and (set together) the routine runner, network check and log.
class AdService {
public:
    AdService(EAdMediator mediator, std::shared_ptr<IAdMediatorFactory> mediatorFactory,
              std::shared_ptr<IAdFactory> adFactory);

    void SetHandlers(std::shared_ptr<IAdRoutineHandler> routineHandler,
                     std::shared_ptr<IAdNetworkChecker> networkChecker,
                     std::shared_ptr<IAdLogHandler> logHandler);

    EAdMediator Mediator() const { return _mediator; }
    IAdMediatorFactory& MediatorFactory() const { return *_mediatorFactory; }
    IAdFactory& AdFactory() const { return *_adFactory; }
    IAdRoutineHandler* RoutineHandler() const { return _routineHandler.get(); }
    IAdNetworkChecker* NetworkChecker() const { return _networkChecker.get(); }
    IAdLogHandler* LogHandler() const { return _logHandler.get(); }

    void LogInfo(const std::string& text) const;
    void LogWarning(const std::string& text) const;

private:
    EAdMediator _mediator;
    std::shared_ptr<IAdMediatorFactory> _mediatorFactory;
    std::shared_ptr<IAdFactory> _adFactory;
    std::shared_ptr<IAdRoutineHandler> _routineHandler;
    std::shared_ptr<IAdNetworkChecker> _networkChecker;
    std::shared_ptr<IAdLogHandler> _logHandler;
};

}  // namespace vornhald::ads
