#pragma once

namespace kestrune {

// The "test" flag of the billing requests: on in a debug build and while the store test mode
// is on.
class BillingTestFlag {
public:
    static bool IsTest();
};

}  // namespace kestrune
