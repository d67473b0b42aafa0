#include "app/app.h"

namespace zel {

App::App(Platform& platform, Settings settings) : shell(platform, std::move(settings)) {
    shell.start(library_.checkout());
}

App::~App() {
    // The scenes refer to the members, so they must go first.
    shell.platform.scenes.clear();
}

}  // namespace zel
