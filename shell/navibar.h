// The bar with the logo and the add button. It belongs to no screen and lies above them all.
#pragma once

#include <functional>
#include <memory>

#include "platform/platform.h"
#include "shell/systeminfo.h"

namespace zel {

class NaviBar {
public:
    NaviBar(Platform& platform, const SystemInfo& system, std::function<void()> addPressed);
    ~NaviBar() { naviBarGroup_->remove(); }

    /// For the screen as it is now. A hidden bar stays hidden.
    void navibarDraw();
    void navibarDelete();
    double getNaviBarHeight() const { return height_; }
    void NaviBarShow(bool shown) { naviBarGroup_->visible = shown; }

private:
    Platform& platform_;
    const SystemInfo& system_;
    std::function<void()> addPressed_;
    std::shared_ptr<Group> naviBarGroup_;
    double height_;
    Scope scope_;
};

}  // namespace zel
