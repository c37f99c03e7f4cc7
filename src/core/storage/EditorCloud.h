#pragma once

#include <string_view>

#include "core/storage/BaseCloud.h"

namespace vornhald::storage {

// A cloud for running without one: saves and removes are only logged, and every load answers
// at once, inside the call, with success and the empty text.
class EditorCloud : public BaseCloud {
public:
    void Save(std::string_view uniqueName, std::string_view savedData) override;
    void Load(std::string_view uniqueName, Handler onDone) override;
    void Remove(std::string_view uniqueName) override;
};

}  // namespace vornhald::storage
