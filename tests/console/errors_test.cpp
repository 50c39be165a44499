// Run-time errors and their box, the return stack, critical errors, a program that never lets
// the test go on, and the headless run's handling of waits, pauses and stops.

#include <gtest/gtest.h>

#include <cfenv>
#include <chrono>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "console/core/console_control.h"
#include "console/core/critical_errors.h"
#include "console/core/page_helpers.h"
#include "console/core/thread_schedules.h"
#include "console/headless/headless_run.h"
#include "recording_platform.h"

namespace console {
namespace {

// A program that makes one failing call at step 10, then prints at step 11 and waits.
HeadlessRun run_failing(void (*fail)(Console&)) {
  // The lambda captures the failing call by value, so the returned run keeps it; the final
  // await_key leaves the program waiting, which lets the test read the screen before the run has
  // ended.
  return HeadlessRun([fail](Console& con) {
    // The number passed to step is what each box reports as "Line: 10", whatever the failing call
    // is.
    con.step(10);
    fail(con);
    // Once the box is answered yes, the program reaches this step, so "went on" on row 1 shows
    // that it carried on after the failure.
    con.step(11);
    con.print_text("went on", true);
    con.step(12);
    await_key(con);
  });
}

// One failing call, with the title and text that its single box must show.
struct ErrorCase {
  const char* name;
  void (*fail)(Console&);
  const char* title;
  const char* text;
};

// Each error's number goes into the title, and its name into the text's second line; 7 has no
// name, so its text reads "Unknown error". Every text names step 10 from run_failing and ends with
// "Continue?".
const ErrorCase error_cases[] = {
    {"set_colours foreground 32", [](Console& c) { c.set_colours(32, 0); }, "Unhandled Error #5",
     "Line: 10 (in main module)\nIllegal function call\nContinue?"},
    {"set_colours background -1", [](Console& c) { c.set_colours(7, -1); }, "Unhandled Error #5",
     "Line: 10 (in main module)\nIllegal function call\nContinue?"},
    {"move_cursor row 26", [](Console& c) { c.move_cursor(26, 1); }, "Unhandled Error #5",
     "Line: 10 (in main module)\nIllegal function call\nContinue?"},
    {"move_cursor column 0", [](Console& c) { c.move_cursor(1, 0); }, "Unhandled Error #5",
     "Line: 10 (in main module)\nIllegal function call\nContinue?"},
    {"char_text 256", [](Console& c) { (void)c.char_text(256); }, "Unhandled Error #5",
     "Line: 10 (in main module)\nIllegal function call\nContinue?"},
    {"clock step 0", [](Console& c) { (void)c.clock_seconds_since_midnight(0); },
     "Unhandled Error #5", "Line: 10 (in main module)\nIllegal function call\nContinue?"},
    {"limit_loop_rate 0", [](Console& c) { c.limit_loop_rate(0); }, "Unhandled Error #5",
     "Line: 10 (in main module)\nIllegal function call\nContinue?"},
    {"copy_page to 8", [](Console& c) { c.copy_page(0, 8); }, "Unhandled Error #5",
     "Line: 10 (in main module)\nIllegal function call\nContinue?"},
    {"return without a call", [](Console& c) { c.return_from_sub_step(); }, "Unhandled Error #3",
     "Line: 10 (in main module)\nReturn without call\nContinue?"},
    {"index out of range", [](Console& c) { c.raise_error(RuntimeError::subscript_out_of_range); },
     "Unhandled Error #9", "Line: 10 (in main module)\nSubscript out of range\nContinue?"},
    {"an error the console has no text for",
     [](Console& c) { c.raise_error(static_cast<RuntimeError>(7)); }, "Unhandled Error #7",
     "Line: 10 (in main module)\nUnknown error\nContinue?"},
};

TEST(RuntimeErrors, BoxNamesTheFailingStepAndYesGoesOn) {
  for (const ErrorCase& c : error_cases) {
    // The cases run in one loop, so the trace adds the case's name to any failure.
    SCOPED_TRACE(c.name);
    // A new run for each case, so boxes from one case never count toward the next.
    HeadlessRun run = run_failing(c.fail);
    const std::vector<MessageBox> boxes = run.boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, c.title);
    EXPECT_EQ(boxes[0].text, c.text);
    EXPECT_EQ(run.row(1), "went on");
    // The program is still held in its final await_key.
    EXPECT_FALSE(run.ended());
  }
}

// Whichever the second failure, and in whichever order: the step's first failure is the one
// its box names.
TEST(RuntimeErrors, TheFirstFailureOfAStepIsTheOneItsBoxNames) {
  const ErrorCase cases[] = {
      {"illegal function call, then return without a call",
       [](Console& c) {
         // Foreground 32 is one past the top of its range, so this is error 5; the bad return that
         // follows is a second failure in the same step.
         c.set_colours(32, 0);
         c.return_from_sub_step();
       },
       "Unhandled Error #5", "Line: 10 (in main module)\nIllegal function call\nContinue?"},
      {"return without a call, then illegal function call",
       [](Console& c) {
         // Here error 3 comes first, and the out-of-range row that follows must not replace it.
         c.return_from_sub_step();
         c.move_cursor(26, 1);
       },
       "Unhandled Error #3", "Line: 10 (in main module)\nReturn without call\nContinue?"},
  };
  for (const ErrorCase& c : cases) {
    SCOPED_TRACE(c.name);
    HeadlessRun run = run_failing(c.fail);
    const std::vector<MessageBox> boxes = run.boxes();
    // Two failures in step 10 still give one box.
    ASSERT_EQ(boxes.size(), 1u) << "one box for the step";
    EXPECT_EQ(boxes[0].title, c.title);
    EXPECT_EQ(boxes[0].text, c.text);
    EXPECT_EQ(run.row(1), "went on");
  }
}

TEST(RuntimeErrors, NoStopsTheProgram) {
  HeadlessRun run([](Console& con) {
    con.step(1);
    // Because the answer is scripted while the program waits here, it is ready before set_colours
    // fails.
    await_key(con);  // the test scripts its answer here
    con.step(10);
    con.set_colours(99, 0);
    con.step(11);
    con.print_text("went on", true);
    await_key(con);
  });
  // No is given to the box that comes next, so the program ends at step 10 and never prints.
  run.answer_boxes({false});
  run.type("k");
  EXPECT_EQ(run.boxes().size(), 1u);
  EXPECT_TRUE(run.ended());
  // Row 1 is empty because the print after the failure never ran.
  EXPECT_EQ(run.row(1), "");
}

TEST(RuntimeErrors, ClockReadsZeroWhileAnErrorIsPending) {
  HeadlessRun run([](Console& con) {
    con.step(1);
    // Row 99 is out of range. The error stays pending until the next step, and the cursor stays at
    // row 1, so the print below still runs and lands there.
    con.move_cursor(99, 1);
    // std::to_string writes six decimals, which gives "0.000000" for the zero reading.
    con.print_text(std::to_string(con.clock_seconds_since_midnight(0.001)), true);
    // By this step the error has been dealt with, so the clock reads the run's start time again:
    // 36000 s, ten hours after midnight.
    con.step(2);
    con.print_text(std::to_string(con.clock_seconds_since_midnight(0.001)), true);
    await_key(con);
  });
  EXPECT_EQ(run.row(1), "0.000000");
  EXPECT_EQ(run.row(2), "36000.000000");
}

TEST(ReturnStack, CallsAndReturnsPair) {
  HeadlessRun run([](Console& con) {
    con.step(5);
    // Two nested calls and then two returns bring the depth back to 0 without raising a box.
    con.call_sub_step();
    con.call_sub_step();
    con.return_from_sub_step();
    con.return_from_sub_step();
    con.step(6);
    con.print_text(std::to_string(con.return_stack_depth()), true);
    await_key(con);
  });
  EXPECT_TRUE(run.boxes().empty());
  EXPECT_EQ(run.row(1), "0");
}

// The stack's room is set aside once: 4,096 nested calls fit, and the next finds it full rather
// than asking for more.
TEST(CriticalErrors, ReturnStackHoldsNestedCallsUpToItsRoomThenIsOutOfStackSpace) {
  // This uses the recording platform directly, with no headless run, so the exit code is the
  // recording platform's own.
  testing::ConsoleFixture f;
  f.con.step(5);
  // These 4,096 calls fill the stack exactly; the next call, inside EXPECT_EXIT, runs in a child
  // process, and its exit ends only that child.
  for (int call = 0; call < 4096; ++call) f.con.call_sub_step();
  EXPECT_EQ(f.con.return_stack_depth(), 4096u);
  EXPECT_EXIT(f.con.call_sub_step(),
              ::testing::ExitedWithCode(testing::RecordingPlatform::critical_error_exit_code),
              "Critical Error: Out of stack space");
}

TEST(CriticalErrors, ReturnStackThatCannotGrowIsOutOfStackSpace) {
  EXPECT_EXIT(
      {
        HeadlessRun run([](Console& con) {
          // The calls never return, so the program grows the stack until it is full.
          for (;;) con.call_sub_step();
        });
      },
      ::testing::ExitedWithCode(HeadlessRun::critical_error_exit_code),
      "Critical Error: Out of stack space");
}

TEST(CriticalErrors, DivisionByZeroOnTheGameThread) {
  EXPECT_EXIT(
      {
        HeadlessRun run([](Console& con) {
          // volatile keeps the compiler from working out 1 / 0 ahead of time, so the division
          // happens on the game thread while the program runs.
          volatile double zero = 0;
          con.print_text(std::to_string(1 / zero), true);
        });
      },
      ::testing::ExitedWithCode(HeadlessRun::critical_error_exit_code),
      "Critical Error: Division by zero");
}

TEST(CriticalErrors, AfterTheConsoleAndItsPlatformAreGoneEndTheProcessWithExitCodeZero) {
  // The fixture is destroyed in its own scope before the call, so out_of_memory runs with no
  // console left and must still end the process, here with code 0.
  EXPECT_EXIT(
      {
        { testing::ConsoleFixture gone; }
        out_of_memory(Allocation::key_code_queue);
      },
      ::testing::ExitedWithCode(0), "Out of memory");
}

TEST(CriticalErrors, OutOfMemoryNamesTheAllocation) {
  struct Case {
    const char* name;
    void (*program)(Console&);
    const char* line;
  };
  // The frame buffer is named as error 4, and an allocation that fails in the program's steps is
  // named as error 6.
  for (const Case& c :
       {Case{"the frame buffer", [](Console&) { out_of_memory(Allocation::frame_buffer); },
             "Critical Error #4: Out of memory"},
        Case{"any allocation in the program's steps",
             [](Console& con) {
               con.step(1);
               // This throw stands for any allocation inside a step that fails.
               throw std::bad_alloc();
             },
             "Critical Error #6: Out of memory"}}) {
    SCOPED_TRACE(c.name);
    EXPECT_EXIT({ HeadlessRun run(c.program); },
                ::testing::ExitedWithCode(HeadlessRun::critical_error_exit_code), c.line);
  }
}

// The recording platform that the console's unit tests run on ends the process as the
// headless run does, not with 0: a critical error that a test does not expect fails it.
TEST(CriticalErrors, OnTheRecordingPlatformEndTheTestWithItsOwnExitCode) {
  // This is the same endless chain of calls as on the headless run, but the exit code must be the
  // recording platform's.
  EXPECT_EXIT(
      {
        testing::ConsoleFixture f;
        for (;;) f.con.call_sub_step();
      },
      ::testing::ExitedWithCode(testing::RecordingPlatform::critical_error_exit_code),
      "Critical Error: Out of stack space");
}

// --- A program that never lets the test go on ------------------------------------------------

TEST(Hang, AProgramThatNeitherIdlesNorEndsFailsTheTestInBoundedTime) {
  EXPECT_EXIT(
      {
        HeadlessRun run(
            [](Console& con) {
              // check_events returns without waiting. The run's start time is ten hours, and its
              // last argument bounds how long the test waits before the run exits with
              // hang_exit_code.
              for (;;) con.check_events();  // never waits
            },
            10 * 3600 * 1000, std::chrono::milliseconds(200));
      },
      ::testing::ExitedWithCode(HeadlessRun::hang_exit_code), "neither idled nor ended");
}

TEST(Hang, AWaitThatNothingEndsOnTheRecordingPlatformFailsTheTest) {
  testing::ConsoleFixture f;
  // A pause with no key to end it would wait for ever; the recording platform throws runtime_error
  // instead, so the test fails rather than hangs.
  ConsoleControl(f.con).request_pause();  // and no key comes
  EXPECT_THROW(f.con.check_events(), std::runtime_error);
}

// --- The waits a program makes ---------------------------------------------------------------

TEST(WaitForKey, DiscardsKeysThatWereWaitingAndTakesTheNextOne) {
  HeadlessRun run([](Console& con) {
    con.step(1);
    // The queued "k" ends this wait; the "x" typed after it must be thrown away by wait_for_key.
    await_key(con);
    wait_for_key(con, 20);
    con.step(30);
    con.print_text("closed", true);
    await_key(con);
  });
  run.queue_keys("kx");  // x is typed before the page is complete
  run.settle();
  // The test then finds the program held at step 21, inside wait_for_key.
  EXPECT_EQ(run.console().step_line(), 21);
  EXPECT_EQ(run.row(1), "");
  // Shift alone gives no key text, so it does not end the wait; the extended F1 key does.
  run.press_silent(SilentKey::left_shift);
  EXPECT_EQ(run.row(1), "") << "Shift alone gives no key text";
  run.press_extended(ScanCode::f1);
  EXPECT_EQ(run.row(1), "closed");
}

TEST(PresentFrame, HandsOverToOnDemandRefreshThenRendersAtOnce) {
  HeadlessRun run([](Console& con) {
    con.step(1);
    con.print_text("first", false);
    // From here on the screen shows only what present_frame hands over, so " second" stays hidden
    // until the next present_frame.
    con.present_frame();
    con.print_text(" second", false);
    con.step(2);
    await_key(con);
    con.present_frame();
    con.step(3);
    await_key(con);
  });
  EXPECT_TRUE(run.control().refresh_on_demand());
  EXPECT_EQ(run.shown().row_text(1).substr(0, 5), "first");
  const std::uint64_t frames = run.frames_shown();
  // A hundred milliseconds pass with the program in await_key, and no frame is rendered in that
  // time.
  run.advance(100);
  EXPECT_EQ(run.frames_shown(), frames) << "on demand: nothing renders by itself";
  // The key lets the program reach its second present_frame, which renders both texts together.
  run.type("k");
  EXPECT_EQ(run.shown().row_text(1).substr(0, 12), "first second");
}

TEST(AutomaticRefresh, RendersAChangedPageOnEverySecondPass) {
  HeadlessRun run([](Console& con) {
    con.step(1);
    await_key(con);
    // The page changes every millisecond. (The key's codes are taken too: the headless run
    // lets the test act only while a pacing wait has no key code waiting.)
    for (int line = 2;; ++line) {
      con.step(line);
      con.print_text("x", false);
      (void)con.read_key_code();
      // A rate of 1000 gives a period of 1 ms, so the page changes on every pacing pass.
      con.limit_loop_rate(1000);
    }
  });
  // Until "k" is typed, the program sits in its first await_key with a page that does not change.
  run.advance(100);
  const std::uint64_t frames = run.frames_shown();
  EXPECT_EQ(frames, 1u) << "the first page is rendered once";
  run.advance(100);
  EXPECT_EQ(run.frames_shown(), frames) << "an unchanged page is not rendered again";
  run.type("k");
  // Twenty housekeeping periods of a page that changes every pass give ten renders.
  run.advance(20 * housekeeping_period_ms);
  EXPECT_EQ(run.frames_shown() - frames, 10u) << "one render every two passes";
  // The first "x" went at the cursor's starting place, row 1 column 1.
  EXPECT_EQ(run.shown().at(1, 1).character, 'x');
}

TEST(Pause, HoldsTheProgramUntilTheNextKeyPressWhateverTheKeyWhichIsConsumed) {
  using Kind = KeyMeaning::Kind;
  // Pressed in every case to start the pause; the case's key is then pressed to end it.
  const KeyMeaning pause_key{Kind::pause, "", 0};
  struct Case {
    const char* name;
    KeyMeaning key;
  };
  // Every kind of key ends the pause, including one the console does not know and Pause itself.
  for (const Case& c :
       {Case{"a letter", {Kind::queued, "z", 'z'}},
        Case{"Shift alone", {Kind::queued, "", silent_key_code(SilentKey::left_shift)}},
        Case{"an extended key",
             {Kind::queued, extended_key_text(ScanCode::f1), extended_key_code(ScanCode::f1)}},
        Case{"a key the console does not know", {Kind::ignored, "", 0}},
        Case{"Pause again", pause_key}}) {
    SCOPED_TRACE(c.name);
    std::vector<std::int32_t> codes_read;
    HeadlessRun run([&codes_read](Console& con) {
      con.step(1);
      await_key(con);
      for (int line = 2;; ++line) {
        con.step(line);
        con.limit_loop_rate(30);
        // Every nonzero code the program reads is kept, to show whether the key that ends the
        // pause reached the queue.
        if (const std::int32_t code = con.read_key_code()) codes_read.push_back(code);
      }
    });
    run.type("k");
    run.advance(100);
    // The codes from typing "k" are cleared, so only codes that come in after the pause are
    // checked.
    codes_read.clear();
    run.press(pause_key);
    const int held_at = run.console().step_line();
    const double paused_at = run.now_ms();
    // For a second of clock time the step line must not move while the pause holds.
    run.advance(1000);
    EXPECT_EQ(run.console().step_line(), held_at);
    EXPECT_GE(run.now_ms() - paused_at, 1000) << "the clock runs on during a pause";
    run.press(c.key);
    run.advance(100);
    EXPECT_GT(run.console().step_line(), held_at) << "the key ended the pause";
    EXPECT_EQ(run.console().read_key_text(), "") << "the key that ends a pause is consumed";
    EXPECT_TRUE(codes_read.empty()) << "neither its press nor its release is queued";
  }
}

TEST(Stop, EndsTheProgramAtOnceInAKeyWaitOrAPause) {
  using Kind = KeyMeaning::Kind;
  struct Case {
    const char* name;
    void (*stop)(HeadlessRun&);
  };
  // One case stops from inside a pause and the other stops from inside a key wait; both must end
  // the run at once.
  for (const Case& c : {Case{"a stop key in a pause",
                             [](HeadlessRun& run) {
                               run.press({Kind::pause, "", 0});
                               run.press({Kind::stop, "", 0});
                             }},
                        Case{"the window's close button in a key wait",
                             [](HeadlessRun& run) { run.close_window(); }}}) {
    SCOPED_TRACE(c.name);
    HeadlessRun run([](Console& con) {
      con.step(1);
      await_key(con);
    });
    c.stop(run);
    EXPECT_TRUE(run.ended());
    // The run ends only after the game thread has confirmed the stop.
    EXPECT_TRUE(run.control().game_acknowledged_stop());
  }
}

TEST(EndProgram, ShowsItsMessageOnRow25AndStopsAtTheNextKey) {
  HeadlessRun run([](Console& con) {
    con.step(1);
    await_key(con);
    con.set_colours(14, 1);
    con.print_text("last frame", false);
    con.present_frame();  // from now on refresh is on demand
    // end_program prints its message on row 25 and waits for a key before the run ends.
    con.end_program();
  });
  run.queue_keys("kx");  // x waits while the frame is presented, and is discarded
  // Two housekeeping periods are enough for automatic refresh to show row 25.
  run.advance(2 * housekeeping_period_ms);
  EXPECT_EQ(run.shown_row(1), "last frame");
  EXPECT_EQ(run.shown_row(25), "Press any key to continue") << "automatic refresh is back on";
  // The message keeps the colours that were set before it, yellow 14 on blue 1, out to its last
  // column.
  EXPECT_EQ(run.shown().at(25, 80).colour, make_colour(14, 1, false));
  EXPECT_FALSE(run.ended());
  run.type("k");
  EXPECT_TRUE(run.ended());
}

}  // namespace
}  // namespace console
