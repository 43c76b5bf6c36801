/*
 * Holds an index into a list of options and builds the popup for choosing one out of ordinary UI
 * objects each time it opens. Show puts two objects under the root canvas: a transparent blocker
 * and a list with one button per option. Their click callbacks lead back to SetValue and Hide, and
 * Hide destroys both objects. The reference to the list doubles as the expanded state.
 */
#include "engine/ui/Dropdown.h"

#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PropertyReader.h"

namespace engine {
namespace {
// The blocker is one order below the list, so a tap on an item reaches the item and a tap beside
// the list lands on the blocker, which covers canvases of lower order.
constexpr int kBlockerOrder = 29999;
constexpr int kListOrder = 30000;

// Anchors on the parent's opposite corners with a zero size delta make the rectangle match the
// parent's and follow its size.
void Stretch(RectTransform& rt) {
    rt.SetAnchors({0, 0}, {1, 1});
    rt.SetSizeDelta({0, 0});
    rt.SetAnchoredPosition({0, 0});
}

// Without the sorting override the nested canvas would be drawn at its place in the tree and its
// order would not count.
Canvas* OwnCanvas(GameObject& go, int order) {
    auto* canvas = go.AddComponent<Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(order);
    return canvas;
}
}  // namespace

void Dropdown::SetOptions(std::vector<OptionData> options) {
    options_ = std::move(options);
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const auto& t : texts) options_.push_back({t, {}});
    RefreshShownValue();
}

