#pragma once

namespace di {

// An entry point: Start runs once the scope is built, after every Initialize.
class IStartable {
public:
    virtual ~IStartable() = default;
    virtual void Start() = 0;
};

}  // namespace di
