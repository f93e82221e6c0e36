/*
 * Builds a test application over a simulated device: the device answers on a simulated serial
 * line, and that line, the fixture's host, its parallel-port library and a fresh temporary folder
 * make up the platform the app is constructed on. The constructor then fills the shared settings
 * `s` for the chosen model, selects COM1 and applies that model's profile. The other constructors
 * only fill an `AppOptions` and delegate. The destructor deletes the folder and everything written
 * into it.
 */
#include "tests/support/AppFixture.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "startup/ModelTable.h"
#include "tests/support/FileText.h"

namespace testing_support {

namespace {

// mkdtemp replaces the trailing six Xs in the string's own buffer; a failure throws, so no fixture
// exists without its folder.
std::string MakeFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "taskhelm-test-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a test folder");
  return pattern;
}

taskhelm::Platform PlatformOf(TestHost& host, platform::SerialLine& line, platform::Parlink& parlink,
                              const std::string& folder, texts::Edition edition) {
  return taskhelm::Platform{host, host, line, parlink, platform::Regional{}, folder, edition};
}

}  // namespace

AppFixture::AppFixture(AppOptions options)
    : device(options.model, options.deviceId),
      line(device, host, options.line),
      folder_(MakeFolder()),
      app(PlatformOf(host, line, parlink, folder_, options.edition)),
      s(app.s) {
  // The model table is set up first, and the model profile is applied last, after the model code,
  // flags and port are in place.
  taskhelm::InitModelTable(app);
  s.ModelCode = taskhelm::HeldModel(static_cast<int16_t>(options.model));
  s.PlotterPresent = true;
  s.ReportErrors = true;
  UseSerialPort(1);
  taskhelm::ApplyModelProfile(app);
}

// A lambda that runs at once builds the options; every field not set here keeps its `AppOptions`
// default.
AppFixture::AppFixture(int model, texts::Edition edition) : AppFixture([&] {
  AppOptions options;
  options.model = model;
  options.edition = edition;
  return options;
}()) {}

AppFixture::AppFixture(int model, std::optional<int> deviceId) : AppFixture([&] {
  AppOptions options;
  options.model = model;
  options.deviceId = deviceId;
  return options;
}()) {}

// The error_code overload keeps a failed removal from throwing out of the destructor.
AppFixture::~AppFixture() {
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

// Choosing one kind of port blanks the other. UseParallelPort(1) gives "COM0", "LPT1" and
// LptNumber 1.
void AppFixture::UseSerialPort(int com) {
  s.PortName = "COM" + std::to_string(com);
  s.LptPortName = "LPT0";
  s.LptNumber = 0;
}

void AppFixture::UseParallelPort(int lpt) {
  s.PortName = "COM0";
  s.LptPortName = "LPT" + std::to_string(lpt);
  s.LptNumber = static_cast<int16_t>(lpt);
}

std::string AppFixture::IniText() const { return FileText(app.IniPath()); }

void AppFixture::WriteIniText(const std::string& text) const {
  std::ofstream(app.IniPath(), std::ios::binary) << text;
}

}  // namespace testing_support
