/*
 * Keeps one rasteriser behind a mutex so rendering and uploading never overlap. publish and
 * update_blink widen a pending band of changed pixel rows, and take hands that band to the window
 * thread once, then clears it.
 */
#include "console/render/frame_handoff.h"

namespace console {

void FrameHandoff::publish(const TextPage& page, bool blink_visible) {
  std::lock_guard lock(mutex_);
  // Joining keeps rows from earlier publishes that no take has uploaded yet.
  pending_ = pending_.joined(rasteriser_.render(page, blink_visible));
  last_page_ = page;
  ++frames_published_;
}

void FrameHandoff::update_blink(bool blink_visible) {
  std::lock_guard lock(mutex_);
  if (frames_published_ == 0) return;
  pending_ = pending_.joined(rasteriser_.render(last_page_, blink_visible));
}

bool FrameHandoff::take(const Upload& upload) {
  std::lock_guard lock(mutex_);
  if (pending_.empty()) return false;
  upload(rasteriser_.pixels(), pending_);
  pending_ = {};
  return true;
}

void FrameHandoff::take_whole(const Upload& upload) {
  std::lock_guard lock(mutex_);
  upload(rasteriser_.pixels(), {0, frame_height});
  pending_ = {};
}

TextPage FrameHandoff::last_page() const {
  std::lock_guard lock(mutex_);
  return last_page_;
}

std::uint64_t FrameHandoff::frames_published() const {
  std::lock_guard lock(mutex_);
  return frames_published_;
}

}  // namespace console
