#pragma once

#include "platform/di/Container.h"
#include "platform/di/ContainerBuilder.h"

#include <memory>

namespace kestrune {
class IChestRewardWindows;
class PlayerController;
class SettingsController;
}  // namespace kestrune

namespace testsupport {

// A session's player feature controllers for a test, made by the session scope's own
// registrations (SessionLifetimeScope::RegisterPlayerControllers) over the test's player and
// settings, with no analytics, no audience rule passing and the test's chest reward windows. A
// test registers the further seams its controllers need on `seams` before the first Get; the
// controllers go with this object.
class SessionControllers {
public:
    SessionControllers(std::shared_ptr<kestrune::PlayerController> player,
                       std::shared_ptr<kestrune::SettingsController> settings,
                       std::shared_ptr<kestrune::IChestRewardWindows> chestWindows);

    di::ContainerBuilder seams;

    template <class T>
    std::shared_ptr<T> Get() {
        if (!_scope) _scope = seams.Build();
        return _scope->Resolve<T>();
    }
    // Each pointer gets its controller.
    template <class... T>
    void Get(std::shared_ptr<T>&... controllers) {
        ((controllers = Get<T>()), ...);
    }

private:
    std::shared_ptr<di::Container> _scope;
};

}  // namespace testsupport
