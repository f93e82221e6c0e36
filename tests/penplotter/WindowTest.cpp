// The pen-plotter window's opening per model, its mark modes, the frame-gap rule and its keys.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "startup/Main.h"
#include "tests/penplotter/PenPlotterHarness.h"

namespace penplotter_tests {
namespace {

struct ModelCase {
  int model;
  const char* caption;
  const char* sensorFrame;
  bool marks;       // the mark buttons are shown
  bool gapEnabled;  // with the device's factory settings (33 and 40: sensor on)
};

void PrintTo(const ModelCase& c, std::ostream* os) { *os << c.model; }

class Opening : public ::testing::TestWithParam<ModelCase> {};

TEST_P(Opening, ShowsTheModelsControls) {
  const ModelCase& c = GetParam();
  PenPlotterHarness h(StartedOn(c.model));
  auto& w = h.Window();
  EXPECT_EQ(w.Caption(), c.caption);
  EXPECT_EQ(w.Frame3D10.Caption(), c.sensorFrame);
  EXPECT_EQ(w.Frame3D2.Caption(), "Keypad Speed Setting");
  for (forms::Control* mark : {&w.MarkAllButton, &w.Mark4thButton, &w.MarkNoneButton})
    EXPECT_EQ(mark->Visible(), c.marks) << mark->Name();
  EXPECT_EQ(w.Gap.Enabled(), c.gapEnabled);
  EXPECT_EQ(w.GapSpin.Enabled(), c.gapEnabled);
  EXPECT_TRUE(w.Gap.Visible());
  // The sensor box, the sensor test and the servo tuner cannot be used on any of the four.
  EXPECT_FALSE(w.SensorEnable.Visible());
  EXPECT_FALSE(w.SensorTestButton.Visible());
  EXPECT_FALSE(w.OptionServoTuner.Visible());
  EXPECT_TRUE(w.OptionUpdateFlash.Visible());
  EXPECT_FALSE(w.Speed.Enabled());
  EXPECT_FALSE(w.SpeedSpin.Visible());
  EXPECT_EQ(w.Speed.Text(), "30");  // the device reports 76.2 cm/s
  EXPECT_EQ(w.SpeedLab.Caption(), "(ips)");
  EXPECT_EQ(w.FrameGapLab.Caption(), "(mils)");
  EXPECT_TRUE(h.f.s.SettingsSent) << "the settings read at start-up are the device's";
}

INSTANTIATE_TEST_SUITE_P(
    Models, Opening,
    ::testing::Values(ModelCase{33, "Plotter 870 Kr Taskhelm", "Sensor Options", true, false},
                      ModelCase{40, "Plotter 870 KrV Taskhelm", "Sensor Options", true, false},
                      ModelCase{34, "Plotter 36 Kr Taskhelm", "Frame Alignment", false, true},
                      ModelCase{41, "Plotter 36 KrV Taskhelm", "Frame Alignment", false, true}),
    [](const auto& info) { return "Model" + std::to_string(info.param.model); });

// Which mark button the opening selects for the device's sensor values.
TEST(Opening, SelectsTheMarkButtonOfTheDevicesValues) {
  struct Case {
    int sensor, markSkip;
    bool all, fourth, none;
  };
  for (const Case& c : {Case{1, 0, true, false, false}, Case{1, 3, false, true, false},
                        Case{1, 1, false, true, false}, Case{1, 255, false, false, false},
                        Case{0, 255, false, false, true}}) {
    SCOPED_TRACE(testing::Message() << c.sensor << "/" << c.markSkip);
    testing_support::AppFixture f(StartedOn(33));
    f.device.Settings().SensorEnabled = c.sensor;
    f.device.Settings().MarkSkip = c.markSkip;
    f.s.DeviceId = 33;
    // The connection reads the settings and loads the window, which opens on them.
    ASSERT_TRUE(taskhelm::ConnectDevice(f.app, true));
    auto& w = f.app.Window<taskhelm::P870Set>();
    EXPECT_EQ(w.MarkAllButton.Value(), c.all);
    EXPECT_EQ(w.Mark4thButton.Value(), c.fourth);
    EXPECT_EQ(w.MarkNoneButton.Value(), c.none);
  }
}

TEST(MarkModes, ButtonsSetTheSensorValuesAndUnsendOnlyAChangedSkip) {
  PenPlotterHarness h(StartedOn(33));
  auto& w = h.Window();
  auto& s = h.f.s;
  w.SendSettingTemp.Press();
  ASSERT_TRUE(s.SettingsSent);
  ASSERT_EQ(w.ShownMarkSkip, 0);

  struct Step {
    forms::OptionButton& button;
    int sensor, markSkip;
    bool sentAfter, gapEnabled;
  };
  const Step steps[] = {
      {w.Mark4thButton, 1, 3, false, false},
      {w.MarkAllButton, 1, 0, false, false},  // unsent already: stays so
      {w.MarkNoneButton, 0, 255, false, true},
  };
  for (const Step& step : steps) {
    step.button.SetValue(true);
    EXPECT_EQ(s.SensorEnabled, step.sensor) << step.button.Name();
    EXPECT_EQ(s.MarkSkip, step.markSkip) << step.button.Name();
    EXPECT_EQ(s.SettingsSent, step.sentAfter) << step.button.Name();
    EXPECT_EQ(w.Gap.Enabled(), step.gapEnabled) << step.button.Name();
  }

  // Every 4th frame sent: the device reports 3, and choosing it again changes nothing.
  w.Mark4thButton.SetValue(true);
  w.SendSettingTemp.Press();
  ASSERT_TRUE(s.SettingsSent);
  EXPECT_TRUE(w.Mark4thButton.Value()) << "a reported skip of 3 shows as every 4th frame";
  EXPECT_EQ(w.ShownMarkSkip, 3);
  w.MarkAllButton.SetValue(true);
  EXPECT_FALSE(s.SettingsSent);
  s.SettingsSent = true;
  w.Mark4thButton.SetValue(true);
  EXPECT_TRUE(s.SettingsSent) << "the skip shown is 3 already";
  w.MarkNoneButton.SetValue(true);
  EXPECT_FALSE(s.SettingsSent) << "switching the sensor off always unsends";
}

TEST(MarkModes, TheNextTemporarySendsTheModeTheDeviceReported) {
  PenPlotterHarness h(StartedOn(40));
  auto& w = h.Window();
  h.f.device.Settings().MarkSkip = 3;
  w.DsplyPltrCom.Choose();
  EXPECT_TRUE(w.Mark4thButton.Value());
  h.f.device.ClearReceived();
  w.SendSettingTemp.Press();
  EXPECT_NE(h.SettingsCommandReceived().find(" ES1 FS3 FG"), std::string::npos)
      << h.SettingsCommandReceived();
}

// The roads by which the window shows the device's sensor values anew.
enum class Road { Opening, UpdateDisplay, TemporarySend, SettingsFile };

struct UnmatchedSkipCase {
  Road road;
  int model;
  int markSkip;  // with the sensor on: a skip of no mark option
};

void PrintTo(const UnmatchedSkipCase& c, std::ostream* os) {
  *os << static_cast<int>(c.road) << " " << c.model << " " << c.markSkip;
}

// The program started as the operator starts it: the model's defaults select their mark option
// before the device's settings are read and shown.
struct StartedProgram {
  StartedProgram(int model, int markSkip) : f(StartedOn(model)) {
    f.s = taskhelm::SharedState{};
    f.device.Settings().MarkSkip = markSkip;
    f.WriteIniText(std::to_string(model) + " 1 0\r\n");
    EXPECT_TRUE(f.host.Run([&] { taskhelm::Main(f.app); }));
    f.host.boxes.clear();
  }
  taskhelm::P870Set& Window() { return f.app.Window<taskhelm::P870Set>(); }
  testing_support::AppFixture f;
};

// Brings the window, started on a device that checks every frame, to show the sensor on with
// the case's skip by the case's road.
void ShowUnmatchedSkip(StartedProgram& p, const UnmatchedSkipCase& c) {
  auto& w = p.Window();
  switch (c.road) {
    case Road::Opening: break;
    case Road::UpdateDisplay:
      p.f.device.Settings().MarkSkip = c.markSkip;
      w.DsplyPltrCom.Choose();
      break;
    case Road::TemporarySend:
      p.f.device.faults.replacedReplies["FS"] = std::to_string(c.markSkip);
      w.SendSettingTemp.Press();
      p.f.device.faults.replacedReplies.clear();
      break;
    case Road::SettingsFile: {
      // A settings file carries no mark skip: it switches the sensor on over the skip of
      // "Disable Sensor".
      w.MarkNoneButton.SetValue(true);
      const std::string path = p.f.app.programFolder + "/sensor.tkh";
      std::ofstream(path) << "!HO1 ES1 \r\n";
      p.f.host.openFiles = {path};
      w.FileSendCom[1].Choose();
      break;
    }
  }
}

std::vector<UnmatchedSkipCase> UnmatchedSkipCases() {
  std::vector<UnmatchedSkipCase> cases;
  for (int model : {33, 40}) {
    for (Road road : {Road::Opening, Road::UpdateDisplay, Road::TemporarySend})
      for (int skip : {255, 7}) cases.push_back({road, model, skip});
    cases.push_back({Road::SettingsFile, model, 255});
  }
  return cases;
}

class UnmatchedSkip : public ::testing::TestWithParam<UnmatchedSkipCase> {};

// The window never shows a mark option that is not the device's: with the sensor on and a skip
// of no option none is selected, so a click on any of them takes and Temporary sends its skip.
TEST_P(UnmatchedSkip, ShowsNoOptionAndAClickedOptionIsSent) {
  const UnmatchedSkipCase& c = GetParam();
  struct Choice {
    forms::OptionButton taskhelm::P870Set::*button;
    const char* sent;
  };
  for (const Choice& choice : {Choice{&taskhelm::P870Set::MarkAllButton, " ES1 FS0 "},
                               Choice{&taskhelm::P870Set::Mark4thButton, " ES1 FS3 "},
                               Choice{&taskhelm::P870Set::MarkNoneButton, " ES0 FS255 "}}) {
    StartedProgram p(c.model, c.road == Road::Opening ? c.markSkip : 0);
    auto& w = p.Window();
    SCOPED_TRACE((w.*choice.button).Name());
    ShowUnmatchedSkip(p, c);
    ASSERT_NE(p.f.s.SensorEnabled, 0);
    ASSERT_EQ(p.f.s.MarkSkip, c.markSkip);
    EXPECT_FALSE(w.MarkAllButton.Value());
    EXPECT_FALSE(w.Mark4thButton.Value());
    EXPECT_FALSE(w.MarkNoneButton.Value());

    (w.*choice.button).SetValue(true);
    EXPECT_FALSE(p.f.s.SettingsSent);
    p.f.device.ClearReceived();
    w.SendSettingTemp.Press();
    EXPECT_NE(p.f.device.Received().find(choice.sent), std::string::npos)
        << p.f.device.Received();
    EXPECT_TRUE((w.*choice.button).Value());
  }
}

std::string UnmatchedSkipName(const ::testing::TestParamInfo<UnmatchedSkipCase>& info) {
  static const char* const kRoads[] = {"Opening", "UpdateDisplay", "TemporarySend",
                                       "SettingsFile"};
  const UnmatchedSkipCase& c = info.param;
  return std::string(kRoads[static_cast<int>(c.road)]) + "Model" + std::to_string(c.model) +
         "Skip" + std::to_string(c.markSkip);
}

INSTANTIATE_TEST_SUITE_P(RoadsModelsAndSkips, UnmatchedSkip,
                         ::testing::ValuesIn(UnmatchedSkipCases()), UnmatchedSkipName);

TEST(FrameGap, StaysEnabledOnTheGapOnlyPlottersWhateverRan) {
  for (int model : {34, 41}) {
    SCOPED_TRACE(model);
    PenPlotterHarness h(StartedOn(model));
    auto& w = h.Window();
    h.f.device.Settings().SensorEnabled = 1;  // whatever the device says of a sensor
    w.DsplyPltrCom.Choose();
    EXPECT_TRUE(w.Gap.Enabled());
    w.DsplyFactCom.Choose();
    EXPECT_TRUE(w.Gap.Enabled());
    w.SensorEnable.SetValue(1);
    EXPECT_TRUE(w.Gap.Enabled());
    w.MarkAllButton.SetValue(true);
    EXPECT_TRUE(w.GapSpin.Enabled());
  }
}

// The selected unit button holds the focus, so the hint line names the units in use.
TEST(Opening, FocusesTheSelectedUnitButton) {
  for (bool metric : {false, true}) {
    PenPlotterHarness h(StartedOn(33), metric);
    auto& w = h.Window();
    forms::OptionButton& selected = metric ? w.MetricButton : w.EnglishButton;
    EXPECT_TRUE(selected.Value()) << metric;
    EXPECT_TRUE(selected.HasFocus()) << metric;
    EXPECT_EQ(w.StatusBar.Text(), metric ? "Set plotter options in centimeters and millimeters."
                                         : "Set plotter options in inches and mils.");
  }
}

TEST(Keys, EnterMovesToTheNextControlAndNeverPressesAButton) {
  PenPlotterHarness h(StartedOn(34));
  auto& w = h.Window();
  w.HiForce.SetFocus();
  int keyCode = w.DispatchKeyDown(&w.HiForce, forms::Key::Return, 0);
  EXPECT_EQ(keyCode, 0) << "the key is spent on the move";
  EXPECT_NE(w.ActiveControl(), &w.HiForce);

  w.SendSettingTemp.SetFocus();
  h.f.host.boxes.clear();
  EXPECT_EQ(w.DispatchKeyDown(&w.SendSettingTemp, forms::Key::Return, 0), 0);
  EXPECT_TRUE(h.f.host.boxes.empty()) << "no send question";
  EXPECT_NE(w.ActiveControl(), &w.SendSettingTemp);
}

TEST(Keys, TheFieldsEnterChainEndsBackAtTheMinimumForce) {
  PenPlotterHarness h(StartedOn(34));
  auto& w = h.Window();
  w.Gap.SetFocus();
  w.DispatchKeyPress(&w.Gap, forms::Key::Return);
  EXPECT_EQ(w.ActiveControl(), &w.LoForce);
  // From the last delay past the force pair; without an enabled gap on to the send button.
  w.HiForce.SetFocus();
  w.Gap.SetEnabled(false);
  w.DispatchKeyPress(&w.HiForce, forms::Key::Return);
  EXPECT_EQ(w.ActiveControl(), &w.SendSettingTemp);
}

}  // namespace
}  // namespace penplotter_tests
