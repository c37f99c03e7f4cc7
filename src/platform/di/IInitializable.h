#pragma once

namespace di {

// An entry point: Initialize runs once the scope is built, before any Start.
class IInitializable {
public:
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
};

}  // namespace di
