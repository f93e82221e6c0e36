/*
 * Runs a browsing window that either reads a settings file or streams a plot or cut file to the
 * machine, depending on the shared FileMenuIndex when the window loads. Form_Load sets the
 * caption, the file pattern and the remembered drive and folder. PlotOK_Click resolves and opens
 * the chosen file, then hands it to the settings reader, the shared serial sender or the local
 * parallel loop, and closes it afterwards. Abort and the send loops communicate only through the
 * shared AbortRequested and SendingFile flags, which is why the Abort button is allowed to run
 * while an exchange is in progress.
 */
#include "transfer/Plot.h"

#include "link/Models.h"
#include "startup/App.h"
#include "startup/Main.h"
#include "transfer/FileBrowsing.h"
#include "transfer/FileSending.h"
#include "transfer/SettingsFile.h"

namespace taskhelm {

namespace {

// Bytes per parallel write. Progress and Abort are checked after each piece, so a 1000-byte file
// is sent as seven pieces of 128 bytes and one of 104.
constexpr size_t kParallelPiece = 128;

// Below the browsing controls.
constexpr Placement kPlotLayout[] = {
    {"Label4", 10, 262, 120, 20},
    {"ProgressBar", 140, 262, 80, 20},
    {"Gauge1", 10, 284, 435, 20},
    {"PlotOK", 40, 316, 110, 30},
    {"PlotCancel", 175, 316, 110, 30},
    {"PlotAbort", 310, 316, 110, 30},
};

}  // namespace

Plot::Plot(App& app) : FileBrowserWindow(app, "Plot") {
  Load = [this] { Form_Load(); };
  Drive1.Change = [this] { Drive1_Change(); };
  Dir1.Change = [this] { Dir1_Change(); };
  PlotOK.Click = [this] { PlotOK_Click(); };
  PlotCancel.Click = [this] { PlotCancel_Click(); };
  PlotAbort.Click = [this] { PlotAbort_Click(); };
  PlotAbort.duringExchange = forms::DuringExchange::Allowed;  // stops the send it interrupts

  PlaceControls(360, kPlotLayout);
  PlotCancel.SetCancel(true);
}

// The caption of the browsing state, and the files it lists.
void Plot::Form_Load() {
  const SharedState& s = app_.s;
  // Index 1 puts the window in settings-reading mode with the .TKH pattern. Any other value means
  // sending, and the caption then depends on the connected model.
  if (s.FileMenuIndex == 1) {
    SetCaption(app_.T("Open Settings File"));
    File1.SetPattern("*.TKH");
  } else {
    SetCaption(app_.model.Has(ModelQuirk::SendsPlotFiles) ? app_.T("Send Plot File")
                                                       : app_.T("Send Cut File"));
    File1.SetPattern("*.plt;*.plx");
  }
  Label4.SetCaption(app_.T("Progress Bar"));
  PlotCancel.SetCaption(app_.T("Cancel"));
  Gauge1.SetValue(0);
  ProgressBar.SetCaption("");
  // The drive and folder last chosen in this window, or in the save window for the drive, are
  // restored without notification, so the Change handlers do not run here.
  if (!s.LastFileDrive.empty()) Drive1.SetDrive(s.LastFileDrive, forms::Notify::Silent);
  if (!s.LastFileFolder.empty()) Dir1.SetPath(s.LastFileFolder, forms::Notify::Silent);
  ShowBrowsing();
}

// The drive is remembered only when ChangeDrive reports success, so a failed switch leaves the
// earlier choice for the next load.
void Plot::Drive1_Change() {
  if (ChangeDrive(app_, Drive1, Dir1)) app_.s.LastFileDrive = Drive1.Drive();
}

void Plot::Dir1_Change() {
  File1.SetPath(Dir1.Path());
  app_.s.LastFileFolder = Dir1.Path();
}

void Plot::PlotOK_Click() {
  SharedState& s = app_.s;
  // The flag is cleared before any check, so an Abort left over from an earlier send cannot stop
  // this one.
  s.AbortRequested = false;
  // On serial, a missing CTS signal means nothing is listening. The parallel port is not checked
  // here.
  if (!app_.port.ParallelSelected() && !app_.port.GetCtsState()) {
    app_.ErrorBox(app_.T(s.NotConnectedText) + s.PortName, "", false);
    return;
  }
  std::optional<std::string> path = ResolveTypedName(PltFile.Text(), Dir1, File1);
  if (!path) return;
  if (!FileExists(*path)) {
    app_.ErrorBox(*path + app_.T(" does not exist"), app_.T("ERROR"), false);
    return;
  }
  // A file number of 0 means the file could not be opened. Every path after this point closes the
  // file again.
  int16_t fileNumber = app_.files.OpenDataFile(*path, 2);
  if (fileNumber == 0) {
    app_.ErrorBox(app_.T("Could not open ") + *path, app_.T("ERROR"), false);
    return;
  }
  // The browsing caption is put back once a send ends. The settings branch unloads the window
  // instead, so it does not restore the caption.
  std::string browsing = Caption();
  SetCaption(app_.T("Sending File"));
  if (s.FileMenuIndex == 1) {
    // The file is closed whether or not reading succeeded. The two flags change only after a
    // successful read.
    bool read = ReadSettingsFile(fileNumber);
    app_.files.Close(fileNumber);
    if (read) {
      s.SettingsSent = false;
      s.FileSettingsLoaded = true;
    }
    Unload();
    return;
  }
  if (app_.port.ParallelSelected())
    SendFileParallel(fileNumber);
  else
    SendFileSerial(fileNumber);
  app_.files.Close(fileNumber);
  SetCaption(browsing);
}

void Plot::PlotCancel_Click() { Unload(); }

// With no file being sent there is nothing to stop.
void Plot::PlotAbort_Click() {
  // Only the flag is set. The send loop sees it on its next turn, after DoEvents has let this
  // click run.
  if (app_.s.SendingFile) app_.s.AbortRequested = true;
}

// A missing stream gives false without reading anything. The Plot table makes TE set TractorFeed
// rather than the tangential setting.
bool Plot::ReadSettingsFile(int16_t fileNumber) {
  std::FILE* file = app_.files.Stream(fileNumber);
  return file && ReadSettingsLine(app_, file, TokenTable::Plot);
}

void Plot::ShowProgress(int percent) {
  Gauge1.SetValue(percent);
  ProgressBar.SetCaption(std::to_string(percent) + "%");
}

void Plot::ReportOutcome(SendOutcome outcome) {
  if (outcome == SendOutcome::Failed) return;  // the sender has said why
  app_.MsgBox(outcome == SendOutcome::Aborted ? app_.T("Aborted. ") : app_.T("File Sent. "),
              forms::MsgButtons::OK, forms::MsgIcon::None);
}

void Plot::SendFileSerial(int16_t fileNumber) {
  SendOutcome outcome = taskhelm::SendFileSerial(
      app_, app_.files.Stream(fileNumber), FileLength(app_.files.Path(fileNumber)),
      [this](int percent) { ShowProgress(percent); }, paused_);
  app_.SetPointer(forms::Pointer::Default);
  ReportOutcome(outcome);
}

void Plot::SendFileParallel(int16_t fileNumber) {
  SharedState& s = app_.s;
  std::FILE* file = app_.files.Stream(fileNumber);
  if (!file) return;
  s.SendingFile = true;
  app_.port.CloseLptPort();  // opened again with the streaming time-outs
  app_.port.OpenLptPort(s.LptPortName);
  int64_t total = FileLength(app_.files.Path(fileNumber)), sent = 0;
  SendOutcome outcome = SendOutcome::Sent;
  std::string piece;
  // The loop ends when every byte is sent, when Abort is requested, when a short read returns
  // nothing, or when a write fails. A zero-length file never enters it and is reported as sent.
  while (sent < total && !s.AbortRequested) {
    piece.resize(kParallelPiece);
    // The buffer is grown to a full piece, then cut to the bytes actually read, so the last piece
    // can be shorter.
    piece.resize(std::fread(piece.data(), 1, piece.size(), file));
    if (piece.empty()) break;  // the file ended early
    if (!app_.port.WriteLpt(piece)) {
      app_.MsgBox(app_.T("Error transmitting file"), forms::MsgButtons::OK,
                  forms::MsgIcon::Exclamation, app_.T("ERROR"));
      outcome = SendOutcome::Failed;
      break;
    }
    sent += static_cast<int64_t>(piece.size());
    // Rounds to the nearest percent. After three pieces of a 1000-byte file, 384/1000*100+0.5 =
    // 38.9, which shows as 38.
    ShowProgress(static_cast<int>(static_cast<double>(sent) / static_cast<double>(total) * 100 + 0.5));
    app_.host.DoEvents();  // Abort
  }
  s.SendingFile = false;
  // A failure outranks an Abort pressed during the same send, so only one message appears.
  if (outcome != SendOutcome::Failed && s.AbortRequested) outcome = SendOutcome::Aborted;
  s.AbortRequested = false;  // it ends with the send it stopped
  ReportOutcome(outcome);
}

}  // namespace taskhelm
