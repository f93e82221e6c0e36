/*
 * Builds each settings field from its table row, finds its controls on the window and wires their
 * events, and turns box text into a stored setting and back. Text is read with the row's reader
 * and converted to device units through the UnitView. It is then rounded half to even, clamped to
 * bounds that may come from the shared state, stored through a SettingRef and shown again.
 * FieldSet owns one window's fields, looks them up by box name, commits the focused one before a
 * send or save, and passes unit switches and captions to every field. Rows are held by reference,
 * so the table must outlive the set.
 */
#include "cutter/frame/SettingsField.h"

#include <algorithm>
#include <stdexcept>

#include "platform/Numbers.h"
#include "setup/StatusHints.h"
#include "startup/App.h"
#include "startup/Main.h"

namespace taskhelm {
namespace {

// An absent name gives no control, while a named control that is missing or of another kind
// throws, so a wrong table row fails as the fields are built.
template <class C>
C* FindOf(forms::Form& form, const char* name, forms::ControlKind kind) {
  if (name == nullptr) return nullptr;
  forms::Control* c = form.FindControl(name);
  if (c == nullptr || c->Kind() != kind)
    throw std::logic_error(std::string("settings field control missing: ") + name);
  return static_cast<C*>(c);
}

}  // namespace

void SettingRef::Set(int64_t v) const {
  // Writes through whichever width the reference was made with; an empty reference drops the
  // value.
  if (narrow_) *narrow_ = static_cast<int16_t>(v);
  if (wide_) *wide_ = static_cast<int32_t>(v);
}

SettingRef Setting::In(SharedState& s) const {
  if (narrow_) return SettingRef(s.*narrow_);
  if (wide_) return SettingRef(s.*wide_);
  // With neither member set, the selector chooses; without a selector the reference is empty,
  // which Validate and Show treat as nothing to do.
  return select_ ? select_(s) : SettingRef();
}

SettingsField::SettingsField(FieldSet& set, const FieldSpec& row)
    : set_(set),
      spec_(row),
      box_(*FindOf<forms::TextBox>(set.Window(), row.box, forms::ControlKind::TextBox)),
      label_(FindOf<forms::Label>(set.Window(), row.label, forms::ControlKind::Label)),
      spin_(FindOf<forms::SpinButton>(set.Window(), row.spin, forms::ControlKind::SpinButton)) {
  // The handlers capture this, so the field must keep one address; FieldSet holds it through a
  // unique_ptr for that.
  Wire();
}

void SettingsField::Wire() {
  App& app = Application();
  // Any text change, typed or written by Show or a spin, marks the settings unsent.
  box_.Change = [&app] { app.s.SettingsSent = false; };
  box_.GotFocus = [this] { ShowHint(); };
  box_.MouseMove = [this] { ShowHint(); };
  if (label_) label_->MouseMove = [this] { ShowHint(); };
  // Enter moves on; the key itself still reaches the box.
  box_.KeyPress = [this](int& keyAscii) {
    if (keyAscii == forms::Key::Return) EnterPressed();
  };
  box_.LostFocus = [this] { Validate(); };
  if (spin_) {
    // A row's own spin hook replaces the plain step entirely and must validate by itself, as the
    // inch steps do.
    spin_->SpinDown = [this] { spec_.spinDown ? spec_.spinDown(*this) : Step(-1); };
    spin_->SpinUp = [this] { spec_.spinUp ? spec_.spinUp(*this) : Step(+1); };
  }
}

App& SettingsField::Application() const { return set_.Application(); }

const UnitView& SettingsField::View() const {
  return Application().s.MetricUnits ? spec_.metric : spec_.english;
}

double SettingsField::Reading() const {
  const App& app = Application();
  if (spec_.reader == Reader::Regional ||
      (spec_.reader == Reader::RegionalInMetric && app.s.MetricUnits))
    return platform::PlainReading(ToPointDecimal(app, box_.Text()));
  return platform::PlainReading(box_.Text());
}

// With mul 10 and div 1, a shown 2.5 is 25 in device units and 25 shows as 2.5.
double SettingsField::ToDevice(double shown) const { return shown * View().mul / View().div; }
double SettingsField::ToShown(double device) const { return device / View().mul * View().div; }

SettingRef SettingsField::Target() const { return spec_.setting.In(Application().s); }
int64_t SettingsField::Low() const { return spec_.low.In(Application().s); }
int64_t SettingsField::High() const { return spec_.high.In(Application().s); }

bool SettingsField::Validate() {
  SettingRef target = Target();
  // A field with no setting takes any text and stores nothing.
  if (!target) return true;
  // Cleared here so that only a Warn from this validation's hooks makes it return false.
  warned_ = false;
  // A box still showing its stored value keeps that exact value: the text is a rounded view, and
  // reading it back would move a setting the operator never touched (46.36 cm is not 18250 mils).
  const double stored = static_cast<double>(target.Get());
  const double x =
      box_.Text() == Format(ToShown(stored), View().pattern) ? stored : ToDevice(Reading());
  const int64_t low = Low(), high = High();
  int64_t v;
  if (spec_.beforeClamp) {
    // The hook sees the rounded value itself; far outside every bound, a huge entry is held at
    // a size that still rounds.
    constexpr double kFar = 1e15;
    // Example: 2.5 rounds to 2 and 3.5 to 4. A reading that is not a number fails the comparison
    // and becomes -1e15, and the hook's result is clamped all the same.
    const int64_t rounded = platform::RoundHalfEven(x >= -kFar ? std::min(x, kFar) : -kFar);
    v = std::clamp(spec_.beforeClamp(*this, rounded), low, high);
  } else if (!(x >= static_cast<double>(low))) {
    // Clamping before rounding keeps huge entries in range; with whole-number bounds it gives
    // what rounding first and clamping then would.
    v = low;
  } else if (x > static_cast<double>(high)) {
    v = high;
  } else {
    // x already lies within the bounds here, so the rounded value does too.
    v = platform::RoundHalfEven(x);
  }
  target.Set(v);
  // The hook runs after the store, so a coupling sees the new value in the shared state; its Warn
  // makes this call return false.
  if (spec_.afterStore) spec_.afterStore(*this);
  // The box then shows what was stored, e.g. a typed 12.7 stored as 13 reads back as 13; with
  // Rewrite::No the typed text stays.
  if (spec_.rewrite == Rewrite::Yes) Show();
  return !warned_;
}

void SettingsField::Warn(std::string_view english) {
  App& app = Application();
  const std::string& window = set_.Window().Name();
  app.MsgBox(app.T(english, window), forms::MsgButtons::OK, forms::MsgIcon::None,
             app.T("WARNING", window));
  // Set once the modal box is closed; Validate reads it at its end.
  warned_ = true;
}

void SettingsField::Show() {
  if (SettingRef target = Target()) ShowValue(static_cast<double>(target.Get()));
}

void SettingsField::ShowValue(double device) { ShowValue(device, View().pattern); }

void SettingsField::ShowValue(double device, std::string_view pattern) {
  Write(ToShown(device), pattern);
}

std::string SettingsField::Format(double shown, std::string_view pattern) const {
  return platform::FormatNumber(shown, pattern, Application().regional.sDecimal);
}

void SettingsField::Write(double shown, std::string_view pattern) {
  box_.SetText(Format(shown, pattern));
}

void SettingsField::SwitchUnits() {
  const bool metric = Application().s.MetricUnits;
  const UnitSwitch rule = spec_.units;
  // ConvertText, and MetricConvertsText on switching into metric, convert the text itself.
  // ShowSetting, and MetricConvertsText on switching to English, show the stored value or the
  // row's shows choice. Keep leaves the box alone.
  if (rule == UnitSwitch::ConvertText || (rule == UnitSwitch::MetricConvertsText && metric)) {
    // Only the view changes: old shown -> new shown without the detour through device units.
    const UnitView& from = metric ? spec_.english : spec_.metric;
    const UnitView& to = View();
    double shown = Reading();
    // Same as converting to device units and back: English mul 1000 div 1 to metric mul 1000 div
    // 2.54 turns 1 in into 2.54 cm.
    if (from.mul != to.mul) shown = shown * from.mul / to.mul;
    Write(shown * to.div / from.div, to.pattern);
  } else if (rule != UnitSwitch::Keep) {
    const SettingRef shown = spec_.shows ? spec_.shows(Application().s) : Target();
    if (shown) ShowValue(static_cast<double>(shown.Get()));
  }
}

void SettingsField::Step(int direction) {
  const double shown = Reading();
  if (spec_.spinStop == SpinStop::AtBounds) {
    const double device = ToDevice(shown);
    const int64_t bound = direction < 0 ? Low() : High();
    // At or past the bound in the step's direction the box shows the bound itself, e.g. Low 0 with
    // a reading of 0 stays 0 instead of stepping below.
    if (direction < 0 ? device <= static_cast<double>(bound) : device >= static_cast<double>(bound)) {
      ShowValue(static_cast<double>(bound), View().spinPattern);
      Validate();
      return;
    }
  }
  // Otherwise the step is taken in the shown unit and Validate clamps and rounds, so with
  // SpinStop::Validation a step past a bound still lands on it.
  Write(shown + direction * View().step, View().spinPattern);
  Validate();
}

void SettingsField::ShowHint() {
  taskhelm::ShowHint(Application(), set_.StatusBar(), spec_.hint, set_.Window().Name());
}

void SettingsField::EnterPressed() {
  for (const char* name : spec_.next) {
    // The list ends at its first nullptr; a default row has none, so Enter leaves the focus where
    // it is.
    if (name == nullptr) break;
    forms::Control* c = set_.Window().FindControl(name);
    // Unknown names and controls that cannot take the focus now are skipped for the next name.
    if (c == nullptr || !CanTakeFocus(*c)) continue;
    if (c->Kind() == forms::ControlKind::TextBox) {
      auto* box = static_cast<forms::TextBox*>(c);
      // The caret goes after the last character with nothing selected.
      box->SetSelection(static_cast<int>(box->Text().size()), 0);
    }
    c->SetFocus();
    return;
  }
}

FieldSet::FieldSet(App& app, forms::Form& form, forms::TextBox& statusBar,
                   std::span<const FieldSpec> specs, const int16_t* minAngleFloor)
    : app_(app), form_(form), statusBar_(statusBar), minAngleFloor_(minAngleFloor) {
  // Fields are built in table order and look up their controls at once, so the form's controls
  // must exist before the set.
  for (const FieldSpec& row : specs) fields_.push_back(std::make_unique<SettingsField>(*this, row));
}

SettingsField& FieldSet::operator[](std::string_view box) const {
  for (const auto& f : fields_)
    if (box == f->Spec().box) return *f;
  // An unknown box name throws instead of giving a null field.
  throw std::out_of_range("no settings field " + std::string(box));
}

SettingsField* FieldSet::Focused() const {
  const forms::Control* active = form_.ActiveControl();
  // Only a field whose own text box is the active control counts; a focused spin button or label
  // gives none.
  for (const auto& f : fields_)
    if (&f->Box() == active) return f.get();
  return nullptr;
}

void FieldSet::CommitFocused(SendCause cause) {
  SettingsField* f = Focused();
  if (!f) return;
  const CommitOnSend commit = f->Spec().commit;
  // WhenAskedFirst commits only for a send that follows the unsent-changes question, not for a
  // button press.
  if (commit == CommitOnSend::Yes ||
      (commit == CommitOnSend::WhenAskedFirst && cause == SendCause::UpdateFirst))
    f->Validate();
}

bool FieldSet::CommitFocused() {
  SettingsField* f = Focused();
  // With no field focused there is nothing uncommitted, so the answer is true.
  return !f || f->Validate();
}

void FieldSet::ShowCaptions() {
  for (const auto& f : fields_)
    if (f->Caption() && f->Spec().caption)
      f->Caption()->SetCaption(app_.T(f->Spec().caption, form_.Name()));
}

void FieldSet::SwitchUnits() {
  for (const auto& f : fields_) f->SwitchUnits();
}

bool CanTakeFocus(const forms::Control& control) {
  if (!control.CanFocus()) return false;
  // Walks every container up to the top; one hidden or disabled frame is enough to refuse.
  for (const forms::Control* c = control.Container(); c; c = c->Container())
    if (!c->Visible() || !c->Enabled()) return false;
  return true;
}

}  // namespace taskhelm
