// The token language and the settings commands of the cutter and the roll-feed windows, byte for
// byte.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "link/SettingTokens.h"
#include "link/SharedState.h"

namespace {

using taskhelm::CommandEnd;
using taskhelm::CutterSettingsCommand;
using taskhelm::RollFeedSettingsCommand;
using taskhelm::SendMode;
using taskhelm::SharedState;

// The factory settings of the cutters, as the model defaults give them.
SharedState Code36Defaults() {
  // Each field set here shows up in k36 below: the panel size as UR18250,30250, the scales as
  // SS100,100, ForceMin and ForceMax as SF10,700, AccelSetting as SA10, BladeOffset as KO94,
  // OvercutSetting as KV20 and MinAngle as KA15; PT3, LL0,0 and SD0,0 come from no field set here.
  SharedState s;
  s.ModelCode = taskhelm::HeldModel(36);
  s.DeviceId = 36;
  s.HpglMode = 1;
  s.PanelSizeX = 18250;
  s.PanelSizeY = 30250;
  s.ScaleX = s.ScaleY = 100;
  s.ForceMin = 10;
  s.ForceMax = 700;
  s.AccelSetting = 10;
  s.BladeOffset = 94;
  s.OvercutSetting = 20;
  s.MinAngle = 15;
  s.LoopSizeSetting = 15000;
  s.CutLengthSetting = 2000;
  s.BlankLengthSetting = 60;
  s.PounceCutLength = 40;
  s.PounceBlankLength = 600;
  s.CorneringMode = 13;
  return s;
}

// Starts from the model-36 state so only the differing fields are set; the device id is a
// parameter because the tangential-knife tokens TE, TF and TL appear only in the id-50 rows.
SharedState Code32Defaults(int16_t deviceId) {
  SharedState s = Code36Defaults();
  s.ModelCode = taskhelm::HeldModel(32);
  s.DeviceId = deviceId;
  s.PanelSizeX = 838000;
  s.PanelSizeY = 30000;
  s.ForceMax = 200;
  s.BladeOffset = 15;
  s.OvercutSetting = 10;
  s.MinAngle = 30;
  s.LoopSizeSetting = 30000;
  return s;
}

// The roll-feed cutter's factory settings with paneled roll feed chosen.
SharedState Code35Paneled() {
  // Built on Code32Defaults(35), then ForceMax 700 and LoopSizeSetting 15000 are put back;
  // RollFeedOn 1 makes the roll-feed builder emit RF1 straight after !HO1, as k35Head shows.
  SharedState s = Code32Defaults(35);
  s.ModelCode = taskhelm::HeldModel(35);
  s.PanelSizeX = 46000;
  s.PanelSizeY = 39300;
  s.ForceMax = 700;
  s.LoopSizeSetting = 15000;
  s.RollFeedOn = 1;
  return s;
}

// One row of the parameterized check: a name that becomes the gtest case name, a factory that
// yields a fresh state per run, the send mode, the exact expected text, and the builder to call.
struct CommandCase {
  const char* name;
  std::function<SharedState()> state;
  SendMode mode;
  std::string expected;
  // Defaults to the cutter builder so cutter rows need not name it; the pen-plotter and roll-feed
  // rows pass kPen or RollFeedSettingsCommand, which share this signature.
  std::string (*build)(const SharedState&, SendMode) = CutterSettingsCommand;
};

class SettingsCommand : public ::testing::TestWithParam<CommandCase> {};

TEST_P(SettingsCommand, IsBuiltByteForByte) {
  const CommandCase& c = GetParam();
  // Plain string equality, so any change in token order, spacing or terminator fails the row.
  EXPECT_EQ(c.build(c.state(), c.mode), c.expected);
}

// The model-36 line carries UR in both modes and no feature tokens; the mode only appends "@" or
// "UD@", with no space before UD.
const std::string k36 = "!HO1 PT3 LL0,0 UR18250,30250 SS100,100 SF10,700 SD0,0 SA10 KO94 KV20 KA15";
// Ends in a space and has no UR; UR838000,30000 appears only in the permanent row, between LL0,0
// and SS100,100.
const std::string k32Head = "!HO1 PT3 LL0,0 SS100,100 SF10,200 SD0,0 SA10 KO15 KV10 KA30 ";

INSTANTIATE_TEST_SUITE_P(
    Cutters, SettingsCommand,
    ::testing::Values(
        CommandCase{"Code36Temporary", Code36Defaults, SendMode::Temporary, k36 + "@"},
        CommandCase{"Code36PermanentJoinsUD", Code36Defaults, SendMode::Permanent, k36 + "UD@"},
        CommandCase{"Code39LikeCode36",
                    [] {
                      SharedState s = Code36Defaults();
                      // Model 39 builds exactly the model-36 line, so turning AutoLoopOn on must
                      // add neither AE nor AL.
                      s.ModelCode = taskhelm::HeldModel(39);
                      s.AutoLoopOn = 1;  // no loop tokens on these cutters
                      return s;
                    },
                    SendMode::Temporary, k36 + "@"},
        CommandCase{"Code32TemporaryHasNoPanelSize", [] { return Code32Defaults(46); },
                    SendMode::Temporary, k32Head + "AE0 PN0 CO0 CL2000,60 PL40,600@"},
        CommandCase{"Code32PermanentAddsPanelSizeAndCornering", [] { return Code32Defaults(32); },
                    SendMode::Permanent,
                    "!HO1 PT3 LL0,0 UR838000,30000 SS100,100 SF10,200 SD0,0 SA10 KO15 KV10 KA30 "
                    "AE0 PN0 CO0 CL2000,60 PL40,600 AS13 UD@"},
        CommandCase{"LoopOnAddsLoopSizeAfterAE",
                    [] {
                      // -1 goes out as AE1 because only the lowest bit is sent, and AL30000 is
                      // then inserted right after AE.
                      SharedState s = Code32Defaults(32);
                      s.AutoLoopOn = -1;  // as a check box writes it
                      return s;
                    },
                    SendMode::Temporary, k32Head + "AE1 AL30000 PN0 CO0 CL2000,60 PL40,600@"},
        CommandCase{"FlagsCarryTheirLowestBit",
                    [] {
                      SharedState s = Code32Defaults(32);
                      // PounceOn and TagboardOn at -1 come out as PN1 and CO1, and HpglMode 0
                      // turns the header into !HO0.
                      s.PounceOn = -1;
                      s.TagboardOn = -1;
                      s.HpglMode = 0;
                      return s;
                    },
                    SendMode::Temporary,
                    "!HO0 PT3 LL0,0 SS100,100 SF10,200 SD0,0 SA10 KO15 KV10 KA30 AE0 PN1 CO1 "
                    "CL2000,60 PL40,600@"},
        CommandCase{"TangentialKnifeOnlyForId50",
                    [] {
                      // With device id 50 the tangential tokens follow PL, the flag reduced to its
                      // lowest bit: TE1 TF120 TL40.
                      SharedState s = Code32Defaults(50);
                      s.TangentialEnable = -1;
                      s.TangentialForce = 120;
                      s.TangentialLength = 40;
                      return s;
                    },
                    SendMode::Temporary,
                    k32Head + "AE0 PN0 CO0 CL2000,60 PL40,600 TE1 TF120 TL40@"},
        CommandCase{"TangentialBeforeCorneringInPermanent",
                    [] {
                      // TangentialEnable keeps its initial value and still yields TE0, so for id
                      // 50 all three tangential tokens are sent; in permanent mode they come
                      // before AS4 and UD.
                      SharedState s = Code32Defaults(50);
                      s.TangentialForce = 90;
                      s.TangentialLength = 35;
                      s.CorneringMode = 4;
                      return s;
                    },
                    SendMode::Permanent,
                    "!HO1 PT3 LL0,0 UR838000,30000 SS100,100 SF10,200 SD0,0 SA10 KO15 KV10 KA30 "
                    "AE0 PN0 CO0 CL2000,60 PL40,600 TE0 TF90 TL35 AS4 UD@"},
        CommandCase{"OtherModelsBuildNothing",
                    [] {
                      SharedState s = Code36Defaults();
                      // For model 35 CutterSettingsCommand returns an empty string rather than a
                      // partial line.
                      s.ModelCode = taskhelm::HeldModel(35);
                      return s;
                    },
                    SendMode::Temporary, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// The factory settings of the pen plotters with the mark option the model defaults select.
SharedState PenPlotterDefaults(int16_t model) {
  // Models 40 and 41 get a panel height of 86000, the others 72000; models 33 and 40 have a mark
  // sensor and start with SensorEnabled -1 and MarkSkip 0, the rest with 0 and 255.
  SharedState s;
  s.ModelCode = taskhelm::HeldModel(model);
  s.HpglMode = 1;
  s.PanelSizeX = 46000;
  s.PanelSizeY = model == 40 || model == 41 ? 86000 : 72000;
  s.ScaleX = s.ScaleY = 100;
  s.ForceMin = 10;
  s.ForceMax = 175;
  s.AccelSetting = 20;
  s.KeypadSpeed = 30;
  const bool sensor = model == 33 || model == 40;
  s.SensorEnabled = sensor ? -1 : 0;  // as the mark buttons write it
  s.MarkSkip = sensor ? 0 : 255;
  return s;
}

// KeypadSpeed 30 appears as PV76.2, that is 30 × 254 = 7620 hundredths; the sensor and gap tokens
// vary per row and are appended to this head.
const std::string k33 = "!HO1 PT3 LL0,0 UR46000,72000 SS100,100 SF10,175 SD0,0 SA20 PV76.2";
// An alias so pen-plotter rows can pass the builder as CommandCase::build.
constexpr auto kPen = taskhelm::PenPlotterSettingsCommand;

INSTANTIATE_TEST_SUITE_P(
    PenPlotters, SettingsCommand,
    ::testing::Values(
        CommandCase{"Code33Defaults", [] { return PenPlotterDefaults(33); }, SendMode::Temporary,
                    k33 + " ES1 FS0 FG0@", kPen},
        CommandCase{"EveryFourthFrame",
                    [] {
                      SharedState s = PenPlotterDefaults(33);
                      // MarkSkip is sent unchanged as FS3.
                      s.MarkSkip = 3;
                      return s;
                    },
                    SendMode::Temporary, k33 + " ES1 FS3 FG0@", kPen},
        CommandCase{"SensorDisabled",
                    [] {
                      SharedState s = PenPlotterDefaults(33);
                      // ES0 is sent, and FS still follows it, carrying 255.
                      s.SensorEnabled = 0;
                      s.MarkSkip = 255;
                      return s;
                    },
                    SendMode::Temporary, k33 + " ES0 FS255 FG0@", kPen},
        CommandCase{"Code33Permanent", [] { return PenPlotterDefaults(33); }, SendMode::Permanent,
                    k33 + " ES1 FS0 FG0 UD@", kPen},
        CommandCase{"Code41HasNoSensorTokens", [] { return PenPlotterDefaults(41); },
                    SendMode::Temporary,
                    "!HO1 PT3 LL0,0 UR46000,86000 SS100,100 SF10,175 SD0,0 SA20 PV76.2 FG0@", kPen},
        CommandCase{"Code34Permanent", [] { return PenPlotterDefaults(34); }, SendMode::Permanent,
                    k33 + " FG0 UD@", kPen},
        CommandCase{"Code40SpeedAndNegativeGap",
                    [] {
                      // Model 40 carries sensor tokens; KeypadSpeed 20 becomes PV50.8 (5080
                      // hundredths), and a negative FrameGap keeps its sign as FG-250.
                      SharedState s = PenPlotterDefaults(40);
                      s.KeypadSpeed = 20;
                      s.FrameGap = -250;
                      s.SensorEnabled = 0;
                      s.MarkSkip = 255;
                      return s;
                    },
                    SendMode::Temporary,
                    "!HO1 PT3 LL0,0 UR46000,86000 SS100,100 SF10,175 SD0,0 SA20 PV50.8 ES0 FS255 "
                    "FG-250@", kPen}),
    [](const auto& info) { return std::string(info.param.name); });

// Every speed the field can store, and a few it cannot, is the exact product with "." and no
// binary residue ("PV50.8", never "PV50.800000000000004").
TEST(KeypadSpeedCentimetres, IsTheExactDecimalProduct) {
  // The range includes negative speeds; the expected text uses only integer arithmetic, so no
  // floating-point rounding can enter the reference.
  for (int16_t ips = -3; ips <= 40; ++ips) {
    // Worked values: ips 20 gives 5080, so "50" and fraction "80", trimmed to "8": "50.8"; ips -3
    // gives -762, so "-7.62".
    const int hundredths = ips * 254;
    std::string expected = (hundredths < 0 ? "-" : "") + std::to_string(std::abs(hundredths) / 100);
    std::string fraction = std::to_string(std::abs(hundredths) % 100);
    // A one-digit remainder needs a leading zero: ips 13 gives 3302, remainder 2, which must read
    // "33.02", not "33.2".
    if (fraction.size() == 1) fraction = "0" + fraction;
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
    // Only ips 0 in this range has a zero remainder; its fraction trims to nothing, so the
    // expected text is "0" with no point.
    if (!fraction.empty()) expected += "." + fraction;
    EXPECT_EQ(taskhelm::KeypadSpeedCentimetres(ips), expected) << ips << " in/s";
  }
}


// RF sits between !HO1 and PT3; the head stops at KA30 with no trailing space, and each row
// supplies its own leading space.
const std::string k35Head = "!HO1 RF1 PT3 LL0,0 UR46000,39300 SS100,100 SF10,700 SD0,0 SA10 KO15 "
                            "KV10 KA30";

INSTANTIATE_TEST_SUITE_P(
    RollFeed, SettingsCommand,
    ::testing::Values(
        CommandCase{"PaneledTemporary", Code35Paneled, SendMode::Temporary,
                    k35Head + " FG0 CO0 CL2000,60 AE0 AL15000@", RollFeedSettingsCommand},
        CommandCase{"SheetHasNoFrameGap",
                    [] {
                      // Sheet mode: RollFeedOn 0 gives RF0, and FG is left out even though
                      // FrameGap is nonzero.
                      SharedState s = Code35Paneled();
                      s.RollFeedOn = 0;
                      s.PanelSizeX = 838000;
                      s.FrameGap = 250;
                      return s;
                    },
                    SendMode::Temporary,
                    "!HO1 RF0 PT3 LL0,0 UR838000,39300 SS100,100 SF10,700 SD0,0 SA10 KO15 KV10 KA30 "
                    "CO0 CL2000,60 AE0 AL15000@",
                    RollFeedSettingsCommand},
        CommandCase{"UnpaneledLoopsWithFlagsAsLowestBits",
                    [] {
                      // AutoLoopOn and TagboardOn at -1 become AE1 and CO1; unlike the cutter
                      // line, AL is sent whether AE is 0 or 1.
                      SharedState s = Code35Paneled();
                      s.RollFeedOn = 0;
                      s.AutoLoopOn = -1;
                      s.TagboardOn = -1;
                      s.PanelSizeX = 838000;
                      s.LoopSizeSetting = 30000;
                      return s;
                    },
                    SendMode::Temporary,
                    "!HO1 RF0 PT3 LL0,0 UR838000,39300 SS100,100 SF10,700 SD0,0 SA10 KO15 KV10 KA30 "
                    "CO1 CL2000,60 AE1 AL30000@",
                    RollFeedSettingsCommand},
        CommandCase{"PermanentEndsWithBlankUDAndSendsRollFeedsLowestBit",
                    [] {
                      // RollFeedOn -1 still yields RF1 through k35Head, FG-40 keeps its sign, and
                      // permanent mode ends with " UD@".
                      SharedState s = Code35Paneled();
                      s.RollFeedOn = -1;  // as a check box may leave a flag
                      s.FrameGap = -40;
                      return s;
                    },
                    SendMode::Permanent, k35Head + " FG-40 CO0 CL2000,60 AE0 AL15000 UD@",
                    RollFeedSettingsCommand},
        CommandCase{"OtherCodeEndsAfterTheBladeAndGap",
                    [] {
                      SharedState s = Code35Paneled();
                      // With model 37 the roll-feed builder stops after FG: no CO, CL, AE or AL
                      // follow.
                      s.ModelCode = taskhelm::HeldModel(37);
                      return s;
                    },
                    SendMode::Temporary, k35Head + " FG0@", RollFeedSettingsCommand}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TokenLine, EndsAsCommandOrAsFileLine) {
  // TokenLine(1) starts from "!HO1"; Add takes one or two numbers, AddBit sends the lowest bit,
  // AddText copies its text, and each call returns the line so they chain.
  taskhelm::TokenLine line(1);
  line.Add("FG", -250).Add("SD", 0, 0).AddBit("ES", -1).AddText("PV", "50.8");
  EXPECT_EQ(line.Tokens(), "!HO1 FG-250 SD0,0 ES1 PV50.8");
  // Command picks the terminator: "@", " UD@", or "UD@" joined straight to the last token;
  // FileLine instead ends with a space and CRLF.
  EXPECT_EQ(line.Command(CommandEnd::Temporary), "!HO1 FG-250 SD0,0 ES1 PV50.8@");
  EXPECT_EQ(line.Command(CommandEnd::Permanent), "!HO1 FG-250 SD0,0 ES1 PV50.8 UD@");
  EXPECT_EQ(line.Command(CommandEnd::PermanentJoined), "!HO1 FG-250 SD0,0 ES1 PV50.8UD@");
  EXPECT_EQ(line.FileLine(), "!HO1 FG-250 SD0,0 ES1 PV50.8 \r\n");
}

TEST(TokenLine, CutterFeaturesKeepThePounceFlagAsStoredInTheFile) {
  SharedState s = Code32Defaults(32);
  s.PounceOn = -1;
  taskhelm::TokenLine file = taskhelm::BeginSettings(s);
  taskhelm::AddCutterFeatures(file, s, taskhelm::TokenTarget::File);
  // In the file form PN keeps the stored -1 where the command sends PN1, and only the header plus
  // feature tokens appear, with no UR, SS, SF, SD, SA or K tokens.
  EXPECT_EQ(file.Tokens(), "!HO1 PT3 LL0,0 AE0 PN-1 CO0 CL2000,60 PL40,600");
}

}  // namespace
