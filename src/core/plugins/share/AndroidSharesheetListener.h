#pragma once

#include "core/plugins/share/SharesheetListener.h"

namespace vornhald::plugins {

// The Android share plug-in's listener.
class AndroidSharesheetListener : public SharesheetListener {};

}  // namespace vornhald::plugins
