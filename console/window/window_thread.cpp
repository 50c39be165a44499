#include "console/window/window_thread.h"

#include <GL/glew.h>
// glew.h comes first.
#include <GL/freeglut.h>
#include <poll.h>

#include <algorithm>
#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <thread>

#include "console/core/critical_errors.h"
#include "console/core/key_router.h"
#include "console/core/process_end.h"
#include "console/window/display_unusable.h"
#include "console/window/gl_presenter.h"
#include "console/window/new_window_hook.h"
#include "console/window/new_window_watch.h"
#include "console/window/x_errors.h"
#include "console/window/x_window_connection.h"

namespace console {
namespace {

constexpr const char* window_title = "Untitled";

// The redraw timer asks for a redraw, sleeps 4 milliseconds and fires again 12 milliseconds
// later, the first time 8 milliseconds after the window opens: about 60 redraws a second.
constexpr unsigned redraw_first_delay_ms = 8;
constexpr int redraw_sleep_ms = 4;
constexpr unsigned redraw_delay_ms = 12;

// The keyboard connection's copy of a key event that freeglut reports comes within a fraction of
// a millisecond; the callbacks wait for copies this long at most between two ticks.
constexpr std::chrono::microseconds key_copy_wait_per_tick = std::chrono::milliseconds(2);

// Once the window has gone, how often the window thread looks for a critical error.
constexpr std::chrono::milliseconds gone_window_check{10};

// freeglut reports a display it cannot open, or a display mode it cannot get, here.
void on_glut_error(const char* format, va_list arguments) {
  char reason[256];
  std::vsnprintf(reason, sizeof reason, format, arguments);
  end_window_cannot_open(reason);
}

// The message box the window shows. A critical error's covers all; the program's run-time error
// box covers the GLEW alert until it is answered.
enum class ShownBox { none, program, alert, critical };

class WindowThread {
 public:
  WindowThread(ConsoleControl& con, WindowPlatform& platform)
      : con_(con),
        platform_(platform),
        router_(con, {[this] { toggle_display(); },
                      [this](const KeyMeaning& k) { return box_key(k); }}) {}

  [[noreturn]] void run();

  static WindowThread* current;

 private:
  void open_window();
  void watch_new_window(Display* glut_display, Window window);
  void display();
  void tick();
  [[noreturn]] void window_gone();
  [[noreturn]] void without_window();
  void reshape(int width, int height);
  void mouse(int button, int state, int x, int y);
  void toggle_display();
  bool box_key(const KeyMeaning& key);
  void answer(BoxAnswer answer);
  void drain_x_events();
  void take_keys_now();
  bool bring_frame_up_to_date();
  const MessageBoxCells* shown_cells() const;

  ConsoleControl& con_;
  WindowPlatform& platform_;
  KeyRouter router_;
  Display* glut_display_ = nullptr;
  XWindowConnection connection_;
  NewWindowWatch new_window_watch_;
  GlPresenter presenter_;
  DisplayMode mode_ = DisplayMode::window;
  int width_ = frame_width;
  int height_ = frame_height;
  int window_x_ = 0;  // where the window was before full screen
  int window_y_ = 0;
  bool needs_redraw_ = true;
  // The key events freeglut has reported, counted on from the keyboard connection's count at
  // the last tick.
  std::uint64_t key_events_reported_ = 0;
  std::chrono::microseconds key_copy_wait_left_ = key_copy_wait_per_tick;

