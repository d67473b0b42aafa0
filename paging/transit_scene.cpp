#include "paging/transit_scene.h"

#include "platform/shapes.h"

namespace zel::paging {

void TransitScene::show(Phase phase) {
    if (phase != Phase::Did) return;
    route_.shown();

    // Oversized, so that it still covers the screen if the device turns during the pause.
    const Viewport& screen = platform_.viewport();
    view->clear();
    view->add<Box>(screen.screen().grown(std::max(screen.width(), screen.height())))->name = "bg";

    platform_.scenes.remove(route_.reader);
    scope_.after(route_.pause, [this] { platform_.scenes.go(route_.reader); });
}

void TransitScene::hide(Phase phase) {
    if (phase != Phase::Will) return;
    scope_.cancel();
    if (platform_.scenes.current() != route_.reader) route_.abandoned();
}

}  // namespace zel::paging
