// The nodes that paint something. All are white and anchored at their centre unless told otherwise.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/media.h"
#include "platform/node.h"

namespace zel {

/// A rectangle; rounded, or a circle, by its corner radius.
class Box : public Node {
public:
    explicit Box(Size size, Color color = kWhite) : fill(color), size_(size) {}
    /// Covering `area` of its parent.
    explicit Box(const Rect& area, Color color = kWhite) : Box(area.size(), color) { moveTo(area.center()); }

    Color fill;
    Color stroke = kWhite;
    double strokeWidth = 0;
    double cornerRadius = 0;

    Size size() const override { return size_; }
    std::optional<Look> look(const Transform& toContent) const override;

private:
    Size size_;
};

/// A polyline through points relative to the node's position.
class Line : public Node {
public:
    Line(std::vector<Point> points, double width, Color color = kWhite);

    Size size() const override { return extent_.size(); }
    Rect ownBounds() const override { return extent_; }
    std::optional<Look> look(const Transform& toContent) const override;

private:
    LineLook line_;
    Rect extent_;
};

class Text : public Node {
public:
    Text(Fonts& fonts, const std::string& text, const TextStyle& style, Color color = kWhite)
        : color(color), fonts_(fonts), style_(style), layout_(fonts.layout(text, style)) {}

    Color color;

    const std::string& text() const { return layout_->text(); }
    void setText(const std::string& text);

    Size size() const override { return layout_->size(); }
    std::optional<Look> look(const Transform&) const override { return TextLook{layout_, color}; }

private:
    Fonts& fonts_;
    TextStyle style_;
    std::shared_ptr<const TextLayout> layout_;
};

/// One unit for each pixel. Without a picture it has no size and paints nothing.
class Image : public Node {
public:
    explicit Image(std::shared_ptr<const Picture> picture) : picture(std::move(picture)) {}

    std::shared_ptr<const Picture> picture;

    Size size() const override { return picture ? picture->size() : Size{}; }
    std::optional<Look> look(const Transform&) const override;
};

/// A frame-by-frame animation, one picture for each display frame. Frames count from 1; it starts stopped at 1.
/// While it is not drawn it asks for no frames, so a hidden one that plays, or one off the screen, keeps no screen
/// awake.
class Animation : public Image {
public:
    Animation(Loop& loop, std::vector<std::shared_ptr<const Picture>> frames);

    /// Loops from the frame on show.
    void play() { player_.start(); }
    void playFrom(int frame);
    void stopAtFrame(int frame);
    int currentFrame() const { return frame_; }

private:
    void show(int frame);

    std::vector<std::shared_ptr<const Picture>> frames_;
    int frame_ = 1;
    Scope scope_;
    FrameListener player_{scope_, [this] { show(frame_ + 1); }, [this] { return drawn(); }};
};

/// The device's own text field for numbers. It is painted above everything while it is visible.
class TextField : public Node {
public:
    explicit TextField(Size size) : size_(size) {}

    const std::string& text() const { return *text_; }
    void setText(std::string text) { *text_ = std::move(text); }

    Size size() const override { return size_; }
    std::optional<Look> look(const Transform&) const override { return FieldLook{text_, *text_}; }

private:
    Size size_;
    std::shared_ptr<std::string> text_ = std::make_shared<std::string>();
};

}  // namespace zel
