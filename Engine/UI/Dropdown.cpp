/*
 * Keeps a chosen index in step with a caption, and builds a temporary list of toggles to change
 * it. Show clones the template, fills one row per option and leaves the list and its blocker in
 * m_list and m_blocker; a row's listener leads through OnSelectItem to SetValue and then Hide,
 * which removes both objects. A set m_list is what marks the dropdown as open, so Show and Hide
 * both test it first and can be called repeatedly.
 */
#include "Engine/UI/Dropdown.h"

#include <algorithm>

#include "Engine/Core/Debug.h"
#include "Engine/Core/Reflector.h"
#include "Engine/Events/PointerEventData.h"
#include "Engine/Input/Input.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Scene/Instantiate.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/Toggle.h"

namespace Engine {

namespace {
/// The path of names from `ancestor` down to `t` ("" for `ancestor` itself); false when `t` is not
/// below it.
bool RelativePath(const Transform* ancestor, const Transform* t, std::string& path) {
    // Built from the bottom up: for Content under Viewport under the ancestor, path is "Content",
    // then "Viewport/Content". The ancestor's own name is left out, so the path still fits a clone
    // whose root has been renamed.
    path.clear();
    for (; t; t = t->parent()) {
        if (t == ancestor) return true;
        path = path.empty() ? t->sceneObject()->name : t->sceneObject()->name + "/" + path;
    }
    // Here path holds the names up to the scene root and must not be used.
    return false;
}

// Follows a path made by RelativePath inside a clone. An empty path means the root itself, so it
// is not passed to Find; a missing object or component gives nullptr.
template <class T>
T* FindAt(SceneObject& root, const std::string& path) {
    Transform* t = path.empty() ? root.transform() : root.transform()->Find(path);
    return t ? t->sceneObject()->GetComponent<T>() : nullptr;
}
}  // namespace

void Dropdown::OptionData::Reflect(Reflector<OptionData>& r) {
    r.Field("text", &OptionData::text).Field("image", &OptionData::image);
}

void Dropdown::Reflect(Reflector<Dropdown>& r) {
    // The member has a trailing underscore because template is a C++ keyword; the data name goes
    // without it.
    r.Field("template", &Dropdown::template_)
        .Field("captionText", &Dropdown::captionText)
        .Field("captionImage", &Dropdown::captionImage)
        .Field("itemText", &Dropdown::itemText)
        .Field("itemImage", &Dropdown::itemImage)
        .Field("options", &Dropdown::options)
        .Field("value", &Dropdown::m_value)
        .Field("onValueChanged", &Dropdown::onValueChanged);
    r.Method("SetValue", &Dropdown::SetValue)
        .Method("Show", &Dropdown::Show)
        .Method("Hide", &Dropdown::Hide)
        .Method("RefreshShownValue", &Dropdown::RefreshShownValue);
}

void Dropdown::Awake() {
    Selectable::Awake();
    // The template is only a pattern; it must never show by itself.
    if (RectTransform* t = template_.Get()) t->sceneObject()->SetActive(false);
    // The reflector registers m_value itself, so a loaded value has not passed through Set and the
    // caption still has to be filled.
    RefreshShownValue();
}

void Dropdown::SetValue(int value) { Set(value, true); }

void Dropdown::SetValueWithoutNotify(int value) { Set(value, false); }

void Dropdown::Set(int value, bool sendCallback) {
    // With three options, 7 becomes 2 and -1 becomes 0. No options is a case of its own, because
    // std::clamp needs its upper bound, here -1, not to be below the lower one.
    const int v = options.empty() ? 0 : std::clamp(value, 0, static_cast<int>(options.size()) - 1);
    // Compared after clamping, so asking for 7 while the last of three options is chosen raises
    // nothing.
    if (v == m_value) return;
    m_value = v;
    // The value and caption are updated before the event, so listeners see the new state.
    RefreshShownValue();
    if (sendCallback) onValueChanged.Invoke(v);
}

void Dropdown::RefreshShownValue() {
    // Clamped again because options is public and can shrink without m_value following; only the
    // shown option is limited, m_value is left alone.
    const OptionData* shown = options.empty() ? nullptr : &options[std::clamp(m_value, 0, static_cast<int>(options.size()) - 1)];
    if (Text* caption = captionText.Get()) caption->SetText(shown ? shown->text : std::string());
    if (Image* image = captionImage.Get()) {
        Sprite* sprite = shown ? shown->image.Get() : nullptr;
        image->SetSprite(sprite);
        image->SetEnabled(sprite != nullptr);
    }
}

void Dropdown::ClearOptions() {
    options.clear();
    m_value = 0;
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const std::string& t : texts) options.push_back({t, {}});
    // The chosen index may only now have an option to show, as after ClearOptions.
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<OptionData>& added) {
    options.insert(options.end(), added.begin(), added.end());
    RefreshShownValue();
}

