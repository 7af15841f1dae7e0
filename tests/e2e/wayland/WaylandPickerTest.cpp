#include "WaylandPickerTest.h"

namespace huepick::wayland {

void WaylandPickerTest::StartProgram(const std::string& logName) {
  Session().StartProgram(logName);
  ParkPointer();
  ASSERT_TRUE(ClientSizeBecomes(e2e::kDesignClientSize));
  ASSERT_TRUE(Shows(AwaitedAtStart()));
}

}  // namespace huepick::wayland
