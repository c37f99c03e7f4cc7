#pragma once

#include <cstdint>

namespace kestrune::debugging {

// How a widget of the debug overlay is made from its template: a plain copy, or a copy whose
// services the overlay's dependency scope fills.
enum class InjectorKind : std::int32_t { Plain = 0, Container = 1 };

}  // namespace kestrune::debugging
