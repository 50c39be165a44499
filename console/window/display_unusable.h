#pragma once
// The window console's ends with the display-unusable exit code, each with its line on stderr.

#include <string_view>

namespace console {

// At start: no display, no display mode that freeglut can get, no second connection.
[[noreturn]] void end_window_cannot_open(std::string_view reason) noexcept;
// Later: the X server has gone, or has ended the connection that the window was made on.
[[noreturn]] void end_display_lost() noexcept;
// The display refused a request that was not on the window: no ordinary end.
[[noreturn]] void end_display_refused(std::string_view request, std::string_view resource,
                                      std::string_view error) noexcept;

}  // namespace console
