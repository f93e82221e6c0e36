// The Spanish edition shows Spanish wording for every text of start-up and the port layer.
#include <gtest/gtest.h>

#include <filesystem>

#include "link/Identify.h"
#include "setup/Config.h"
#include "startup/Main.h"
#include "tests/support/AppFixture.h"

namespace taskhelm {
namespace {

// The identify exchange: a 3000 ms time-out and a reply length of 4 on the parallel port. It is
// queried directly below so the time-out box appears.
constexpr ExchangeRow kIdentify{.command = "!IC@", .timeoutMs = 3000, .lptLength = 4};

using testing_support::AppFixture;
using testing_support::AppOptions;

// Fixture options for the Spanish edition, on model 32 with no device id unless one is given.
AppOptions Spanish(int model = 32, std::optional<int> id = {}) {
  AppOptions o;
  o.model = model;
  o.deviceId = id;
  o.edition = texts::Edition::Spanish;
  return o;
}

// T.Missing() lists every text looked up that had no Spanish wording. Each test calls this last,
// so every text shown along the way is counted.
void ExpectAllSpanish(const AppFixture& f) {
  for (const std::string& missing : f.app.T.Missing()) ADD_FAILURE() << "no Spanish for: " << missing;
}

TEST(SpanishTexts, StartUpAndItsFailures) {
  // A blank SharedState and an unreadable INI file, with a silent device and a Config window whose
  // operator cancels, take Main down its failure paths. The first box must start with the Spanish
  // INI error.
  AppFixture f(Spanish());
  f.s = SharedState{};
  f.WriteIniText("garbage");
  f.device.faults.silent = true;
  f.host.modalOperators["Config"] = [](forms::Form& form) {
    static_cast<Config&>(form).ConfigCancel.Press();
  };
  f.host.Run([&] { Main(f.app); });
  ASSERT_FALSE(f.host.boxes.empty());
  EXPECT_EQ(f.host.boxes[0].text.rfind("Error al leer el archivo INI", 0), 0u);
  ExpectAllSpanish(f);
}

TEST(SpanishTexts, AStartUpFileThatCannotBeReplaced) {
  AppFixture f(Spanish());
  f.s.ReportErrors = false;
  // A directory in place of the INI file makes ReadIniFile fail with error 75. Even with
  // ReportErrors off, one box is still shown.
  std::filesystem::remove(f.app.IniPath());
  std::filesystem::create_directory(f.app.IniPath());
  EXPECT_FALSE(ReadIniFile(f.app));
  ASSERT_EQ(f.host.boxes.size(), 1u);
  EXPECT_EQ(f.host.boxes[0].text,
            "Error al leer el archivo INI - Se usan los valores por omisión, el archivo queda "
            "como está\rError #  75  No es un archivo normal");
  ExpectAllSpanish(f);
}

TEST(SpanishTexts, DeviceMessages) {
  // A model 32 device with id 20 fails VerifyModel for model 32. Then a silent query, a short dump
  // and a full transmit buffer each add a Spanish box, and the last one carries a Spanish title
  // too.
  AppFixture f(Spanish(32, 20));
  f.s.NotConnectedText = "Green light Not ON or Cutter Not Connected to ";
  EXPECT_FALSE(VerifyModel(f.app, 32));
  ASSERT_EQ(f.host.boxes.size(), 1u);
  EXPECT_EQ(f.host.boxes[0].text, "Modelo Quorvane Incorrecto.\r\nPor favor intente ");
  f.device.faults.silent = true;
  std::string reply;
  f.app.port.Query(kIdentify, reply);
  EXPECT_EQ(f.host.LastBox()->text,
            "La luz verde no se encuentra encendida o el ploter no esta conectado a COM1.");
  // Resetting the faults clears silence before the short dump is set.
  f.device.faults = {};
  f.device.faults.shortDump = true;
  ReadDeviceSettings(f.app);
  EXPECT_EQ(f.host.LastBox()->text, "Numero equivocado de parámetros retornado.");
  ASSERT_TRUE(f.app.port.OpenPort());
  f.line.RaiseEvent(platform::LineEvent::TransmitBufferFull);
  f.app.port.Comm1_OnComm();
  EXPECT_EQ(f.host.LastBox()->text, " Banco de Memoria Saturado");
  EXPECT_EQ(f.host.LastBox()->title, "Error de comunicación");
  ExpectAllSpanish(f);
}

TEST(SpanishTexts, ParallelPortMessages) {
  AppFixture f(Spanish());
  f.UseParallelPort(1);
  // Each error code, 5, 21 and 1121, fails an open with result -2; then an open that succeeds but
  // cannot set time-outs follows. Only the first box, from code 5, is checked.
  for (int code : {5, 21, 1121}) {
    f.parlink.openResult = -2;
    f.parlink.openError = code;
    f.app.port.OpenLptPort("LPT1");
  }
  f.parlink.openResult = 1;
  f.parlink.setTimeoutsOk = false;
  f.app.port.OpenLptPort("LPT1");
  EXPECT_EQ(f.host.boxes[0].text,
            "No se pudo abrir LPT1\r\nAcceso negado por Windows. \r\nVerifique no hay otro programa "
            "utilizando el puerto serial. ");
  // Without the library: both lines Spanish, the loader's own reason as the system gives it.
  f.app.port.CloseLptPort();
  // Boxes are cleared so the two library failures are counted from zero.
  f.host.boxes.clear();
  // The first open fails because the library cannot load. The second fails because the library
  // lacks WriteLPT.
  f.parlink.loadable = false;
  f.app.port.OpenLptPort("LPT1");
  f.parlink.error.kind = platform::ParlinkLoadError::Kind::LacksFunction;
  f.parlink.error.detail = "WriteLPT";
  f.app.port.OpenLptPort("LPT1");
  ASSERT_EQ(f.host.boxes.size(), 2u);
  EXPECT_EQ(f.host.boxes[0].text,
            "No se pudo abrir LPT1\r\nLa biblioteca del puerto paralelo libparlink.so no se pudo "
            "cargar (se buscó en /opt/taskhelm, la ruta de búsqueda de bibliotecas): libparlink.so: "
            "cannot open shared object file");
  EXPECT_EQ(f.host.boxes[1].text,
            "No se pudo abrir LPT1\r\nLa biblioteca del puerto paralelo libparlink.so no tiene la "
            "función WriteLPT.");
  ExpectAllSpanish(f);
}

}  // namespace
}  // namespace taskhelm
