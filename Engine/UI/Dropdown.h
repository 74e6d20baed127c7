#pragma once
// Dropdown: a selectable that shows its chosen option (caption text and image) and, when clicked
// or submitted, opens a list of all options to pick from.
//
// The list is a clone of the `template` child (kept inactive in the scene). The template holds an
// item: the first Toggle below it, with itemText / itemImage inside it, whose parent is the list's
// content. Opening clones the template under the root canvas (the topmost object when there is no
// canvas) as its last child ("Dropdown List"), after a full-screen "Blocker" that closes the list
// when clicked outside it; one item per option is cloned and stacked downwards by the item's
// height, the chosen one on, and the content (and the list, when there is less to show) is sized
// to the items. Picking an item sets the value,
// raising onValueChanged, and closes the list; so do a click outside and Escape or a cancel.
// A template without a Toggle item logs an error naming the dropdown and opens nothing.
// Main thread only.

#include <string>
#include <vector>

#include "Engine/Core/EventList.h"
#include "Engine/UI/Selectable.h"

namespace Engine {

class RectTransform;
class Sprite;
class Text;
class Toggle;

class Dropdown : public Selectable, public IPointerClickHandler, public ISubmitHandler, public ICancelHandler {
    ENGINE_TYPE(Dropdown, "Engine.Dropdown", Selectable)
public:
    struct OptionData {
        std::string text;
        Ref<Sprite> image;

        /// Fields "text", "image".
        static void Reflect(Reflector<OptionData>& r);
    };

    /// The list's template ("template" in data).
    Ref<RectTransform> template_;
    Ref<Text> captionText;
    Ref<Image> captionImage;
    Ref<Text> itemText;
    Ref<Image> itemImage;
    std::vector<OptionData> options;
    EventList<int> onValueChanged;

    int value() const { return m_value; }
    /// Clamped to the options; raises onValueChanged and refreshes the caption when it changed.
    void SetValue(int value);
    void SetValueWithoutNotify(int value);
    /// Shows the chosen option in the caption (empty text and a hidden image without options).
    void RefreshShownValue();

    /// Removes every option; the value becomes 0 (without notice).
    void ClearOptions();
    void AddOptions(const std::vector<std::string>& texts);
    void AddOptions(const std::vector<OptionData>& added);

    /// Opens the list (nothing when it is open, or the dropdown is not active and interactable).
    void Show();
    /// Closes the list; nothing when it is closed.
    void Hide();
    bool IsExpanded() const { return static_cast<bool>(m_list); }

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;
    void OnCancel(BaseEventData& eventData) override;

    /// Fields "template", "captionText", "captionImage", "itemText", "itemImage", "options", "value",
    /// "onValueChanged"; bindable "SetValue", "Show", "Hide", "RefreshShownValue".
    static void Reflect(Reflector<Dropdown>& r);

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    void Set(int value, bool sendCallback);
    void OnSelectItem(int index);
    SceneObject* CreateBlocker(Transform* canvasRoot);
    /// Fills one cloned item with option `index`; the paths lead from the item to its text and
    /// image (nullptr: it has none).
    void SetUpItem(SceneObject& item, int index, const std::string* textPath, const std::string* imagePath);

    int m_value = 0;
    Ref<SceneObject> m_list;
    Ref<SceneObject> m_blocker;
};

}  // namespace Engine
