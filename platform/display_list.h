// What is on screen, flattened: the painter's whole input, and what tests look at.
// Only visible shapes that touch the screen are listed, back to front, in content units.
#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/geometry.h"
#include "platform/media.h"

namespace zel {

class Node;

/// The stroke straddles the outline. A box whose quad is no rectangle is only filled.
struct BoxLook {
    Color fill;
    Color stroke;
    double strokeWidth = 0;
    double cornerRadius = 0;
    friend bool operator==(const BoxLook&, const BoxLook&) = default;
};

struct LineLook {
    std::vector<Point> points;
    Color color;
    double width = 1;
    friend bool operator==(const LineLook&, const LineLook&) = default;
};

/// The layout's box is mapped onto the quad.
struct TextLook {
    std::shared_ptr<const TextLayout> layout;
    Color color;
    friend bool operator==(const TextLook&, const TextLook&) = default;
};

/// The picture is mapped onto the quad: with perspective, and mirrored where the corners cross.
struct ImageLook {
    std::shared_ptr<const Picture> picture;
    friend bool operator==(const ImageLook&, const ImageLook&) = default;
};

/// Where the device's own number field belongs. What the patron types is written through `text`.
struct FieldLook {
    std::shared_ptr<std::string> text;
    std::string shown;  ///< the text when the list was made
    friend bool operator==(const FieldLook&, const FieldLook&) = default;
};

using Look = std::variant<BoxLook, LineLook, TextLook, ImageLook, FieldLook>;

struct Shape {
    Look look;
    Quad quad;
    Rect clip;
    double alpha = 1;
    const Node* node = nullptr;  ///< valid until the app next runs

    /// All that painting it can touch.
    Rect extent() const;

    friend bool operator==(const Shape& a, const Shape& b) {
        return a.quad == b.quad && a.alpha == b.alpha && a.clip == b.clip && a.look == b.look;
    }
};

using DisplayList = std::vector<Shape>;

/// The part of the screen that differs between two lists; empty if they look alike.
Rect damage(const DisplayList& before, const DisplayList& after);

}  // namespace zel
