#pragma once

namespace di {

class ContainerBuilder;

// A group of registrations. A scope runs its installers in order; one that throws stops the
// configuration there, and the scope is not built.
class IInstaller {
public:
    virtual ~IInstaller() = default;
    virtual void Install(ContainerBuilder& builder) = 0;
};

}  // namespace di
