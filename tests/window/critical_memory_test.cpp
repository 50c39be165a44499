// The memory held back for a critical error: two critical errors at once give it back once.

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "console/window/window_platform.h"

namespace console {
namespace {

TEST(CriticalMemory, IsGivenBackOnceWhenSeveralThreadsGiveItBackTogether) {
  for (int round = 0; round < 50; ++round) {
    reserve_critical_memory();
    std::atomic<bool> go{false};
    std::atomic<int> freed{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
      threads.emplace_back([&] {
        while (!go.load()) std::this_thread::yield();
        if (release_critical_memory()) ++freed;
      });
    }
    go.store(true);
    for (std::thread& t : threads) t.join();
    ASSERT_EQ(freed.load(), 1) << "round " << round;
  }
}

}  // namespace
}  // namespace console
