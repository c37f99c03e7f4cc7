#pragma once

#include "core/types/Event.h"
#include "debug/hud/ConsoleItem.h"
#include "debug/hud/EConsoleType.h"
#include "debug/hud/HUDWidget.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Ref.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Binder;
class Button;
class Dropdown;
class GameObject;
class Image;
class RectTransform;
class ScrollRect;
class Scrollbar;
class Text;
class Toggle;
}  // namespace engine

namespace kestrune::debugging {

class ConsoleItemView;

// The debug overlay's log console: while switched on it captures every engine log line, shows
// it coloured by severity in a minimised, a preview or a full-screen view, filters by severity
// and tag, counts, shows a line's stack trace, and exports the log to a file. It also shows the
// game library's status and the number of the last server request.
class ConsoleWidget : public HUDWidget {
public:
    enum class EDisplayMode : std::int32_t { All = 0, Logs = 1, Warnings = 2, Errors = 3 };

    static constexpr int AUTO_CLEAR_LIMIT = 1000;
    // "[None]" marks a line without tag and, as a filter, selects every tag.
    static const std::vector<std::string> LogTags;

    OutputColor minOutputColor;
    OutputColor outputColor;
    engine::Ref<engine::Text> minErrorCountLabel;
    engine::Ref<engine::Text> minLibraryLabel;
    engine::Ref<engine::Text> minLibraryInfo;
    engine::Ref<engine::Button> minimizePreBtn;
    engine::Ref<engine::Button> previewBtn;
    engine::Ref<engine::Button> fullscreenPreBtn;
    engine::Ref<engine::Button> minimizeFullBtn;
    engine::Ref<engine::Button> previewFullBtn;
    engine::Ref<engine::Button> previewClearBtn;
    engine::Ref<engine::Button> fullscreenClearBtn;
    engine::Ref<engine::Button> fullscreenCopyAllBtn;
    engine::Ref<engine::Scrollbar> fullviewScrollbar;
    engine::Ref<ConsoleItemView> itemTemplate;
    engine::Ref<engine::RectTransform> itemLayout;
    bool autoScroll = true;
    // The text last copied from a line.
    std::string clickedMessage;
    // 0 minimised, 1 preview, 2 full screen.
    std::vector<engine::Ref<engine::GameObject>> views;

    void Initialize() override;
    void Draw() override {}
    void OnDismiss() override;

    void HandleEngineLog(const std::string& text, const std::string& stackTrace,
                         engine::LogType type);
    void UpdateLibraryInfo(const std::string& text, const std::string& subText);
    void OnRequestNumberChanged(int value);
    void ShowLogs(bool isOn);
    void ShowWarnings(bool isOn);
    void ShowErrors(bool isOn);
    void OnTagSelectorChanged(int option);
    void ShowLogType(EConsoleType type, const std::string& logTag);
    void HideLogType(EConsoleType type, const std::string& logTag);
    void ShowAllLogs(const std::string& logTag);
    void ClearLog();
    void ClearLog(int lastMsgCount);
    void CopyToClipboard(const std::string& message, bool onlyCurrentLog);
    void CopyCurrentMsgToClipboard(const std::string& msg);
    void CopyAllToClipboard(bool includeStackTrace);
    // Sends the text to the log upload service; nothing in the console calls it.
    void PostLog(const std::string& message);
    void ShowFullLogDescription(const std::string& stackTrace);
    engine::Color DetectLogColor(engine::LogType type) const;
    void UpdateLogsCount(std::uint32_t logs, std::uint32_t warnings, std::uint32_t errors);
    void UpdateMinViewLogs();
    void UpdateFullViewLogs(std::uint32_t logs, std::uint32_t warnings, std::uint32_t errors);
    void ResetScreenLogs();
    // Which of the three views is shown.
    int ShownView() const;
    // Where an export went last (tests, and the developer's log line).
    const std::string& LastExportPath() const { return _lastExportPath; }
    const std::vector<engine::Ref<ConsoleItemView>>& ItemViews() const { return _itemsViews; }
    std::uint32_t ErrorCount() const { return _errorCount; }
    std::uint32_t WarningCount() const { return _warningCount; }
    std::uint32_t LogCount() const { return _logCount; }
    EDisplayMode DisplayMode() const { return _displayMode; }
    void SetLogUploadHost(std::string host) { _logUploadHost = std::move(host); }
    // The deferred half of a capture: the line's view, made at the end of the frame.
    void AddLineNow(const ConsoleItem& item);

    void Bind(engine::Binder& binder);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ConsoleItemView;

    void ShowView(int index);
    void OnSeverityToggle(EConsoleType type, bool isOn);
    void SetSeverityTogglesOff(EConsoleType except);
    void SelectLine(ConsoleItemView& view);
    bool PassesFilter(const ConsoleItem& item) const;
    void ScrollToNewest();
    static EDisplayMode ModeOf(EConsoleType type);

    engine::Ref<engine::Text> _requestIdLabel;
    engine::Ref<engine::Text> _stackTraceField;
    engine::Ref<engine::ScrollRect> _stackTraceScroll;
    engine::Ref<engine::Toggle> _fullscreenLogToggle;
    engine::Ref<engine::Toggle> _fullscreenWarningToggle;
    engine::Ref<engine::Toggle> _fullscreenErrorToggle;
    engine::Ref<engine::Text> _fullscreenLogCountLabel;
    engine::Ref<engine::Text> _fullscreenWarningCountLabel;
    engine::Ref<engine::Text> _fullscreenErrorCountLabel;
    engine::Ref<engine::Dropdown> _tagSelector;
    engine::Ref<engine::GameObject> _copyAllContainer;
    engine::Ref<engine::Button> _copyMessagesBtn;
    engine::Ref<engine::Button> _copyFullLogBtn;
    int _errorLimit = 999;
    std::vector<engine::Ref<ConsoleItemView>> _itemsViews;
    std::uint32_t _errorCount = 0;
    std::uint32_t _warningCount = 0;
    std::uint32_t _logCount = 0;
    EDisplayMode _displayMode = EDisplayMode::All;
    engine::Ref<engine::Image> _currentItemBg;
    EConsoleType _selectedConsoleType = EConsoleType::Log;
    std::string _selectedLogTag = "[None]";
    std::string _logCountSb;
    std::string _logColor;
    std::string _warningColor;
    std::string _errorColor;
    // The log upload service's host ("host" or "host:port"); a setting of the template.
    std::string _logUploadHost;
    std::string _lastExportPath;
    std::optional<engine::Log::Handle> _logListener;
    vornhald::Subscription _libraryStatus;
    vornhald::Subscription _requestNumber;
};

}  // namespace kestrune::debugging
