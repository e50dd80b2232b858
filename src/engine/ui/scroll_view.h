#pragma once

/// The views that scroll: freely, from panel to panel, and over a list too long to build.

#include <vector>

#include "engine/core/signal.h"
#include "engine/input/pointer.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace engine {

/// Moves its child `content` behind its own rectangle by drag and wheel, with inertia, in unscaled time. Give the
/// object a `Mask`, and an image that takes the pointer.
class ScrollView : public Component, public PointerHandler {
public:
    enum class Movement { Unrestricted, Elastic, Clamped };

    /// (0, 0) shows the content's lower left corner and (1, 1) its upper right.
    [[nodiscard]] Vec2 NormalizedPosition() const;
    /// Also stops the movement.
    void SetNormalizedPosition(Vec2 position);
    void StopMovement();

    Ref<SceneObject> content;
    bool horizontal = false;
    bool vertical = true;
    Movement movement = Movement::Elastic;

protected:
    bool OnDragBegin(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent& event) override;
    bool OnWheel(float notches) override;
    void OnDisable() override;

    /// One frame's movement while the view is not being dragged.
    virtual void Coast(float seconds);
    void MoveContent(Vec2 by);
    [[nodiscard]] Vec2 Velocity() const { return velocity_; }

private:
    void OnAnimate() override;

    [[nodiscard]] Vec2 Axes() const;
    [[nodiscard]] Rect ContentRect() const;
    /// The move that would bring the content back within its limits.
    [[nodiscard]] Vec2 WayBack() const;

    bool dragging_ = false;
    Vec2 velocity_;
    Vec2 draggedThisFrame_;
    Vec2 wheelToGo_;
};

/// A scroll view that comes to rest with one of the content's children, its panels, in the middle. A click on a panel
/// goes to it.
class SnapScrollView final : public ScrollView {
public:
    // The outer panels reach the middle only beyond a plain view's limits.
    SnapScrollView() { movement = Movement::Unrestricted; }

    /// Glides to the panel; the index is clamped.
    void GoToPanel(int index);
    /// The panel it rests on, or is gliding to.
    [[nodiscard]] int SelectedPanel() const { return selected_; }

    /// Raised when a panel is chosen by a drag, the wheel, a click or `GoToPanel`.
    Signal<> onPanelSelected;

private:
    void OnDragEnd(const PointerEvent& event) override;
    bool OnWheel(float notches) override;
    void OnPointerClick(const PointerEvent& event) override;
    void Coast(float seconds) override;

    /// From the middle of the view.
    [[nodiscard]] Vec2 PanelOffset(int index) const;
    [[nodiscard]] int PanelNearest(Vec2 offset) const;

    int selected_ = 0;
};

/// Tells a `RecyclingList` what to show.
class ListDataSource {
public:
    [[nodiscard]] virtual int GetNumberOfCells(RecyclingList& scroller) = 0;
    [[nodiscard]] virtual float GetCellViewSize(RecyclingList& scroller, int dataIndex) = 0;
    /// Takes a view from `scroller.GetCellView` and fills it. `cellIndex` counts the rows on screen.
    virtual SceneObject& GetCellView(RecyclingList& scroller, int dataIndex, int cellIndex) = 0;

protected:
    ~ListDataSource() = default;
};

/// A vertical list that keeps views only for the rows on screen. `content` hangs from the top of the view.
class RecyclingList final : public ScrollView {
public:
    /// `source` is used while `owner` lasts. Reloads.
    void SetDataSource(Owner owner, ListDataSource& source);
    /// Asks the source anew and scrolls to the top.
    void ReloadData();
    /// A spare row view, or a new one from the template.
    SceneObject& GetCellView(const Template& cellTemplate);

private:
    struct Row {
        int index = 0;
        Ref<SceneObject> view;
    };

    void OnLayout() override;
    void Recycle(const Row& row);

    Owner sourceOwner_;
    ListDataSource* source_ = nullptr;
    /// The top of each row, measured downward, and the bottom of the last.
    std::vector<float> edges_;
    std::vector<Row> shown_;
    std::vector<Ref<SceneObject>> spare_;
};

}  // namespace engine
