#pragma once

#include "platform/engine/core/Script.h"

#include <memory>

namespace di {

class Container;
class ContainerBuilder;

// A scope that lives on a scene object: built in Awake (or by an earlier Build call), disposed
// when the object is destroyed. Subclasses register in Configure and name their parent scope in
// FindParent; RegisterComponentInHierarchy looks under this object.
//
// A build that fails (an installer or registration throws, a component is missing, an entry
// point fails) leaves no scope: container() stays null and nothing started stays alive. Inside
// Awake the engine logs the error.
class LifetimeScope : public engine::Script {
public:
    ~LifetimeScope() override;

    // The built scope; null before the build, after a failed one and once disposed.
    const std::shared_ptr<Container>& container() const { return container_; }
    bool IsBuilt() const { return container_ != nullptr; }

    // Builds the scope once; later calls do nothing. Throws what the build threw, and
    // std::logic_error when the parent scope is not built.
    void Build();

protected:
    LifetimeScope() = default;

    virtual void Configure(ContainerBuilder& builder);
    // The scope this one is a child of; null for a root scope. Asked once, when building.
    virtual LifetimeScope* FindParent() { return nullptr; }

    void Awake() override;
    void OnDestroy() override;

private:
    void DisposeScope();

    std::shared_ptr<Container> container_;
    bool building_ = false;
};

}  // namespace di
