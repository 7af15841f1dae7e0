// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include "ClientImage.h"

#include "PpmFile.h"

namespace huepick::e2e {

bool ClientImage::WritePpm(const std::string& path) const {
  return e2e::WritePpm(path, size, pixels);
}

}  // namespace huepick::e2e