// The value returns to 0 without a call to onValueChanged.
void Dropdown::ClearOptions() {
    options_.clear();
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::Set(int v, bool sendCallback) {
    // With three options, 7 becomes 2 and -1 becomes 0. The empty case is separate because
    // std::clamp needs an upper bound that is not below the lower one.
    const int clamped = options_.empty() ? 0 : std::clamp(v, 0, static_cast<int>(options_.size()) - 1);
    // Setting the value it already has, such as choosing the current option again, redraws the
    // caption but does not notify.
    if (clamped == value_) {
        RefreshShownValue();
        return;
    }
    value_ = clamped;
    RefreshShownValue();
    // Listeners run last, so they already see the new value and caption.
    if (sendCallback) onValueChanged.Invoke(value_);
}

void Dropdown::RefreshShownValue() {
    Text* caption = caption_.Get();
    if (!caption) return;
    // An index outside the options, such as 0 with an empty list, gives an empty caption.
    caption->SetText(value_ >= 0 && static_cast<size_t>(value_) < options_.size() ? options_[static_cast<size_t>(value_)].text
                                                                                 : std::string());
}

GameObject* Dropdown::BuildBlocker(GameObject& canvasObject) {
    GameObject* blocker = GameObject::Create("Blocker", &canvasObject);
    Stretch(blocker->Rect());
    OwnCanvas(*blocker, kBlockerOrder);
    // The image is invisible but still a raycast target by default, which is what lets the blocker
    // catch taps.
    blocker->AddComponent<Image>()->SetColor(Color::Clear());
    auto* button = blocker->AddComponent<Button>();
    button->SetTransition(Transition::None);
    button->SetPressedScale(1.0f);
    button->onClick += Delegate<void()>::Bind(this, &Dropdown::Hide);
    return blocker;
}

GameObject* Dropdown::BuildList(GameObject& canvasObject) {
    GameObject* list = GameObject::Create("Dropdown List", &canvasObject);
    OwnCanvas(*list, kListOrder);
    list->AddComponent<Image>();
    Vector2 corners[4];
    transform().GetWorldCorners(corners);
    // Corners 0 and 3 are taken as the ends of the dropdown's lower edge. With x at 100 and 300
    // the list is 200 wide and its top centre pivot goes to x 200 on that edge, so it hangs below.
    const float width = corners[3].x - corners[0].x;
    RectTransform& rt = list->Rect();
    rt.SetPivot({0.5f, 1.0f});
    rt.SetSizeDelta({width, itemHeight * static_cast<float>(options_.size())});
    rt.SetPosition({(corners[0].x + corners[3].x) * 0.5f, corners[0].y});
    for (size_t i = 0; i < options_.size(); ++i) {
        GameObject* item = GameObject::Create("Item " + std::to_string(i) + ": " + options_[i].text, list);
        RectTransform& irt = item->Rect();
        irt.SetAnchors({0, 1}, {1, 1});
        irt.SetPivot({0.5f, 1.0f});
        irt.SetSizeDelta({0, itemHeight});
        // Items hang from the list's top edge, one height apart: at height 40, item 2 starts 80
        // below the top.
        irt.SetAnchoredPosition({0, -itemHeight * static_cast<float>(i)});
        auto* background = item->AddComponent<Image>();
        background->SetSprite(options_[i].image);
        if (static_cast<int>(i) == value_) background->SetColor({0.85f, 0.9f, 1.0f, 1.0f});
        auto* button = item->AddComponent<Button>();
        button->SetTargetGraphic(background);
        const int index = static_cast<int>(i);
        button->onClick += Delegate<void()>::Lambda(
            [this, index] {
                // The value is set before the list closes, so onValueChanged listeners run while
                // IsExpanded is still true.
                SetValue(index);
                Hide();
            },
            this);
        GameObject* label = GameObject::Create("Item Label", item);
        Stretch(label->Rect());
        auto* text = label->AddComponent<Text>();
        text->SetText(options_[i].text);
        text->SetFontSize(itemFontSize);
        text->SetAlignment(TextAnchor::MiddleCenter);
        text->SetColor({0.15f, 0.15f, 0.2f, 1.0f});
    }
    return list;
}

void Dropdown::Show() {
    if (IsExpanded() || !IsActiveAndEnabled() || !IsInteractable()) return;
    Canvas* canvas = gameObject()->GetComponentInParent<Canvas>();
    if (!canvas) return;
    // Parenting to the root canvas lets the blocker span all of it and keeps the popup out of
    // masks and groups that lie between the root and the dropdown.
    GameObject& root = *canvas->RootCanvas()->gameObject();
    blocker_ = BuildBlocker(root);
    list_ = BuildList(root);
}

void Dropdown::Hide() {
    if (GameObject* list = list_.Get()) Object::Destroy(list);
    if (GameObject* blocker = blocker_.Get()) Object::Destroy(blocker);
    // Clearing the references makes IsExpanded false at once. When nothing is open, the whole
    // method has no effect.
    list_.Reset();
    blocker_.Reset();
}

void Dropdown::OnPointerClick(PointerEventData&) { Show(); }
void Dropdown::OnSubmit(BaseEventData&) { Show(); }
void Dropdown::OnCancel(BaseEventData&) { Hide(); }

void Dropdown::Start() { RefreshShownValue(); }

void Dropdown::OnDisable() {
    // The popup is not a child of the dropdown, so it would stay on screen if it were not closed
    // here.
    Hide();
    Selectable::OnDisable();
}

void Dropdown::ApplyProperties(const nlohmann::json& properties) {
    Selectable::ApplyProperties(properties);
    PropertyReader p(properties, *this);
    if (p.Has("options")) {
        const auto& list = properties["options"];
        if (!list.is_array()) {
            p.Warn("options", "is not an array");
        } else {
            // The array replaces the options. A malformed entry is skipped with a warning and
            // takes no index: \"A\", 5, \"B\" gives A at 0 and B at 1.
            options_.clear();
            for (const auto& o : list) {
                if (o.is_string()) options_.push_back({o.get<std::string>(), {}});
                else if (o.is_object() && o.contains("text") && o["text"].is_string())
                    options_.push_back({o["text"].get<std::string>(),
                                        o.contains("image") && o["image"].is_string() ? o["image"].get<std::string>() : ""});
                else p.Warn("options", "holds an entry that is not a text or {\"text\": ...}");
            }
        }
    }
    // Read after the options, because the clamp needs their new count. The value is assigned
    // directly, so onValueChanged is not called.
    value_ = options_.empty() ? 0 : std::clamp(p.Int("value", value_), 0, static_cast<int>(options_.size()) - 1);
    if (p.Has("captionText"))
        if (GameObject* go = p.Node("captionText")) caption_ = go->GetComponent<Text>();
    itemHeight = std::max(1.0f, p.Float("itemHeight", itemHeight));
    itemFontSize = std::max(1, p.Int("itemFontSize", itemFontSize));
}

}  // namespace engine
