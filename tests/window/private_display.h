#pragma once
// An X server of a test's own, beside the one the test runs on: it can have another screen or
// a client limit, a window manager of its own, and it can go.

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "tests/window/program_process.h"

namespace console::testing {

class PrivateDisplay {
 public:
  // `screen`: Xvfb's WIDTHxHEIGHTxDEPTH; `options`: further Xvfb options.
  explicit PrivateDisplay(const char* screen = "1024x768x24",
                          const std::vector<std::string>& options = {});
  // Empty when the server did not start.
  const std::string& name() const { return name_; }
  // The environment entry that points a program at this display.
  std::string environment() const { return "DISPLAY=" + name_; }
  // Starts openbox on the display; true once it manages windows.
  bool start_window_manager();
  void end();

 private:
  std::optional<ProgramProcess> server_;
  std::optional<ProgramProcess> window_manager_;
  std::string name_;
};

}  // namespace console::testing
