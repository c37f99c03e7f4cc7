#include "platform/di/ContainerBuilder.h"

namespace di {

ContainerBuilder::ContainerBuilder() = default;

ContainerBuilder::~ContainerBuilder() = default;

std::shared_ptr<Container> ContainerBuilder::Build(std::shared_ptr<Container> parent) {
    if (built_) throw std::logic_error("ContainerBuilder: a builder builds one scope");
    built_ = true;
    if (parent && parent->IsDisposed()) {
        throw std::logic_error("ContainerBuilder: the parent scope is disposed");
    }
    auto scope = std::make_shared<Container>(Container::PassKey{}, std::move(parent));
    scope->Adopt(std::move(registrations_));
    try {
        scope->Start(root_);
    } catch (...) {
        scope->Dispose();
        throw;
    }
    return scope;
}

}  // namespace di
