#pragma once

#include "platform/engine/core/Ref.h"
#include "platform/engine/core/UIEvent.h"
#include "platform/engine/ui/Selectable.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Image;
class RectTransform;
class Sprite;
class Text;

// A choice among options. The caption text and image show the chosen option; a click opens
// the list (the template object is shown) and a second click closes it. Choosing is done by
// code (SetValue) or by the list's items.
class Dropdown : public Selectable, public IPointerClickHandler {
public:
    struct OptionData {
        std::string text;
        std::shared_ptr<Sprite> image;
    };

    const std::vector<OptionData>& options() const { return options_; }
    void SetOptions(std::vector<OptionData> options);
    void AddOptions(const std::vector<std::string>& texts);
    void AddOptions(const std::vector<OptionData>& options);
    void ClearOptions();

    int value() const { return value_; }
    // Clamped to the options; onValueChanged when it changes.
    void SetValue(int value);
    void SetValueWithoutNotify(int value);
    UIEvent<int>& onValueChanged() { return onValueChanged_; }

    Text* captionText() const;
    void SetCaptionText(Text* text);
    Image* captionImage() const;
    void SetCaptionImage(Image* image);
    RectTransform* templateRect() const;
    void SetTemplate(RectTransform* rect);
    void RefreshShownValue();

    bool IsExpanded() const { return expanded_; }
    void Show();
    void Hide();

    void OnPointerClick(PointerEventData& eventData) override;

    static void RegisterComponent();

protected:
    void Start() override;
    void OnDisable() override;

private:
    void Set(int value, bool sendCallback);

    std::vector<OptionData> options_;
    int value_ = 0;
    UIEvent<int> onValueChanged_;
    Ref<Text> captionText_;
    Ref<Image> captionImage_;
    Ref<RectTransform> template_;
    bool expanded_ = false;
};

}  // namespace engine
