/*
 * Saves a captured image as a text header followed by three bytes per pixel, red first, and
 * reports the stream's final state as the result.
 */
#include <fstream>

#include "PickerDisplay.h"

namespace huepick::e2e {

bool ClientImage::WritePpm(const std::string& path) const {
  std::ofstream out(path, std::ios::binary);
  out << "P6\n" << size.width << " " << size.height << "\n255\n";
  for (const TColor pixel : pixels) {
    const char rgb[3] = {static_cast<char>(RedOf(pixel)), static_cast<char>(GreenOf(pixel)),
                         static_cast<char>(BlueOf(pixel))};
    out.write(rgb, 3);
  }
  return static_cast<bool>(out);
}

}  // namespace huepick::e2e
