// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include <array>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "Step.h"

namespace huepick::e2e {
namespace {

// Writes steps as text, one line each, and reads them back. ToText and the readers share these
// three tables, so a name changed here changes in both directions; the other words are spelled out
// in each and have to be kept alike by hand. Reading goes from lines to words parted by blanks,
// then to parts parted by colons. Anything it cannot read throws, and StepsFromText adds the line
// number on the way out.
constexpr std::array<std::pair<Place, const char*>, 8> kPlaces{{{Place::HueImg, "hue"},
                                                                {Place::ColImg, "col"},
                                                                {Place::Strip, "strip"},
                                                                {Place::Client, "client"},
                                                                {Place::Outside, "out"},
                                                                {Place::ScrollBar, "bar"},
                                                                {Place::FGColorPanel, "fg"},
                                                                {Place::BGColorPanel, "bg"}}};
constexpr std::array<std::pair<Step::MenuChoice, const char*>, 3> kChoices{
    {{Step::MenuChoice::Escape, "escape"},
     {Step::MenuChoice::CopyHex, "hex"},
     {Step::MenuChoice::CopyRgb, "rgb"}}};
constexpr std::array<std::pair<Button, const char*>, 3> kButtons{
    {{Button::Left, "left"}, {Button::Middle, "middle"}, {Button::Right, "right"}}};

template <typename Enum, std::size_t N>
const char* NameOf(const std::array<std::pair<Enum, const char*>, N>& names, Enum value) {
  // The first match wins. A value missing from its table is a mistake in the program, hence the
  // logic_error; FromName throws a runtime_error, since its text comes from outside.
  for (const auto& [member, name] : names) {
    if (member == value) {
      return name;
    }
  }
  throw std::logic_error("unnamed enumeration member");
}

template <typename Enum, std::size_t N>
Enum FromName(const std::array<std::pair<Enum, const char*>, N>& names, const std::string& text) {
  for (const auto& [member, name] : names) {
    if (text == name) {
      return member;
    }
  }
  throw std::runtime_error("unknown word \"" + text + "\"");
}

// Empty parts between separators are kept, but none is added after a final one: "a::b" gives three
// parts and "a:b:" two. Text that ends in a newline therefore yields no extra line, and empty text
// yields nothing.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::istringstream in(text);
  for (std::string part; std::getline(in, part, separator);) {
    parts.push_back(part);
  }
  return parts;
}

// "hue:500:999"
Spot SpotFromText(const std::string& word) {
  const std::vector<std::string> parts = Split(word, ':');
  if (parts.size() != 3) {
    throw std::runtime_error("\"" + word + "\" is no place");
  }
  // The numbers are not held to 0 to 999, because the generator also aims beyond a place's edges,
  // as in "hue:-150:1150". stoi throws when it finds no number or one too large for an int.
  return {FromName(kPlaces, parts[0]), std::stoi(parts[1]), std::stoi(parts[2])};
}

std::string SpotText(Spot spot) {
  return std::string(NameOf(kPlaces, spot.place)) + ':' + std::to_string(spot.x) + ':' +
         std::to_string(spot.y);
}

PointerAction ActionFromText(const std::string& word) {
  const std::vector<std::string> parts = Split(word, ':');
  PointerAction action;
  // Each branch checks the number of parts before it looks at them, so no index runs past the end.
  if (parts.size() == 4 && parts[0] == "move") {
    action.kind = PointerAction::Kind::MoveTo;
    // "move:hue:500:999" has four parts; what follows the first colon, "hue:500:999", is a whole
    // spot again.
    action.spot = SpotFromText(word.substr(word.find(':') + 1));
  } else if (parts.size() == 2 && (parts[0] == "press" || parts[0] == "release")) {
    action.kind = parts[0] == "press" ? PointerAction::Kind::Press : PointerAction::Kind::Release;
    action.button = FromName(kButtons, parts[1]);
  } else if (parts.size() == 1 && parts[0] == "rest") {
    action.kind = PointerAction::Kind::Rest;
  } else if (parts.size() == 4 && parts[0] == "wm" && parts[1] == "resize") {
    action.kind = PointerAction::Kind::Request;
    action.request = WindowRequest::ResizeTo;
    action.size = {std::stoi(parts[2]), std::stoi(parts[3])};
  } else if (parts.size() == 2 && parts[0] == "wm" &&
             (parts[1] == "maximise" || parts[1] == "restore")) {
    action.kind = PointerAction::Kind::Request;
    action.request = parts[1] == "maximise" ? WindowRequest::Maximise : WindowRequest::Restore;
  } else {
    throw std::runtime_error("\"" + word + "\" is no pointer action");
  }
  return action;
}

Step StepFromLine(const std::string& line) {
  std::istringstream in(line);
  // A line of nothing but blanks leaves the word empty and ends in the unknown step error below.
  std::string word;
  in >> word;
  Step step;
  if (word == "gesture") {
    step.kind = Step::Kind::Gesture;
    // A gesture without further words is accepted and has no actions.
    while (in >> word) {
      step.actions.push_back(ActionFromText(word));
    }
  } else if (word == "resize" || word == "resize-row" || word == "frame") {
    step.kind = word == "resize"       ? Step::Kind::ResizeTo
                : word == "resize-row" ? Step::Kind::ResizeAroundRow
                                       : Step::Kind::FrameDrag;
    // Three kinds share these two numbers, which may be negative: a frame drag reads them as a
    // distance, as in "frame -300 -450".
    if (!(in >> step.size.width >> step.size.height)) {
      throw std::runtime_error("a size needs two numbers");
    }
  } else if (word == "maximise") {
    step.kind = Step::Kind::Maximise;
  } else if (word == "restore") {
    step.kind = Step::Kind::Restore;
  } else if (word == "minimise") {
    step.kind = Step::Kind::MinimiseAndBack;
  } else if (word == "colour-menu" || word == "colour-drag") {
    std::string from;
    std::string last;
    // Both words are read before either is parsed, so a missing one is reported under the step's
    // name.
    if (!(in >> from >> last)) {
      throw std::runtime_error("\"" + word + "\" needs two more words");
    }
    step.from = SpotFromText(from);
    if (word == "colour-menu") {
      step.kind = Step::Kind::ColourMenu;
      step.choice = FromName(kChoices, last);
    } else {
      step.kind = Step::Kind::ColourDrag;
      step.to = SpotFromText(last);
    }
  } else {
    throw std::runtime_error("unknown step \"" + word + "\"");
  }
  return step;
}

}  // namespace

