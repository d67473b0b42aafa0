// Tells which screen a patron would say is on show, dialogs and panels included.
#pragma once

#include <string>

#include "tests/host/host.h"

namespace zel::soak {

enum class Screen {
    ExitQuestion,
    Checkout,
    Shelf,
    BookPanel,
    ReturnQuestion,
    DeleteQuestion,
    CodeDownload,
    LaunchDownload,
    Pages,
    Bars,
    Zoomed,
    Panel,
    CloseQuestion,
    DownloadQuestion,
    LastPageQuestion,
    Transit,
    OnlinePages,
    OnlineStrip,
    OnlineZoomed,
    OnlineContents,
    OnlineCloseQuestion,
    OnlineLoading,
    OnlineTransit,
    OutsideApp,
};

Screen screenOf(test::Host& host);
std::string nameOf(Screen screen);

}  // namespace zel::soak
