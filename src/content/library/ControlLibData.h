#pragma once

#include <optional>

#include "content/library/ControlClient.h"
#include "core/library/BaseLibData.h"
#include "platform/json/Fields.h"

namespace kestrune {

// The one record of the "control" library.
class ControlLibData : public vornhald::library::BaseLibData {
public:
    using ControlClient = kestrune::ControlClient;

    std::optional<ControlClient> client;
};

JSON_FIELDS(ControlLibData, client)

}  // namespace kestrune
