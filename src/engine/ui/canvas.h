#pragma once

/// The containers of the user interface: the canvas, and what fades, clips and fits a tree on it.

#include "engine/render/visual.h"

namespace engine {

/// Makes its object a rectangle that covers the screen, in reference units. Its `sortingOrder` is that of everything
/// on it, and with `takesPointer` off the pointer passes through all of it.
class Canvas final : public Visual {
public:
    static constexpr Vec2 kReferenceSize{1080, 1920};

    explicit Canvas(int order = 0);

    /// 0 keeps the reference width, 1 the reference height; values between blend the two.
    [[nodiscard]] float Match() const { return match_; }
    void SetMatch(float match);
    /// Screen pixels a unit.
    [[nodiscard]] float ScaleFactor() const;
    /// Takes the screen's size. The application calls this when that changes.
    void Fit();

    void Affect(DrawState& state) const override;

    /// Overrules the match with whichever side keeps the whole reference rectangle on screen.
    bool showsWholeReference = false;
    Vec2 referenceSize = kReferenceSize;

private:
    void OnCreate() override { Fit(); }

    float match_ = 0;
};

/// Fades and switches off a whole tree.
class CanvasGroup final : public Visual {
public:
    [[nodiscard]] float Alpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = Clamp01(alpha); }

    void Affect(DrawState& state) const override;

    /// Off: the widgets below still stop the pointer and keep their looks, but do nothing.
    bool interactable = true;
    /// Off: the pointer passes through the tree.
    bool blocksPointer = true;
};

/// Clips its tree, in drawing and for the pointer, to the object's rectangle.
class Mask final : public Visual {
public:
    void Affect(DrawState& state) const override;
};

/// Keeps its object's rectangle in proportion.
class AspectFitter final : public Component {
public:
    enum class Mode { None, WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent };

    Mode mode = Mode::None;
    /// Width over height.
    float aspectRatio = 1;

private:
    void OnLayout() override;
};

}  // namespace engine
