/*
 * Turns nodes into looks to paint: boxes and lines scale their measures by the transform, while an
 * image hands on its picture, which an animation swaps from frame to frame.
 */
#include "platform/shapes.h"

#include <cassert>

namespace zel {

std::optional<Look> Box::look(const Transform& toContent) const {
    return BoxLook{fill, stroke, strokeWidth * toContent.xScale, cornerRadius * toContent.xScale};
}

Line::Line(std::vector<Point> points, double width, Color color) : line_{std::move(points), color, width} {
    for (const Point& point : line_.points) extent_ = extent_.united(Rect::at(point, {}).grown(width / 2));
}

std::optional<Look> Line::look(const Transform& toContent) const {
    // Maps a copy, so `line_` keeps the node's own coordinates for the next call.
    LineLook placed = line_;
    for (Point& point : placed.points) point = toContent.map(point);
    placed.width *= toContent.xScale;
    return placed;
}

void Text::setText(const std::string& text) {
    if (text != layout_->text()) layout_ = fonts_.layout(text, style_);
}

std::optional<Look> Image::look(const Transform&) const {
    if (!picture) return std::nullopt;
    return ImageLook{picture};
}

Animation::Animation(Loop& loop, std::vector<std::shared_ptr<const Picture>> frames)
    : Image(nullptr), frames_(std::move(frames)), scope_(loop) {
    // `show` falls back to the first picture, so there has to be one.
    assert(!frames_.empty());
    show(1);
}

void Animation::playFrom(int frame) {
    show(frame);
    play();
}

void Animation::stopAtFrame(int frame) {
    player_.stop();
    show(frame);
}

void Animation::show(int frame) {
    // A number out of range becomes 1, which makes playing loop: after frame 3 of 3 the player
    // asks for 4 and gets 1.
    frame_ = frame >= 1 && frame <= std::ssize(frames_) ? frame : 1;
    picture = frames_[frame_ - 1];
}

}  // namespace zel
