#pragma once

#include "core/plugins/share/SharesheetListener.h"

namespace vornhald::plugins {

// The iOS share plug-in's listener, on the same object and with the same answer as Android's.
class iOSSharesheetListener : public SharesheetListener {};

}  // namespace vornhald::plugins
