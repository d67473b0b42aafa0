// The screens that show how a download flow goes, each in both layouts. They keep no state of their own, and lie
// wholly beneath the navigation bar and the app's overlays, so that the patron can always enter another code.
#pragma once

#include <memory>

#include "library/download_flow.h"
#include "library/launch_flow.h"
#include "library/loading_indicator.h"
#include "platform/button.h"
#include "platform/scenes.h"

namespace zel {

/// The frame that both have: a grey ground, a progress layer and a status overlay.
class DownloadScreen : public Scene {
public:
    void show(Phase phase) override;
    void hide(Phase phase) override;

protected:
    DownloadScreen(Shell& shell, DownloadFlow& flow);
    virtual void draw(const DownloadProgress& progress);

    Shell& shell_;
    std::shared_ptr<Group> progressLayer_;
    std::shared_ptr<Group> statusOverlay_;
    Scope scope_;

private:
    void addGround();
    void addProgressLayer();
    void addStatusOverlay();

    DownloadFlow& flow_;
    std::shared_ptr<Text> statusText_;
    Task watching_;
};

class CodeDownloadScreen : public DownloadScreen {
public:
    CodeDownloadScreen(Shell& shell, DownloadFlow& flow);

private:
    void draw(const DownloadProgress& progress) override;

    std::shared_ptr<LoadingIndicator> indicator_;
    std::shared_ptr<Button> closeButton_;
};

class LaunchDownloadScreen : public DownloadScreen {
public:
    LaunchDownloadScreen(Shell& shell, LaunchFlow& flow);

private:
    void addStatusButton(const std::string& name, const std::string& picture, double x, Button::Action action);
    void draw(const DownloadProgress& progress) override;

    std::shared_ptr<Text> showPercentPage_;  ///< only in landscape
};

}  // namespace zel
