// The blank screen through which a reader is rebuilt: it removes the reader and, a moment later, enters it afresh.
#pragma once

#include <functional>
#include <string>

#include "platform/platform.h"

namespace zel::paging {

class TransitScene : public Scene {
public:
    struct Route {
        std::string reader;  ///< the scene's name
        Millis pause;
        std::function<void()> shown;
        std::function<void()> abandoned;  ///< the app went to another screen during the pause
    };

    TransitScene(Platform& platform, Route route) : platform_(platform), route_(std::move(route)) {}

    void show(Phase phase) override;
    void hide(Phase phase) override;

private:
    Platform& platform_;
    Route route_;
    Scope scope_{platform_.loop};
};

}  // namespace zel::paging
