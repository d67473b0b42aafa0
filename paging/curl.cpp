/*
 * Draws a turn by bending one leaf's corners and those of the shadow beneath it. The constructor
 * settles which pages are the leaf's two sides and how they are stacked; after that, each show()
 * turns the progress into a fold, and bend() applies it to the side in sight.
 */
#include "paging/curl.h"

namespace zel::paging {
namespace {

constexpr double kSpreadLiftFactor = 0.3;
constexpr double kSingleLiftFactor = 0.1;
constexpr double kShadowSize = 0.98;  // of the page's, so that it is hidden while the leaf lies flat

}  // namespace

Curl::Curl(Group& pageGroup, Spread& from, Spread& to, TurnDir turnDir, std::shared_ptr<const Picture> shadow,
           bool stretchShadow)
    : forward_(turnDir == TurnDir::Forward),
      front_((forward_ ? from : to).lead()),
      back_(from.view().lone() ? front_ : (forward_ ? to : from).first()),
      mask_(pageGroup.add<Image>(std::move(shadow))) {
    to.show(true);
    mask_->name = "mask";
    mask_->anchorX = 0;
    mask_->moveTo(front_.position());
    mask_->resize(Size{front_.width(), front_.height()} * kShadowSize);
    if (!stretchShadow) mask_->setScale(std::min(mask_->xScale, mask_->yScale));
    back_.toFront();
    front_.toFront();
    show(0, {});
}

double Curl::length() const {
    return single() ? front_.width() : front_.size().width + back_.size().width;
}

// With a length of 600 and `x` 450 beyond the leaf's origin, this is 150 forward and 450 backward.
double Curl::progressWithEdgeAt(double x) const {
    const double open = x - front_.x;
    return forward_ ? length() - open : open;
}

void Curl::show(double progress, const ShadowStyle& shadow) {
    progress_ = std::clamp(progress, 0.0, length());
    const double turned = forward_ ? progress_ : length() - progress_;  // measured from the earlier view
    if (single()) return bend(front_, {front_.size(), Hinge::Left, turned / length(), kSingleLiftFactor}, shadow);

    // With pages 500 wide and 250 turned, front has share 0.5 and is shown. At 500 its share
    // reaches 1 and the back takes over, closing from 1 to 0 as `turned` goes on to 1000.
    const Fold front{front_.size(), Hinge::Left, turned / front_.size().width, kSpreadLiftFactor};
    const Fold back{back_.size(), Hinge::Right, (length() - turned) / back_.size().width, kSpreadLiftFactor};
    front_.visible = front.share < 1;
    back_.visible = !front_.visible;
    front_.visible ? bend(front_, front, shadow) : bend(back_, back, shadow);
}

void Curl::bend(Node& leaf, const Fold& fold, const ShadowStyle& shadow) {
    leaf.corners = fold.leafCorners();
    mask_->corners = fold.shadowCorners(mask_->size(), shadow);
}

}  // namespace zel::paging
