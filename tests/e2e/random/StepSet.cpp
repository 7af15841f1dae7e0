#include "StepSet.h"

#include <algorithm>

namespace huepick::e2e {

bool StepSet::Holds(const Step& step) const {
  const auto aimsAtTheStrip = [](Spot spot) {
    return spot.place == Place::Strip || spot.place == Place::FGColorPanel ||
           spot.place == Place::BGColorPanel;
  };
  switch (step.kind) {
    case Step::Kind::Gesture:
      return std::all_of(step.actions.begin(), step.actions.end(), [&](const PointerAction& a) {
        const bool windowState =
            a.kind == PointerAction::Kind::Request && a.request != WindowRequest::ResizeTo;
        return (maximise || !windowState) &&
               (swatches || (a.kind != PointerAction::Kind::Rest &&
                             !(a.kind == PointerAction::Kind::MoveTo && aimsAtTheStrip(a.spot))));
      });
    case Step::Kind::Maximise:
    case Step::Kind::Restore:
      return maximise;
    case Step::Kind::MinimiseAndBack:
      return minimise;
    case Step::Kind::FrameDrag:
      return frameDrag;
    case Step::Kind::ColourMenu:
    case Step::Kind::ColourDrag:
      return swatches;
    case Step::Kind::ResizeTo:
    case Step::Kind::ResizeAroundRow:
      return true;
  }
  return true;
}

}  // namespace huepick::e2e
