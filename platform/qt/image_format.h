// Which bytes count as an image, and their decoding. The content decides, never a file's name. Any thread may ask.
#pragma once

#include <QImage>
#include <filesystem>
#include <string_view>

namespace zel::qt {

/// Whether the header is that of an image of a sane size in a format that we can read.
bool isReadableImage(std::string_view bytes);

/// From the header alone; empty unless the file is a readable image.
QSize readImageSize(const std::filesystem::path& file);

/// Null if the file is no readable image or is damaged. Grey and palette images keep their one byte for each pixel.
QImage decodeImage(const std::filesystem::path& file);

}  // namespace zel::qt
