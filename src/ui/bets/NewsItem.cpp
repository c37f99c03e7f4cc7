/*
 * Fills one news row from a library entry, reports taps to the windows manager and builds the
 * animation that slides the row in. Init sets up the row as already seen, and SetNew afterwards
 * switches it to the unseen border. ShowAnimation returns a sequence which the caller may nest in
 * its own, so the callbacks reach the row through a weak reference and not through this. Clear,
 * which also runs on destruction, ends the animation and the tap handler.
 */
#include "ui/bets/NewsItem.h"

#include "content/cache/CacheContainer.h"
#include "content/cache/FileCacheLayer.h"
#include "content/cache/Jpg.h"
#include "content/library/NewsLibItem.h"
#include "core/tweens/DebugTweenShortcutExtensions.h"
#include "platform/engine/assets/Texture2D.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Sequence.h"
#include "ui/bets/IEventsWindows.h"
#include "ui/buttons/DummyBtn.h"

#include <utility>

namespace kestrune::ui {
namespace {

using vornhald::debugging::tweens::DebugTweenShortcutExtensions;

constexpr float kFadeDuration = 0.255f;
constexpr const char* kEllipsis = "...";

// The byte length of the first `units` UTF-16 units of UTF-8 text (a character beyond the
// Basic Multilingual Plane counts two); never splits a character.
std::size_t PrefixOfUnits(const std::string& text, std::size_t units) {
    std::size_t at = 0;
    std::size_t counted = 0;
    while (at < text.size()) {
        const auto lead = static_cast<unsigned char>(text[at]);
        // The lead byte tells how long the character is. 0xC3 starts a two-byte character that
        // counts as one unit, while 0xF0 starts a four-byte one that counts as two.
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        const std::size_t weight = length == 4 ? 2 : 1;
        // The test comes before the step, so a character that would pass the limit stays out
        // whole: with 46 of 47 units counted, an emoji of weight 2 is left off and the result has
        // 46 units.
        if (counted + weight > units) break;
        counted += weight;
        // A last character with missing bytes would carry the offset past the end, hence the
        // clamp.
        at = std::min(text.size(), at + length);
    }
    return at;
}

// Uses the same lengths and weights as PrefixOfUnits; the two have to change together, or a text
// could be measured by one rule and cut by another.
std::size_t CountUnits(const std::string& text) {
    std::size_t units = 0;
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        units += length == 4 ? 2 : 1;
        at += length;
    }
    return units;
}

void SetAlpha(engine::Graphic* graphic, float alpha) {
    engine::Color color = graphic->color();
    color.a = alpha;
    graphic->SetColor(color);
}

}  // namespace

void NewsItem::RegisterComponent() { engine::ComponentRegistry::Register<NewsItem>("NewsItem"); }

std::string NewsItem::GetShortDescription(const std::string& text) {
    // The marker is looked for first and wins over the length, so even a short text is cut there:
    // "Hello{X}more" gives "Hello...".
    const std::size_t marker = text.find(CutMarker);
    if (marker != std::string::npos) return text.substr(0, marker) + kEllipsis;
    // 50 - 3 leaves 47 units of text, so that with the three dots a cut text has at most 50.
    const std::size_t keep = BASE_LENGTH_SHORT_DESCRIPTION - 3;
    if (CountUnits(text) <= keep) return text;
    return text.substr(0, PrefixOfUnits(text, keep)) + kEllipsis;
}

// Can run again on the same row for another news: the new mark is reset and the tap handler
// replaced, not added. SetNew must therefore follow this call. A null news leaves both texts
// empty.
void NewsItem::Init(IEventsWindows* windowsManager,
                    std::shared_ptr<const kestrune::NewsLibItem> news) {
    _windowsManager = windowsManager;
    _newsLibItem = std::move(news);
    _isNew = false;
    if (_newsLibItem && !_newsLibItem->newsImage.empty()) {
        caching::FileCacheLayer::Create(caching::CacheContainer::Player)
            ->Fetch(_newsLibItem->newsImage)
            .ApplyTo(_imageNews)
            .LoadAs<caching::Jpg>(engine::TextureWrapMode::Repeat);
    }
    _title->SetText(_newsLibItem ? _newsLibItem->titlePopup : std::string());
    _description->SetText(_newsLibItem ? GetShortDescription(_newsLibItem->text) : std::string());
    _imageBorder->gameObject()->SetActive(true);
    _imageBorderNew->gameObject()->SetActive(false);
    AttachListeners();
}

