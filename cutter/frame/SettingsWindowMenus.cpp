// The menu commands the settings windows share: setup, factory defaults, the device queries, the
// port tests, help, About and the HP-GL origin.
#include "cutter/frame/SettingsWindow.h"

#include "link/Identify.h"
#include "platform/Numbers.h"
#include "setup/About.h"
#include "setup/Config.h"
#include "setup/DefLangForm.h"
#include "setup/PortTest.h"
#include "startup/App.h"
#include "startup/Main.h"
#include "startup/ModelTable.h"

namespace taskhelm {

using forms::MsgButtons;
using forms::MsgIcon;
using forms::Pointer;
using forms::ShowMode;

namespace {

constexpr const char* kCrLf = "\r\n";

// The version and memory queries of the shared menus.
constexpr ExchangeRow kRomVersionQuery{.command = "!RV@", .timeoutMs = 5000, .lptLength = 20};
constexpr ExchangeRow kSoftwareVersionQuery{.command = "!VR@", .timeoutMs = 5000, .lptLength = 6};
constexpr ExchangeRow kMemoryQuery{.command = "!MF0@", .timeoutMs = 5000, .lptLength = 10};

// Cut or padded with blanks to a width.
std::string Fit(std::string text, size_t width) {
  // resize both cuts and pads: with width 18, "V1.2" gains 14 trailing blanks, and a 20-character
  // reply loses its last 2 characters.
  text.resize(width, ' ');
  return text;
}

std::string JoinPath(const std::string& folder, const std::string& name) {
  // An empty folder yields the bare name, and a folder already ending in "/" gets no second slash:
  // "/opt/app" and "/opt/app/" both give "/opt/app/help.txt".
  if (folder.empty() || folder.back() == '/') return folder + name;
  return folder + "/" + name;
}

}  // namespace

void SettingsWindow::ConfigCom_Click(int index) {
  app.SetPointer(Pointer::Hourglass);
  // The setup index is stored before the panel is rebuilt, and only plotter setup (index 0)
  // enables the plotter list, so port setup cannot switch the model.
  app.s.SetupMenuIndex = static_cast<int16_t>(index);
  // Plotter setup may change the model, and with it the window; port setup keeps the model.
  if (index == 0) Hide();
  app.Window<Config>().PlotterList.SetEnabled(index == 0);
  ReconfigureAndShowPanel(app, app.s.ModelCode);
}

void SettingsWindow::DsplyFactCom_Click() {
  app.SetPointer(Pointer::Hourglass);
  SetModelDefaults(app);
  ShowSettings();
  // The defaults now shown are not on the device, so they count as unsent until a Temporary or
  // Permanent send.
  app.s.SettingsSent = false;
  // The pointer goes back to normal before the modal box opens, so the hourglass does not stay up
  // while the box waits.
  app.SetPointer(Pointer::Default);
  app.MsgBox(FactoryDefaultsText(), MsgButtons::OK, rules_.factoryBoxIcon, T("Factory Settings"));
}

std::string SettingsWindow::FactoryDefaultsText() const {
  return T("Factory Defaults displayed. To send these settings click the Temporary or Permanent "
           "button.  To view current settings click the Update Display button. ");
}

void SettingsWindow::DsplyRomCom_Click() {
  if (!VerifyModel(app, app.s.ModelCode)) return;
  std::string rom, software;
  const bool romAnswered = app.port.Query(kRomVersionQuery, rom);
  if (!app.port.Query(kSoftwareVersionQuery, software)) return;
  // A failed software query always ends the command. A silent ROM query ends it only under
  // BothAnswered; otherwise the first line is 18 blanks.
  if (!romAnswered && rules_.versionBox == VersionBox::BothAnswered) return;
  app.MsgBox(Fit(ReplyText(rom), 18) + kCrLf + T("SOFTWARE: ") + Fit(ReplyText(software), 18),
             MsgButtons::OK, MsgIcon::None, T("Version: "));
}

void SettingsWindow::DsplyMemCom_Click() {
  if (!VerifyModel(app, app.s.ModelCode)) return;
  std::string reply;
  if (!app.port.Query(kMemoryQuery, reply)) return;
  // Only the twin's count of leading characters is read, so trailing reply bytes cannot join the
  // number.
  double bytes = platform::LeadingNumber(reply.substr(0, rules_.memoryReplyKept));
  // Devices that do not report their buffer have the standard 12K.
  if (bytes == 0) bytes = 12288;
  const std::string title = T("Memory Buffer");
  // Dividing by 1024 and formatting with the pattern "0" turns 24576 into "24K" and the default
  // 12288 into "12K", with the regional decimal sign.
  app.MsgBox(title + " = " + platform::FormatNumber(bytes / 1024, "0", app.regional.sDecimal) + "K",
             MsgButtons::OK, MsgIcon::None, title);
}

void SettingsWindow::DsplyKnifeCom_Click() {
  if (!VerifyModel(app, app.s.ModelCode)) return;
  std::string reply;
  // The query row comes from the twin's rules, because the reply length on the parallel port
  // differs between families.
  if (!app.port.Query(rules_.bladeHolderQuery, reply)) return;
  // The whole number: a reply such as "1.5" is no installed holder.
  const bool installed = platform::LeadingNumber(reply) == 1;
  app.MsgBox(T(installed ? "Blade Holder is installed" : "Blade Holder is not installed"),
             MsgButtons::OK, MsgIcon::None, T("Blade Holder Status"));
}

void SettingsWindow::TstSerialCom_Click(int index) {
  // The test names the device in the family wording of this twin.
  StartPortTest(app, static_cast<int16_t>(index), rules_.wording);
}

void SettingsWindow::TstPortCom_Click() {
  const ModelWording& w = Wording;
  // The title, step 1, step 2 and step 4 come from the model's wording. The rest of step 2 and
  // step 3 are shared texts.
  const std::string text = w.PortTestTitle + kCrLf + kCrLf + w.PortTestStep1 + kCrLf +
                           w.PortTestStep2 + kCrLf +
                           T("     key until it beeps and light flashes three times.") + kCrLf +
                           T("3. Press any arrow key to send and receive a character.") +
                           kCrLf + T("     Verify it beeps and flashes the Green light.") +
                           kCrLf + w.PortTestStep4 + kCrLf + kCrLf;
  app.MsgBox(text, MsgButtons::OK, MsgIcon::None, w.PortTestTitle);
}

void SettingsWindow::HelpCom_Click() {
  app.SetPointer(Pointer::Hourglass);
  const std::string path = JoinPath(app.programFolder, HelpFileName());
  // Help command 3: the file's contents.
  if (!FileExists(path) || !app.host.ShowHelp(path, 3)) {
    app.SetPointer(Pointer::Default);
    app.MsgBox(T("The help file could not be opened: ") + path, MsgButtons::OK,
               MsgIcon::Exclamation, T("Help"));
  }
  app.SetPointer(Pointer::Default);
}

void SettingsWindow::AboutCom_Click() {
  app.SetPointer(Pointer::Hourglass);
  app.Window<About>().Show(ShowMode::Modal);
}

void SettingsWindow::DisplayLang_Click() { app.Window<DefLangForm>().Show(ShowMode::Modal); }

}  // namespace taskhelm
