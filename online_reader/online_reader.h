// The online reader's two scenes: it reads a book from a content service into the temporary directory.
// OutsideApp tells how a book is opened in it.
#pragma once

#include "online_reader/outside_app.h"
#include "shell/shell.h"

namespace zel::online {

/// `shell` and the parts of `outside` must last as long as the scenes can be shown.
void addOnlineReader(Shell& shell, const OutsideApp& outside);

}  // namespace zel::online
