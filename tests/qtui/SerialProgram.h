#pragma once
// The program over the Qt host on a serial line to the simulated device (a model 32 cutter to
// begin with; the line has COM1 and COM2 and no transmission time). Its pauses take no real time.
#include <functional>

#include "platform/Clock.h"
#include "sim/Device.h"
#include "sim/SimSerialLine.h"
#include "startup/App.h"
#include "startup/ConnectDevice.h"
#include "startup/ModelTable.h"
#include "tests/qtui/QtTestApp.h"
#include "tests/support/FakeParlink.h"

namespace qtui_tests {

// Time that passes only when the program waits.
class VirtualClock : public platform::Clock {
 public:
  int64_t NowMs() override { return now_ += lookMs; }
  void SleepMs(int ms) override {
    now_ += ms > 0 ? ms : 0;
    if (onSleep) onSleep(now_);
  }
  // How far each look at the clock moves it on, for a wait that only looks (a serial read
  // waiting for a late reply).
  int64_t lookMs = 0;
  // Runs after each pause, with the time it ended at: a test looks at the program while it waits.
  std::function<void(int64_t)> onSleep;

 private:
  int64_t now_ = 0;
};

class SerialProgramTest : public QtHostTest {
 protected:
  // A device of the model plugged in on COM1 and found, as when it is chosen in Setup.
  void ConnectModel(int model) {
    taskhelm::InitModelTable(app);
    app.s.PortName = "COM1";
    app.s.PlotterPresent = true;
    device = sim::Device(model);
    app.s.DeviceId = static_cast<int16_t>(model);
    app.s.ModelCode = taskhelm::HeldModel(app.s.DeviceId);
    host.Enter([&] { EXPECT_TRUE(taskhelm::ConnectDevice(app, true)); });
  }

  VirtualClock clock;
  sim::Device device{32};
  sim::SimSerialLine line{device, clock, {{1, 2}, 0}};
  testing_support::FakeParlink parlink;
  // No folder for the start-up file: Setup's write is skipped.
  taskhelm::App app{taskhelm::Platform{host, clock, line, parlink, platform::Regional{},
                                       "/nonexistent", texts::Edition::English}};
};

}  // namespace qtui_tests
