// The least that can stand for the app around the online reader: a content service's address, two bars that only
// know whether they are shown, and one plain screen. It needs no Qt.
#pragma once

#include <string>

#include "online_reader/outside_app.h"
#include "shell/shell.h"
#include "simulator/service/lending_service.h"

namespace zel::sim {

class StandInApp : private online::ContentService, private online::OptionBar, private online::FooterBar {
public:
    static constexpr const char* kScreenText = "Search results (stand-in)";

    /// Adds the online reader's scenes and its own to `shell`, and must last as long as they can be shown.
    /// `contentURL` is what comes before the book code in a request.
    StandInApp(Shell& shell, std::string contentURL);

    /// Shows the plain screen under the navigation bar. It takes the place of the start event, which would lead
    /// to the bookshelf.
    void start();
    void open(const Book& book);

    bool optionBarShown() const { return optionBarShown_; }
    bool footerBarShown() const { return footerBarShown_; }

private:
    std::string getURL() const override { return contentURL_; }
    void OptnBarShow(bool shown) override { optionBarShown_ = shown; }
    void FootBarShow(bool shown) override { footerBarShown_ = shown; }

    Shell& shell_;
    std::string contentURL_;
    bool optionBarShown_ = true;
    bool footerBarShown_ = true;
};

}  // namespace zel::sim
