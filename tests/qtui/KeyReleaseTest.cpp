// A key's release reaches a window's controls only when its press went to that window: the Return
// that closed a message box, or a window that was in front then, acts on no control beneath.
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <string>
#include <vector>

#include "calibration/PenAdj.h"
#include "qtui/FormWindow.h"
#include "servo/DSPForm.h"
#include "sim/Faults.h"
#include "tests/support/Occurrences.h"
#include "tests/qtui/SampleWindow.h"
#include "tests/qtui/SerialProgram.h"

namespace qtui_tests {
namespace {

using taskhelm::DSPForm;
using taskhelm::PenAdj;

using testing_support::Occurrences;

// A window system's key on a window: press or release, the events processed after it.
void Key(QWindow* window, QEvent::Type type, Qt::Key key) {
  if (type == QEvent::KeyPress)
    QTest::keyPress(window, key);
  else
    QTest::keyRelease(window, key);
  QCoreApplication::processEvents();
}

// A model 36 on a serial line whose replies come at once; the program's boxes are shown, and the
// first is answered by Return pressed on it, which closes it on the press (one that comes back
// is counted and closed at once).
class BoxOverAControl : public SerialProgramTest {
 protected:
  BoxOverAControl() {
    host.runMessageBox = [](QMessageBox&) { return QMessageBox::Ok; };
    ConnectModel(36);
    app.s.ReportErrors = true;  // as after the start-up
    clock.lookMs = 1;           // a send that cannot get out runs into its time-out
    host.runMessageBox = [this](QMessageBox& box) {
      boxes.push_back(box.windowTitle().toStdString());
      if (boxes.size() > 1) return QMessageBox::Ok;
      QTimer::singleShot(0, &box, [&box] {
        EXPECT_TRUE(QTest::qWaitForWindowActive(&box));
        QTest::keyPress(box.windowHandle(), Qt::Key_Return);
        EXPECT_FALSE(box.isVisible()) << "the box closes on the press";
      });
      box.exec();
      return box.standardButton(box.clickedButton());
    };
  }

  std::vector<std::string> boxes;
};

// Shows the window modeless and gives one of its boxes.
template <class Window, forms::TextBox Window::*box>
forms::TextBox& Shown(taskhelm::App& app) {
  auto& window = app.Window<Window>();
  window.Show(forms::ShowMode::Modeless);
  return window.*box;
}

void HoldCtsLow(sim::Device& device) { device.faults.ctsLow = true; }

struct BoxRow {
  const char* window;
  // Shows the window and gives the box whose Return ends in a message box.
  forms::TextBox& (*show)(taskhelm::App&);
  void (*fault)(sim::Device&);
  const char* command;  // the box's command
  int sent;             // how often it reaches the device
};

// Return released in the box sends its command, which ends in the port's ERROR box; Return
// closes that box on its press, and its release, in the window in front again, does nothing.
TEST_F(BoxOverAControl, TheReleaseOfTheReturnThatClosedThePortsBoxSendsNothing) {
  const BoxRow rows[] = {
      {"tuner protection, its read-back unreadable", Shown<DSPForm, &DSPForm::x_k_ilim>,
       [](sim::Device& device) {
         device.faults.replacedReplies["ZF1"] = std::string(sim::kGarbage);
       },
       "!ZF0,", 1},
      {"tuner parameter, the device holding CTS low", Shown<DSPForm, &DSPForm::X_kP>, HoldCtsLow,
       "!ZS", 0},
      {"pen DAC, the device holding CTS low", Shown<PenAdj, &PenAdj::PenD>, HoldCtsLow, "!PF",
       0},
  };
  for (const BoxRow& row : rows) {
    SCOPED_TRACE(row.window);
    forms::TextBox* box = nullptr;
    host.Enter([&] { box = &row.show(app); });
    qtui::FormWindow& window = *host.WindowOf(box->Parent());
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QCoreApplication::processEvents();  // the first focus settles
    window.WidgetOf(*box)->setFocus(Qt::MouseFocusReason);
    ASSERT_EQ(box->Parent().ActiveControl(), box);
    boxes.clear();
    device.ClearReceived();
    row.fault(device);

    QWindow* handle = window.windowHandle();
    Key(handle, QEvent::KeyPress, Qt::Key_Return);
    Key(handle, QEvent::KeyRelease, Qt::Key_Return);  // the box comes and goes in here
    ASSERT_EQ(boxes, std::vector<std::string>{"ERROR"});
    handle->requestActivate();  // as the window manager does when the box goes
    ASSERT_TRUE(QTest::qWaitForWindowActive(handle));
    Key(handle, QEvent::KeyRelease, Qt::Key_Return);  // the key that closed the box comes up
    EXPECT_EQ(boxes, std::vector<std::string>{"ERROR"});
    EXPECT_EQ(Occurrences(device.Received(), row.command), row.sent) << device.Received();

    device.faults = {};
    host.Enter([&] { box->Parent().Unload(); });
  }
}

// Two windows of the program, each recording its Speed box's key releases: Return in the back
// window's box brings the front window forward, Return in the front window presses its default
// button, which hides it.
class ReleaseInAnotherWindow : public QtHostTest {
 protected:
  ReleaseInAnotherWindow() {
    for (SampleWindow* form : {&back, &front})
      form->Speed.KeyUp = [this, form](int& key, int) {
        released.push_back(form->Name() + " " + std::to_string(key));
      };
    back.Speed.KeyDown = [this](int& key, int) {
      if (key == forms::Key::Return) front.Show();
    };
    front.Send.SetDefault(true);
    front.Send.Click = [this] { front.Hide(); };
    host.Enter([&] {
      front.Show();
      back.Show();
    });
    EXPECT_TRUE(QTest::qWaitForWindowActive(Handle(back)));
    for (SampleWindow* form : {&back, &front})
      host.WindowOf(*form)->WidgetOf(form->Speed)->setFocus(Qt::MouseFocusReason);
  }

  QWindow* Handle(forms::Form& form) { return host.WindowOf(form)->windowHandle(); }

  SampleWindow back{host, "Back"};
  SampleWindow front{host, "Front"};
  std::vector<std::string> released;
};

// The press brought another window forward, or closed the window in front: its release comes up
// in the window in front now and does nothing there, also where that window had the same key
// pressed before it lost the front. That window's own keys still act.
TEST_F(ReleaseInAnotherWindow, AReleaseWhosePressWentToAnotherWindowGoesNowhere) {
  Key(Handle(back), QEvent::KeyPress, Qt::Key_Return);
  ASSERT_TRUE(QTest::qWaitForWindowActive(Handle(front)));
  Key(Handle(front), QEvent::KeyRelease, Qt::Key_Return);

  Key(Handle(front), QEvent::KeyPress, Qt::Key_Return);
  ASSERT_FALSE(host.WindowOf(front)->isVisible());
  Handle(back)->requestActivate();  // as the window manager does when the front window goes
  ASSERT_TRUE(QTest::qWaitForWindowActive(Handle(back)));
  Key(Handle(back), QEvent::KeyRelease, Qt::Key_Return);
  EXPECT_EQ(released, std::vector<std::string>{});

  Key(Handle(back), QEvent::KeyPress, Qt::Key_A);
  Key(Handle(back), QEvent::KeyRelease, Qt::Key_A);
  EXPECT_EQ(released, std::vector<std::string>{"Back 65"});
}

}  // namespace
}  // namespace qtui_tests
