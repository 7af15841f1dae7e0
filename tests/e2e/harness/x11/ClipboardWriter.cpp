// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include "ClipboardWriter.h"

#include <fstream>
#include <stdexcept>

#include "ClipboardReader.h"
#include "Deadline.h"

namespace huepick::e2e {

ClipboardWriter::ClipboardWriter(const std::string& displayName, const std::string& artifactDir,
                                 const std::string& selection, const std::string& text) {
  const std::string path = artifactDir + "/" + selection + "-in.txt";
  std::ofstream(path, std::ios::binary) << text;
  ChildProcess::Options options;
  // -quiet keeps xclip in the foreground, serving the selection until it is stopped.
  options.argv = {"xclip", "-quiet", "-selection", selection, "-in", path};
  options.environment = {{"DISPLAY", displayName}};
  options.logPath = artifactDir + "/xclip-" + selection + "-in.log";
  m_xclip = std::make_unique<ChildProcess>(options);
  ClipboardReader reader(displayName, artifactDir);
  if (!Deadline(kDefaultWait).Await([&] { return reader.Read(selection) == text; })) {
    throw std::runtime_error("xclip did not come to hold the " + selection + " selection; see " +
                             options.logPath);
  }
}

ClipboardWriter::~ClipboardWriter() = default;

}  // namespace huepick::e2e
