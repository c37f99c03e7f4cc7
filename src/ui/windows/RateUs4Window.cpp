/*
 * Fills in the locale texts and turns a click on either button into a fixed rating handed to the
 * base window's OnRate. AttachListeners keeps the handle of each click listener, and a click first
 * takes both listeners off, then writes CurrentRate and calls OnRate. The light rays follow the
 * window: they start in Load, hide along with it and are disposed after it.
 */
#include "ui/windows/RateUs4Window.h"

#include "content/library/LocaleLibrary.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/ui/Text.h"
#include "ui/buttons/TextBtn.h"
#include "ui/widgets/LightAnimation.h"

#include <utility>

namespace kestrune::ui {

void RateUs4Window::RegisterComponent() {
    engine::ComponentRegistry::Register<RateUs4Window>("RateUs4Window");
}

void RateUs4Window::Load() {
    _lightAnimation->Init();
    _lightAnimation->Show();
    const LocaleLibrary* locale = LocaleLibrary::Instance();
    const LocaleLibData* texts = locale != nullptr ? locale->Locale() : nullptr;
    // Without a locale the rays already run and the labels keep the texts they had.
    if (texts == nullptr) return;
    const auto& rateUs = texts->windows.rateUs;
    _title->SetText(rateUs.title4);
    _description->SetText(rateUs.description4);
    _rateBtnText->SetText(rateUs.rateBtn4);
    _feedbackBtnText->SetText(rateUs.feedbackBtn4);
}

void RateUs4Window::AttachListeners() {
    BaseRateUsWindow::AttachListeners();
    _rateHandle = _rateBtn->AddListener([this] { OnRateBtnClick(); });
    _feedbackHandle = _feedbackBtn->AddListener([this] { OnFeedbackBtnClick(); });
}

void RateUs4Window::DetachListeners() {
    BaseRateUsWindow::DetachListeners();
    // A button that is already gone is skipped, so detaching also works on a partly torn down
    // window.
    if (TextBtn* rate = _rateBtn.get()) rate->RemoveListener(_rateHandle);
    if (TextBtn* feedback = _feedbackBtn.get()) feedback->RemoveListener(_feedbackHandle);
}

void RateUs4Window::OnRateBtnClick() {
    // Detaching comes first, so a second tap on either button cannot rate again while the window
    // closes.
    DetachListeners();
    // Set before OnRate, which gets no rating among its arguments.
    CurrentRate = 5;
    OnRate(true, true);
}

void RateUs4Window::OnFeedbackBtnClick() {
    DetachListeners();
    CurrentRate = 1;
    OnRate(true, true);
}

void RateUs4Window::AnimateHide(Action onDone) {
    BaseRateUsWindow::AnimateHide(std::move(onDone));
    // The rays are told to hide as soon as the base call returns, without waiting for onDone.
    if (LightAnimation* light = _lightAnimation.get()) light->Hide();
}

void RateUs4Window::Dispose() {
    BaseRateUsWindow::Dispose();
    if (LightAnimation* light = _lightAnimation.get()) light->Dispose();
}

void RateUs4Window::Bind(engine::Binder& binder) {
    BaseRateUsWindow::Bind(binder);
    binder.Reference("_description", _description);
    binder.Reference("_rateBtn", _rateBtn);
    binder.Reference("_rateBtnText", _rateBtnText);
    binder.Reference("_feedbackBtn", _feedbackBtn);
    binder.Reference("_feedbackBtnText", _feedbackBtnText);
    binder.Reference("_lightAnimation", _lightAnimation);
}

}  // namespace kestrune::ui
