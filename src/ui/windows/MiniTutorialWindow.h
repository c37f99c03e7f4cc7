#pragma once

#include "platform/engine/core/Ref.h"
#include "ui/framework/Window.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Binder;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace tween {
class Sequence;
}

namespace kestrune {
struct LocaleLibData;
}

namespace kestrune::ui {

// One animated page that explains a screen: a title, three blocks (pictures, a description and
// an effect each), an up and a down arrow between them and a pulsing tap text. Everything starts
// invisible; once the window's own pop-up animation has ended the page builds up element by
// element at the member's times, and the tap text then pulses until the window goes. Nothing is
// clicked inside: the window closes only the base ways (dim layer, back key, downward swipe),
// and records nothing.
//
// Members describe their page (Page): its timings, the template fields of its blocks and its
// locale texts; a member with further elements binds and animates them itself.
class MiniTutorialWindow : public Window {
public:
    void Load() override;
    void Dispose() override;
    // The common elements and the page's blocks under the member's field names.
    void Bind(engine::Binder& binder) override;

    // Seconds after the pop-up animation at which each element starts.
    struct PageTiming {
        float block1Picture;
        float block1Description;
        float upArrow;
        float block2Picture;
        float block2Description;
        float downArrow;
        float block3Description;
        float block3Picture;
        float tapLoop;
        // How long the tap text's intro takes to return to scale 1.
        float tapIntroReturn;
    };
    // Offsets of the popped entries of a block's pictures, and the effect's growth.
    struct PictureTiming {
        std::vector<float> offsets;
        float effectStart;
        float effectDuration;
    };
    // The template fields of a block: its pictures (one rectangle and image, an empty rectangle
    // key scaling the image's own transform; or, as `pictureList`, the keys of two lists), its
    // description text and its effect.
    struct BlockFields {
        std::string_view pictureRect;
        std::string_view pictureImage;
        bool pictureList = false;
        std::string_view description;
        std::string_view effect;
    };
    // The title and the three block descriptions of the locale texts.
    using PageTexts = std::array<std::string, 4> (*)(const kestrune::LocaleLibData& locale);
    // What a member's page is.
    struct Page {
        // The tween labels' "<class>" ("<class> :: <method>").
        std::string_view className;
        PageTiming timing;
        std::array<PictureTiming, 3> pictures;
        // False for a page whose arrows scale the images' own transforms.
        bool arrowRects = true;
        std::array<BlockFields, 3> blocks;
        PageTexts texts = nullptr;
    };

protected:
    // An element that pops in: its transform scales, its image or text fades.
    struct Pop {
        engine::Ref<engine::RectTransform> rect;
        engine::Ref<engine::Image> image;
        engine::Ref<engine::Text> text;

        engine::Transform* Scaled() const;
        void SetAlpha(float alpha) const;
    };
    struct Block {
        std::vector<engine::Ref<engine::RectTransform>> pictureRects;
        std::vector<engine::Ref<engine::Image>> pictureImages;
        Pop description;
        engine::Ref<engine::RectTransform> effect;
    };

    virtual const Page& Description() const = 0;
    const PageTiming& Timing() const { return Description().timing; }
    const PictureTiming& BlockTiming(int block) const { return Description().pictures[block]; }
    // The title and the block descriptions from the locale texts.
    virtual void SetTexts(const kestrune::LocaleLibData& locale);
    // The reset of a member's own further elements of a block's pictures, and their part of the
    // block's sequence.
    virtual void ResetPictureExtras(int /*block*/) {}
    virtual void AddPictureExtras(int /*block*/, tween::Sequence& /*sequence*/) {}
    // "<class> :: <method>" labels of the tweens, numbered by step.
    std::string Label(std::string_view method, int step) const;

    void ShowAnimationComplete() override;
    void AnimateHide(Action onDone) override;

    // Binding helpers: a text element; an image with its own rectangle (an empty rectKey scales
    // the image's own transform); one picture of a block (the same), or a list of them.
    static void BindText(engine::Binder& binder, std::string_view key, Pop& pop);
    static void BindImage(engine::Binder& binder, std::string_view rectKey,
                          std::string_view imageKey, Pop& pop);
    static void BindPicture(engine::Binder& binder, std::string_view rectKey,
                            std::string_view imageKey, Block& block);
    static void BindPictures(engine::Binder& binder, std::string_view rectsKey,
                             std::string_view imagesKey, Block& block);
    // Title, tap text and the two arrows under their common names; arrowRects false for a
    // member whose arrows scale the images' own transforms.
    void BindCommon(engine::Binder& binder, bool arrowRects);
    // The pop: up to 1.1 with the fade-in, down to 0.95, back to 1, 0.17 s each, from `at`.
    void AddPop(tween::Sequence& sequence, float at, const Pop& pop, std::string_view method);

    // Kills the element's sequence and starts a fresh one.
    static tween::Sequence& Restart(std::shared_ptr<tween::Sequence>& sequence);
    static void Kill(std::shared_ptr<tween::Sequence>& sequence);

    Pop _title;
    Pop _tapText;
    Pop _arrowUp;
    Pop _arrowDown;
    std::array<Block, 3> _blocks;

private:
    void ResetAll();
    static void ResetPop(const Pop& pop);
    void ResetBlockPictures(int block);
    void ShowAnimFull();
    void AnimatePop(std::shared_ptr<tween::Sequence>& sequence, const Pop& pop,
                    std::string_view method);
    void AnimateBlockPictures(int block);
    void AnimateTapIntro();
    void AnimateTapLoop();
    void HideEffects();

    std::shared_ptr<tween::Sequence> _pageSequence;
    std::shared_ptr<tween::Sequence> _titleSequence;
    std::shared_ptr<tween::Sequence> _tapSequence;
    std::shared_ptr<tween::Sequence> _tapLoopSequence;
    std::shared_ptr<tween::Sequence> _arrowUpSequence;
    std::shared_ptr<tween::Sequence> _arrowDownSequence;
    std::array<std::shared_ptr<tween::Sequence>, 3> _pictureSequences;
    std::array<std::shared_ptr<tween::Sequence>, 3> _descriptionSequences;
};

}  // namespace kestrune::ui
