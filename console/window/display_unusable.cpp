/*
 * Ends the process with the display-unusable exit code in three ways, each joining its fixed
 * wording and the given parts into the one message passed to end_process.
 */
#include "console/window/display_unusable.h"

#include "console/core/process_end.h"

namespace console {

void end_window_cannot_open(std::string_view reason) noexcept {
  end_process(ExitCode::display_unusable, {"The console window cannot be opened: ", reason});
}

void end_display_lost() noexcept {
  end_process(ExitCode::display_unusable, {"The console window lost its display"});
}

void end_display_refused(std::string_view request, std::string_view resource,
                         std::string_view error) noexcept {
  end_process(
      ExitCode::display_unusable,
      {"The console window's display refused a request: ", request, " on ", resource, ": ", error});
}

}  // namespace console
