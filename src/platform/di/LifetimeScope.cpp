#include "platform/di/LifetimeScope.h"

#include "platform/di/Container.h"
#include "platform/di/ContainerBuilder.h"

#include <stdexcept>

namespace di {

LifetimeScope::~LifetimeScope() { DisposeScope(); }

void LifetimeScope::Configure(ContainerBuilder&) {}

void LifetimeScope::Build() {
    if (container_ || building_) return;
    building_ = true;
    try {
        std::shared_ptr<Container> parent;
        if (LifetimeScope* parentScope = FindParent()) {
            if (!parentScope->container_) {
                throw std::logic_error("LifetimeScope: the parent scope is not built");
            }
            parent = parentScope->container_;
        }
        ContainerBuilder builder;
        builder.SetHierarchyRoot(gameObject());
        Configure(builder);
        container_ = builder.Build(std::move(parent));
    } catch (...) {
        building_ = false;
        throw;
    }
    building_ = false;
}

void LifetimeScope::Awake() { Build(); }

void LifetimeScope::OnDestroy() { DisposeScope(); }

void LifetimeScope::DisposeScope() {
    std::shared_ptr<Container> container = std::move(container_);
    container_.reset();
    if (container) container->Dispose();
}

}  // namespace di