// The inverse of StepFromLine: a click on a picture becomes "gesture move:hue:500:999 press:left
// release:left". Fields that a kind does not use are left out, so they come back with their
// default values.
std::string ToText(const Step& step) {
  std::ostringstream out;
  switch (step.kind) {
    case Step::Kind::Gesture:
      out << "gesture";
      for (const PointerAction& action : step.actions) {
        if (action.kind == PointerAction::Kind::MoveTo) {
          out << " move:" << SpotText(action.spot);
        } else if (action.kind == PointerAction::Kind::Rest) {
          out << " rest";
        } else if (action.kind == PointerAction::Kind::Request) {
          // Each word brings its own leading blank. The resize word ends in a colon, ready for the
          // size: " wm:resize:297:300".
          out << (action.request == WindowRequest::ResizeTo   ? " wm:resize:"
                  : action.request == WindowRequest::Maximise ? " wm:maximise"
                                                              : " wm:restore");
          if (action.request == WindowRequest::ResizeTo) {
            out << action.size.width << ':' << action.size.height;
          }
        } else {
          // Only presses and releases are left at this point.
          out << (action.kind == PointerAction::Kind::Press ? " press:" : " release:")
              << NameOf(kButtons, action.button);
        }
      }
      break;
    case Step::Kind::ResizeTo:
      out << "resize " << step.size.width << ' ' << step.size.height;
      break;
    case Step::Kind::ResizeAroundRow:
      out << "resize-row " << step.size.width << ' ' << step.size.height;
      break;
    case Step::Kind::FrameDrag:
      out << "frame " << step.size.width << ' ' << step.size.height;
      break;
    case Step::Kind::Maximise:
      out << "maximise";
      break;
    case Step::Kind::Restore:
      out << "restore";
      break;
    case Step::Kind::MinimiseAndBack:
      out << "minimise";
      break;
    case Step::Kind::ColourMenu:
      out << "colour-menu " << SpotText(step.from) << ' ' << NameOf(kChoices, step.choice);
      break;
    case Step::Kind::ColourDrag:
      out << "colour-drag " << SpotText(step.from) << ' ' << SpotText(step.to);
      break;
  }
  return out.str();
}

std::string ToText(const StepSequence& steps) {
  std::string text;
  for (const Step& step : steps) {
    // The last line gets its newline too, which Split takes without adding an empty step.
    text += ToText(step) + "\n";
  }
  return text;
}

StepSequence StepsFromText(const std::string& text) {
  StepSequence steps;
  int number = 0;
  for (const std::string& line : Split(text, '\n')) {
    ++number;
    if (line.empty() || line[0] == '#') {
      continue;
    }
    try {
      steps.push_back(StepFromLine(line));
    } catch (const std::exception& error) {
      throw std::runtime_error("line " + std::to_string(number) + ": " + error.what());
    }
  }
  return steps;
}

}  // namespace huepick::e2e
