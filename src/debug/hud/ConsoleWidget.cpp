/*
 * Collects engine log messages into a list of lines and offers counts, filters, copying and export
 * over them. While the widget is enabled, a log listener counts each message and, within the
 * limits, starts a routine that makes its line at the end of the frame. The new line is tested
 * against the current filter and appended to _itemsViews, which therefore runs from oldest to
 * newest; filtering, clearing and export all walk that list. Initialize connects the controls and
 * event subscriptions, and OnDismiss must undo whatever it connects.
 */
#include "debug/hud/ConsoleWidget.h"

#include "content/library/controller/GameLibraryController.h"
#include "core/logging/Debug.h"
#include "core/plugins/clipboard/Clipboard.h"
#include "core/storage/UniversalFile.h"
#include "debug/hud/ColorVH.h"
#include "debug/hud/ConsoleItemView.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Paths.h"
#include "platform/engine/core/Routine.h"
#include "platform/engine/core/SystemClock.h"
#include "platform/engine/prefabs/Instantiate.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Dropdown.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/Scrollbar.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Toggle.h"
#include "platform/engine/web/WebRequest.h"
#include "server/core/logger/IRequestLogger.h"

#include <fmt/format.h>

#include <chrono>

namespace kestrune::debugging {
namespace {

constexpr engine::Color kLineBg{0.0f, 0.0f, 0.0f, 0.35f};
constexpr engine::Color kSelectedLineBg{0.5f, 0.5f, 0.5f, 0.35f};

// The field name is the prefix plus the severity, so "outputColor" gives "outputColorWarning".
// Changing either part breaks the match with the bound data.
void BindColors(engine::Binder& binder, const std::string& prefix, OutputColor& colors) {
    binder.Field(prefix + "Log", colors.Log);
    binder.Field(prefix + "Warning", colors.Warning);
    binder.Field(prefix + "Error", colors.Error);
}

// A button missing from the layout is skipped, so the widget works with a part of its controls.
void OnClick(const engine::Ref<engine::Button>& button, std::function<void()> action) {
    if (button) button->onClick().AddListener(std::move(action));
}

void ClearClicks(const engine::Ref<engine::Button>& button) {
    if (button) button->onClick().RemoveAllListeners();
}

// "/log_2024-11-15_09-59-56-123.txt" from the local time of now.
std::string ExportFileName() {
    const auto now = engine::SystemClock::LocalNow();
    // LocalNow already carries the zone offset, so the fields are split as UTC; a local conversion
    // here would apply the offset twice.
    const engine::CalendarTime local = engine::SystemClock::Utc(now);
    const auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
    // The double remainder keeps the milliseconds within 0 to 999 even for a time before the
    // epoch: a count of -1 becomes 999 and not -1.
    return fmt::format("/log_{:04}-{:02}-{:02}_{:02}-{:02}-{:02}-{:03}.txt", local.year,
                       local.month, local.day, local.hour, local.minute, local.second,
                       ((millis % 1000) + 1000) % 1000);
}

// The item is taken by value because the caller's temporary is gone by the end of the frame. The
// console is tested after the wait, as it may have been destroyed meanwhile.
engine::Routine AddLineAtEndOfFrame(engine::Ref<ConsoleWidget> console, ConsoleItem item) {
    co_yield engine::WaitForEndOfFrame();
    if (console) console->AddLineNow(item);
}

engine::Routine ScrollAfterTwoFrameEnds(engine::Ref<engine::Scrollbar> scrollbar) {
    co_yield engine::WaitForEndOfFrame();
    co_yield engine::WaitForEndOfFrame();
    // Tested after both waits, since the full view may have been closed or destroyed by then; an
    // inactive scrollbar is left as it is.
    if (scrollbar && scrollbar->gameObject()->activeInHierarchy()) scrollbar->SetValue(0.0f);
}

engine::Routine ShowLibraryInfo(engine::Ref<engine::Text> label, engine::Ref<engine::Text> info,
                                std::string text, std::string subText) {
    co_yield engine::WaitForEndOfFrame();
    co_yield engine::WaitForEndOfFrame();
    if (label) label->SetText(text);
    if (info) info->SetText(subText);
}

// The routine shares ownership of the request, which keeps it alive until the transfer ends.
// Completion is polled once per resume, and a failure is logged without a retry.
engine::Routine Upload(std::shared_ptr<engine::WebRequest> request) {
    request->SendWebRequest();
    while (!request->isDone()) co_yield nullptr;
    if (request->result() != engine::WebRequest::Result::Success)
        vornhald::debugging::Debug::LogError("COULD NOT POST LOG");
}

}  // namespace

// The first entry has two roles: it marks an item without a known tag, and as a selected filter it
// lets any tag pass. The list must not become empty, because front() is called on it. Its order
// also matches the option numbers of the tag selector.
const std::vector<std::string> ConsoleWidget::LogTags = {"[None]", "[Network]", "[Drops]"};

// Must run once per OnDismiss. A second run would add each listener again, and the copy-all button
// would then switch its container twice per tap and seem to do nothing.
void ConsoleWidget::Initialize() {
    _libraryStatus = GameLibraryController::StatusChangedEvent().Subscribe(
        [this](const std::string& text, const std::string& subText) {
            UpdateLibraryInfo(text, subText);
        });
    OnClick(minimizePreBtn, [this] { ShowView(0); });
    OnClick(minimizeFullBtn, [this] {
        // Leaving the full view this way zeroes the counters but keeps the lines. The update after
        // ShowView is still needed, because the reset refreshed the view that was open at that
        // moment.
        ResetScreenLogs();
        ShowView(0);
        UpdateLogsCount(_logCount, _warningCount, _errorCount);
    });
    OnClick(previewBtn, [this] {
        // The view is switched first, as UpdateLogsCount writes only to the labels of the view
        // that is open.
        ShowView(2);
        UpdateLogsCount(_logCount, _warningCount, _errorCount);
        ScrollToNewest();
    });
    OnClick(previewFullBtn, [this] { ShowView(1); });
    OnClick(fullscreenPreBtn, [this] { ShowView(2); });
    OnClick(previewClearBtn, [this] { ClearLog(); });
    OnClick(fullscreenClearBtn, [this] { ClearLog(); });
    OnClick(fullscreenCopyAllBtn, [this] {
        if (_copyAllContainer) _copyAllContainer->SetActive(!_copyAllContainer->activeSelf());
    });
    OnClick(_copyMessagesBtn, [this] {
        CopyAllToClipboard(false);
        if (_copyAllContainer) _copyAllContainer->SetActive(false);
    });
    OnClick(_copyFullLogBtn, [this] {
        CopyAllToClipboard(true);
        if (_copyAllContainer) _copyAllContainer->SetActive(false);
    });
    if (_fullscreenLogToggle)
        _fullscreenLogToggle->onValueChanged().AddListener([this](bool on) { ShowLogs(on); });
    if (_fullscreenWarningToggle)
        _fullscreenWarningToggle->onValueChanged().AddListener(
            [this](bool on) { ShowWarnings(on); });
    if (_fullscreenErrorToggle)
        _fullscreenErrorToggle->onValueChanged().AddListener([this](bool on) { ShowErrors(on); });
    if (_tagSelector) {
        // Old options go first, so that option numbers and LogTags indexes agree.
        _tagSelector->ClearOptions();
        _tagSelector->AddOptions(LogTags);
        _tagSelector->onValueChanged().AddListener(
            [this](int option) { OnTagSelectorChanged(option); });
    }
    // The hex texts are made once here, so a later change to minOutputColor does not reach the
    // counts. The default warning colour of OutputColor becomes "#FFEB04".
    _logColor = ColorVH::ToHex(minOutputColor.Log);
    _warningColor = ColorVH::ToHex(minOutputColor.Warning);
    _errorColor = ColorVH::ToHex(minOutputColor.Error);
    _requestNumber = vornhald::server::logger::IRequestLogger::RequestNumberChanged().Subscribe(
        [this](int value) { OnRequestNumberChanged(value); });
}

void ConsoleWidget::OnEnable() {
    // One listener at most: a second would count and list each message twice. Messages logged
    // while the widget is disabled are not captured.
    if (_logListener) return;
    _logListener = engine::Log::AddListener(
        [this](const std::string& text, const std::string& stack, engine::LogType type) {
            HandleEngineLog(text, stack, type);
        });
}

void ConsoleWidget::OnDisable() {
    if (!_logListener) return;
    engine::Log::RemoveListener(*_logListener);
    _logListener.reset();
}

void ConsoleWidget::OnDismiss() {
    // A button connected in Initialize needs its entry here, because its listener captures this.
    for (const auto* button : {&minimizePreBtn, &previewBtn, &fullscreenPreBtn, &minimizeFullBtn,
                               &previewFullBtn, &previewClearBtn, &fullscreenClearBtn,
                               &fullscreenCopyAllBtn, &_copyMessagesBtn, &_copyFullLogBtn})
        ClearClicks(*button);
    for (const auto* toggle :
         {&_fullscreenLogToggle, &_fullscreenWarningToggle, &_fullscreenErrorToggle}) {
        if (*toggle) (*toggle)->onValueChanged().RemoveAllListeners();
    }
    if (_tagSelector) _tagSelector->onValueChanged().RemoveAllListeners();
    _logCountSb.clear();
    _requestNumber.Dispose();
    _libraryStatus.Dispose();
    // Ends the log capture even if the object stays enabled. A later OnDisable finds no listener
    // and returns.
    OnDisable();
}

// Counting comes before the limits, so the counters also include messages that get no line.
void ConsoleWidget::HandleEngineLog(const std::string& text, const std::string& stackTrace,
                                    engine::LogType type) {
    EConsoleType consoleType = EConsoleType::Log;
    switch (type) {
        case engine::LogType::Error:
            _errorCount += 1;
            consoleType = EConsoleType::Error;
            break;
        case engine::LogType::Assert:
            _errorCount += 1;
            consoleType = EConsoleType::Assert;
            break;
        case engine::LogType::Warning:
            _warningCount += 1;
            consoleType = EConsoleType::Warning;
            break;
        case engine::LogType::Log: _logCount += 1; break;
        case engine::LogType::Exception:
            _errorCount += 1;
            consoleType = EConsoleType::Exception;
            break;
    }
    // Past the limit no message of any severity gets a line until the counters are reset. With a
    // limit of 5 the fifth error is still listed and the sixth stops the list; a negative limit
    // counts as 0.
    if (_errorCount > static_cast<std::uint32_t>(std::max(_errorLimit, 0))) return;
    // Trims to the newest 100 lines and leaves the counters alone, unlike ClearLog without an
    // argument. Lines still waiting for the end of the frame are not in this size yet.
    if (static_cast<int>(_itemsViews.size()) > AUTO_CLEAR_LIMIT) ClearLog(100);
    StartRoutine(
        AddLineAtEndOfFrame(this, ConsoleItem(text, stackTrace, consoleType, outputColor)));
}

void ConsoleWidget::AddLineNow(const ConsoleItem& item) {
    // Without a template or a layout the message stays counted but is not listed.
    if (!itemTemplate || !itemLayout) return;
    ConsoleItemView* view = engine::Instantiate(*itemTemplate, itemLayout.get());
    view->gameObject()->SetActive(true);
    view->item = item;
    if (view->label) {
        view->label->SetText(item.StripMessage());
        view->label->SetColor(item.Color());
    }
    view->widget = this;
    if (view->button) {
        // The click may come after the line was cleared, so the listener holds a reference and
        // tests it.
        engine::Ref<ConsoleItemView> line = view;
        view->button->onClick().AddListener([this, line] {
            if (line) SelectLine(*line);
        });
    }
    view->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    // A line the filter rejects is hidden but still stored, so a later change of filter can bring
    // it up.
    view->gameObject()->SetActive(PassesFilter(item));
    _itemsViews.push_back(view);
    if (autoScroll) StartRoutine(ScrollAfterTwoFrameEnds(fullviewScrollbar));
    UpdateLogsCount(_logCount, _warningCount, _errorCount);
}

// Severity and tag must both match: in Warnings mode with "[Network]" selected, a "[Drops]"
// warning is refused. Keep this in step with ShowLogType and ShowAllLogs, which apply the same
// test to lines already made.
bool ConsoleWidget::PassesFilter(const ConsoleItem& item) const {
    if (_displayMode == EDisplayMode::Errors && item.Type() != EConsoleType::Error) return false;
    if (_displayMode == EDisplayMode::Warnings && item.Type() != EConsoleType::Warning)
        return false;
    if (_displayMode == EDisplayMode::Logs && item.Type() != EConsoleType::Log) return false;
    return _selectedLogTag == LogTags.front() || _selectedLogTag == item.LogTag();
}

void ConsoleWidget::SelectLine(ConsoleItemView& view) {
    ShowFullLogDescription(view.item.StackTrace());
    // The old line is reset before the new one is marked, so selecting the same line twice leaves
    // it highlighted. The old background may have gone with a cleared line, hence the test.
    if (_currentItemBg) _currentItemBg->SetColor(kLineBg);
    _currentItemBg = view.gameObject()->GetComponentInChildren<engine::Image>(true);
    if (_currentItemBg) _currentItemBg->SetColor(kSelectedLineBg);
}

void ConsoleWidget::UpdateLibraryInfo(const std::string& text, const std::string& subText) {
    // A status that arrives while the console is hidden is dropped, not kept for later.
    if (!gameObject()->activeInHierarchy()) return;
    StartRoutine(ShowLibraryInfo(minLibraryLabel, minLibraryInfo, text, subText));
}

void ConsoleWidget::OnRequestNumberChanged(int value) {
    if (_requestIdLabel) _requestIdLabel->SetText(fmt::format("request-id:{}", value));
}

// Assert and Exception would fall to Logs, but the callers pass just the three severities that
// ConsoleItem keeps.
ConsoleWidget::EDisplayMode ConsoleWidget::ModeOf(EConsoleType type) {
    switch (type) {
        case EConsoleType::Warning: return EDisplayMode::Warnings;
        case EConsoleType::Error: return EDisplayMode::Errors;
        default: return EDisplayMode::Logs;
    }
}

void ConsoleWidget::ShowLogs(bool isOn) { OnSeverityToggle(EConsoleType::Log, isOn); }

void ConsoleWidget::ShowWarnings(bool isOn) { OnSeverityToggle(EConsoleType::Warning, isOn); }

void ConsoleWidget::ShowErrors(bool isOn) { OnSeverityToggle(EConsoleType::Error, isOn); }

// The three toggles act as one choice. Switching one on shows that severity alone; switching it
// off returns to all severities. The selected tag applies in both cases.
void ConsoleWidget::OnSeverityToggle(EConsoleType type, bool isOn) {
    _selectedConsoleType = type;
    if (isOn) {
        SetSeverityTogglesOff(type);
        ShowLogType(type, _selectedLogTag);
        _displayMode = ModeOf(type);
        return;
    }
    // HideLogType only hides and ShowAllLogs only shows, so the order matters: the other way
    // round, lines that belong on screen would end up hidden.
    HideLogType(type, _selectedLogTag);
    ShowAllLogs(_selectedLogTag);
    _displayMode = EDisplayMode::All;
    ScrollToNewest();
}

// The toggles change without notifying. A notification would run OnSeverityToggle with false,
// which shows all severities and sets the mode back to All.
void ConsoleWidget::SetSeverityTogglesOff(EConsoleType except) {
    if (except != EConsoleType::Log && _fullscreenLogToggle)
        _fullscreenLogToggle->SetIsOnWithoutNotify(false);
    if (except != EConsoleType::Warning && _fullscreenWarningToggle)
        _fullscreenWarningToggle->SetIsOnWithoutNotify(false);
    if (except != EConsoleType::Error && _fullscreenErrorToggle)
        _fullscreenErrorToggle->SetIsOnWithoutNotify(false);
}

void ConsoleWidget::OnTagSelectorChanged(int option) {
    // The selector's own text is preferred and LogTags is the fallback. An option outside both
    // ranges keeps the previous tag, and the list is filtered again with it.
    if (_tagSelector && option >= 0 && option < static_cast<int>(_tagSelector->options().size()))
        _selectedLogTag = _tagSelector->options()[static_cast<std::size_t>(option)].text;
    else if (option >= 0 && option < static_cast<int>(LogTags.size()))
        _selectedLogTag = LogTags[static_cast<std::size_t>(option)];
    if (_displayMode == EDisplayMode::All) {
        // Hides the lines of other tags; matching lines hidden along with them for their type come
        // back in the next call.
        HideLogType(_selectedConsoleType, _selectedLogTag);
        ShowAllLogs(_selectedLogTag);
    } else {
        ShowLogType(_selectedConsoleType, _selectedLogTag);
    }
}

// Sets each line on or off, so it needs no hiding pass before it.
void ConsoleWidget::ShowLogType(EConsoleType type, const std::string& logTag) {
    const bool anyTag = logTag == LogTags.front();
    for (const auto& view : _itemsViews) {
        if (!view) continue;
        view->gameObject()->SetActive(view->item.Type() == type &&
                                      (anyTag || view->item.LogTag() == logTag));
    }
}

// A line goes off if its type matches or its tag differs. Here "[None]" is compared literally, so
// it also hides tagged lines; ShowAllLogs, which reads it as any tag, has to follow.
void ConsoleWidget::HideLogType(EConsoleType type, const std::string& logTag) {
    for (const auto& view : _itemsViews) {
        if (!view) continue;
        if (view->item.Type() == type || view->item.LogTag() != logTag)
            view->gameObject()->SetActive(false);
    }
}

// Lines that do not match are left as they are, so the caller must have hidden them already.
void ConsoleWidget::ShowAllLogs(const std::string& logTag) {
    const bool anyTag = logTag == LogTags.front();
    for (const auto& view : _itemsViews) {
        if (view && (anyTag || view->item.LogTag() == logTag)) view->gameObject()->SetActive(true);
    }
}

// The full clear also zeroes the counters, which lets lines appear again after the error limit was
// passed.
void ConsoleWidget::ClearLog() {
    ClearLog(0);
    ResetScreenLogs();
}

// Keeps the newest lines: with 130 lines and an argument of 100, the 30 at the front are
// destroyed. A negative argument clears them all.
void ConsoleWidget::ClearLog(int lastMsgCount) {
    const std::size_t keep = static_cast<std::size_t>(std::max(lastMsgCount, 0));
    if (_itemsViews.size() <= keep) return;
    const std::size_t drop = _itemsViews.size() - keep;
    for (std::size_t i = 0; i < drop; ++i) {
        // Destroyed before the erase, which drops the references needed to reach the objects.
        if (_itemsViews[i]) engine::Object::Destroy(_itemsViews[i]->gameObject());
    }
    _itemsViews.erase(_itemsViews.begin(), _itemsViews.begin() + static_cast<std::ptrdiff_t>(drop));
}

// The flag picks the target: true puts the text on the clipboard, false writes it to a new file in
// the persistent data folder.
void ConsoleWidget::CopyToClipboard(const std::string& message, bool onlyCurrentLog) {
    if (onlyCurrentLog) {
        vornhald::plugins::Clipboard::Push(message);
        return;
    }
    // Set before the save, so it names the attempted file even when writing fails.
    _lastExportPath = engine::Paths::persistentDataPath() + ExportFileName();
    try {
        vornhald::storage::UniversalFile::Save(_lastExportPath, std::string_view(message));
    } catch (const std::exception& error) {
        // Catching here lets the copy buttons' listeners go on to close their container.
        vornhald::debugging::Debug::LogError("Console export failed: " + std::string(error.what()));
    }
}

void ConsoleWidget::CopyCurrentMsgToClipboard(const std::string& msg) {
    clickedMessage = msg;
    CopyToClipboard(msg, true);
}

// Follows the selected tag but not the severity, so lines hidden by a severity toggle are exported
// too. The text goes to a file.
void ConsoleWidget::CopyAllToClipboard(bool includeStackTrace) {
    const bool anyTag = _selectedLogTag == LogTags.front();
    std::string text;
    for (const auto& view : _itemsViews) {
        if (!view || !(anyTag || view->item.LogTag() == _selectedLogTag)) continue;
        text += view->item.Message() + "\n";
        if (includeStackTrace) text += view->item.StackTrace() + "\n";
    }
    CopyToClipboard(text, false);
}

void ConsoleWidget::PostLog(const std::string& message) {
    if (_logUploadHost.empty()) {
        vornhald::debugging::Debug::LogError("COULD NOT POST LOG");
        return;
    }
    // The host is configured without a scheme or path, as both are added here.
    StartRoutine(
        Upload(engine::WebRequest::Put("https://" + _logUploadHost + "/log.txt", message)));
}

void ConsoleWidget::ShowFullLogDescription(const std::string& stackTrace) {
    if (_stackTraceField) _stackTraceField->SetText(stackTrace);
    // Back to the top, so a new trace is read from its first line.
    if (_stackTraceScroll) _stackTraceScroll->SetVerticalNormalizedPosition(1.0f);
}

// Asserts have a colour of their own here, whereas ConsoleItem gives them the error colour. The
// final return covers a value outside the enum.
engine::Color ConsoleWidget::DetectLogColor(engine::LogType type) const {
    switch (type) {
        case engine::LogType::Assert: return {1.0f, 0.0f, 1.0f, 1.0f};
        case engine::LogType::Warning: return outputColor.Warning;
        case engine::LogType::Log: return outputColor.Log;
        case engine::LogType::Error:
        case engine::LogType::Exception: return outputColor.Error;
    }
    return engine::Color::white();
}

// The arguments reach the full view alone; the minimized view reads the counters themselves. With
// view 1 or no view open nothing is written.
void ConsoleWidget::UpdateLogsCount(std::uint32_t logs, std::uint32_t warnings,
                                    std::uint32_t errors) {
    const int shown = ShownView();
    if (shown == 0) UpdateMinViewLogs();
    if (shown == 2) UpdateFullViewLogs(logs, warnings, errors);
}

void ConsoleWidget::UpdateMinViewLogs() {
    // format_to appends, so the old text must go first. Counts of 12, 3 and 1 read as 12/3/1, each
    // number in its own colour.
    _logCountSb.clear();
    fmt::format_to(std::back_inserter(_logCountSb),
                   "<color={}>{}</color>/<color={}>{}</color>/<color={}>{}</color>", _logColor,
                   _logCount, _warningColor, _warningCount, _errorColor, _errorCount);
    if (minErrorCountLabel) minErrorCountLabel->SetText(_logCountSb);
}

void ConsoleWidget::UpdateFullViewLogs(std::uint32_t logs, std::uint32_t warnings,
                                       std::uint32_t errors) {
    if (_fullscreenLogCountLabel) _fullscreenLogCountLabel->SetText(std::to_string(logs));
    if (_fullscreenWarningCountLabel)
        _fullscreenWarningCountLabel->SetText(std::to_string(warnings));
    if (_fullscreenErrorCountLabel) _fullscreenErrorCountLabel->SetText(std::to_string(errors));
}

void ConsoleWidget::ResetScreenLogs() {
    _logCount = 0;
    _warningCount = 0;
    _errorCount = 0;
    UpdateLogsCount(0, 0, 0);
}

// The first active view wins; -1 means that none is open.
int ConsoleWidget::ShownView() const {
    for (std::size_t i = 0; i < views.size(); ++i) {
        if (views[i] && views[i]->activeSelf()) return static_cast<int>(i);
    }
    return -1;
}

// An index outside the list hides every view.
void ConsoleWidget::ShowView(int index) {
    for (std::size_t i = 0; i < views.size(); ++i) {
        if (views[i]) views[i]->SetActive(static_cast<int>(i) == index);
    }
}

void ConsoleWidget::ScrollToNewest() { StartRoutine(ScrollAfterTwoFrameEnds(fullviewScrollbar)); }

void ConsoleWidget::Bind(engine::Binder& binder) {
    HUDWidget::Bind(binder);
    BindColors(binder, "minOutputColor", minOutputColor);
    BindColors(binder, "outputColor", outputColor);
    binder.Reference("minErrorCountLabel", minErrorCountLabel);
    binder.Reference("minLibraryLabel", minLibraryLabel);
    binder.Reference("minLibraryInfo", minLibraryInfo);
    binder.Reference("_requestIdLabel", _requestIdLabel);
    binder.Reference("minimizePreBtn", minimizePreBtn);
    binder.Reference("previewBtn", previewBtn);
    binder.Reference("fullscreenPreBtn", fullscreenPreBtn);
    binder.Reference("minimizeFullBtn", minimizeFullBtn);
    binder.Reference("previewFullBtn", previewFullBtn);
    binder.Reference("previewClearBtn", previewClearBtn);
    binder.Reference("fullscreenClearBtn", fullscreenClearBtn);
    binder.Reference("fullscreenCopyAllBtn", fullscreenCopyAllBtn);
    binder.Reference("_stackTraceField", _stackTraceField);
    binder.Reference("_stackTraceScroll", _stackTraceScroll);
    binder.Reference("_fullscreenLogToggle", _fullscreenLogToggle);
    binder.Reference("_fullscreenWarningToggle", _fullscreenWarningToggle);
    binder.Reference("_fullscreenErrorToggle", _fullscreenErrorToggle);
    binder.Reference("_fullscreenLogCountLabel", _fullscreenLogCountLabel);
    binder.Reference("_fullscreenWarningCountLabel", _fullscreenWarningCountLabel);
    binder.Reference("_fullscreenErrorCountLabel", _fullscreenErrorCountLabel);
    binder.Reference("fullviewScrollbar", fullviewScrollbar);
    binder.Reference("itemTemplate", itemTemplate);
    binder.Reference("itemLayout", itemLayout);
    binder.Field("autoScroll", autoScroll);
    binder.Reference("_tagSelector", _tagSelector);
    binder.Reference("_copyAllContainer", _copyAllContainer);
    binder.Reference("_copyMessagesBtn", _copyMessagesBtn);
    binder.Reference("_copyFullLogBtn", _copyFullLogBtn);
    // The order is part of the contract: the button handlers and UpdateLogsCount address the views
    // by number, with 0 as the minimized view and 2 as the full one.
    binder.References("views", views);
    binder.Field("_errorLimit", _errorLimit);
    binder.Field("_logUploadHost", _logUploadHost);
}

}  // namespace kestrune::debugging
