/*
 * Plays a tutorial page as a set of tween sequences, timed by the page description that a derived
 * class returns. Bind collects the elements, Load writes the texts and hides everything, and the
 * end of the window's show animation starts a master sequence that holds only callbacks. Each
 * callback restarts one element's own sequence, so elements can overlap and be reset one by one. A
 * sequence is replaced through Restart and ended through Kill, and Dispose kills them all; a new
 * sequence member has to be added there too.
 */
#include "ui/windows/MiniTutorialWindow.h"

#include "content/library/LocaleLibrary.h"
#include "core/logging/Debug.h"
#include "core/tweens/DebugTweenShortcutExtensions.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Sequence.h"
#include "ui/widgets/ImageDOCrossfade.h"

#include <algorithm>
#include <string>
#include <utility>

namespace kestrune::ui {
namespace {

using Dbg = vornhald::debugging::tweens::DebugTweenShortcutExtensions;

// One of the three steps of a pop, which therefore lasts 0.51 s.
constexpr float kPopStep = 0.17f;
constexpr float kTapIntro = 0.34f;
constexpr float kTapLoop = 1.0f;

}  // namespace

// A rectangle of its own wins over the graphic's transform. The result is null only when nothing
// is bound, and ResetPop dereferences it unchecked, so each Pop needs at least one bound
// reference.
engine::Transform* MiniTutorialWindow::Pop::Scaled() const {
    if (rect) return rect.get();
    if (image) return image->rectTransform();
    if (text) return text->rectTransform();
    return nullptr;
}

void MiniTutorialWindow::Pop::SetAlpha(float alpha) const {
    if (image) ImageDOCrossfade::SetAlpha(image.get(), alpha);
    if (text) {
        engine::Color color = text->color();
        color.a = alpha;
        text->SetColor(color);
    }
}

void MiniTutorialWindow::Load() {
    Window::Load();
    const LocaleLibrary* library = LocaleLibrary::Instance();
    if (const LocaleLibData* locale = library != nullptr ? library->Locale() : nullptr) {
        SetTexts(*locale);
        _tapText.text->SetText(locale->windows.tapText);
    }
    ResetAll();
}

void MiniTutorialWindow::Dispose() {
    Window::Dispose();
    Kill(_pageSequence);
    Kill(_titleSequence);
    Kill(_tapSequence);
    Kill(_tapLoopSequence);
    Kill(_arrowUpSequence);
    Kill(_arrowDownSequence);
    for (auto& sequence : _pictureSequences) Kill(sequence);
    for (auto& sequence : _descriptionSequences) Kill(sequence);
}

void MiniTutorialWindow::Bind(engine::Binder& binder) {
    Window::Bind(binder);
    const Page& page = Description();
    BindCommon(binder, page.arrowRects);
    for (std::size_t i = 0; i < _blocks.size(); ++i) {
        const BlockFields& fields = page.blocks[i];
        Block& block = _blocks[i];
        if (fields.pictureList) {
            BindPictures(binder, fields.pictureRect, fields.pictureImage, block);
        } else {
            BindPicture(binder, fields.pictureRect, fields.pictureImage, block);
        }
        BindText(binder, fields.description, block.description);
        binder.Reference(fields.effect, block.effect);
    }
}

void MiniTutorialWindow::SetTexts(const kestrune::LocaleLibData& locale) {
    const std::array<std::string, 4> texts = Description().texts(locale);
    _title.text->SetText(texts[0]);
    for (std::size_t i = 0; i < _blocks.size(); ++i) {
        // Entry 0 is the title, so block 0 takes entry 1 and block 2 takes entry 3.
        _blocks[i].description.text->SetText(texts[i + 1]);
    }
}

std::string MiniTutorialWindow::Label(std::string_view method, int step) const {
    std::string label = std::string(Description().className) + " :: " + std::string(method);
    // Step 0 adds no number: "TapLoop" with step 0 ends in "TapLoop", "ArrowUp" with step 3 in
    // "ArrowUp (3)".
    if (step > 0) label += " (" + std::to_string(step) + ")";
    return label;
}

void MiniTutorialWindow::ShowAnimationComplete() {
    Window::ShowAnimationComplete();
    ShowAnimFull();
}

void MiniTutorialWindow::AnimateHide(Action onDone) {
    Window::AnimateHide(std::move(onDone));
    HideEffects();
}

void MiniTutorialWindow::BindText(engine::Binder& binder, std::string_view key, Pop& pop) {
    binder.Reference(key, pop.text);
}

void MiniTutorialWindow::BindImage(engine::Binder& binder, std::string_view rectKey,
                                   std::string_view imageKey, Pop& pop) {
    if (!rectKey.empty()) binder.Reference(rectKey, pop.rect);
    binder.Reference(imageKey, pop.image);
}

void MiniTutorialWindow::BindPicture(engine::Binder& binder, std::string_view rectKey,
                                     std::string_view imageKey, Block& block) {
    // Both lists get one entry even without a rectangle key: the loops run to the shorter list, so
    // an empty list would drop the picture, while an empty Ref makes Scaled() fall back to the
    // image.
    block.pictureRects.resize(1);
    block.pictureImages.resize(1);
    if (!rectKey.empty()) binder.Reference(rectKey, block.pictureRects[0]);
    binder.Reference(imageKey, block.pictureImages[0]);
}

void MiniTutorialWindow::BindPictures(engine::Binder& binder, std::string_view rectsKey,
                                      std::string_view imagesKey, Block& block) {
    binder.References(rectsKey, block.pictureRects);
    binder.References(imagesKey, block.pictureImages);
}

void MiniTutorialWindow::BindCommon(engine::Binder& binder, bool arrowRects) {
    BindText(binder, "_title", _title);
    BindText(binder, "_tapText", _tapText);
    BindImage(binder, arrowRects ? "_arrowUpRect" : "", "_arrowUpImage", _arrowUp);
    BindImage(binder, arrowRects ? "_arrowDownRect" : "", "_arrowDownImage", _arrowDown);
}

// The scale steps follow one another without overlap, so no two drive the scale at once. From at =
// 1.0 the element grows and fades in until 1.17, shrinks until 1.34 and settles at 1.51.
void MiniTutorialWindow::AddPop(tween::Sequence& sequence, float at, const Pop& pop,
                                std::string_view method) {
    engine::Transform* scaled = pop.Scaled();
    sequence.Insert(at, Dbg::DOScaleDbg(scaled, Label(method, 1), 1.1f, kPopStep));
    if (pop.image) {
        sequence.Insert(at, Dbg::DOFadeDbg(pop.image.get(), Label(method, 2), 1.0f, kPopStep));
    }
    if (pop.text) {
        sequence.Insert(at, Dbg::DOFadeDbg(static_cast<engine::Graphic*>(pop.text.get()),
                                           Label(method, 2), 1.0f, kPopStep));
    }
    sequence.Insert(at + kPopStep, Dbg::DOScaleDbg(scaled, Label(method, 3), 0.95f, kPopStep));
    sequence.Insert(at + 2 * kPopStep, Dbg::DOScaleDbg(scaled, Label(method, 4), 1.0f, kPopStep));
}

tween::Sequence& MiniTutorialWindow::Restart(std::shared_ptr<tween::Sequence>& sequence) {
    // The old sequence has to die first, or its tweens would go on driving the same element beside
    // the new ones. The returned reference is good only while the member keeps this sequence.
    Kill(sequence);
    sequence = tween::Sequence::Create();
    return *sequence;
}

void MiniTutorialWindow::Kill(std::shared_ptr<tween::Sequence>& sequence) {
    if (!sequence) return;
    sequence->Kill();
    // Clearing the pointer makes a second Kill do nothing.
    sequence = nullptr;
}

void MiniTutorialWindow::ResetAll() {
    ResetPop(_title);
    // The tap text is hidden by alpha alone; its tweens start from scale 1, not from zero like a
    // pop.
    _tapText.Scaled()->SetLocalScale(engine::Vector3::one());
    _tapText.SetAlpha(0.0f);
    ResetPop(_arrowUp);
    ResetPop(_arrowDown);
    for (int block = 0; block < static_cast<int>(_blocks.size()); ++block) {
        ResetBlockPictures(block);
        ResetPop(_blocks[block].description);
    }
}

void MiniTutorialWindow::ResetPop(const Pop& pop) {
    pop.Scaled()->SetLocalScale(engine::Vector3::zero());
    pop.SetAlpha(0.0f);
}

void MiniTutorialWindow::ResetBlockPictures(int block) {
    Block& parts = _blocks[block];
    const std::size_t count = std::min(parts.pictureRects.size(), parts.pictureImages.size());
    for (std::size_t i = 0; i < count; ++i) {
        ResetPop(Pop{parts.pictureRects[i], parts.pictureImages[i], {}});
    }
    if (parts.effect) {
        parts.effect->gameObject()->SetActive(false);
        parts.effect->SetLocalScale(engine::Vector3::zero());
    }
    ResetPictureExtras(block);
}

void MiniTutorialWindow::ShowAnimFull() {
    const PageTiming& timing = Timing();
    tween::Sequence& page = Restart(_pageSequence);
    engine::Ref<MiniTutorialWindow> self(this);
    // The page is captured by reference only for use inside this method. What the sequence stores
    // is the Ref and a plain function pointer, so the steps must capture nothing and get the
    // window as their argument, and a late callback does nothing if the window is gone.
    auto at = [&page, self](float time, void (*step)(MiniTutorialWindow&)) {
        page.InsertCallback(time, [self, step] {
            if (MiniTutorialWindow* window = self.get()) step(*window);
        });
    };
    at(0.0f, [](MiniTutorialWindow& w) { w.AnimatePop(w._titleSequence, w._title, "Title"); });
    at(0.0f, [](MiniTutorialWindow& w) { w.AnimateTapIntro(); });
    // Times count from the start of the page, not from the previous element, so the order of these
    // lines does not set the order on screen.
    at(timing.block1Picture, [](MiniTutorialWindow& w) { w.AnimateBlockPictures(0); });
    at(timing.block1Description, [](MiniTutorialWindow& w) {
        w.AnimatePop(w._descriptionSequences[0], w._blocks[0].description, "Description1");
    });
    at(timing.upArrow,
       [](MiniTutorialWindow& w) { w.AnimatePop(w._arrowUpSequence, w._arrowUp, "ArrowUp"); });
    at(timing.block2Picture, [](MiniTutorialWindow& w) { w.AnimateBlockPictures(1); });
    at(timing.block2Description, [](MiniTutorialWindow& w) {
        w.AnimatePop(w._descriptionSequences[1], w._blocks[1].description, "Description2");
    });
    at(timing.downArrow, [](MiniTutorialWindow& w) {
        w.AnimatePop(w._arrowDownSequence, w._arrowDown, "ArrowDown");
    });
    at(timing.block3Description, [](MiniTutorialWindow& w) {
        w.AnimatePop(w._descriptionSequences[2], w._blocks[2].description, "Description3");
    });
    at(timing.block3Picture, [](MiniTutorialWindow& w) { w.AnimateBlockPictures(2); });
    at(timing.tapLoop, [](MiniTutorialWindow& w) { w.AnimateTapLoop(); });
}

void MiniTutorialWindow::AnimatePop(std::shared_ptr<tween::Sequence>& sequence, const Pop& pop,
                                    std::string_view method) {
    tween::Sequence& fresh = Restart(sequence);
    // Back to hidden only after the old sequence is killed, so that no old tween writes over the
    // reset.
    ResetPop(pop);
    AddPop(fresh, 0.0f, pop, method);
}

void MiniTutorialWindow::AnimateBlockPictures(int block) {
    tween::Sequence& sequence = Restart(_pictureSequences[block]);
    ResetBlockPictures(block);
    Block& parts = _blocks[block];
    const PictureTiming& timing = BlockTiming(block);
    const std::size_t count = std::min(parts.pictureRects.size(), parts.pictureImages.size());
    // With two pictures for three offsets, the two are popped and the shortfall is logged.
    // Pictures beyond the offsets stay hidden, as the reset above left them.
    if (count < timing.offsets.size()) {
        vornhald::debugging::Debug::LogWarning(std::string(Description().className) + ": block " +
                                               std::to_string(block + 1) + " has " +
                                               std::to_string(count) + " pictures of " +
                                               std::to_string(timing.offsets.size()));
    }
    const std::string method = "Block" + std::to_string(block + 1);
    for (std::size_t i = 0; i < std::min(count, timing.offsets.size()); ++i) {
        AddPop(sequence, timing.offsets[i], Pop{parts.pictureRects[i], parts.pictureImages[i], {}},
               method + "Picture" + std::to_string(i + 1));
    }
    if (parts.effect) {
        // Active from the block's start but still at scale zero, so it shows only once the growth
        // begins at effectStart.
        parts.effect->gameObject()->SetActive(true);
        sequence.Insert(timing.effectStart,
                        Dbg::DOScaleDbg(parts.effect.get(), Label(method + "Effect", 0), 1.0f,
                                        timing.effectDuration));
    }
    // Extras join the same sequence, so restarting or killing the block's sequence covers them as
    // well.
    AddPictureExtras(block, sequence);
}

void MiniTutorialWindow::AnimateTapIntro() {
    tween::Sequence& sequence = Restart(_tapSequence);
    engine::Transform* scaled = _tapText.Scaled();
    scaled->SetLocalScale(engine::Vector3::one());
    _tapText.SetAlpha(0.0f);
    sequence.Insert(0.0f, Dbg::DOScaleDbg(scaled, Label("TapIntro", 1), 1.1f, kTapIntro));
    sequence.Insert(0.0f, Dbg::DOFadeDbg(static_cast<engine::Graphic*>(_tapText.text.get()),
                                         Label("TapIntro", 2), 1.0f, kTapIntro));
    // The intro lasts 0.34 s plus tapIntroReturn; with 0.3 it ends at 0.64. The page's tapLoop
    // time should not come earlier, because the loop does not kill this sequence and both would
    // scale the same text.
    sequence.Insert(kTapIntro,
                    Dbg::DOScaleDbg(scaled, Label("TapIntro", 3), 1.0f, Timing().tapIntroReturn));
}

void MiniTutorialWindow::AnimateTapLoop() {
    tween::Sequence& sequence = Restart(_tapLoopSequence);
    engine::Transform* scaled = _tapText.Scaled();
    scaled->SetLocalScale(engine::Vector3::one());
    _tapText.SetAlpha(1.0f);
    sequence.Append(Dbg::DOScaleDbg(scaled, Label("TapLoop", 0), 1.1f, kTapLoop));
    // Endless until killed. Yoyo plays every second pass backwards, from 1 to 1.1 in one second
    // and back in the next, so a full pulse takes two seconds.
    sequence.SetLoops(-1, tween::LoopType::Yoyo);
}

void MiniTutorialWindow::HideEffects() {
    for (const Block& block : _blocks) {
        // The scale is left as it is; ResetBlockPictures zeroes it before the effect is shown
        // again.
        if (block.effect) block.effect->gameObject()->SetActive(false);
    }
}

}  // namespace kestrune::ui