void Dropdown::Show() {
    if (!IsActive() || !IsInteractable() || m_list) return;
    RectTransform* pattern = template_.Get();
    Toggle* patternItem = pattern ? pattern->sceneObject()->GetComponentInChildren<Toggle>(true) : nullptr;
    auto* content = patternItem ? dynamic_cast<RectTransform*>(patternItem->transform()->parent()) : nullptr;
    // Checked before anything is created, so a bad template leaves no blocker or half-built list
    // behind.
    if (!patternItem || !content || !patternItem->rectTransform()) {
        Debug::LogError("Dropdown '" + name() + "': the template needs an item with a Toggle under a RectTransform", this);
        return;
    }
    std::string contentPath;
    RelativePath(pattern, content, contentPath);
    // Where the item's text and image sit inside an item, to find them in each clone.
    std::string textPath;
    std::string imagePath;
    // False also when the text lies outside the item; the rows then keep the text they were cloned
    // with.
    const bool hasText = itemText && RelativePath(patternItem->transform(), itemText->transform(), textPath);
    const bool hasImage = itemImage && RelativePath(patternItem->transform(), itemImage->transform(), imagePath);

    // A template set by code after Awake may still be showing.
    pattern->sceneObject()->SetActive(false);
    Canvas* canvas = GetComponentInParent<Canvas>();
    Canvas* root = canvas ? canvas->rootCanvas() : nullptr;
    Transform* parent = root ? root->transform() : transform()->root();

    // Created before the list is moved to the end: later siblings draw over earlier ones, so the
    // list stays above the blocker.
    m_blocker = CreateBlocker(parent);
    SceneObject* list = Instantiate(*pattern->sceneObject(), parent, true);
    list->name = "Dropdown List";
    list->transform()->SetAsLastSibling();
    m_list = list;

    RectTransform* listContent = FindAt<RectTransform>(*list, contentPath);
    // Looked up while the content holds only the template's own children, before any rows are
    // added.
    SceneObject* listPattern = listContent->GetComponentInChildren<Toggle>(true)->sceneObject();
    auto* itemRect = static_cast<RectTransform*>(listPattern->transform());
    const float itemHeight = itemRect->rect().height;
    // The content's height beyond one row: a content of 28 with a row of 20 gives 8, and three
    // options later make it 3 * 20 + 8 = 68.
    const float padding = listContent->rect().height - itemHeight;
    for (int i = 0; i < static_cast<int>(options.size()); ++i) {
        SceneObject* item = Instantiate(*listPattern, listContent, false);
        item->name = "Item " + std::to_string(i) + ": " + options[i].text;
        static_cast<RectTransform*>(item->transform())
            ->SetAnchoredPosition(itemRect->anchoredPosition() - Vector2(0.0f, itemHeight * static_cast<float>(i)));
        item->SetActive(true);
        SetUpItem(*item, i, hasText ? &textPath : nullptr, hasImage ? &imagePath : nullptr);
    }
    // Row 0 sits exactly where the pattern is, so the pattern is hidden once the copies are made.
    listPattern->SetActive(false);

    // Room for every item; a list taller than its items shrinks to them.
    listContent->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical,
                                           itemHeight * static_cast<float>(options.size()) + padding);
    auto* listRect = static_cast<RectTransform*>(list->transform());
    // With a list of 150 and a content of 68, extra is 82 and the list shrinks to 68. A negative
    // extra means the content is taller, and the list keeps its height.
    const float extra = listRect->rect().height - listContent->rect().height;
    if (extra > 0.0f) listRect->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, listRect->rect().height - extra);
    // Switched on last, when the rows are filled and the sizes are final.
    list->SetActive(true);
}

