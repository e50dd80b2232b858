/*
 * Moves a content object under a fixed view by drag, wheel and flick. The pointer handlers shift
 * the content or note what is to be done, and `OnAnimate` then either measures the speed of the
 * drag or calls `Coast`, which plays out the rest of the motion and brings the content back within
 * its limits. `SnapScrollView` has its own `Coast`, a glide to the selected panel. `RecyclingList`
 * keeps views for the rows on screen and reuses those that leave it; it needs `ReloadData` when
 * the number or the sizes of its cells change.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/scene_object.h"
#include "engine/time/time.h"

namespace engine {
namespace {

constexpr float kUnitsPerNotch = 220;
/// The share of its speed that the content keeps after a second.
constexpr float kSpeedKept = 0.1f;
constexpr float kRestingSpeed = 10;
/// How much of a drag beyond the limits the content follows.
constexpr float kElasticGive = 0.35f;
/// How far ahead a flick is read when choosing a panel.
constexpr float kFlickSeconds = 0.2f;

/// This frame's part of a glide over `way`: quick at first, and the whole of it once little is left.
Vec2 GlideStep(Vec2 way, float seconds) {
    constexpr float kRate = 14;
    // The exponential makes the pace independent of the frame rate: at 1/60 s, a way of 100 is
    // shortened by about 21.
    return Length(way) < 0.5f ? way : way * (1 - std::exp(-kRate * seconds));
}

}  // namespace

Vec2 ScrollView::NormalizedPosition() const {
    const Vec2 hidden = content->Size() - Object().Size();
    const Vec2 passed = Object().LocalRect().min - ContentRect().min;
    // For y, 1 is the top: content of 300 in a view of 100 hides 200, and with all of that below
    // the view, y is 200 / 200. Content that hides nothing reports the left and the top.
    return {hidden.x > 0 ? passed.x / hidden.x : 0, hidden.y > 0 ? passed.y / hidden.y : 1};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    StopMovement();
    const Vec2 hidden = content->Size() - Object().Size();
    MoveContent(Object().LocalRect().min - hidden * position - ContentRect().min);
    if (movement != Movement::Unrestricted) MoveContent(WayBack());
}

void ScrollView::StopMovement() {
    velocity_ = wheelToGo_ = {};
}

bool ScrollView::OnDragBegin(const PointerEvent&) {
    StopMovement();
    dragging_ = static_cast<bool>(content);
    return dragging_;
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!content) return;
    Vec2 step = Object().WorldToLocal(event.position) - Object().WorldToLocal(event.position - event.delta);
    if (WayBack() != Vec2()) step *= kElasticGive;
    MoveContent(step);
    if (movement == Movement::Clamped) MoveContent(WayBack());
    draggedThisFrame_ += step * Axes();
}

void ScrollView::OnDragEnd(const PointerEvent&) {
    dragging_ = false;
}

bool ScrollView::OnWheel(float notches) {
    velocity_ = {};
    wheelToGo_ += (vertical ? Vec2(0, -notches) : Vec2(notches, 0)) * kUnitsPerNotch;
    return true;
}

void ScrollView::OnDisable() {
    dragging_ = false;
    StopMovement();
}

void ScrollView::OnAnimate() {
    const float seconds = Time::UnscaledDeltaTime();
    // Taken before the checks below, so that a drag from a skipped frame does not count towards a
    // later speed.
    const Vec2 dragged = std::exchange(draggedThisFrame_, {});
    if (!content || seconds <= 0) return;
    if (!dragging_) return Coast(seconds);
    constexpr float kResponse = 20;
    // Averages over a few frames: at 1/60 s each new speed counts for a third. Holding still
    // before the release thus lets the speed die away, and no flick follows.
    velocity_ = Lerp(velocity_, dragged / seconds, Clamp01(kResponse * seconds));
}

void ScrollView::Coast(float seconds) {
    // Read before the content moves: it tells a wheel that runs into the end, which stops there,
    // from one turned while the content was already beyond it, which glides back.
    const bool wasWithinLimits = WayBack() == Vec2();
    const bool isWheeling = wheelToGo_ != Vec2();
    const Vec2 wheelStep = GlideStep(wheelToGo_, seconds);
    wheelToGo_ -= wheelStep;
    // Decay by a factor never reaches 0, so a slow remainder is cut off.
    velocity_ *= Length(velocity_) < kRestingSpeed ? 0 : std::pow(kSpeedKept, seconds);
    MoveContent(velocity_ * seconds + wheelStep);

    const Vec2 wayBack = WayBack();
    if (wayBack == Vec2()) return;
    // Only a flick bounces; the wheel stops at the end.
    const bool stopsDead = movement == Movement::Clamped || (isWheeling && wasWithinLimits);
    StopMovement();
    MoveContent(stopsDead ? wayBack : GlideStep(wayBack, seconds));
}

void ScrollView::MoveContent(Vec2 by) {
    content->SetAnchoredPosition(content->AnchoredPosition() + by * Axes());
}

Vec2 ScrollView::Axes() const {
    return {horizontal ? 1 : 0, vertical ? 1 : 0};
}

Rect ScrollView::ContentRect() const {
    const Rect rect = content->LocalRect();
    return {rect.min + content->LocalPosition(), rect.max + content->LocalPosition()};
}

Vec2 ScrollView::WayBack() const {
    if (movement == Movement::Unrestricted) return {};
    const Rect view = Object().LocalRect();
    const Rect held = ContentRect();
    // Content smaller than the view rests at its left and its top.
    const float x = std::min(view.min.x - held.min.x, std::max(view.max.x - held.max.x, 0.f));
    // For a view from 0 to 100, content from -250 to 50 must rise by 50; short content from 10 to
    // 70 rises by 30 to touch the top.
    const float y = std::max(view.max.y - held.max.y, std::min(view.min.y - held.min.y, 0.f));
    constexpr float kRoundingError = 0.02f;
    const Vec2 way = Vec2(x, y) * Axes();
    return Length(way) < kRoundingError ? Vec2() : way;
}

void SnapScrollView::GoToPanel(int index) {
    if (!content || content->Children().empty()) return;
    selected_ = std::clamp(index, 0, static_cast<int>(content->Children().size()) - 1);
    // Fires even when the panel was already selected.
    onPanelSelected();
}

void SnapScrollView::OnDragEnd(const PointerEvent& event) {
    ScrollView::OnDragEnd(event);
    // Content moves against the view: at -1000 a second, the panel nearest to 200 right of the
    // centre is chosen.
    GoToPanel(PanelNearest(-Velocity() * kFlickSeconds));
}

bool SnapScrollView::OnWheel(float notches) {
    if (notches != 0) GoToPanel(selected_ + (notches < 0 ? 1 : -1));
    return true;
}

void SnapScrollView::OnPointerClick(const PointerEvent& event) {
    if (content) GoToPanel(PanelNearest(Object().WorldToLocal(event.position) - Object().LocalRect().Center()));
}

void SnapScrollView::Coast(float seconds) {
    constexpr float kRoundingError = 0.02f;
    if (selected_ >= static_cast<int>(content->Children().size())) return;
    const Vec2 way = -PanelOffset(selected_);
    if (Length(way) > kRoundingError) MoveContent(GlideStep(way, seconds));
}

Vec2 SnapScrollView::PanelOffset(int index) const {
    const SceneObject& panel = *content->Children()[index];
    const Vec2 center = content->LocalPosition() + panel.LocalPosition() + panel.LocalRect().Center();
    return (center - Object().LocalRect().Center()) * Vec2(horizontal ? 1 : 0, vertical ? 1 : 0);
}

int SnapScrollView::PanelNearest(Vec2 offset) const {
    int nearest = 0;
    for (int index = 1; index < static_cast<int>(content->Children().size()); ++index) {
        if (Distance(PanelOffset(index), offset) < Distance(PanelOffset(nearest), offset)) nearest = index;
    }
    return nearest;
}

void RecyclingList::SetDataSource(Owner owner, ListDataSource& source) {
    sourceOwner_ = std::move(owner);
    // Held as a bare pointer, so it may be used only while `sourceOwner_` is alive.
    source_ = &source;
    ReloadData();
}

void RecyclingList::ReloadData() {
    for (const Row& row : std::exchange(shown_, {})) Recycle(row);
    edges_ = {0};
    const int count = sourceOwner_.IsAlive() ? source_->GetNumberOfCells(*this) : 0;
    for (int index = 0; index < count; ++index) {
        // There is one edge more than there are cells: sizes 40 and 60 give 0, 40, 100, so cell i
        // lies between edges i and i + 1.
        edges_.push_back(edges_.back() + source_->GetCellViewSize(*this, index));
    }
    content->SetSizeDelta({content->SizeDelta().x, edges_.back()});
    SetNormalizedPosition({0, 1});
}

SceneObject& RecyclingList::GetCellView(const Template& cellTemplate) {
    std::erase_if(spare_, [](const Ref<SceneObject>& view) { return !view; });
    // Spare views are not told apart by template, so the cells of one list have to share one.
    if (spare_.empty()) return cellTemplate.Instantiate(content.Get());
    SceneObject& view = *spare_.back();
    spare_.pop_back();
    view.SetActive(true);
    return view;
}

void RecyclingList::OnLayout() {
    if (!sourceOwner_.IsAlive()) return;
    const float top = content->AnchoredPosition().y;
    const float bottom = top + Object().Size().y;
    const auto isOnScreen = [&](int index) { return edges_[index + 1] > top && edges_[index] < bottom; };

    // Rows that leave are recycled first, so that their views can serve the rows that arrive
    // below.
    std::erase_if(shown_, [&](const Row& row) {
        if (!isOnScreen(row.index)) Recycle(row);
        return !isOnScreen(row.index);
    });
    int cellIndex = 0;
    for (int index = 0; index + 1 < static_cast<int>(edges_.size()); ++index) {
        if (!isOnScreen(index)) continue;
        if (std::none_of(shown_.begin(), shown_.end(), [index](const Row& row) { return row.index == index; })) {
            SceneObject& view = source_->GetCellView(*this, index, cellIndex);
            view.SetAnchors({0, 1}, {1, 1});
            // Edges count downward from the content's top while offsets count upward, hence the
            // minus signs.
            view.SetOffsets({0, -edges_[index + 1]}, {0, -edges_[index]});
            shown_.push_back({index, view});
        }
        ++cellIndex;
    }
}

void RecyclingList::Recycle(const Row& row) {
    if (!row.view) return;
    row.view->SetActive(false);
    spare_.push_back(row.view);
}

}  // namespace engine
