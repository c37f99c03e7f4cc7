#pragma once

namespace di {

// Services the container made are disposed when their scope ends, in reverse creation order.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

}  // namespace di
