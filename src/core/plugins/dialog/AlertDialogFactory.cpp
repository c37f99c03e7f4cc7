/*
 * Hands out a new Android dialog behind the general interface, owned by the caller.
 */
#include "core/plugins/dialog/AlertDialogFactory.h"

#include "core/plugins/dialog/AndroidAlertDialog.h"

namespace vornhald::plugins {

std::unique_ptr<IAlertDialog> AlertDialogFactory::Create() {
    return std::make_unique<AndroidAlertDialog>();
}

}  // namespace vornhald::plugins
