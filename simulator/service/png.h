// Turns a picture into the bytes of a PNG file.
#pragma once

#include <string>

class QImage;

namespace zel::sim {

std::string encodePng(const QImage& image);

}  // namespace zel::sim
