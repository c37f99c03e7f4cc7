#pragma once

#include <string>
#include <vector>

#include "content/cache/CachingTestComponent.h"

namespace kestrune::caching {

// Cache test: every address through the chosen cache into the image of the same index.
class CachingMultipleRequests : public CachingTestComponent {
public:
    void Bind(engine::Binder& b);

protected:
    void LoadThroughMemory() override;
    void LoadThroughFile() override;

    // Addresses without an image of their index are skipped.
    void LoadAll(ICacheable& cache);

    std::vector<std::string> _avatarUrls;
    std::vector<engine::Ref<engine::Image>> _images;
};

}  // namespace kestrune::caching
