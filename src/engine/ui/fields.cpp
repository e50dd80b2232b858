/*
 * Runs a text field and a dropdown list. The field edits its own string and copies it to the label
 * at each layout; the dropdown builds a row for each option, and a click on a row closes the list
 * and goes through SetValue, which updates the caption and raises the signal.
 */
#include "engine/ui/fields.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/scene_object.h"
#include "engine/time/time.h"
#include "engine/ui/text.h"

namespace engine {

void InputField::SetValue(std::string value) {
    value_ = std::move(value);
}

void InputField::Type(std::string_view typed) {
    // Text that does not fit is refused whole, not cut. The limit counts bytes, so an é in UTF-8
    // uses two.
    if (value_.size() + typed.size() <= maxLength) value_ += typed;
}

void InputField::Backspace() {
    // In UTF-8 the bytes after a character's first have 10 as their top bits. Those go first, then
    // the leading byte, so an é is removed whole.
    const auto continuesCharacter = [](char byte) { return (byte & 0xc0) == 0x80; };
    while (!value_.empty() && continuesCharacter(value_.back())) value_.pop_back();
    if (!value_.empty()) value_.pop_back();
}

void InputField::Submit() {
    // Focus is dropped before the signal, so a listener can give it to another field.
    Input::SetFocused(nullptr);
    onSubmit(value_);
}

void InputField::OnClicked() {
    Input::SetFocused(this);
}

void InputField::OnLayout() {
    const bool editing = Input::Focused() == this;
    if (placeholder) placeholder->SetActive(value_.empty() && !editing);
    if (!label) return;
    label->text = value_;
    // The cursor shows for the first half of each second. It is added to the label alone, so it
    // never gets into the value.
    if (editing && std::fmod(Time::UnscaledTime(), 1.0) < 0.5) label->text += '|';
}

void Dropdown::SetOptions(std::vector<std::string> options) {
    options_ = std::move(options);
    for (const auto& row : std::exchange(rows_, {})) {
        if (row) row->Destroy();
    }

    float height = 0;
    for (int index = 0; list && index < static_cast<int>(options_.size()); ++index) {
        SceneObject& row = optionTemplate.Instantiate(list.Get());
        // Rows 40 high sit at 0, -40 and -80, and the list becomes 120 high.
        row.SetAnchoredPosition({0, -height});
        height += row.Size().y;
        row.GetInChildren<Text>()->text = options_[index];
        row.Get<Button>()->onClick.Connect(this, [this, index] {
            list->SetActive(false);
            SetValue(index);
        });
        rows_.emplace_back(row);
    }
    if (list) list->SetSizeDelta({list->SizeDelta().x, height});
    SetValue(0);
}

void Dropdown::SetValue(int index) {
    // With no options the upper bound is held at 0, so the clamp stays valid and the value is 0.
    index = std::clamp(index, 0, std::max(0, static_cast<int>(options_.size()) - 1));
    if (caption) caption->text = options_.empty() ? "" : options_[index];
    if (std::exchange(value_, index) != index) onValueChanged(index);
}

void Dropdown::OnClicked() {
    if (list) list->SetActive(!list->IsActiveSelf());
}

}  // namespace engine
