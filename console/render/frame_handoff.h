#pragma once
// The newest rendered frame, passed from the thread that renders the page to the window thread.

#include <cstdint>
#include <functional>
#include <mutex>

#include "console/render/frame_rasteriser.h"

namespace console {

class FrameHandoff {
 public:
  // Any thread: rasterises `page` into the shared frame.
  void publish(const TextPage& page, bool blink_visible);
  // The window thread: redraws the blinking cells of the last page when the phase turned.
  void update_blink(bool blink_visible);

  // The window thread: when the frame changed since the last take, hands the changed rows to
  // `upload` (while no renderer writes them) and returns true.
  using Upload = std::function<void(const Pixel* frame, RowSpan rows)>;
  bool take(const Upload& upload);
  // The window thread: hands the whole frame to `upload`, as a fresh texture needs it.
  void take_whole(const Upload& upload);

  TextPage last_page() const;
  std::uint64_t frames_published() const;

 private:
  mutable std::mutex mutex_;
  FrameRasteriser rasteriser_;
  TextPage last_page_;
  RowSpan pending_;
  std::uint64_t frames_published_ = 0;
};

}  // namespace console
