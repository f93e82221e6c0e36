// The settings file: the line each family writes, reading it back, and the reader's rules.
#include <gtest/gtest.h>

#include "link/SettingLimits.h"
#include "startup/ModelTable.h"
#include "transfer/SendCutFiles.h"
#include "transfer/SettingsFile.h"
#include "transfer/SvFile.h"
#include "tests/transfer/TransferFixture.h"
#include "tests/support/CaseName.h"

namespace transfer_tests {
namespace {

using taskhelm::SharedState;

// Distinct values for every field a settings file can carry.
void FillSettings(SharedState& s) {
  // Every value differs from the others, so a field restored from the wrong token shows up.
  // FrameGap is negative and LoopSizeSetting is written whole, as FG-250 and AL250000 in the
  // expected lines below.
  s.HpglMode = 1;
  s.PanelSizeX = 30250;
  s.PanelSizeY = 72000;
  s.ScaleX = 101;
  s.ScaleY = 99;
  s.ForceMin = 15;
  s.ForceMax = 420;
  s.PenUpDelay = 5;
  s.PenDownDelay = 7;
  s.AccelSetting = 12;
  s.BladeOffset = 33;
  s.OvercutSetting = 11;
  s.MinAngle = 45;
  s.AutoLoopOn = 1;
  s.LoopSizeSetting = 250000;
  s.PounceOn = 1;
  s.TagboardOn = 1;
  s.CutLengthSetting = 2100;
  s.BlankLengthSetting = 65;
  s.PounceCutLength = 45;
  s.PounceBlankLength = 610;
  s.TangentialEnable = 1;
  s.TangentialForce = 130;
  s.TangentialLength = 42;
  s.RollFeedOn = 1;
  s.FrameGap = -250;
  // The pen-plotter block does not write this 20 as it stands: it files it as PV51, as the
  // pen-plotter line case shows.
  s.KeypadSpeed = 20;
  s.SensorEnabled = 1;
  s.TuSetting = 17;
}

// Widens any member to int64_t, so one loop can compare fields of differing types. The name labels
// the field that fails.
struct Field {
  const char* name;
  std::function<int64_t(const SharedState&)> get;
};
// #member stringizes the member, so each Field carries its own name for the failure message.
#define FIELD(member) Field{#member, [](const SharedState& s) -> int64_t { return s.member; }}
// A flag may come back as True (-1) for 1: every sender masks it with 1.
#define FLAG(member) Field{#member, [](const SharedState& s) -> int64_t { return s.member & 1; }}

// The fields carried by the head that every family block starts with: the HO, UR, SS, SF, SD and
// SA tokens in the expected lines. Each round-trip case checks them before its own list.
const std::vector<Field> kCommon = {FIELD(HpglMode), FIELD(PanelSizeX), FIELD(PanelSizeY),
                                    FIELD(ScaleX), FIELD(ScaleY), FIELD(ForceMin),
                                    FIELD(ForceMax), FIELD(PenUpDelay), FIELD(PenDownDelay),
                                    FIELD(AccelSetting)};
// The KO, KV and KA fields, picked out by index below for the blade-carrying families.
const std::vector<Field> kBlade = {FIELD(BladeOffset), FIELD(OvercutSetting), FIELD(MinAngle)};

// The model and device ID select which block the writer emits, and so which fields the file can
// bring back.
struct RoundTrip {
  int model, deviceId;
  std::vector<Field> fields;  // beyond the common ones
};

class SettingsRoundTrip : public ::testing::TestWithParam<RoundTrip> {};

TEST_P(SettingsRoundTrip, ReadingBackRestoresEveryFieldTheBlockHolds) {
  const RoundTrip& c = GetParam();
  // A deviceId of 0 makes the fixture use the model number as the device ID.
  TransferFixture f({.model = c.model, .deviceId = c.deviceId});
  FillSettings(f.s);
  // A running program's record lies within its model's limits (the read-out and the fields
  // keep it there).
  taskhelm::ForEachRule(f.s.ModelCode, [&f](const taskhelm::SettingRule& rule) {
    // Clamping before writing means the file holds values the reader, which also clamps, will
    // store unchanged. Without it, a filled value beyond a model's limit would come back different
    // and fail the comparison.
    taskhelm::LimitSetting(f.s, rule.field);
  });
  std::string path = f.folder.File("round.tkh");
  // A result that is not positive means the file did not open, and nothing below could run.
  int16_t n = f.app.files.OpenDataFile(path, 1);
  ASSERT_GT(n, 0);
  f.app.Window<taskhelm::SvFile>().WriteSet(n);
  ASSERT_TRUE(f.app.files.Close(n));

  // A copy taken before the record is wiped, to compare against after reading.
  SharedState written = f.s;
  std::vector<Field> fields = kCommon;
  fields.insert(fields.end(), c.fields.begin(), c.fields.end());
  // Only the file can bring the values back.
  f.s = SharedState{};
  // Model and device must survive the wipe: ApplyModelProfile derives the reader's limits from
  // them.
  f.s.ModelCode = written.ModelCode;
  f.s.DeviceId = written.DeviceId;
  taskhelm::ApplyModelProfile(f.app);  // the limits the reader keeps the values in
  // The same index Reader::ReadFile sets before every read.
  f.s.FileMenuIndex = 1;
  auto& reader = f.app.Window<taskhelm::SendCutFiles>();
  reader.SetFileName(path);
  ASSERT_TRUE(reader.ReadSettingsFile());
  // Both sides go through the same getter, so a FLAG field compares 1 with -1 as equal.
  for (const Field& field : fields) EXPECT_EQ(field.get(f.s), field.get(written)) << field.name;
  // A full block holds only known tokens, so the read raises no message box.
  EXPECT_TRUE(f.host.boxes.empty());
  EXPECT_FALSE(reader.Loaded());
}

// Four families: model 32 with device 50 adds the tangential fields, 39 is a blade cutter without
// them, 35 is the roll-feed block, and 33 is the pen-plotter block. The roll-feed case compares
// AutoLoopOn unmasked.
INSTANTIATE_TEST_SUITE_P(
    Families, SettingsRoundTrip,
    ::testing::Values(
        RoundTrip{32, 50,
                  {kBlade[0], kBlade[1], kBlade[2], FLAG(AutoLoopOn), FIELD(LoopSizeSetting),
                   FLAG(PounceOn), FLAG(TagboardOn), FIELD(CutLengthSetting),
                   FIELD(BlankLengthSetting), FIELD(PounceCutLength), FIELD(PounceBlankLength),
                   FIELD(TangentialEnable), FIELD(TangentialForce), FIELD(TangentialLength)}},
        RoundTrip{39, 0,
                  {kBlade[0], kBlade[1], kBlade[2], FLAG(AutoLoopOn), FIELD(LoopSizeSetting),
                   FLAG(PounceOn), FLAG(TagboardOn), FIELD(CutLengthSetting),
                   FIELD(BlankLengthSetting), FIELD(PounceCutLength), FIELD(PounceBlankLength)}},
        RoundTrip{35, 0,
                  {kBlade[0], kBlade[1], kBlade[2], FIELD(RollFeedOn), FIELD(FrameGap),
                   FLAG(TagboardOn), FIELD(CutLengthSetting), FIELD(BlankLengthSetting),
                   FIELD(AutoLoopOn), FIELD(LoopSizeSetting)}},
        RoundTrip{33, 0,
                  {FIELD(KeypadSpeed), FLAG(SensorEnabled), FIELD(FrameGap), FIELD(TuSetting)}}),
    [](const auto& info) {
      // For example, model 32 with device 50 is named Model32Id50, and a deviceId of 0 gives Id0.
      return "Model" + std::to_string(info.param.model) + "Id" +
             std::to_string(info.param.deviceId);
    });

// adjust may be empty and is applied after FillSettings. line is the exact expected text, with a
// blank after every token and a closing CR LF.
struct LineCase {
  const char* what;
  int model, deviceId;
  std::function<void(SharedState&)> adjust;
  std::string line;
};

class SettingsLine : public ::testing::TestWithParam<LineCase> {};

TEST_P(SettingsLine, FamilyBlockIsWrittenInItsOrder) {
  const LineCase& c = GetParam();
  SharedState s;
  FillSettings(s);
  // HeldModel turns the bare model number into the ModelCode the writer switches on. No fixture or
  // profile is involved.
  s.ModelCode = taskhelm::HeldModel(static_cast<int16_t>(c.model));
  s.DeviceId = static_cast<int16_t>(c.deviceId);
  if (c.adjust) c.adjust(s);
  EXPECT_EQ(taskhelm::SettingsFileLine(s), c.line);
}

// As the expected lines show, device 32 and device 50 share model 32, but only 50 adds TE TF TL.
// Loop off writes AE0 and omits AL. A -1 flag is written as CO1 and AE1 but as PN-1 and RF-1.
// Model 37 has no block and writes only CR LF.
INSTANTIATE_TEST_SUITE_P(
    Blocks, SettingsLine,
    ::testing::Values(
        LineCase{"cutter, loop off, ordinary device", 32, 32,
                 [](SharedState& s) { s.AutoLoopOn = 0; },
                 "!HO1 PT3 LL0,0 UR30250,72000 SS101,99 SF15,420 SD5,7 SA12 KO33 KV11 KA45 AE0 PN1 "
                 "CO1 CL2100,65 PL45,610 \r\n"},
        LineCase{"cutter, loop on", 36, 36, {},
                 "!HO1 PT3 LL0,0 UR30250,72000 SS101,99 SF15,420 SD5,7 SA12 KO33 KV11 KA45 AE1 "
                 "AL250000 PN1 CO1 CL2100,65 PL45,610 \r\n"},
        LineCase{"tangential-knife cutter", 32, 50,
                 [](SharedState& s) { s.AutoLoopOn = 0; },
                 "!HO1 PT3 LL0,0 UR30250,72000 SS101,99 SF15,420 SD5,7 SA12 KO33 KV11 KA45 AE0 PN1 "
                 "CO1 CL2100,65 PL45,610 TE1 TF130 TL42 \r\n"},
        LineCase{"check-box flags: CO masked, PN as stored", 32, 32,
                 [](SharedState& s) {
                   // -1 is how a check box stores True.
                   s.AutoLoopOn = -1;
                   s.TagboardOn = -1;
                   s.PounceOn = -1;
                 },
                 "!HO1 PT3 LL0,0 UR30250,72000 SS101,99 SF15,420 SD5,7 SA12 KO33 KV11 KA45 AE1 "
                 "AL250000 PN-1 CO1 CL2100,65 PL45,610 \r\n"},
        LineCase{"roll-feed cutter, RF as stored", 35, 35,
                 [](SharedState& s) { s.RollFeedOn = -1; },
                 "!HO1 PT3 LL0,0 UR30250,72000 SS101,99 SF15,420 SD5,7 SA12 KO33 KV11 KA45 RF-1 "
                 "FG-250 CO1 CL2100,65 AE1 AL250000 \r\n"},
        LineCase{"pen plotter, 20 in/s filed as 51 cm/s", 40, 40,
                 [](SharedState& s) { s.SensorEnabled = -1; },
                 "!HO1 PT3 LL0,0 UR30250,72000 SS101,99 SF15,420 SD5,7 SA12 PV51 ES1 FG-250 TU17 "
                 "\r\n"},
        LineCase{"a model without a family", 37, 37, {}, "\r\n"}),
    [](const auto& info) { return testing_support::CaseName(info.param.what); });

// Reads a line as the file-sending window does, on a fresh record.
struct Reader {
  // A default fixture, giving the fresh record every reading case starts from.
  TransferFixture f;
  bool ReadFile(const std::string& path) {
    // Set on every read, as the round-trip test does before calling ReadSettingsFile.
    f.s.FileMenuIndex = 1;
    auto& w = f.app.Window<taskhelm::SendCutFiles>();
    w.SetFileName(path);
    return w.ReadSettingsFile();
  }
  // Writes the content to in.tkh in the fixture's folder and reads it back through the window.
  bool Read(const std::string& content) { return ReadFile(f.folder.Write("in.tkh", content)); }
};

TEST(SettingsFileReader, EveryWholeKeypadSpeedSurvivesTheFile) {
  // Every whole speed from 1 to 30 must come back exactly after the writer converts it.
  for (int16_t speed = 1; speed <= 30; ++speed) {
    SharedState s;
    s.ModelCode = taskhelm::HeldModel(33);
    s.KeypadSpeed = speed;
    std::string line = taskhelm::SettingsFileLine(s);
    SharedState back;
    // size() - 2 drops the closing CR LF so the token parser sees only the tokens. The callback
    // fails the test if any token is unknown.
    taskhelm::StoreSettingTokens(back, line.substr(0, line.size() - 2),
                                 taskhelm::TokenTable::SendCutFiles, [] { FAIL(); });
    EXPECT_EQ(back.KeypadSpeed, speed) << line;
  }
  SharedState s;
  s.ModelCode = taskhelm::HeldModel(33);
  s.KeypadSpeed = 1;
  // The written numbers are the speed times 2.54, rounded up. For example, 1 gives 2.54 and is
  // written 3; 20 gives 50.8 and is written 51.
  EXPECT_NE(taskhelm::SettingsFileLine(s).find(" PV3 "), std::string::npos);
  s.KeypadSpeed = 30;
  // 30 times 2.54 is 76.2, written 77.
  EXPECT_NE(taskhelm::SettingsFileLine(s).find(" PV77 "), std::string::npos);
}

TEST(SettingsFileReader, AnEmptyLineIsABadSettingsFile) {
  Reader r;
  // Model 37 has no family block, so WriteSet leaves only CR LF in the file.
  r.f.s.ModelCode = taskhelm::HeldModel(37);  // writes the empty line
  std::string path = r.f.folder.File("empty.tkh");
  int16_t n = r.f.app.files.OpenDataFile(path, 1);
  r.f.app.Window<taskhelm::SvFile>().WriteSet(n);
  r.f.app.files.Close(n);
  ASSERT_EQ(r.f.folder.Read("empty.tkh"), "\r\n");
  // Set after writing, so that 77 surviving the failed read proves a bad file stores nothing.
  r.f.s.ScaleX = 77;

  EXPECT_FALSE(r.ReadFile(path));
  ASSERT_EQ(r.f.host.boxes.size(), 1u);
  EXPECT_EQ(r.f.host.boxes[0].text, "Bad Settings File");
  EXPECT_EQ(r.f.host.boxes[0].title, "Open Settings File");
  EXPECT_EQ(r.f.host.boxes[0].icon, forms::MsgIcon::Exclamation);
  EXPECT_EQ(r.f.s.ScaleX, 77);
  EXPECT_FALSE(r.f.app.Window<taskhelm::SendCutFiles>().ReadSettingsFile());  // closed: no file
  // The second, failed read adds no box.
  EXPECT_EQ(r.f.host.boxes.size(), 1u);
}

// missing.tkh is never written, so the read fails quietly rather than reporting a bad file.
TEST(SettingsFileReader, NothingOpenGivesFalseWithoutAMessage) {
  Reader r;
  auto& w = r.f.app.Window<taskhelm::SendCutFiles>();
  w.SetFileName(r.f.folder.File("missing.tkh"));
  EXPECT_FALSE(w.ReadSettingsFile());
  EXPECT_TRUE(r.f.host.boxes.empty());
}

struct ReadCase {
  const char* what;
  std::string content;
  // Checks the fields after the read. unknownMessages is how many unknown-parameter boxes, each
  // with one beep, the line must raise.
  std::function<void(const SharedState&)> check;
  int unknownMessages;
};

class SettingsRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(SettingsRead, StoresTheTokensItKnows) {
  const ReadCase& c = GetParam();
  Reader r;
  // -7 marks these fields as untouched, so a case can tell a skipped token from one stored as 0.
  r.f.s.ForceMin = r.f.s.ForceMax = r.f.s.AccelSetting = r.f.s.HpglMode = -7;
  // Each of these lines reads as a settings file, even one carrying unknown tokens.
  EXPECT_TRUE(r.Read(c.content));
  c.check(r.f.s);
  ASSERT_EQ(static_cast<int>(r.f.host.boxes.size()), c.unknownMessages);
  // Each unknown token beeps once as well as showing its box.
  EXPECT_EQ(r.f.host.beeps, c.unknownMessages);
  for (const auto& box : r.f.host.boxes) {
    EXPECT_EQ(box.text, "Ignored unknown parameter in file.");
    EXPECT_EQ(box.title, "Unknown Parameter");
    EXPECT_EQ(box.icon, forms::MsgIcon::Exclamation);
  }
}

// The cases cover the reader's rules. An unknown token is skipped and reading goes on. A value is
// stored and then clamped to the model's limits. Only the first line is read: in the LF-only case,
// SA9 on the second line leaves AccelSetting at 6.
INSTANTIATE_TEST_SUITE_P(
    Rules, SettingsRead,
    ::testing::Values(
        ReadCase{"a pair key without a comma clears its second field", "!HO1 SD250 \r\n",
                 [](const SharedState& s) {
                   // SD250 with no comma stores the whole number in the first field and 0 in the
                   // second.
                   EXPECT_EQ(s.PenUpDelay, 250);
                   EXPECT_EQ(s.PenDownDelay, 0);
                 },
                 0},
        ReadCase{"the last token needs its final blank", "!HO0 SA15 SF20,300\r\n",
                 [](const SharedState& s) {
                   // HO0 stores 0. SF20,300 has no blank after it before the CR LF, so ForceMin
                   // keeps its -7.
                   EXPECT_EQ(s.HpglMode, 0);
                   EXPECT_EQ(s.AccelSetting, 15);
                   EXPECT_EQ(s.ForceMin, -7);
                 },
                 0},
        ReadCase{"keys are case-sensitive", "ho1 SA3 \r\n",
                 [](const SharedState& s) {
                   // ho1 is not HO, so it is the one unknown token and HpglMode keeps -7.
                   EXPECT_EQ(s.HpglMode, -7);
                   EXPECT_EQ(s.AccelSetting, 3);
                 },
                 1},
        ReadCase{"a settings command reads too; its UD is unknown",
                 "!HO1 PT3 LL0,0 SA9 KA15 UD@\r\n",
                 [](const SharedState& s) {
                   // PT3 and LL0,0 pass without a message. Only the trailing UD@ counts as
                   // unknown.
                   EXPECT_EQ(s.AccelSetting, 9);
                   EXPECT_EQ(s.MinAngle, 15);
                 },
                 1},
        ReadCase{"an @ inside the line stays", "!HO1 SA9@ KA15 \r\n",
                 [](const SharedState& s) {
                   // What follows the number in SA9@ is ignored, so 9 is stored.
                   EXPECT_EQ(s.AccelSetting, 9);
                   EXPECT_EQ(s.MinAngle, 15);
                 },
                 0},
        ReadCase{"AS and FS are never read", "!HO1 AS4 FS3 SA2 \r\n",
                 [](const SharedState& s) {
                   // Each of AS and FS raises one unknown-parameter box. Their fields stay at the
                   // fresh record's 0.
                   EXPECT_EQ(s.CorneringMode, 0);
                   EXPECT_EQ(s.MarkSkip, 0);
                   EXPECT_EQ(s.AccelSetting, 2);
                 },
                 2},
        ReadCase{"two blanks in a row make an unknown token", "!HO1  SA4 \r\n",
                 [](const SharedState& s) { EXPECT_EQ(s.AccelSetting, 4); }, 1},
        ReadCase{"values too wide for their field stop at the model's limits",
                 "!HO1 SS99999999,-99999999 UR1e30,-5 AL3e9 \r\n",
                 [](const SharedState& s) {
                   // 99999999 stops at the scale's 999 and -99999999 at 1. 1e30 stops at PanelMaxX
                   // and -5 at 0. 3e9 stops at 838000.
                   EXPECT_EQ(s.ScaleX, 999);
                   EXPECT_EQ(s.ScaleY, 1);
                   EXPECT_EQ(s.PanelSizeX, s.PanelMaxX);
                   EXPECT_EQ(s.PanelSizeY, 0);
                   EXPECT_EQ(s.LoopSizeSetting, 838000);
                 },
                 0},
        ReadCase{"out-of-range values are clamped as a read-out clamps them",
                 "!HO1 PT3 LL0,0 UR99999999,-5 SS0,99999 SF-1,99999999 SD-9,999999 SA0 KO-1 "
                 "KV999999 KA-5 CL1,99999 PL0,99999 AE7 HO9 \r\n",
                 [](const SharedState& s) {
                   // Each value lands on its field's bound. For example, SD-9,999999 gives 0 and
                   // 250, KV999999 gives 100, CL1,99999 gives 50 and 5000, and PL0,99999 gives 40
                   // and 4000.
                   EXPECT_EQ(s.PanelSizeX, s.PanelMaxX);
                   EXPECT_EQ(s.PanelSizeY, 0);
                   EXPECT_EQ(s.ScaleX, 1);
                   EXPECT_EQ(s.ScaleY, 999);
                   EXPECT_EQ(s.ForceMin, s.ForceLimitLow);
                   EXPECT_EQ(s.ForceMax, s.ForceLimitHigh);
                   EXPECT_EQ(s.PenUpDelay, 0);
                   EXPECT_EQ(s.PenDownDelay, 250);
                   EXPECT_EQ(s.AccelSetting, 1);
                   EXPECT_EQ(s.BladeOffset, 0);
                   EXPECT_EQ(s.OvercutSetting, 100);
                   EXPECT_EQ(s.MinAngle, 0);
                   EXPECT_EQ(s.CutLengthSetting, 50);
                   EXPECT_EQ(s.BlankLengthSetting, 5000);
                   EXPECT_EQ(s.PounceCutLength, 40);
                   EXPECT_EQ(s.PounceBlankLength, 4000);
                   EXPECT_EQ(s.AutoLoopOn, -1);  // a flag, as the read-out stores it
                   // HO appears twice and the later HO9 still leaves 1.
                   EXPECT_EQ(s.HpglMode, 1);
                 },
                 0},
        ReadCase{"numbers: halves to even, exponents, what follows a number, none as 0",
                 "!HO1 KO12.5 KV13.5 KA1.8e1 SA+3x SD,7 \r\n",
                 [](const SharedState& s) {
                   // 12.5 and 13.5 round half to even, to 12 and 14. 1.8e1 is 18. +3x reads as 3.
                   // In SD,7 the empty first number reads as 0.
                   EXPECT_EQ(s.BladeOffset, 12);
                   EXPECT_EQ(s.OvercutSetting, 14);
                   EXPECT_EQ(s.MinAngle, 18);
                   EXPECT_EQ(s.AccelSetting, 3);
                   EXPECT_EQ(s.PenUpDelay, 0);
                   EXPECT_EQ(s.PenDownDelay, 7);
                 },
                 0},
        ReadCase{"a line ending in LF alone", "!HO0 SA6 \nSA9 \n",
                 [](const SharedState& s) { EXPECT_EQ(s.AccelSetting, 6); }, 0},
        ReadCase{"a file of another family is stored all the same", "!HO1 PV51 ES1 TU17 \r\n",
                 [](const SharedState& s) {
                   // PV51 is read back to the speed 20 that the pen-plotter block files as 51,
                   // even though this reader's model is not a pen plotter.
                   EXPECT_EQ(s.KeypadSpeed, 20);
                   EXPECT_EQ(s.SensorEnabled, 1);
                   EXPECT_EQ(s.TuSetting, 17);
                 },
                 0}),
    [](const auto& info) { return testing_support::CaseName(info.param.what); });

// The file sets only what its tokens name.
TEST(SettingsFileReader, FieldsTheFileDoesNotHoldKeepTheirValues) {
  Reader r;
  r.f.s.LoopSizeSetting = 12345;
  r.f.s.TangentialForce = 99;
  r.f.s.CorneringMode = 4;
  EXPECT_TRUE(r.Read("!HO1 PT3 LL0,0 AE0 PN0 \r\n"));
  // AE0 leaves the stored loop size alone.
  EXPECT_EQ(r.f.s.LoopSizeSetting, 12345);
  EXPECT_EQ(r.f.s.TangentialForce, 99);
  EXPECT_EQ(r.f.s.CorneringMode, 4);
}

TEST(SettingsFileReader, AHugeFirstLineIsNoSettingsFile) {
  Reader r;
  // A first line of 1 << 20 (1048576) x's is rejected as a bad file before its SA4 is stored.
  EXPECT_FALSE(r.Read(std::string(1 << 20, 'x') + " SA4 \r\n"));
  ASSERT_EQ(r.f.host.boxes.size(), 1u);
  EXPECT_EQ(r.f.host.boxes[0].text, "Bad Settings File");
}

}  // namespace
}  // namespace transfer_tests
