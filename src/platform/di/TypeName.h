#pragma once

#include <string>
#include <typeinfo>

namespace di {

// Readable C++ names for error messages ("app::LoadingState").
class TypeName {
public:
    static std::string Of(const std::type_info& type);
    template <class T>
    static std::string Of() {
        return Of(typeid(T));
    }
};

}  // namespace di
