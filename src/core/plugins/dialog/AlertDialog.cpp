#include "core/plugins/dialog/AlertDialog.h"

#include "core/plugins/dialog/AlertDialogFactory.h"
#include "core/plugins/dialog/IAlertDialog.h"

#include <memory>
#include <utility>

namespace vornhald::plugins {
namespace {

IAlertDialog* Dialog() {
    static const std::unique_ptr<IAlertDialog> s_dialog = AlertDialogFactory::Create();
    return s_dialog.get();
}

}  // namespace

void AlertDialog::Show(const std::string& title, const std::string& message,
                       const std::string& okBtnText, std::function<void()> onOkBtnClick) {
    IAlertDialog* dialog = Dialog();
    if (!dialog) return;
    dialog->Show(title, message, okBtnText, std::move(onOkBtnClick));
}

}  // namespace vornhald::plugins
