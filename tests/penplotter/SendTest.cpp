// The pen-plotter window's sends: the command on the wire, the read-back with the mark skip, the
// waits, the failures and the sensor test.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "tests/penplotter/PenPlotterHarness.h"
#include "tests/support/ReplyFaults.h"

namespace penplotter_tests {
namespace {

using forms::MsgAnswer;
using forms::MsgIcon;
using taskhelm::P870Set;

// The operate callback is optional; when it is null the factory settings are sent unchanged. The
// command is the whole temporary settings command the device must receive.
struct CommandCase {
  const char* name;
  int model;
  std::function<void(PenPlotterHarness&, P870Set&)> operate;
  const char* command;
};

// gtest prints a failing case by its name rather than as raw bytes.
void PrintTo(const CommandCase& c, std::ostream* os) { *os << c.name; }

class Command : public ::testing::TestWithParam<CommandCase> {};

// From the factory settings, what the operator does, then the temporary command on the wire.
TEST_P(Command, ReachesTheDeviceByteForByte) {
  const CommandCase& c = GetParam();
  PenPlotterHarness h(StartedOn(c.model));
  auto& w = h.Window();
  // Choosing the factory settings first gives each case the same starting values, whatever
  // start-up read from the device.
  w.DsplyFactCom.Choose();
  if (c.operate) c.operate(h, w);
  // Clearing what was received here leaves only this send's traffic for SettingsCommandReceived to
  // pick out.
  h.f.device.ClearReceived();
  w.SendSettingTemp.Press();
  EXPECT_EQ(h.SettingsCommandReceived(), c.command);
  EXPECT_TRUE(h.f.s.SettingsSent);
  // No rejected tokens means the device accepted every token in the command.
  EXPECT_EQ(h.f.device.RejectedTokens(), 0);
}

const std::string k33 = "!HO1 PT3 LL0,0 UR46000,72000 SS100,100 SF10,175 SD0,0 SA20 PV76.2";

INSTANTIATE_TEST_SUITE_P(
    Models, Command,
    ::testing::Values(
        CommandCase{"Code33Defaults", 33, nullptr, "!HO1 PT3 LL0,0 UR46000,72000 SS100,100 "
                                                   "SF10,175 SD0,0 SA20 PV76.2 ES1 FS0 FG0@"},
        CommandCase{"EveryFourthFrame", 33,
                    [](PenPlotterHarness&, P870Set& w) { w.Mark4thButton.SetValue(true); },
                    "!HO1 PT3 LL0,0 UR46000,72000 SS100,100 SF10,175 SD0,0 SA20 PV76.2 ES1 FS3 "
                    "FG0@"},
        CommandCase{"SensorDisabled", 33,
                    [](PenPlotterHarness&, P870Set& w) { w.MarkNoneButton.SetValue(true); },
                    "!HO1 PT3 LL0,0 UR46000,72000 SS100,100 SF10,175 SD0,0 SA20 PV76.2 ES0 "
                    "FS255 FG0@"},
        CommandCase{"Code41HasNoSensorTokens", 41, nullptr,
                    "!HO1 PT3 LL0,0 UR46000,86000 SS100,100 SF10,175 SD0,0 SA20 PV76.2 FG0@"},
        CommandCase{"Code40SpeedAndGapTyped", 40,
                    [](PenPlotterHarness& h, P870Set& w) {
                      // The keypad speed in inches per second reaches the wire in centimetres per
                      // second: 20 × 2.54 gives PV50.8. The typed gap of -250 goes out unchanged
                      // as FG-250.
                      h.f.s.KeypadSpeed = 20;  // set on the plotter's keypad
                      w.MarkNoneButton.SetValue(true);
                      h.Type(w.Gap, "-250");
                    },
                    "!HO1 PT3 LL0,0 UR46000,86000 SS100,100 SF10,175 SD0,0 SA20 PV50.8 ES0 "
                    "FS255 FG-250@"},
        CommandCase{"FocusedFieldIsCommitted", 34,
                    [](PenPlotterHarness&, P870Set& w) {
                      // The text is set while the field holds the focus, so the press must commit
                      // the pending edit before it builds the command.
                      w.HiForce.SetFocus();
                      w.HiForce.SetText("300");  // held to 275 before the command is built
                    },
                    "!HO1 PT3 LL0,0 UR46000,72000 SS100,100 SF10,275 SD0,0 SA20 PV76.2 FG0@"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Send, DecimalPointOnTheWireWhateverTheRegionalSeparator) {
  PenPlotterHarness h(StartedOn(33));
  // With a comma as the regional separator, the wire must still carry a point, while the speed box
  // shows the comma.
  h.f.app.regional.sDecimal = ',';
  auto& w = h.Window();
  h.f.s.KeypadSpeed = 20;
  w.MetricButton.SetValue(true);
  w.SendSettingTemp.Press();
  EXPECT_NE(h.SettingsCommandReceived().find(" PV50.8 "), std::string::npos)
      << h.SettingsCommandReceived();
  EXPECT_EQ(w.Speed.Text(), "50,8") << "the box shows the operator's separator";
}

// Temporary, then Permanent with nothing changed ("!UD@" alone): the same read-back, so the
// difference in time is the temporary send's wait, and nothing waits after the permanent one.
TEST(Send, OnlyTheTemporaryWaitsAndBothReadBackTheMarkSkip) {
  struct Case {
    int model;
    const char* readBack;
  };
  // Only model 33 reads the mark skip back with "!FS@". Model 41 has no sensor tokens, so it reads
  // back only "!DD@".
  for (const Case& c : {Case{33, "!DD@!FS@"}, Case{41, "!DD@"}}) {
    SCOPED_TRACE(c.model);
    PenPlotterHarness h(StartedOn(c.model));
    auto& w = h.Window();
    // The time is measured on the harness's host clock, so the waits are counted exactly.
    auto elapsed = [&](forms::CommandButton& button) {
      const int64_t start = h.f.host.NowMs();
      button.Press();
      return h.f.host.NowMs() - start;
    };
    const int64_t temporary = elapsed(w.SendSettingTemp);
    const std::string command = h.SettingsCommandReceived();
    // Every send begins with "!IC@" and ends with the model's read-back.
    EXPECT_EQ(h.f.device.Received(), "!IC@" + command + c.readBack);
    h.f.device.ClearReceived();
    const int64_t permanent = elapsed(w.SendDefault);
    EXPECT_EQ(h.f.device.Received(), std::string("!IC@!UD@") + c.readBack);
    // Both sends do the same read-back, so the difference between them is exactly the wait that
    // follows the temporary command.
    EXPECT_EQ(temporary - permanent, taskhelm::TemporarySendWaitMs(command));
  }
}

// A mark-skip reply without a number the 16-bit skip can hold is no reply: the operator is told
// as of any unreadable reply, the skip in force stays, and the next send carries it again rather
// than a skip read as 0 or held to 32767. Held skips of no option (255, 7) are taken as read.
TEST(Send, AnUnreadableMarkSkipReplyIsToldAndKeepsTheSkipInForce) {
  // Four numbers the 16-bit skip cannot hold are added to the shared faults: one just above 32767,
  // one just below -32768, 99999, and a 41-digit number beyond 32 bits.
  std::vector<testing_support::ReplyFault> faults = testing_support::ReplyFaults();
  faults.push_back({"beyond 16 bits", [](const std::string&) { return std::string("99999"); }});
  faults.push_back({"just above", [](const std::string&) { return std::string("32768"); }});
  faults.push_back({"just below", [](const std::string&) { return std::string("-32769"); }});
  faults.push_back({"beyond 32 bits",
                    [](const std::string&) { return "1" + std::string(40, '0'); }});
  using Road = std::function<void(P870Set&)>;
  // These are the two roads that read the mark skip back from the device.
  const std::pair<const char*, Road> roads[] = {
      {"Temporary", [](P870Set& w) { w.SendSettingTemp.Press(); }},
      {"Update Display", [](P870Set& w) { w.DsplyPltrCom.Choose(); }},
  };
  for (int model : {33, 40}) {
    for (const auto& [roadName, road] : roads) {
      for (const testing_support::ReplyFault& fault : faults) {
        SCOPED_TRACE(testing::Message() << model << " " << roadName << ": " << fault.name);
        PenPlotterHarness h(StartedOn(model));
        auto& w = h.Window();
        // A skip of 3 is sent first, so a kept skip can be told apart from one read as 0 or held
        // to 32767.
        w.Mark4thButton.SetValue(true);
        w.SendSettingTemp.Press();
        ASSERT_EQ(h.f.s.MarkSkip, 3);
        testing_support::GarbleReply(h.f.device, "FS", "!FS@", fault);
        // Clearing the boxes leaves only those raised by the road under test.
        h.f.host.boxes.clear();
        road(w);
        EXPECT_EQ(h.f.s.MarkSkip, 3);
        EXPECT_TRUE(w.Mark4thButton.Value());
        std::vector<std::string> told;
        // Boxes titled "Temporary" belong to the send itself, not to the failure report.
        for (const auto& box : h.f.host.boxes)
          if (box.title != "Temporary") told.push_back(box.title + ": " + box.text);
        EXPECT_EQ(told, std::vector<std::string>{
                            "ERROR: Green light Not ON or Plotter Not Connected to COM1."});
        // The reply is restored before the next send, so that send reads back normally and shows
        // which skip it carried.
        h.f.device.faults.replacedReplies.clear();
        h.f.device.ClearReceived();
        w.SendSettingTemp.Press();
        EXPECT_NE(h.SettingsCommandReceived().find(" ES1 FS3 "), std::string::npos)
            << h.SettingsCommandReceived();
      }
    }
  }
  // Skips 255 and 7 fit in 16 bits, so they are taken as read even though no mark option matches
  // them, and no box is raised.
  for (int skip : {255, 7}) {
    PenPlotterHarness h(StartedOn(40));
    h.f.device.Settings().MarkSkip = skip;
    h.Window().DsplyPltrCom.Choose();
    EXPECT_EQ(h.f.s.MarkSkip, skip);
    EXPECT_TRUE(h.f.host.boxes.empty());
  }
}

TEST(Send, PermanentEndsWithUDAndTheDeviceKeepsIt) {
  PenPlotterHarness h(StartedOn(40));
  auto& w = h.Window();
  h.Type(w.XScale, "101");
  w.SendDefault.Press();
  // Permanent appends the UD token to the settings command, and the read-back follows it.
  EXPECT_TRUE(h.SettingsCommandReceived().ends_with(" ES1 FS0 FG0 UD@"))
      << h.SettingsCommandReceived();
  EXPECT_TRUE(h.f.device.Received().ends_with("UD@!DD@!FS@"));
  // The scale typed before the send must appear in the device's power-on settings.
  EXPECT_EQ(h.f.device.PowerOnSettings().ScaleX, 101);
  EXPECT_TRUE(h.f.s.SettingsSent);
}

// Both failures raise the same exclamation-icon Plotter Error with a beep; only the port named in
// the text differs, COM1 or LPT1.
TEST(Send, FailuresArePlotterErrorsNamingThePortInUse) {
  struct Case {
    const char* name;
    std::function<void(PenPlotterHarness&)> fault;
    const char* text;
  };
  const Case cases[] = {
      {"ReadBackFails", [](PenPlotterHarness& h) { h.f.device.faults.shortDump = true; },
       "Green light Not ON or Plotter Not Connected to COM1"},
      {"ParallelSendFails",
       [](PenPlotterHarness& h) {
         h.f.UseParallelPort(1);
         h.f.parlink.replies = {"33\r"};      // the model check
         h.f.parlink.writeLimits = {100, 0};  // the settings command does not get through
       },
       "Green light Not ON or Plotter Not Connected to LPT1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PenPlotterHarness h(StartedOn(33));
    auto& w = h.Window();
    // Typing a new scale unsends the settings, so a SettingsSent that stays false shows the
    // failure did not mark them sent.
    h.Type(w.XScale, "102");
    c.fault(h);
    // The beep count is taken before the press, so a rise in it proves the failure beeped.
    const int beeps = h.f.host.beeps;
    w.SendSettingTemp.Press();
    ASSERT_FALSE(h.f.host.boxes.empty());
    EXPECT_EQ(h.f.host.boxes.back().title, "Plotter Error");
    EXPECT_EQ(h.f.host.boxes.back().text, c.text);
    EXPECT_EQ(h.f.host.boxes.back().icon, MsgIcon::Exclamation);
    EXPECT_GT(h.f.host.beeps, beeps);
    EXPECT_FALSE(h.f.s.SettingsSent);
  }
}

TEST(Send, ADeviceSilentAfterTheModelCheckIsNoResponseThenAPlotterError) {
  PenPlotterHarness h(StartedOn(41));
  h.f.UseParallelPort(2);
  // Only one reply is queued, so the port answers the model check and then stays silent.
  h.f.parlink.replies = {"41\r"};  // the model check answers, the read-back does not
  const bool sent = h.f.s.SettingsSent;
  h.Window().SendSettingTemp.Press();
  // The send question comes first, then "No Response", then the Plotter Error naming LPT2.
  ASSERT_EQ(h.f.host.boxes.size(), 3u);  // the question, then the two failures
  EXPECT_EQ(h.f.host.boxes[1].text, "No Response");
  EXPECT_EQ(h.f.host.boxes[2].title, "Plotter Error");
  EXPECT_EQ(h.f.host.boxes[2].text, "Green light Not ON or Plotter Not Connected to LPT2");
  EXPECT_EQ(h.f.s.SettingsSent, sent) << "a failure leaves the sent state as it was";
}

// The clamped count is both sent and run: 300 gives 255 runs, -2 gives 0 runs. The box keeps the
// text as typed.
TEST(SensorTest, SendsTheHeldCountAndReportsAFailure) {
  struct Case {
    const char* typed;
    const char* command;
    int runs;
  };
  PenPlotterHarness h(StartedOn(33));
  auto& w = h.Window();
  w.SensorTestButton.SetEnabled(true);  // hidden, and disabled while the sensor is on
  for (const Case& c :
       {Case{"300", "!TS255@", 255}, Case{"-2", "!TS0@", 0}, Case{"7", "!TS7@", 7}}) {
    h.f.device.ClearReceived();
    w.RepsText.SetText(c.typed);
    w.SensorTestButton.Press();
    EXPECT_EQ(h.f.device.Received(), c.command);
    EXPECT_EQ(h.f.device.Service().sensorTestRuns, c.runs);
    EXPECT_EQ(w.RepsText.Text(), c.typed);
  }
  EXPECT_EQ(h.f.device.RejectedTokens(), 0);
  EXPECT_TRUE(h.f.host.boxes.empty());

  h.f.UseParallelPort(1);
  // A write limit of 0 lets nothing through the parallel port, so the sensor test must report a
  // Plotter Error.
  h.f.parlink.writeLimits = {0};
  w.SensorTestButton.Press();
  ASSERT_FALSE(h.f.host.boxes.empty());
  EXPECT_EQ(h.f.host.boxes.back().title, "Plotter Error");
}

}  // namespace
}  // namespace penplotter_tests
