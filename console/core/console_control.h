#pragma once
// The console as its own threads drive it, beside the operations that the program calls: the
// window thread (keys, pause, stop), the housekeeping thread (rendering, carrying out the stop)
// and the game thread's entry, which hands the program its Console.

#include "console/core/console.h"
#include "console/core/key_queues.h"

namespace console {

class ConsoleControl {
 public:
  explicit ConsoleControl(Console& con) : con_(con) {}

  // The game thread's entry: the program's face.
  Console& console() { return con_; }

  // The housekeeping thread, about every 16 ms (the headless console runs it on the game thread
  // while the program waits): renders when present_frame asks, and on every second pass under
  // automatic refresh when page 0 changed.
  void housekeeping_pass() { con_.housekeeping_pass(); }
  // Any thread: whether present_frame now renders at once.
  bool refresh_on_demand() const { return con_.refresh_.load() == Console::Refresh::on_demand; }

  // The window thread: fills the key queues, and pauses the program until the next key press.
  KeyInput key_input() { return KeyInput(con_.keys_); }
  void request_pause() {
    con_.pause_requested_.store(true);
    con_.keys_.interrupt();
  }
  void end_pause() { con_.pause_requested_.store(false); }
  bool paused() const { return con_.pause_requested_.load(); }

  // Any thread: stop at once. The housekeeping thread carries the stop out once the game thread
  // has acknowledged it.
  void request_stop() { con_.request_stop(); }
  bool stop_requested() const { return con_.stop_requested_.load(); }
  bool game_acknowledged_stop() const { return con_.game_acknowledged_.load(); }

 private:
  Console& con_;
};

}  // namespace console
