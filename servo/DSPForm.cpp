// The servo tuner's behaviour: its load and activation reads, the parse of the device's reply
// lists, and the sends of each group.
#include "servo/DSPForm.h"

#include <algorithm>

#include "link/ReplyList.h"
#include "platform/Numbers.h"
#include "servo/DSPTestForm.h"
#include "servo/ServoNumbers.h"
#include "startup/App.h"
#include "startup/Main.h"

namespace taskhelm {

namespace {

// Index of the friction box (X_Friction, Y_Friction) within each axis's row of paramBoxes_.
constexpr int kFrictionIndex = 6;  // read and sent like the others, never shown
// The one pattern for parameter boxes, used both when DisplayServoParams shows read values and
// when CommitServoParam rewrites a box, so the two always agree.
constexpr const char* kParamPattern = "0.000";

}  // namespace

DSPForm::DSPForm(App& app) : forms::Form(app.host, "DSPForm"), app_(app) {
  Layout();
  Load = [this] { Form_Load(); };
  Activate = [this] { DSPForm_Activate(); };
  for (int axis = 0; axis < kAxes; ++axis) {
    for (int index = 0; index < servo::kParamCount; ++index) {
      forms::TextBox& box = *paramBoxes_[axis][index];
      // KeyUp fires for every key; CommitServoParam ignores all but Return.
      box.KeyUp = [this, axis, index, &box](int& keyCode, int) {
        CommitServoParam(keyCode, axis, index, box);
      };
      // Leaving the box counts as Enter: the axis goes out on every focus change.
      box.LostFocus = [this, axis, index, &box] {
        CommitServoParam(forms::Key::Return, axis, index, box);
      };
    }
    // Protection boxes send only on Return, unlike the jam boxes below, which also send on Tab and
    // on losing focus.
    for (forms::TextBox* box : protectionBoxes_[axis])
      box->KeyUp = [this](int& keyCode, int) {
        if (keyCode != forms::Key::Return) return;
        // SendProtection ends with a re-read whose row allows up to 30000 ms per axis, hence the
        // hourglass.
        app_.SetPointer(forms::Pointer::Hourglass);
        SendProtection();
        app_.SetPointer(forms::Pointer::Default);
      };
  }
  for (forms::TextBox* box : jamBoxes_) {
    box->KeyUp = [this](int& keyCode, int) {
      if (keyCode != forms::Key::Tab && keyCode != forms::Key::Return) return;
      app_.SetPointer(forms::Pointer::Hourglass);
      SendJamSettings();
      app_.SetPointer(forms::Pointer::Default);
    };
    // A focus change sends the jam group and re-reads it, without the hourglass.
    box->LostFocus = [this] { SendJamSettings(); };
  }
  Command1.Click = [this] { Command1_Click(); };
  ViewTestButton.Click = [this] { ViewTestButton_Click(); };
}

void DSPForm::Form_Load() {
  // DisplayServoParams skips kFrictionIndex, so these texts stay in the friction boxes.
  X_Friction.SetText(Text("unused"));
  Y_Friction.SetText(Text("unused"));
  ShowCaptions();

  SharedState& s = app_.s;
  // The parallel port is closed before FlashMode is set and the port is reopened under it.
  app_.port.CloseLptPort();
  // The parallel path takes the firmware timing from here on; only the firmware window clears it.
  s.FlashMode = true;
  // The pointer stays an hourglass; DSPForm_Activate sets it back after its reads.
  app_.SetPointer(forms::Pointer::Hourglass);
  app_.port.OpenPort();
  s.SendingFile = false;
}

void DSPForm::DSPForm_Activate() {
  app_.SetPointer(forms::Pointer::Hourglass);
  // Both axes are read before DisplayServoParams, so one pass fills both rows; a failed read
  // leaves that axis's flags as they were.
  GetXCoefficients();
  GetYCoefficients();
  DisplayServoParams();
  ReadProtection();
  ReadJamSettings();
  GetXVelCoeffs();
  ReadYVelocityCoeffs();
  app_.SetPointer(forms::Pointer::Default);
}

bool DSPForm::QueryValues(const ExchangeRow& row, size_t count) {
  std::string reply;
  if (!app_.port.Query(row, reply)) return false;
  // Carries checks that this reply itself filled the first `count` slots, so stale values from an
  // earlier reply in the shared table are never taken for an answer.
  if (ParseReply(reply).Carries(count)) return true;
  app_.port.ReportNoReply();  // a reply without the group's numbers is no answer
  return false;
}

void DSPForm::ShowReplyValues(std::span<forms::TextBox* const> boxes) {
  // Callers show only after QueryValues has confirmed boxes.size() values, so every slot shown
  // comes from this reply.
  for (size_t i = 0; i < boxes.size(); ++i)
    boxes[i]->SetText(servo::PlainNumber(app_, ReplyValues[i]));
}

template <size_t N>
std::optional<std::array<std::string, N>> DSPForm::WireTexts(
    const std::array<forms::TextBox*, N>& boxes) {
  std::array<std::string, N> texts;
  for (size_t i = 0; i < N; ++i) {
    // The first box that fails stops the group: if the third protection box is bad, none of that
    // axis's four values go out.
    texts[i] = ToPointDecimal(app_, boxes[i]->Text());
    if (!platform::IsWireText(texts[i], platform::WireKind::Single)) {
      servo::ReportUnsendable(app_, BoxName(*boxes[i]));
      return std::nullopt;
    }
  }
  return texts;
}

std::string DSPForm::BoxName(const forms::TextBox& box) const {
  // The name is the frame caption, a space, then the caption of the label named after the box plus
  // "Label".
  const auto& frame = static_cast<const forms::Frame&>(*box.Container());
  const auto caption = std::find_if(captions_.begin(), captions_.end(), [&](const BoxCaption& c) {
    return c.label->Name() == box.Name() + "Label";
  });
  return frame.Caption() + " " + caption->label->Caption();
}

bool DSPForm::ReadServoParams(int axis) {
  const std::string command = servo::ReadServoParamsCommand(axis);
  if (!QueryValues(servo::kParamsRead.For(command), servo::kParamCount)) return false;
  // The first 12 reply values become the axis row. paramsShown_ is cleared so that commits wait
  // until DisplayServoParams has put these values in the boxes.
  std::copy_n(ReplyValues.begin(), servo::kParamCount, ServoParams[axis].begin());
  paramsRead_[axis] = true;
  paramsShown_[axis] = false;
  return true;
}

void DSPForm::DisplayServoParams() {
  // An axis the device never reported has no values to show: its table holds only zeros.
  for (int axis = 0; axis < kAxes; ++axis)
    for (int p = 0; p < servo::kParamCount; ++p)
      if (p != kFrictionIndex)
        paramBoxes_[axis][p]->SetText(
            paramsRead_[axis] ? platform::FormatNumber(ServoParams[axis][p], kParamPattern,
                                                       app_.regional.sDecimal)
                              : "");
  X_Friction.SetEnabled(false);
  Y_Friction.SetEnabled(false);
  // Only axes that were read become committable.
  paramsShown_ = paramsRead_;
}

void DSPForm::ReadProtection() {
  for (int axis = 0; axis < kAxes; ++axis) {
    // Without the X values the Y values are not asked for either.
    if (!QueryValues(servo::kProtectionRead.For(servo::ReadProtectionCommand(axis)),
                     protectionBoxes_[axis].size()))
      return;
    ShowReplyValues(protectionBoxes_[axis]);
    protectionRead_[axis] = true;
  }
}

void DSPForm::ReadJamSettings() {
  if (!QueryValues(servo::kJamRead, jamBoxes_.size())) return;
  ShowReplyValues(jamBoxes_);
  jamRead_ = true;
}

void DSPForm::ReadVelocityCoeffs(int axis) {
  if (QueryValues(servo::kVelocityRead.For(servo::VelocityCoeffsCommand(axis)),
                  velocityBoxes_[axis].size())) {
    ShowReplyValues(velocityBoxes_[axis]);
    return;
  }
  // Boxes show this text on failure instead of keeping old values.
  for (forms::TextBox* box : velocityBoxes_[axis]) box->SetText(Text("no resp."));
}

void DSPForm::SendServoParams(int axis) {
  // Until the boxes show the read values, nothing is sent.
  if (!paramsShown_[axis]) return;
  // No command is built when a value cannot be carried, and then nothing goes out.
  if (auto command = servo::SetServoParamsCommand(axis, ServoParams[axis]))
    app_.port.SendString(*command, kCommandTimeoutMs);
}

void DSPForm::SendProtection() {
  for (int axis = 0; axis < kAxes; ++axis) {
    // An axis never read is skipped.
    if (!protectionRead_[axis]) continue;
    if (auto texts = WireTexts(protectionBoxes_[axis]))
      app_.port.SendString(servo::SetProtectionCommand(axis, *texts), kCommandTimeoutMs);
  }
  // The group is re-read even when nothing was sent, so the boxes show what the device holds and a
  // rejected text is replaced.
  ReadProtection();
}

void DSPForm::SendJamSettings() {
  if (jamRead_) {
    if (auto texts = WireTexts(jamBoxes_))
      app_.port.SendString(servo::SetJamCommand(*texts), kCommandTimeoutMs);
  }
  ReadJamSettings();
}

void DSPForm::CommitServoParam(int keyCode, int axis, int index, forms::TextBox& box) {
  // LostFocus passes Return, so leaving a box commits it like Enter.
  if (keyCode != forms::Key::Return || !paramsShown_[axis]) return;
  const double typed = servo::TypedNumber(app_, box.Text());
  // A value out of range leaves the table unchanged.
  if (platform::FitsWire(typed, platform::WireKind::Single)) {
    ServoParams[axis][index] = static_cast<float>(typed);
    SendServoParams(axis);
  } else {
    servo::ReportUnsendable(app_, BoxName(box));
  }
  // The box is rewritten from the table either way: a rejected entry reverts to the last table
  // value, and an accepted one is shown in kParamPattern.
  box.SetText(platform::FormatNumber(ServoParams[axis][index], kParamPattern, app_.regional.sDecimal));
}

void DSPForm::Command1_Click() {
  app_.SetPointer(forms::Pointer::Hourglass);
  // Each group is skipped unless it was read.
  SendServoParams(0);
  SendServoParams(1);
  SendProtection();
  SendJamSettings();
  app_.SetPointer(forms::Pointer::Default);
}

// Opened modeless, so the tuner stays usable beside the test window.
void DSPForm::ViewTestButton_Click() { app_.Window<DSPTestForm>().Show(forms::ShowMode::Modeless); }

}  // namespace taskhelm
