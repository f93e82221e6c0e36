// The program's pause on a clock whose sleeps overrun by a fraction, as a real sleep does: it
// must never end before its time, whatever fraction of a millisecond it started at.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/Clock.h"

namespace platform {
namespace {

class OverrunningClock : public Clock {
 public:
  explicit OverrunningClock(double startMs) : now_(startMs) {}
  int64_t NowMs() override { return static_cast<int64_t>(std::floor(now_)); }
  double PreciseNowMs() override { return now_; }
  void SleepMs(int ms) override { now_ += ms + 0.1; }

 private:
  double now_;
};

TEST(WaitMs, NeverEndsBeforeItsTime) {
  for (double start : {100.0, 100.3, 100.5, 100.9}) {
    for (double ms : {1.0, 5.0, 64.0, 1400.0, 2000.0}) {
      OverrunningClock clock(start);
      WaitMs(clock, ms);
      const double waited = clock.PreciseNowMs() - start;
      EXPECT_GE(waited, ms) << "start " << start << " wait " << ms;
      EXPECT_LT(waited, ms + 6) << "start " << start << " wait " << ms;
    }
  }
}

// What runs now and then during the wait (the windows painted again) takes no time from it.
TEST(WaitMs, RunsItsChoreEachPeriodWithinTheSameTime) {
  struct Case {
    double ms;
    int chores;
  } cases[] = {{150.0, 0}, {200.0, 0}, {1000.0, 4}, {4064.0, 20}};
  for (const Case& c : cases) {
    OverrunningClock clock(100.3);
    std::vector<double> at;
    WaitMs(clock, c.ms, 200, [&] {
      at.push_back(clock.PreciseNowMs() - 100.3);
      clock.SleepMs(30);  // a chore that takes its time
    });
    const double waited = clock.PreciseNowMs() - 100.3;
    EXPECT_GE(waited, c.ms) << c.ms;
    EXPECT_LT(waited, c.ms + 36) << c.ms;
    EXPECT_EQ(static_cast<int>(at.size()), c.chores) << c.ms;
    for (size_t i = 0; i < at.size(); ++i) EXPECT_GE(at[i], 200.0 * static_cast<double>(i + 1));
  }
}

TEST(WaitMs, NothingOrANegativeTimeReturnsAtOnce) {
  for (double ms : {0.0, -5.0, std::nan("")}) {
    OverrunningClock clock(10.5);
    WaitMs(clock, ms);
    EXPECT_EQ(clock.PreciseNowMs(), 10.5);
  }
}

}  // namespace
}  // namespace platform
