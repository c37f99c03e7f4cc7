#pragma once

#include <string>

#include "content/cache/CachingTestComponent.h"

namespace kestrune::caching {

// Cache test: one address through the memory cache and another through the file cache, both
// into one image.
class CachingSingleRequest : public CachingTestComponent {
public:
    void Bind(engine::Binder& b);

protected:
    void LoadThroughMemory() override;
    void LoadThroughFile() override;

private:
    engine::Ref<engine::Image> _testImage;
    std::string _avatarUrl1;
    std::string _avatarUrl2;
};

}  // namespace kestrune::caching
