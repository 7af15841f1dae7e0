// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include "PpmFile.h"

#include <fstream>

namespace huepick::e2e {

bool WritePpm(const std::string& path, Size size, std::span<const TColor> pixels) {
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
