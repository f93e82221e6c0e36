/*
 * Waits by reading the clock's fractional time and sleeping in slices of at most 5 ms, running the
 * optional callback whenever another everyMs has passed; SystemClock takes both readings from
 * steady_clock.
 */
#include "platform/Clock.h"

#include <chrono>
#include <cmath>
#include <thread>

namespace platform {

namespace {
constexpr int kWaitSliceMs = 5;
}

void WaitMs(Clock& clock, double ms, int everyMs, const std::function<void()>& every) {
  // Written as !(ms > 0) so that zero, negatives and NaN all return at once.
  if (!(ms > 0)) return;
  const double start = clock.PreciseNowMs();
  // Rounds to whole milliseconds: 2.4 waits 2, 2.5 waits 3.
  const double end = start + static_cast<double>(static_cast<int64_t>(ms + 0.5));
  double next = start + everyMs;
  for (double now = clock.PreciseNowMs(); now < end; now = clock.PreciseNowMs()) {
    if (every && everyMs > 0 && now >= next) {
      every();
      next += everyMs;
    }
    // Never a slice of 0: a wait of a fraction of a millisecond still sleeps.
    const double left = std::ceil(end - now);
    // 2.3 ms left sleeps ceil(2.3) = 3; 12 ms left sleeps the 5 ms slice.
    clock.SleepMs(static_cast<int>(left < kWaitSliceMs ? left : kWaitSliceMs));
  }
}

int64_t SystemClock::NowMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

double SystemClock::PreciseNowMs() {
  using namespace std::chrono;
  return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

void SystemClock::SleepMs(int ms) {
  if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

}  // namespace platform
