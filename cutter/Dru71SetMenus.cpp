// The cutter window's own menu command and its key chords.
#include "cutter/Dru71Set.h"
#include "link/ExchangeRow.h"
#include "link/Identify.h"
#include "link/Models.h"
#include "startup/App.h"

namespace taskhelm {

namespace {
// One exchange row for the motor voltage query, built once at compile time and reused by every
// click.
constexpr ExchangeRow kMotorVoltsQuery{.command = "!MV@", .timeoutMs = 2000, .lptLength = 3};
}  // namespace

void Dru71Set::DsplyMotorVoltsCom_Click() {
  // A failed model check ends the command before anything is sent.
  if (!VerifyModel(app, app.s.ModelCode)) return;
  std::string reply;
  // The query goes out before the model quirks are looked at, so a narrow cutter is still asked
  // even though its answer is not shown.
  const bool answered = app.port.Query(kMotorVoltsQuery, reply);
  std::string volts;
  if (app.model.Has(ModelQuirk::CutterFeatures)) {
    if (!answered) return;
    // Only the first two characters before any carriage return or NUL are shown; a shorter reply
    // shows what there is.
    volts = ReplyText(reply).substr(0, 2);
  } else if (app.model.Has(ModelQuirk::NarrowCutter)) {
    volts = "24";  // a fixed 24 V supply, whatever they answer
  } else {
    // A model with neither quirk shows nothing.
    return;
  }
  const std::string title = app.T("Motor Voltage");
  app.MsgBox(title + " = " + volts, forms::MsgButtons::OK, forms::MsgIcon::None, title);
}

void Dru71Set::HandleHotKeys(int keyCode, int shift) {
  // Alt+U toggles the max force lock on this window's fields; every key, Alt+U included, then
  // still reaches the service hot keys.
  if (keyCode == 'U' && (shift & forms::AltKey)) ToggleMaxForceLock(fields_);
  HandleServiceHotkeys(keyCode, shift);
}

}  // namespace taskhelm
