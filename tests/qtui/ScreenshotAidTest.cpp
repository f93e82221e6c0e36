// The screenshot aid (RENDIX_SCREENSHOTS) pictures the windows without changing them: during a
// long operation that moves a gauge and pumps events, as a file send does, the on-screen widgets
// are painted as without the aid, and the pictures wait until the operator's turn.
#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QTemporaryDir>
#include <QWidget>
#include <filesystem>

#include "qtui/FormWindow.h"
#include "qtui/QtHost.h"
#include "tests/qtui/QtTestApp.h"
#include "tests/qtui/SampleWindow.h"

namespace qtui_tests {
namespace {

// Counts the paint events one widget receives.
class PaintCounter : public QObject {
 public:
  explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
  int paints = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
};

// What one simulated send showed: the gauge's paints while it ran, and how often the picture of
// the window was on disk after a step.
struct SendSeen {
  int gaugePaints = 0;
  int stepsWithPicture = 0;
  bool pictureOfTheEnd = false;  // once the send is over, the picture shows the window as it is
  bool takenAgain = false;       // a picture taken again with nothing changed since
};

constexpr int kSteps = 50;

// Shows the sample window under a host made with `screenshots` as RENDIX_SCREENSHOTS (none when
// empty), then runs a send: each step moves the gauge and pumps the events, as a file send does.
SendSeen RunSend(const QString& screenshots) {
  if (screenshots.isEmpty())
    qunsetenv("RENDIX_SCREENSHOTS");
  else
    qputenv("RENDIX_SCREENSHOTS", screenshots.toLocal8Bit());
  qtui::QtHost host;
  qunsetenv("RENDIX_SCREENSHOTS");
  SampleWindow form(host);
  const std::filesystem::path picture =
      std::filesystem::path(screenshots.toStdString()) / "SampleWindow.png";
  host.Enter([&] { form.Show(); });
  QCoreApplication::processEvents();
  std::filesystem::remove(picture);
  PaintCounter counter(host.WindowOf(form)->WidgetOf(form.Progress));
  SendSeen seen;
  host.Enter([&] {
    for (int step = 1; step <= kSteps; ++step) {
      form.Progress.SetValue(step);
      host.DoEvents();
      if (!screenshots.isEmpty() && std::filesystem::exists(picture)) ++seen.stepsWithPicture;
    }
  });
  seen.gaugePaints = counter.paints;
  QCoreApplication::processEvents();
  const QImage saved(QString::fromStdString(picture.string()));
  seen.pictureOfTheEnd = !saved.isNull() && saved.convertToFormat(QImage::Format_RGB32) ==
                                                host.Grab(form).convertToFormat(QImage::Format_RGB32);
  std::filesystem::remove(picture);
  QCoreApplication::processEvents();
  QCoreApplication::processEvents();
  seen.takenAgain = std::filesystem::exists(picture);
  return seen;
}

class ScreenshotAid : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { EnsureApplication(); }
};

TEST_F(ScreenshotAid, ASendIsPaintedAsWithoutItAndPicturedOnceItIsOver) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const SendSeen without = RunSend({});
  const SendSeen with = RunSend(folder.path());
  EXPECT_GT(without.gaugePaints, 0);
  EXPECT_EQ(with.gaugePaints, without.gaugePaints) << "the aid paints the gauge no other way";
  EXPECT_EQ(with.stepsWithPicture, 0) << "no picture is taken while the send runs";
  EXPECT_TRUE(with.pictureOfTheEnd);
  EXPECT_FALSE(with.takenAgain) << "one picture for all the send's refreshes";
}

}  // namespace
}  // namespace qtui_tests
