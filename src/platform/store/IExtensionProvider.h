#pragma once

namespace purchasing {

// Store-specific extensions; the stores of this service offer none.
class IExtensionProvider {
public:
    virtual ~IExtensionProvider() = default;
};

}  // namespace purchasing
