/*
 * Formats offer numbers with fmt: 15 gives "15% OFF", and 12.0f gives "12".
 */
#include "ui/shop/OfferTexts.h"

#include <fmt/format.h>

#include <string>

namespace kestrune::ui {

std::string OfferTexts::SaleText(int percent) { return fmt::format("{}% OFF", percent); }

std::string OfferTexts::Number(float value) { return fmt::format("{}", value); }

}  // namespace kestrune::ui
