#pragma once

#include "platform/json/Fields.h"

namespace vornhald::library {

// Base of every object that comes out of a game library document.
class BaseLibData {
public:
    BaseLibData() = default;
    BaseLibData(const BaseLibData&) = default;
    BaseLibData(BaseLibData&&) = default;
    BaseLibData& operator=(const BaseLibData&) = default;
    BaseLibData& operator=(BaseLibData&&) = default;
    virtual ~BaseLibData() = default;

    // Runs once on each record right after its library has taken the document over: records
    // derive their cached values here.
    virtual void PostLoad() {}
};

JSON_FIELDS(BaseLibData)

}  // namespace vornhald::library
