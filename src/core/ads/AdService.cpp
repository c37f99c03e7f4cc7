/*
 * Holds what an app plugs in for one mediator: the factories are required at construction, while
 * the handlers may come later or stay null.
 */
#include "core/ads/AdService.h"

#include <stdexcept>
#include <utility>

namespace vornhald::ads {

AdService::AdService(EAdMediator mediator, std::shared_ptr<IAdMediatorFactory> mediatorFactory,
                     std::shared_ptr<IAdFactory> adFactory)
    : _mediator(mediator),
      _mediatorFactory(std::move(mediatorFactory)),
      _adFactory(std::move(adFactory)) {
    // Tests the members, as the parameters were emptied by the moves. MediatorFactory() and
    // AdFactory() dereference without a check because of this.
    if (!_mediatorFactory || !_adFactory)
        throw std::invalid_argument("AdService needs a mediator factory and an advert factory");
}

void AdService::SetHandlers(std::shared_ptr<IAdRoutineHandler> routineHandler,
                            std::shared_ptr<IAdNetworkChecker> networkChecker,
                            std::shared_ptr<IAdLogHandler> logHandler) {
    _routineHandler = std::move(routineHandler);
    _networkChecker = std::move(networkChecker);
    _logHandler = std::move(logHandler);
}

void AdService::LogInfo(const std::string& text) const {
    // Without a log handler the text is dropped, so logging before SetHandlers is allowed.
    if (_logHandler) _logHandler->LogInfo(text);
}

void AdService::LogWarning(const std::string& text) const {
    if (_logHandler) _logHandler->LogWarning(text);
}

}  // namespace vornhald::ads
