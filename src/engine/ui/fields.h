#pragma once

/// The widgets that hold a value: a line of text, and a choice from a list.

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/template.h"
#include "engine/ui/button.h"

namespace engine {

/// One line of text, edited at its end after a click.
class InputField final : public Button {
public:
    [[nodiscard]] const std::string& Value() const { return value_; }
    void SetValue(std::string value);

    /// The keyboard's side.
    void Type(std::string_view typed);
    void Backspace();
    void Submit();

    Ref<Text> label;
    /// Shown while the field is empty and not being edited.
    Ref<SceneObject> placeholder;
    std::size_t maxLength = 200;
    Signal<const std::string&> onSubmit;

private:
    void OnClicked() override;
    void OnLayout() override;

    std::string value_;
};

/// Shows the chosen option, and on a click a list of all of them.
class Dropdown final : public Button {
public:
    [[nodiscard]] const std::vector<std::string>& Options() const { return options_; }
    /// Chooses the first.
    void SetOptions(std::vector<std::string> options);
    [[nodiscard]] int Value() const { return value_; }
    void SetValue(int index);

    Ref<Text> caption;
    /// Hangs below the widget and is shown while choosing; it takes the height of its rows.
    Ref<SceneObject> list;
    /// A row: a `Button` with a `Text` in it.
    Template optionTemplate;
    Signal<int> onValueChanged;

private:
    void OnClicked() override;

    std::vector<std::string> options_;
    std::vector<Ref<SceneObject>> rows_;
    int value_ = 0;
};

}  // namespace engine
