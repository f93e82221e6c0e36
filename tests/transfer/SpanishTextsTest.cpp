// The Spanish edition has a wording for every text the transfer windows show.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "transfer/Flash.h"
#include "transfer/OpenBin.h"
#include "transfer/Plot.h"
#include "transfer/SendCutFiles.h"
#include "transfer/SvFile.h"
#include "tests/transfer/TransferFixture.h"

namespace transfer_tests {
namespace {

// Drives each transfer window down every path that shows a text, so the Spanish catalogue records
// any English text it cannot word. Missing() must then be empty.
TEST(SpanishTransferTexts, EveryShownTextHasItsWording) {
  TransferFixture f({.edition = texts::Edition::Spanish});
  taskhelm::App& app = f.app;

  auto& save = app.Window<taskhelm::SvFile>();
  EXPECT_EQ(save.Caption(), "Guardar los parámetros como");
  // The nine-letter name draws the too-long-name error, and the empty name below draws the no-name
  // error.
  save.SaveFile.SetText("abcdefghi.tkh");
  save.SaveOK.Press();
  app.Window<taskhelm::SvFile>().SaveFile.SetText("");
  app.Window<taskhelm::SvFile>().SaveOK.Press();

  auto& send = app.Window<taskhelm::SendCutFiles>();
  EXPECT_EQ(send.btnDone.Caption(), "Finalizar");
  f.s.FileMenuIndex = 1;
  // XX1 is an unknown token, which draws the unknown-parameter box. The empty e.tkh draws the
  // bad-settings-file box.
  send.SetFileName(f.folder.Write("s.tkh", "!HO1 XX1 \r\n"));
  send.ReadSettingsFile();
  app.Window<taskhelm::SendCutFiles>().SetFileName(f.folder.Write("e.tkh", "\r\n"));
  app.Window<taskhelm::SendCutFiles>().ReadSettingsFile();

  auto& flash = app.Window<taskhelm::Flash>();
  EXPECT_EQ(flash.Caption(), "Instalación de Archivo de Actualización Quorvane");
  f.firmware.faults.silentFrom = 0;
  // Queued in host.openFiles before Command1 is pressed, so the window opens this 64000-byte image
  // ending in the marker text.
  f.host.openFiles.push_back(f.folder.Write("x.bin", std::string(64000, 'x') + "Compiled:x"));
  flash.Command1.Press();
  flash.Command2.MouseMove();

  // Index 0 for the plot window, whose missing.plt draws its own message.
  f.s.FileMenuIndex = 0;
  auto& plot = app.Window<taskhelm::Plot>();
  plot.Dir1.SetPath(f.folder.path);
  plot.PltFile.SetText("missing.plt");
  plot.PlotOK.Press();
  // Only created, so its captions pass through the catalogue.
  app.Window<taskhelm::OpenBin>();

  EXPECT_EQ(app.T.Missing(), std::set<std::string>{});
  // Proves the error paths above actually ran and showed their boxes.
  EXPECT_FALSE(f.host.boxes.empty());
}

// The settings files' texts: the Spanish edition words those of their own table in Spanish and
// shows every other one as the English edition does.
TEST(SpanishTransferTexts, TheSettingsFilesWordOnlyTheirOwnTableInSpanish) {
  TransferFixture f({.edition = texts::Edition::Spanish});
  auto& save = f.app.Window<taskhelm::SvFile>();
  // Label1's and OK's captions stay in English, while the rest of the window is worded in Spanish.
  const std::vector<std::pair<std::string, std::string>> captions = {
      {save.Caption(), "Guardar los parámetros como"}, {save.Label1.Caption(), "File Name:"},
      {save.Label5.Caption(), "Mostrar Archivos Tipo:"},
      {save.Label6.Caption(), "Archivos Tipo(*.tkh)"}, {save.Label2.Caption(), "Directorios:"},
      {save.Label4.Caption(), "Unidad:"}, {save.SaveOK.Caption(), "OK"},
      {save.SaveCancel.Caption(), "Cancelar"}};
  for (const auto& [shown, wording] : captions) EXPECT_EQ(shown, wording);
  save.SaveFile.SetText("abcdefghi.tkh");
  save.SaveOK.Press();
  f.app.Window<taskhelm::SvFile>().SaveFile.SetText("");
  f.app.Window<taskhelm::SvFile>().SaveOK.Press();

  f.s.FileMenuIndex = 1;
  // Both lines go through the same s.tkh, which the second write overwrites.
  for (const char* line : {"!HO1 XX1 \r\n", "\r\n"}) {
    auto& send = f.app.Window<taskhelm::SendCutFiles>();
    send.SetFileName(f.folder.Write("s.tkh", line));
    send.ReadSettingsFile();
  }

  std::vector<std::pair<std::string, std::string>> boxes;  // title, text
  for (const auto& box : f.host.boxes) boxes.emplace_back(box.title, box.text);
  // Of the four boxes, only the unknown-parameter one is worded in Spanish.
  EXPECT_EQ(boxes, (std::vector<std::pair<std::string, std::string>>{
                       {"ERROR", "File Name is too long: abcdefghi.tkh"},
                       {"ERROR", "NO FILE NAME"},
                       {"Parámetros desconocidos", "Se ignoro parámetro desconocido en el archivo."},
                       {"Open Settings File", "Bad Settings File"}}));
  // The texts shown in English are not recorded as missing.
  EXPECT_EQ(f.app.T.Missing(), std::set<std::string>{});
}

// Every status line of the firmware window, each path taken once in the Spanish edition.
TEST(SpanishTransferTexts, EveryFirmwareStatusHasItsWording) {
  TransferFixture f({.edition = texts::Edition::Spanish});
  std::string image = std::string(64000, 'x') + "Compiled:x";
  struct Run {
    std::string name, bytes;
    // Empty means the device never refuses.
    std::optional<int> nakAfter;  // packets this run has acknowledged before the device refuses
  };
  std::vector<std::string> statuses;
  // Collects each distinct status text the Flash form shows as the runs go on.
  f.Watch("Flash", [&] { return f.app.Window<taskhelm::Flash>().StatusBar.Text(); }, statuses);
  // The runs cover a full image, a refusal after two packets, a marker-only file, an image without
  // the marker, and an image with a .txt name. The missing.bin pushed after the loop adds one more
  // path.
  for (const Run& run : {Run{"ok.bin", image, {}}, Run{"nak.bin", image, 2},
                         Run{"small.bin", "Compiled:", {}},
                         Run{"plain.bin", std::string(64000, 'x'), {}},
                         Run{"image.txt", image, {}}}) {
    // Cleared each run, so one run's refusal does not carry into the next.
    f.firmware.faults.nakFrom.reset();
    if (run.nakAfter)
      f.firmware.faults.nakFrom = static_cast<int>(f.firmware.Packets().size()) + *run.nakAfter;
    f.host.openFiles.push_back(f.folder.Write(run.name, run.bytes));
    auto& flash = f.app.Window<taskhelm::Flash>();
    flash.Command1.Press();
    flash.Command2.MouseMove();
    flash.Command2.Press();  // closes it: the next run has a fresh window
  }
  f.host.openFiles.push_back(f.folder.File("missing.bin"));
  f.app.Window<taskhelm::Flash>().Command1.Press();

  EXPECT_EQ(f.app.T.Missing(), std::set<std::string>{});
  // The first status must match exactly, trailing blanks included.
  for (const char* text : {"Información recibida             ", "La Instalación ha Finalizado",
                           "Transmisión de datos ha fallado", "Finalizado"})
    EXPECT_NE(std::find(statuses.begin(), statuses.end(), text), statuses.end()) << text;
}

}  // namespace
}  // namespace transfer_tests