void NewsItem::SetNew() {
    _isNew = true;
    _imageBorder->gameObject()->SetActive(false);
    _imageBorderNew->gameObject()->SetActive(true);
}

// The starting state of the slide-in: hidden, content height zero and both texts transparent.
void NewsItem::ResetDataShowAnimation() {
    gameObject()->SetActive(false);
    _contentTransform->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, 0.0f);
    SetAlpha(_title.get(), 0.0f);
    SetAlpha(_description.get(), 0.0f);
}

// Starts from the reset state at once, so the row disappears on this call and comes back when the
// sequence reaches start. Times are positions in the returned sequence.
std::shared_ptr<tween::Sequence> NewsItem::ShowAnimation(float start, float duration,
                                                         Action onDone) {
    KillShowAnimation();
    ResetDataShowAnimation();
    // Places the text fades so that they end together with the growth: start 1.0 and duration 0.5
    // give 1.245, and the fades finish at 1.5. A duration under 0.255 would put them before start.
    const float fadesAt = start + duration - kFadeDuration;
    auto sequence = tween::Sequence::Create();
    // Nested in the tab's sequence, this one is not stopped by KillShowAnimation: a row view
    // destroyed meanwhile is left alone.
    const engine::Ref<NewsItem> self(this);
    sequence->InsertCallback(start, [self] {
        if (NewsItem* row = self.get()) {
            // Active first: a view made and hidden in one frame has not woken its button yet,
            // and a button locks only once awake.
            row->gameObject()->SetActive(true);
            row->_itemBtn.Lock();
        }
    });
    // The target is a size delta, not a height; with vertically stretched anchors 0 means as tall
    // as the parent. The width is read now, when the sequence is built, and not when it plays.
    sequence->Insert(start, DebugTweenShortcutExtensions::DOSizeDeltaDbg(
                                _contentTransform.get(), "NewsItem : ShowAnimation",
                                {_contentTransform->sizeDelta().x, 0.0f}, duration));
    sequence->Insert(fadesAt, DebugTweenShortcutExtensions::DOFadeDbg(
                                  static_cast<engine::Graphic*>(_title.get()),
                                  "NewsItem : ShowAnimation (1)", 1.0f, kFadeDuration));
    sequence->Insert(fadesAt, DebugTweenShortcutExtensions::DOFadeDbg(
                                  static_cast<engine::Graphic*>(_description.get()),
                                  "NewsItem : ShowAnimation (2)", 1.0f, kFadeDuration));
    // The button locked at the start is released here. onDone is called even if the row has been
    // destroyed, so a caller waiting for it is not left hanging.
    sequence->OnComplete([self, onDone = std::move(onDone)] {
        if (NewsItem* row = self.get()) row->_itemBtn.Unlock();
        if (onDone) onDone();
    });
    _sequenceShowAnimation = sequence;
    return sequence;
}

void NewsItem::KillShowAnimation() {
    if (_sequenceShowAnimation) _sequenceShowAnimation->Kill();
    _sequenceShowAnimation = nullptr;
}

void NewsItem::Lock() { _itemBtn.Lock(); }

void NewsItem::Unlock() { _itemBtn.Unlock(); }

void NewsItem::AttachListeners() {
    _itemBtn.Attach([this] { OnItemClick(); });
}

void NewsItem::DetachListeners() { _itemBtn.Detach(); }

void NewsItem::Clear() {
    KillShowAnimation();
    DetachListeners();
}

// The handler stays attached on a row initialised without a news, so a tap there has to be
// ignored.
void NewsItem::OnItemClick() {
    if (_windowsManager == nullptr || !_newsLibItem) return;
    _windowsManager->ShowNewsWindow(_newsLibItem, false, nullptr);
}

void NewsItem::OnDestroy() { Clear(); }

void NewsItem::Bind(engine::Binder& binder) {
    binder.Reference("_title", _title);
    binder.Reference("_description", _description);
    binder.Reference("_imageNews", _imageNews);
    binder.Reference("_imageBorder", _imageBorder);
    binder.Reference("_imageBorderNew", _imageBorderNew);
    binder.Reference("_mainRectTransform", _mainRectTransform);
    binder.Reference("_contentTransform", _contentTransform);
    binder.Reference("_itemBtn", _itemBtn.Button());
}

}  // namespace kestrune::ui