void Dropdown::SetUpItem(SceneObject& item, int index, const std::string* textPath, const std::string* imagePath) {
    const OptionData& option = options[index];
    if (Text* label = textPath ? FindAt<Text>(item, *textPath) : nullptr) label->SetText(option.text);
    if (Image* image = imagePath ? FindAt<Image>(item, *imagePath) : nullptr) {
        image->SetSprite(option.image.Get());
        image->SetEnabled(static_cast<bool>(option.image));
    }
    Toggle* toggle = item.GetComponent<Toggle>();
    // Leaving the group and setting the state without notice, both before the listener is added,
    // keep the initial tick from counting as a pick.
    toggle->SetGroup(nullptr);
    toggle->SetIsOnWithoutNotify(index == m_value);
    Ref<Dropdown> self(this);
    // The new state is ignored: clicking the row that is already on turns it off, but still picks
    // that index and closes the list.
    toggle->onValueChanged.AddListener([self, index](bool) {
        if (self) self->OnSelectItem(index);
    });
}

SceneObject* Dropdown::CreateBlocker(Transform* canvasRoot) {
    SceneObject* blocker = SceneObject::Create("Blocker");
    auto* rect = blocker->ReplaceTransform<RectTransform>();
    rect->SetParent(canvasRoot, false);
    // Anchors from zero to one with no size delta stretch the rect over its whole parent.
    rect->SetAnchorMin(Vector2::zero());
    rect->SetAnchorMax(Vector2::one());
    rect->SetSizeDelta(Vector2::zero());
    rect->SetAnchoredPosition(Vector2::zero());
    rect->SetAsLastSibling();
    auto* image = blocker->AddComponent<Image>();
    image->SetColor(Color::clear());
    auto* button = blocker->AddComponent<Button>();
    button->transition = Transition::None;
    button->navigation.mode = Navigation::Mode::None;
    Ref<Dropdown> self(this);
    button->onClick.AddListener([self] {
        if (self) self->Hide();
    });
    return blocker;
}

void Dropdown::OnSelectItem(int index) {
    // Listeners run while the list is still open; if one calls Hide, the call below finds no list
    // and returns.
    SetValue(index);
    Hide();
}

void Dropdown::Hide() {
    if (!m_list) return;
    for (SceneObject* o : {m_list.Get(), m_blocker.Get()}) {
        if (!o) continue;
        // Switched off first, so that neither object shows any longer, whenever Destroy takes
        // effect.
        o->SetActive(false);
        Destroy(o);
    }
    m_list.Reset();
    m_blocker.Reset();
    // Hands the selection back to the dropdown, but not when it is inactive, since OnDisable also
    // comes through here.
    if (IsActive()) Select();
}

void Dropdown::Update() {
    Selectable::Update();
    if (IsExpanded() && Input::GetKeyDown(KeyCode::Escape)) Hide();
}

void Dropdown::OnDisable() {
    // The list and blocker live under the root canvas, not under this object, so they would stay
    // on screen if not closed here.
    Hide();
    Selectable::OnDisable();
}

void Dropdown::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button == PointerEventData::InputButton::Left) Show();
}

void Dropdown::OnSubmit(BaseEventData&) { Show(); }

void Dropdown::OnCancel(BaseEventData&) { Hide(); }

}  // namespace Engine
