// Paints a display list. It never waits for pixels and changes nothing: what it lacks, it leaves blank.
#pragma once

#include <QFont>
#include <QImage>

#include "platform/display_list.h"
#include "platform/qt/pictures.h"
#include "platform/qt/projection.h"
#include "platform/stage.h"

class QPainter;

namespace zel::qt {

/// For a text field of that height.
QFont fieldFont(int height);

/// Tells the loader which pictures `list` shows, and how large.
void requestPixels(const DisplayList& list, const Projection& projection, QtPictures& pictures);

/// The pixels that `picture` would take up if its node came on screen.
std::optional<QSize> sizeOnStage(const Picture& picture, const Stage& stage, const Projection& projection);

/// Paints all of `area`, black where no shape is. The painter's coordinates must be pixels.
/// Answers how many pictures were left blank for want of pixels.
int paint(QPainter& painter, const DisplayList& list, const Projection& projection, const QRect& area);

/// The screen as it looks at rest, with all its pixels there.
QImage screenshot(const DisplayList& list, const Viewport& viewport, QSize pixels, QtPictures& pictures);

}  // namespace zel::qt
