// The whole app on a platform. It shows nothing until the host reports the start event.
#pragma once

#include "library/library.h"
#include "platform/platform.h"
#include "reader/book_reader.h"
#include "shell/shell.h"

namespace zel {

class App {
public:
    App(Platform& platform, Settings settings);
    ~App();

    Shell shell;

private:
    Library library_{shell};
    reader::BookReader reader_{shell, library_.lending()};
};

}  // namespace zel
