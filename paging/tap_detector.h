// Tells single taps from double ones on a reader's background. It keeps no touch from the pager.
#pragma once

#include <functional>
#include <optional>

#include "paging/pager.h"

namespace zel::paging {

struct TapStyle {
    Millis window;                ///< from one tap's release to the next; a single tap waits it out
    std::optional<double> stray;  ///< units that a tap may move sideways; without, any movement spoils it
};

enum class Tap { Single, Double };

class TapDetector {
public:
    /// Gets the start point of the tap, or of the second of two.
    using Action = std::function<void(Tap kind, Point at)>;

    TapDetector(Scope& scope, Node& background, const Pager& pager, const TapStyle& style, Action tapActionFn);

private:
    void bgTouchFn(const Touch& event);
    void tapped(Point at);

    Scope& scope_;
    const Pager& pager_;
    TapStyle style_;
    Action tapActionFn_;
    std::optional<int> finger_;  ///< the touch that may still become a tap
    Task contTime_;              ///< pending while a first tap waits for a second
};

}  // namespace zel::paging
