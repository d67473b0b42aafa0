// One curl between two views, as a single number: how far it has come.
//
// In landscape the leaf folds onto the spine and its back then opens on the other side; progress is in the pages'
// own pixels. In portrait the earlier page folds away, or unfolds over the later one; progress is in content units.
#pragma once

#include <memory>

#include "paging/fold.h"
#include "paging/spread.h"
#include "platform/shapes.h"

namespace zel::paging {

class Curl {
public:
    /// Both views lie at rest in `pageGroup`, and must outlast the curl.
    Curl(Group& pageGroup, Spread& from, Spread& to, TurnDir turnDir, std::shared_ptr<const Picture> shadow,
         bool stretchShadow);
    ~Curl() { mask_->remove(); }
    Curl(const Curl&) = delete;
    Curl& operator=(const Curl&) = delete;

    double progress() const { return progress_; }
    double length() const;
    /// Portrait: the progress at which the leaf's free edge lies at `x`.
    double progressWithEdgeAt(double x) const;

    /// `progress` is held within 0 and length().
    void show(double progress, const ShadowStyle& shadow);

private:
    bool single() const { return &front_ == &back_; }
    void bend(Node& leaf, const Fold& fold, const ShadowStyle& shadow);

    bool forward_;
    Node& front_;  ///< the side of the leaf that belongs to the earlier view
    Node& back_;   ///< the side that belongs to the later one; in portrait the same page
    std::shared_ptr<Image> mask_;
    double progress_ = 0;
};

}  // namespace zel::paging
