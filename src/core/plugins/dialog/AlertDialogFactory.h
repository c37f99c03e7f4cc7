#pragma once

#include <memory>

namespace vornhald::plugins {

class IAlertDialog;

class AlertDialogFactory {
public:
    // This build is for Android only: the pop-up plug-in's dialog.
    static std::unique_ptr<IAlertDialog> Create();
};

}  // namespace vornhald::plugins
