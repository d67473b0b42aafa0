/*
 * Builds the slider in the bottom bar and turns a finger's place on it into a page number, with a
 * thumbnail preview while it moves. One finger at a time owns the knob, from its touch on the bar
 * until finishDrag(), and its id in finger_ is what tells its events from others. During that time
 * the knob's x is the source of the page number; otherwise refresh() sets both from the reading
 * state.
 */
#include "reader/page_slider.h"

#include <cmath>

namespace zel::reader {
namespace {

constexpr double kBarInset = 45;   // from either edge of the content
constexpr double kBarRise = 97.5;  // of its centre above the screen's bottom edge
constexpr double kBarHeight = 10;
constexpr double kBarCornerRadius = 4;
constexpr double kKnobRadius = 20;
constexpr double kLabelDrop = 60;    // below the bar
constexpr double kTotalOffset = 45;  // of the page count's left edge, left of the centre
constexpr TextStyle kLabelStyle{.size = 40, .bold = true};
constexpr Color kGrey = Color::grey(0.7);

constexpr double kPreviewWidth = 212;
constexpr double kNarrowPreview = 106;  // one no wider than this keeps its size
constexpr double kPreviewBorder = 10;
constexpr double kPreviewSpeedLimit = 10;  // units between two events; a faster finger outruns the preview

}  // namespace

// pageLong_ is the usable width shared among the pages: content 768 wide leaves 678 between the
// insets, so 100 pages get 6.78 each. It divides by maxPage, which must not be zero.
PageSlider::PageSlider(Platform& platform, Scope& scope, Group& sceneView, paging::OptionBars& bars,
                       paging::Pager& pager, const BookFolder& folder, const ReadingState& reading)
    : platform_(platform),
      pager_(pager),
      folder_(folder),
      reading_(reading),
      orgx_(kBarInset),
      pageLong_((platform.viewport().content().width - 2 * kBarInset) / reading.maxPage),
      thumbImg_(sceneView.add<Group>()) {
    const Viewport& screen = platform.viewport();
    const double y = screen.bottom() - kBarRise;
    Group& sliderGroup = bars.bottom();

    const auto bar = sliderGroup.add<Box>(Size{pageLong_ * reading.maxPage, kBarHeight}, kGrey);
    bar->cornerRadius = kBarCornerRadius;
    bar->moveTo({screen.centerX(), y});

    knob_ = sliderGroup.add<Box>(Size{2 * kKnobRadius, 2 * kKnobRadius});
    knob_->name = "knob";
    knob_->cornerRadius = kKnobRadius;
    knob_->y = y;

    const auto total = sliderGroup.add<Text>(platform.fonts, "   / " + std::to_string(reading.maxPage), kLabelStyle);
    total->anchorX = 0;
    total->moveTo({screen.centerX() - kTotalOffset, y + kLabelDrop});

    // Longer numbers grow into the blanks before the slash.
    pageNumber_ = sliderGroup.add<Text>(platform.fonts, "1", kLabelStyle);
    pageNumber_->name = "pageNumber";
    pageNumber_->moveTo(total->position() - Point{pageNumber_->width() / 2, 0});

    thumbImg_->name = "thumbImg";
    thumbImg_->moveTo(screen.center());
    refresh();

    bars.boxDown().onTouch(scope, [this](const Touch& event) { return boxDownFn(event); });
    // The bar does not hold on to the finger: a drag also ends by leaving it.
    platform.touches.screenWide.listen(scope, [this](const Touch& event) { finishDrag(event); });
    platform.touches.lifted.listen(scope, [this](const Touch& event) { finishDrag(event); });
}

void PageSlider::refresh() {
    // A turn or a relayout during a drag must not pull the knob from under the finger.
    if (finger_) return;
    const int position = platform_.viewport().landscape() ? reading_.pleft : reading_.p1;
    knob_->x = orgx_ + (position - 1) * pageLong_;
    pageNumber_->setText(std::to_string(std::min(position, reading_.maxPage)));
}

bool PageSlider::boxDownFn(const Touch& event) {
    if (event.began()) {
        if (finger_ || pager_.pinchf()) return true;
        finger_ = event.id;
        moveKnob(event.at.x);
        showPreview({{106, 186}, {116, 196}});
    } else if (event.id != finger_) {
        return false;  // a page's drag that strays over the bar
    } else if (event.moved() && !pager_.pinchf()) {
        moveKnob(event.at.x);
        // The distance is from the previous event, as oldBallx_ is updated even when the preview
        // is skipped. Going from 300 to 315 shows nothing new, but a further move to 320 does, so
        // the preview catches up once the finger slows.
        if (std::abs(event.at.x - oldBallx_) <= kPreviewSpeedLimit) showPreview({{212, 364}, {222, 374}});
    }
    oldBallx_ = event.at.x;
    return true;
}

void PageSlider::moveKnob(double x) {
    knob_->x = std::clamp(x, orgx_, orgx_ + pageLong_ * reading_.maxPage);
    pageNumber_->setText(std::to_string(jumpNum()));
}

int PageSlider::jumpNum() const {
    // With orgx_ 45 and 6.78 units a page, a knob at 100 gives 55 / 6.78 = 8.1, rounded to 8, so
    // page 9. The bar's right end lies one step past the last page's place and would give 101 of
    // 100, hence the limit.
    return std::min(static_cast<int>(std::lround((knob_->x - orgx_) / pageLong_)) + 1, reading_.maxPage);
}

void PageSlider::finishDrag(const Touch& event) {
    if (event.id != finger_) return;
    // Cleared before the jump, since refresh() does nothing while a finger is held. It also makes
    // a second end event for the same finger harmless: an empty finger_ equals no id.
    finger_.reset();
    thumbImg_->clear();
    pager_.jumpchapter(jumpNum());
}

void PageSlider::showPreview(const Placeholder& placeholder) {
    const auto picture = platform_.pictures.load(folder_.thumbnail(jumpNum()), Decode::WhenShown);
    const Size frame = picture ? Rect::at({}, picture->size()).grown(kPreviewBorder).size() : placeholder.frame;
    thumbImg_->clear();
    thumbImg_->add<Box>(frame, kGrey);
    if (picture) {
        thumbImg_->add<Image>(picture);
    } else {
        thumbImg_->add<Box>(placeholder.sheet)->alpha = 0.5;
    }
    // Wider frames are brought to 212 units: one of 424 is halved, and the placeholder frames of
    // 116 and 222 come out equally wide.
    thumbImg_->setScale(frame.width > kNarrowPreview ? kPreviewWidth / frame.width : 1);
    thumbImg_->toFront();
}

}  // namespace zel::reader
