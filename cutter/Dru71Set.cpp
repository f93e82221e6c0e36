/*
 * Sets up the shared knife-settings window for a cutter. It hands kCutterRules to KnifeWindow,
 * wires this window's events, and fills in the parts that depend on the model. Load shows the
 * parameters and clears SettingsSent. Each Activate then hides or shows controls for the held
 * model and fits the window to the frames left visible. The settings command is built by
 * CutterSettingsCommand from the shared state, so a send carries what the fields have written into
 * app.s.
 */
#include "cutter/Dru71Set.h"

#include "calibration/Openers.h"
#include "link/Models.h"
#include "servo/Openers.h"
#include "setup/StatusHints.h"
#include "startup/App.h"

namespace taskhelm {

namespace {

// Send and read-back failures name the port just used; the permanent send gives the cutter
// time to store its defaults before the read-back.
const SettingsWindowRules kCutterRules{
    .errorTitle = "Cutter Error",
    .errorPort = &SharedState::OpenPortName,
    .permanentReadBackDelayMs = 1400,
    .temporarySettleMs = 0,
    .wording = DeviceWording::Cutter,
    .versionBox = VersionBox::SoftwareAnswered,
    .memoryReplyKept = 10,
    .bladeHolderQuery = kBladeHolderQuery,
    .tractorQuestion = TractorQuestion::Ask,
};

}  // namespace

Dru71Set::Dru71Set(App& app)
    : KnifeWindow(app, "Dru71Set", kCutterRules) {
  PlaceControls();

  Load = [this] { Form_Load(); };
  Activate = [this] { Form_Activate(); };
  // The same hot-key handler is wired to the form, HiForce and UpdateDisplay, so it runs whichever
  // of these has focus.
  KeyDown = [this](int& keyCode, int shift) { HandleHotKeys(keyCode, shift); };
  HiForce.KeyDown = [this](int& keyCode, int shift) { HandleHotKeys(keyCode, shift); };
  UpdateDisplay.KeyDown = [this](int& keyCode, int shift) { HandleHotKeys(keyCode, shift); };

  CutEnable.Click = [this] { CutEnable_Click(); };
  PounceEnable.Click = [this] { PounceEnable_Click(); };
  LoopEnable.Click = [this] { LoopEnable_Click(); };
  TanEnable.LostFocus = [this] { TanEnable_LostFocus(); };

  DsplyMotorVoltsCom.Click = [this] { DsplyMotorVoltsCom_Click(); };
  UpdateFlash.Click = [this] { UpdateFlash_Click(); };
  // this->app names the member: the lambda captures only this, and the constructor's app parameter
  // would not outlive the constructor.
  DisplayFilter.Click = [this] { ShowFiltering(this->app, FilterOpening::ReadStateFirst); };
  CornerDisp.Click = [this] { ShowCornering(this->app); };
  Servotuner.Click = [this] { ShowServoTuner(this->app); };
  PenAdjust.Click = [this] { ShowPenAdjustment(this->app); };

  // Hints of the window's own controls (the frame and the fields show theirs).
  WireHints(app, StatusBar,
            {{&UpdateDisplay, "Click here to see current settings."},
             {&CutEnable, "Turn on Tag Board Cutout Mode."},
             {&LoopEnable, "Automatically create a service loop of media when cutting a sign."},
             {&TanEnable, "Enable or disable tangential cutting."}});
  // The wording is chosen each time the hint shows, by the CutterFeatures quirk of the model held
  // then.
  auto pounceHint = [this] {
    Hint(this->app.model.Has(ModelQuirk::CutterFeatures)
             ? "Turn on Pounce Mode.  Follow instructions in your user guide."
                               : "Turn on Pounce Mode.  Follow instructions in your pounce kit.");
  };
  PounceEnable.GotFocus = pounceHint;
  PounceEnable.MouseMove = pounceHint;
}

// Built from app.s rather than from the boxes, so only values the fields have already stored are
// sent.
std::string Dru71Set::SettingsCommand(SendMode mode) { return CutterSettingsCommand(app.s, mode); }

std::span<const UnitLabelRow> Dru71Set::UnitLabels() const {
  static constexpr UnitLabelRow kRows[] = {
      {"PanelXLab", "X-Axis ", UnitScale::Length},
      {"PanelYLab", "Y-Axis ", UnitScale::Length},
      {"LoopSizeLab", "Loop Size ", UnitScale::Length},
      {"CutLengthLab", "Cut ", UnitScale::Small},
      {"BlankLengthLab", "Blank ", UnitScale::Small},
  };
  return kRows;
}

std::string Dru71Set::HelpFileName() const {
  const ModelRow* row = app.model.Row();
  // Falls back to "drukh.hlp" when the model has no row or its row names no help file.
  return row && row->helpFile ? row->helpFile : "drukh.hlp";
}

void Dru71Set::Form_Load() {
  BeginLoad();
  InitInternationalStrings();
  ShowUnitLabels();
  ShowParam();
  CutAndBlankEnable();
  // A fresh opening counts as nothing sent yet.
  app.s.SettingsSent = false;
}

void Dru71Set::Form_Activate() {
  Servotuner.SetVisible(false);
  PenAdjust.SetVisible(false);
  // Reset to 45 on every Activate; only the cutter family below lowers it to 30, so a change of
  // model does not keep the old floor.
  MinAngleFloor = 45;
  // Starts below the feature frames; models without the features move it to the top further down.
  PlaceSendFrame(SendFramePlace::BelowFeatures);
  OptSep1.SetVisible(false);
  UpdateFlash.SetVisible(false);
  // Also lifts the maximum-force lock of Alt+U.
  SetEnabled({&HiForce, &HiForceSpin, &LoForce, &LoForceSpin}, true);

  const HeldModel& model = app.model;
  if (model.Family() == ModelFamily::Cutter) {
    SetCaption(app.T(ModelCaption(model, app.s.DeviceId)));
    SendSettingLab.SetCaption(app.T(model.Row()->sendLabel));
    const bool features = model.Has(ModelQuirk::CutterFeatures);
    Frame3D9.SetVisible(features);
    Frame3D10.SetVisible(features);
    // The tangential frame needs both the feature quirk and a tangential knife for this device id.
    Frame1.SetVisible(features && IsTangentialKnife(app.s.DeviceId));
    if (features) {
      SetVisible({&CutLengthLab, &CutLength, &CutLengthSpin, &BlankLengthLab, &BlankLength,
                  &BlankLengthSpin},
                 true);
      SetEnabled({&LoopEnable, &PounceEnable, &CutEnable}, true);
    } else {
      // Without the feature frames the send buttons move up.
      PlaceSendFrame(SendFramePlace::Top);
      UpdateDisplay.SetVisible(true);
    }
    DisplayFilter.SetVisible(true);
    CornerDisp.SetVisible(false);
    OptSep1.SetVisible(true);
    UpdateFlash.SetVisible(true);
    InitSignCutStrings();
    MinAngleFloor = 30;
  }
  // Runs after every visibility change above, so the window's size follows the frames left shown.
  FitToShownFrames();
  FocusUnitButton();
}

}  // namespace taskhelm
