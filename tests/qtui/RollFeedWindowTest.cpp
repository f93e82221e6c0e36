// The roll-feed window as the Qt front end shows it, in both editions and both unit systems:
// no caption, value or hint cut off and no control lying over another; its factory-defaults box
// is an information box. The first case saves pictures of the window and that box for a person
// to look at. The Temporary box leaves no picture of itself through the roll-feed's wait.
#include <QLineEdit>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <utility>

#include "rollfeed/StoogMoa.h"
#include "startup/ModelWindows.h"
#include "tests/qtui/QtTestApp.h"
#include "tests/qtui/SerialProgram.h"
#include "tests/qtui/WindowCheck.h"
#include "tests/support/CaseName.h"

namespace qtui_tests {
namespace {

struct RollFeedCase {
  texts::Edition edition;
  bool metric;
  bool largest;  // every size at its widest: the longest numbers the boxes show
  const char* screenshot;
};

void PrintTo(const RollFeedCase& c, std::ostream* os) {
  *os << (c.edition == texts::Edition::Spanish ? "es" : "en") << (c.metric ? " metric" : " english")
      << (c.largest ? " largest" : "");
}

class RollFeedWindow : public ::testing::TestWithParam<RollFeedCase> {
 protected:
  static void SetUpTestSuite() { EnsureApplication(); }
};

TEST_P(RollFeedWindow, ShowsEveryCaptionValueAndHintWhole) {
  ForEachDesktopFont([&] {
    const RollFeedCase& c = GetParam();
    QtProgram program(35, 35, c.edition);
    taskhelm::SharedState& s = program.s;
    s.MetricUnits = c.metric;
    if (c.largest) {
      program.WidestSizes();
      s.FrameGap = -1000;
    }
    s.DeviceSettingsRead = true;  // as start-up's connection leaves it
    program.host.Enter([&] { taskhelm::ShowModelWindow(program.app); });
    auto& form = program.app.Window<taskhelm::StoogMoa>();
    qtui::FormWindow* window = program.host.WindowOf(form);
    ASSERT_NE(window, nullptr);
    window->Refresh();
    EXPECT_EQ(window->windowTitle().toStdString(), "MarveskK Plotter/Cutter Taskhelm");
    EXPECT_EQ(window->menuBar()->actions().size(), 7);
    for (const forms::Control* frame : {&form.Frame3D11, &form.Frame2, &form.Frame3D9})
      EXPECT_TRUE(window->WidgetOf(*frame)->isVisibleTo(window)) << frame->Name();
    ExpectNothingCutOff(program.host, form);
    // Each feed option shows its own fields whole too.
    for (forms::OptionButton* option : {&form.RollButton, &form.RollUnButton}) {
      program.host.Enter([&] { option->SetValue(true); });
      ExpectNothingCutOff(program.host, form);
    }

    program.host.Enter([&] { form.CutButton.SetValue(true); });
    SaveScreenshot(program.host, form, form.StatusBar, c.screenshot);
    EXPECT_EQ(FactoryBoxIcon(program.host, *window, form.DsplyFactCom, c.screenshot),
              QMessageBox::Information);
  });
}

using E = texts::Edition;
INSTANTIATE_TEST_SUITE_P(Model35, RollFeedWindow,
                         ::testing::Values(RollFeedCase{E::English, false, false, "rollfeed-35"},
                                           RollFeedCase{E::English, true, true, nullptr},
                                           RollFeedCase{E::Spanish, false, true, nullptr},
                                           RollFeedCase{E::Spanish, true, true, nullptr}),
    testing_support::PrintedCaseName());

// The model 35 roll-feed cutter on COM1, its window shown over the settings it read.
class RollFeedSend : public SerialProgramTest {
 protected:
  RollFeedSend() {
    host.runMessageBox = [](QMessageBox&) { return QMessageBox::Ok; };
    ConnectModel(35);
    app.s.DeviceSettingsRead = true;
    host.Enter([&] { taskhelm::ShowModelWindow(app); });
  }
};

// Runs `seen` for each event of one type that reaches a widget.
class EventWatch : public QObject {
 public:
  EventWatch(QWidget& widget, QEvent::Type type, std::function<void(QEvent&)> seen)
      : type_(type), seen_(std::move(seen)) {
    widget.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == type_) seen_(*event);
    return false;
  }

 private:
  QEvent::Type type_;
  std::function<void(QEvent&)> seen_;
};

// After OK the Temporary box is gone: what it covered shows the window again before the four
// seconds the device takes the settings in, and the window stays painted through them; the wait
// runs no handler of the operator's keys.
TEST_F(RollFeedSend, TheTemporaryBoxLeavesNoPictureDuringTheWait) {
  auto& form = app.Window<taskhelm::StoogMoa>();
  qtui::FormWindow& window = *host.WindowOf(form);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  QRegion painted;  // since the box closed
  EventWatch paints(window, QEvent::Paint, [&](QEvent& event) {
    painted += static_cast<QPaintEvent&>(event).region();
  });
  QRect covered;  // what the box covered of the window, in its coordinates
  int64_t closedAt = -1;
  host.runMessageBox = [&](QMessageBox& box) {
    box.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&box));
    covered = QRect(window.mapFromGlobal(box.frameGeometry().topLeft()),
                    box.frameGeometry().size()) & window.rect();
    box.button(QMessageBox::Ok)->click();
    painted = QRegion();
    closedAt = clock.NowMs();
    return QMessageBox::Ok;
  };
  QLineEdit* gap = qobject_cast<QLineEdit*>(window.WidgetOf(form.Gap));
  int64_t keyAt = -1;
  EventWatch keys(*gap, QEvent::KeyPress, [&](QEvent&) { keyAt = clock.NowMs(); });
  int looks = 0;
  clock.onSleep = [&](int64_t now) {
    if (closedAt < 0) return;
    if (looks == 0 && now >= closedAt + 1000) {
      ++looks;
      EXPECT_EQ(device.Received().find("!DD@"), std::string::npos) << "the wait is over";
      EXPECT_TRUE((QRegion(covered) - painted).isEmpty()) << "the box's picture stays";
      painted = QRegion();
      // A key the operator types meanwhile waits for the end of the wait.
      QCoreApplication::postEvent(
          gap, new QKeyEvent(QEvent::KeyPress, Qt::Key_7, Qt::NoModifier, "7"));
    } else if (looks == 1 && now >= closedAt + 2000) {
      ++looks;
      EXPECT_EQ(device.Received().find("!DD@"), std::string::npos) << "the wait is over";
      EXPECT_TRUE((QRegion(window.rect()) - painted).isEmpty()) << "the window is not kept painted";
    }
  };
  device.ClearReceived();
  QTest::mouseClick(window.WidgetOf(form.SendSettingTemp), Qt::LeftButton);
  clock.onSleep = nullptr;
  QCoreApplication::processEvents();
  EXPECT_EQ(looks, 2);
  EXPECT_FALSE(covered.isEmpty());
  EXPECT_GE(keyAt, closedAt + 4000);
}

}  // namespace
}  // namespace qtui_tests
