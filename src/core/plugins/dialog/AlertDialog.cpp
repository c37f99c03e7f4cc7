/*
 * Passes a dialog request to the implementation the facade picked; without one, nothing is shown
 * and the callback is dropped uncalled.
 */
#include "core/plugins/dialog/AlertDialog.h"

#include "core/plugins/PlatformFacade.h"
#include "core/plugins/dialog/AlertDialogFactory.h"
#include "core/plugins/dialog/IAlertDialog.h"

#include <utility>

namespace vornhald::plugins {
namespace {

using Facade = PlatformFacade<IAlertDialog, AlertDialogFactory>;

}  // namespace

void AlertDialog::Show(const std::string& title, const std::string& message,
                       const std::string& okBtnText, std::function<void()> onOkBtnClick) {
    Facade::With([&](IAlertDialog& dialog) {
        // Moving is possible because With runs this action at most once.
        dialog.Show(title, message, okBtnText, std::move(onOkBtnClick));
    });
}

}  // namespace vornhald::plugins