  ShownBox shown_ = ShownBox::none;
  std::uint64_t program_box_generation_ = 0;
  MessageBoxCells program_box_;
  MessageBoxCells alert_box_;
  bool alert_open_ = false;
  MessageBoxCells critical_box_;
};

WindowThread* WindowThread::current = nullptr;

void WindowThread::run() {
  mark_window_thread();
  current = this;
  open_window();
  glutMainLoop();
  // freeglut leaves its loop only once it has no window left.
  window_gone();
}

void WindowThread::open_window() {
  glutInitErrorFunc(on_glut_error);
  install_x_error_handlers();
  char name[] = "console";
  char* argv[] = {name, nullptr};
  int argc = 1;
  glutInit(&argc, argv);
  glutInitDisplayMode(GLUT_DOUBLE | GLUT_RGBA | GLUT_DEPTH);
  if (!glutGet(GLUT_DISPLAY_MODE_POSSIBLE)) {
    end_window_cannot_open("no double-buffered RGBA display mode with a depth buffer");
  }
  // Open before the window exists, so that it is watched from its first moment.
  if (!connection_.open()) {
    end_window_cannot_open("no second connection to the display for the keyboard");
  }
  glutSetOption(GLUT_ACTION_ON_WINDOW_CLOSE, GLUT_ACTION_CONTINUE_EXECUTION);
  glutInitWindowSize(frame_width, frame_height);
  // Centred, and wholly on the screen even where no window manager places it.
  glutInitWindowPosition(std::max(0, (glutGet(GLUT_SCREEN_WIDTH) - frame_width) / 2),
                         std::max(0, (glutGet(GLUT_SCREEN_HEIGHT) - frame_height) / 2));
  hook_new_windows({frame_width, frame_height, [this](Display* display, Window window) {
                      watch_new_window(display, window);
                    }});
  glutCreateWindow(window_title);
  new_window_watch_.stop();

  const GLenum loaded = glewInit();
  if (loaded != GLEW_OK) {
    lay_out_message_box("Alert", reinterpret_cast<const char*>(glewGetErrorString(loaded)),
                        BoxButtons::ok, alert_box_);
    alert_open_ = true;
  }
  presenter_.init(loaded == GLEW_OK);

  glutDisplayFunc([] { current->display(); });
  glutReshapeFunc([](int w, int h) { current->reshape(w, h); });
  glutMouseFunc([](int b, int s, int x, int y) { current->mouse(b, s, x, y); });
  glutCloseFunc([] { current->window_gone(); });
  // freeglut sees each key event that the keyboard connection gets: take it now rather than at
  // the next tick, so a typed key is not held back by up to a redraw period.
  glutKeyboardFunc([](unsigned char, int, int) { current->take_keys_now(); });
  glutKeyboardUpFunc([](unsigned char, int, int) { current->take_keys_now(); });
  glutSpecialFunc([](int, int, int) { current->take_keys_now(); });
  glutSpecialUpFunc([](int, int, int) { current->take_keys_now(); });
  glutTimerFunc(
      redraw_first_delay_ms, [](int) { current->tick(); }, 0);
}

// Inside glutCreateWindow, as freeglut first sets the window's properties.
void WindowThread::watch_new_window(Display* glut_display, Window window) {
  glut_display_ = glut_display;
  watch_window_for_x_errors(window, glut_display_, connection_.first_error_of_extension("GLX"),
                            [] { current->without_window(); });
  connection_.watch(window);
  new_window_watch_.start(connection_, [this] {
    // A window killed with its client (xkill) is a lost display instead: the server closes the
    // client's connection before it destroys the window. freeglut's connection is the window
    // thread's alone, so the watch only looks at its socket.
    pollfd glut{ConnectionNumber(glut_display_), POLLRDHUP, 0};
    if (poll(&glut, 1, 0) > 0 && (glut.revents & (POLLRDHUP | POLLHUP)) != 0) end_display_lost();
    without_window();
  });
}

void WindowThread::drain_x_events() {
  if (x_errors_found_window_gone()) window_gone();
  connection_.drain({
      [this](unsigned keycode, const XKeyPress& press) {
        router_.press(keycode, interpret_key_press(press));
      },
      [this](unsigned keycode) { router_.release(keycode); },
      [this] { needs_redraw_ = true; },
      [this] { router_.release_all(); },
      [this] { window_gone(); },
  });
}

void WindowThread::take_keys_now() {
  // The same event reaches the keyboard connection at about the same moment. Wait for it there
  // only while that connection has handled fewer key events than freeglut has reported, and
  // briefly: under a stream of keys a wait lasts until the next key, and freeglut, which runs
  // its timers and redraws only once its event queue is empty, would draw nothing until the
  // keys stop.
  if (++key_events_reported_ > connection_.key_events_handled() &&
      key_copy_wait_left_.count() > 0) {
    const auto start = std::chrono::steady_clock::now();
    connection_.await_event(key_copy_wait_left_);
    key_copy_wait_left_ -= std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::steady_clock::now() - start);
  }
  drain_x_events();
}

void WindowThread::tick() {
  // Timers run once freeglut has reported every event it has read. It reports some keys not at
  // all (Caps Lock, Pause) and an auto-repeat as a release and a press, which the keyboard
  // connection sees as one press: the counts start level again.
  key_events_reported_ = connection_.key_events_handled();
  key_copy_wait_left_ = key_copy_wait_per_tick;
  drain_x_events();
  glutPostRedisplay();
  std::this_thread::sleep_for(std::chrono::milliseconds(redraw_sleep_ms));
  glutTimerFunc(
      redraw_delay_ms, [](int) { current->tick(); }, 0);
}

const MessageBoxCells* WindowThread::shown_cells() const {
  switch (shown_) {
    case ShownBox::program:
      return &program_box_;
    case ShownBox::alert:
      return &alert_box_;
    case ShownBox::critical:
      return &critical_box_;
    case ShownBox::none:
      break;
  }
  return nullptr;
}

// Uploads what changed since the last frame; true when the picture changed.
bool WindowThread::bring_frame_up_to_date() {
  const auto upload = [this](const Pixel* frame, RowSpan rows) { presenter_.upload(frame, rows); };
  if (critical_box::raised()) {
    // The thread that raised it may hold the frame's lock: leave the frame as it is.
    if (shown_ == ShownBox::critical) return false;
    release_critical_memory();
    critical_box::lay_out(critical_box_);
    shown_ = ShownBox::critical;
    connection_.keep_on_top();
    presenter_.upload_box(critical_box_);
    return true;
  }

  FrameHandoff& frames = platform_.frames();
  frames.update_blink(blink_visible_at(platform_.process_clock_ms()));
  bool changed = frames.take(upload);

  ShownBox wanted = alert_open_ ? ShownBox::alert : ShownBox::none;
  const std::uint64_t generation = platform_.boxes().generation();
  if (generation != program_box_generation_) {
    program_box_generation_ = generation;
    if (platform_.boxes().open_box(program_box_)) wanted = ShownBox::program;
  } else if (shown_ == ShownBox::program) {
    wanted = ShownBox::program;
  }
  if (wanted != shown_) {
    // The closed box's cells are covered by the frame again.
    frames.take_whole(upload);
    shown_ = wanted;
    changed = true;
  }
  if (changed && shown_ != ShownBox::none) presenter_.upload_box(*shown_cells());
  return changed;
}

void WindowThread::display() {
  drain_x_events();
  const bool changed = bring_frame_up_to_date();
  if (!changed && !needs_redraw_) return;
  presenter_.draw(mode_, width_, height_);
  glutSwapBuffers();
  needs_redraw_ = false;
}

// Closed from its frame, destroyed by another program, or found gone by a failed request on the
// keyboard's connection. A window destroyed with freeglut's connection, as its client is killed
// (xkill), is a lost display instead: a round trip on that connection finds it so first.
void WindowThread::window_gone() {
  XSync(glut_display_, False);
  without_window();
}

// The window has gone: the same stop as Ctrl+Break, which the housekeeping thread carries out
// once the other threads have acknowledged it, even while the window thread is still inside
// freeglut. Until then the thread that found the window gone (the window thread, or the new
// window's watch) only waits for a critical error, which has no window to show its box in: its
// text goes to stderr, and the process ends at once.
void WindowThread::without_window() {
  con_.request_stop();
  while (!critical_box::raised()) std::this_thread::sleep_for(gone_window_check);
  end_with_critical_error_line(ExitCode::ordinary, critical_box::title(), critical_box::text());
}

void WindowThread::reshape(int width, int height) {
  width_ = width;
  height_ = height;
  needs_redraw_ = true;
  if (!is_full_screen(mode_) && (width != frame_width || height != frame_height)) {
    glutReshapeWindow(frame_width, frame_height);
  }
}

void WindowThread::toggle_display() {
  const DisplayMode next = next_display_mode(mode_);
  const bool managed = connection_.window_manager_present();
  if (!is_full_screen(mode_)) {
    window_x_ = glutGet(GLUT_WINDOW_X);
    window_y_ = glutGet(GLUT_WINDOW_Y);
    connection_.free_size();
    if (managed) {
      glutFullScreen();
    } else {
      connection_.cover_screen();
    }
  } else if (!is_full_screen(next)) {
    if (managed) {
      glutLeaveFullScreen();
    } else {
      connection_.restore(window_x_, window_y_, frame_width, frame_height);
    }
    connection_.fix_size(frame_width, frame_height);
  }
  mode_ = next;
  needs_redraw_ = true;
}

void WindowThread::answer(BoxAnswer answer) {
  if (answer == BoxAnswer::none) return;
  switch (shown_) {
    case ShownBox::critical:
      end_process(ExitCode::ordinary);
    case ShownBox::alert:
      alert_open_ = false;
      return;
    case ShownBox::program:
      platform_.boxes().answer(answer);
      return;
    case ShownBox::none:
      return;
  }
}

bool WindowThread::box_key(const KeyMeaning& key) {
  if (shown_ == ShownBox::none) return false;
  answer(
      box_answer_for_key(key, shown_ == ShownBox::program ? BoxButtons::yes_no : BoxButtons::ok));
  return true;
}

void WindowThread::mouse(int button, int state, int x, int y) {
  const MessageBoxCells* box = shown_cells();
  if (!box || button != GLUT_LEFT_BUTTON || state != GLUT_UP) return;
  int frame_x = 0, frame_y = 0;
  if (!window_to_frame(frame_rect(mode_, width_, height_), x, y, frame_x, frame_y)) return;
  answer(box->button_at(frame_y / cell_height, frame_x / cell_width));
}

}  // namespace

void run_window_thread(ConsoleControl& con, WindowPlatform& platform) {
  // The window thread's state lives as long as the process.
  static WindowThread window(con, platform);
  window.run();
}

}  // namespace console
