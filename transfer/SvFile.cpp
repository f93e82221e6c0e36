/*
 * Shows a save window that writes the current settings line to a .tkh file in the chosen folder.
 * On load it starts in the current folder, with the default name selected in the name box and the
 * list filtered to .tkh files. Folder and drive changes keep Label3 and the file list in step, and
 * clicking a listed file copies its name into the box. SaveOK_Click checks the typed name, joins
 * it to the folder shown in Label3, adds the extension if it is missing, then opens, writes and
 * closes the file.
 */
#include "transfer/SvFile.h"

#include <algorithm>
#include <cctype>

#include "setup/FormLayout.h"
#include "startup/App.h"
#include "transfer/FileBrowsing.h"
#include "transfer/SettingsFile.h"

namespace taskhelm {

namespace {

constexpr const char* kDefaultName = "settings.tkh";
// Names keep to eight characters before their first ".".
constexpr size_t kLongestStem = 8;

// The search ignores case and looks anywhere in the path, so "a.TKH" matches and no second
// extension is added.
bool ContainsSettingsExtension(const std::string& path) {
  std::string lower(path);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower.find(".tkh") != std::string::npos;
}

// The last part of a typed name: everything up to a drive colon or a folder separator goes.
std::string LastNamePart(const std::string& text) {
  // "C:\data\set.tkh" gives "set.tkh". "C:" gives an empty name, which SaveOK_Click reports as NO
  // FILE NAME.
  size_t cut = text.find_last_of(":\\/");
  return cut == std::string::npos ? text : text.substr(cut + 1);
}

constexpr Placement kSvFileLayout[] = {
    {"Label1", 10, 10, 200, 20},
    {"SaveFile", 10, 32, 200, 24},
    {"SettingFiles", 10, 62, 200, 170},
    {"Label5", 10, 240, 200, 20},
    {"Label6", 10, 262, 200, 20},
    {"Label2", 225, 10, 200, 20},
    {"Label3", 225, 32, 200, 20},
    {"SettingDirs", 225, 56, 200, 176},
    {"Label4", 225, 240, 200, 20},
    {"SettingDrives", 225, 262, 200, 24},
    {"SaveOK", 110, 292, 90, 30},
    {"SaveCancel", 240, 292, 90, 30},
};

}  // namespace

SvFile::SvFile(App& app) : forms::Form(app.host, "SvFile"), app_(app) {
  Load = [this] { Form_Load(); };
  SettingDirs.Change = [this] { SettingDirs_Change(); };
  SettingDirs.Click = [this] { SettingDirs_Click(); };
  SettingDrives.Change = [this] { SettingDrives_Change(); };
  SettingFiles.Click = [this] { SettingFiles_Click(); };
  SaveCancel.Click = [this] { SaveCancel_Click(); };
  SaveOK.Click = [this] { SaveOK_Click(); };

  ApplyLayout(*this, 440, 330, kSvFileLayout);
  SaveOK.SetDefault(true);
  SaveCancel.SetCancel(true);
}

// Nothing is written when there is no stream. Whether the write worked is learned only from Close.
void SvFile::WriteSet(int16_t fileNumber) {
  if (std::FILE* file = app_.files.Stream(fileNumber)) std::fputs(SettingsFileLine(app_.s).c_str(), file);
}

void SvFile::Form_Load() {
  SetCaption(app_.T("Save Settings As"));
  Label1.SetCaption(app_.T("File Name:", Name()));
  Label5.SetCaption(app_.T("List Files of Type:"));
  Label6.SetCaption(app_.T("Settings Files (*.tkh)"));
  Label2.SetCaption(app_.T("Directories:"));
  Label4.SetCaption(app_.T("Drives:"));
  SaveOK.SetCaption(app_.T("OK", Name()));
  SaveOK.SetEnabled(true);
  SaveCancel.SetCaption(app_.T("Cancel"));
  // The drive is taken from the starting folder, and both are set without notification.
  SettingDirs.SetPath(forms::DirListBox::CurrentFolder(), forms::Notify::Silent);
  SettingDrives.SetDrive(SettingDirs.Path(), forms::Notify::Silent);
  // Label3's caption is the folder the save goes to, as SaveOK_Click reads it back from there.
  Label3.SetCaption(SettingDirs.Path());
  SettingFiles.SetPattern("*.tkh");
  SettingFiles.SetPath(SettingDirs.Path());
  SaveFile.SetText(kDefaultName);
  // The whole default name is selected so that typing replaces it.
  SaveFile.SetSelection(0, static_cast<int>(SaveFile.Text().size()));
  app_.SetPointer(forms::Pointer::Default);  // the caller set the hourglass
}

void SvFile::SettingDirs_Change() {
  Label3.SetCaption(SettingDirs.Path());
  SettingFiles.SetPath(SettingDirs.Path());
}

// A click only updates the label. The file list follows only on Change.
void SvFile::SettingDirs_Click() { Label3.SetCaption(SettingDirs.Path()); }

void SvFile::SettingDrives_Change() {
  // The remembered drive is shared with the Plot window's next load.
  if (ChangeDrive(app_, SettingDrives, SettingDirs)) app_.s.LastFileDrive = SettingDrives.Drive();
}

void SvFile::SettingFiles_Click() { SaveFile.SetText(SettingFiles.FileName()); }

void SvFile::SaveCancel_Click() { Unload(); }

// Errors in the name unload the window, while open and write failures keep it open with the name
// selected for another try.
void SvFile::SaveOK_Click() {
  std::string name = LastNamePart(SaveFile.Text());
  if (name.empty()) {
    app_.ErrorBox(app_.T("NO FILE NAME", Name()), app_.T("ERROR"));
    Unload();
    return;
  }
  size_t dot = name.find('.');
  // "abcdefgh.tkh" has its dot at 8 and passes, while "abcdefghi.tkh" has it at 9 and is refused.
  // A name without a dot is not length-checked.
  if (dot != std::string::npos && dot > kLongestStem) {
    app_.ErrorBox(app_.T("File Name is too long: ", Name()) + name, app_.T("ERROR"));
    Unload();
    return;
  }
  std::string path = JoinPath(Label3.Caption(), name);
  // A typed "mine" is saved as "mine.TKH" in the Label3 folder.
  if (!ContainsSettingsExtension(path)) path += ".TKH";

  auto refuse = [this](const std::string& text) {
    app_.ErrorBox(text, app_.T("ERROR"));
    SaveFile.SetSelection(0, static_cast<int>(SaveFile.Text().size()));
    SaveFile.SetFocus();
  };
  // A file number of 0 means the file could not be opened, and nothing is written.
  int16_t fileNumber = app_.files.OpenDataFile(path, 1);
  if (fileNumber == 0) {
    refuse(app_.T("Could not open ") + path);
    return;
  }
  app_.SetPointer(forms::Pointer::Hourglass);
  WriteSet(fileNumber);
  bool saved = app_.files.Close(fileNumber);
  app_.SetPointer(forms::Pointer::Default);
  // The line only replaces the file once it is all written; say so when that failed.
  if (!saved) {
    refuse(app_.T("Could not write ") + path);
    return;
  }
  Unload();
}

}  // namespace taskhelm
