/*
 * Runs one banner from its load to its removal. `Load` asks the service; on success `OnLoaded`
 * swaps any earlier view for a new inactive one, and `Appear` applies the wanted visibility some
 * frames later. Position and visibility live in fields, so they can be set before a view exists
 * and still hold for the next one. A click opens a second, full-screen view of the same ad. Events
 * go out through the service's callback thread.
 */
#include "platform/ads/local_banner_view.h"

#include "engine/host/application.h"
#include "engine/ui/widgets.h"

namespace platform {
namespace {

Vec2 AnchorOf(AdPosition position) {
    // In the order of `AdPosition`.
    constexpr Vec2 kAnchors[] = {{0.5f, 1}, {0.5f, 0}, {0, 1}, {1, 1}, {0, 0}, {1, 0}, {0.5f, 0.5f}};
    // The value is the index: `TopRight` is 3 and gives {1, 1}, the right end of x and the upper
    // end of y.
    return kAnchors[static_cast<int>(position)];
}

const Template& RecipeOf(AdFormat format, const HouseAdCatalog& catalog) {
    if (format == AdFormat::rectangle) return catalog.rectangle;
    return format == AdFormat::collapsible ? catalog.collapsible : catalog.banner;
}

}  // namespace

LocalBannerView::LocalBannerView(LocalMobileAds& service, AdSize size, AdPosition position)
    : service_(service),
      format_(size == AdSize::MediumRectangle ? AdFormat::rectangle : AdFormat::banner),
      anchor_(AnchorOf(position)) {}

LocalBannerView::~LocalBannerView() {
    // Both views stay through scene loads, so they would outlive the banner if they were not
    // removed here.
    if (content_) content_->Remove();
    if (!view_) return;
    view_->Remove();
    if (service_) service_->NoteState(format_, "Destroyed");
}

void LocalBannerView::Load(const AdRequest& request) {
    // Only a plain banner turns collapsible; a rectangle ignores the extra.
    if (format_ == AdFormat::banner && request.contains("collapsible")) format_ = AdFormat::collapsible;
    service_->Fetch(
        scope_, format_, [this](ResponseInfo response) { OnLoaded(std::move(response)); },
        [this](AdError error) { service_->Thread().Call(events_.failedToLoad, std::move(error)); });
}

void LocalBannerView::OnLoaded(ResponseInfo response) {
    response_ = std::move(response);
    if (view_) view_->Remove();
    // Kept in a field so that `OpenContent` shows the same tip that the banner advertises.
    ad_ = service_->NextAd();
    view_ = HouseAdView::Open(RecipeOf(format_, service_->Catalog()), ad_);
    view_->Object().SetActive(false);
    view_->link->onClick.Connect(scope_, [this] { OpenContent(); });
    if (view_->expansion) view_->close->onClick.Connect(scope_, [this] { view_->expansion->SetActive(false); });
    Place();
    service_->Thread().Call(events_.loaded);

    // Gives the report time to arrive, so that a banner that is hidden on its load neither flashes up nor is paid for.
    Routines::Start(scope_, Appear());
}

Routine LocalBannerView::Appear() {
    for (int frame = 0; frame < CallbackThread::kFramesToMainThread; ++frame) {
        co_await NextFrame();
    }
    RefreshVisibility();
}

void LocalBannerView::Show() {
    hidden_ = false;
    RefreshVisibility();
}

void LocalBannerView::Hide() {
    hidden_ = true;
    RefreshVisibility();
}

void LocalBannerView::RefreshVisibility() {
    if (!view_) return;
    view_->Object().SetActive(!hidden_);
    service_->NoteState(format_, hidden_ ? "Hidden" : "Showing");
    // `paid_` is set only once the banner really shows. A banner hidden on its load is paid for at
    // its first `Show`, and hiding and showing it again reports nothing more.
    if (!hidden_ && !std::exchange(paid_, true)) {
        service_->Thread().Call(events_.paid, LocalMobileAds::ValueOf(format_));
    }
}

void LocalBannerView::SetPosition(AdPosition position) {
    anchor_ = AnchorOf(position);
    offset_ = {};
    Place();
}

void LocalBannerView::SetPosition(int x, int y) {
    anchor_ = AnchorOf(AdPosition::TopLeft);
    // The caller's y grows downwards and the canvas's upwards, hence the sign: (10, 20) becomes
    // (30, -60) canvas units.
    offset_ = Vec2(x, -y) * HouseAdView::kUnitsPerDensityPixel;
    Place();
}

void LocalBannerView::Place() {
    if (!view_) return;
    SceneObject& frame = *view_->frame;
    // A rectangle hangs on a single point; the other formats span the full width, and only the
    // height of their anchor counts.
    if (format_ == AdFormat::rectangle) {
        frame.SetAnchors(anchor_, anchor_);
    } else {
        frame.SetAnchors({0, anchor_.y}, {1, anchor_.y});
    }
    frame.SetPivot(anchor_);
    frame.SetAnchoredPosition(offset_);
}

Vec2 LocalBannerView::SizeInPixels() const {
    return view_ ? view_->frame->Size() * view_->ScaleFactor() : Vec2{};
}

void LocalBannerView::OpenContent() {
    content_ = HouseAdView::Open(service_->Catalog().fullScreen, ad_);
    // The template is shared with the ads that run a countdown. This content can be closed at
    // once, so the count is switched off.
    content_->count->SetActive(false);
    Application::HoldFocusNotices(*content_);
    // A click in here moves on to another tip but leaves `ad_` alone, so the banner opens its own
    // tip again next time.
    content_->link->onClick.Connect(scope_, [this] { content_->Present(service_->NextAd()); });
    content_->close->onClick.Connect(scope_, [this] { CloseContent(); });
    service_->Thread().Call(events_.clicked);
    service_->Thread().Call(events_.opened);
}

void LocalBannerView::CloseContent() {
    content_->Remove();
    service_->Thread().Call(events_.closed);
}

}  // namespace platform
