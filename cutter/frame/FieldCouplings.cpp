/*
 * Holds the hooks the settings windows plug into their field table rows. Bound readers fetch model
 * limits from the shared state. The force checks keep the minimum at or below the maximum, warning
 * when they change a value. The blade offset coupling moves the minimum angle. The inch spin steps
 * move a box by whole inches and stop at a bound given in mils. Each hook works through a
 * SettingsField and its App's shared state, and the force checks read the other force setting as
 * already stored.
 */
#include "cutter/frame/FieldCouplings.h"

#include "platform/Numbers.h"
#include "startup/App.h"

namespace taskhelm {

int64_t ForceLow(const SharedState& s) { return s.ForceLimitLow; }
int64_t ForceHigh(const SharedState& s) { return s.ForceLimitHigh; }
int64_t PanelMaxX(const SharedState& s) { return s.PanelMaxX; }
int64_t PanelMaxY(const SharedState& s) { return s.PanelMaxY; }

constexpr const char* kMinAboveMax =
    "Minimum force set above Maximum, Minimum force decreased to Maximum value.";
constexpr const char* kMaxBelowMin =
    "Maximum force set below Minimum, Maximum force increased to Minimum value.";

void ForceMinCoupling(SettingsField& f) {
  SharedState& s = f.Application().s;
  // Re-checks the stored minimum against the current maximum; the result is one of two stored
  // int16 values, so the cast cannot lose anything.
  s.ForceMin = static_cast<int16_t>(ForceMinComparedFirst(f, s.ForceMin));
}

void ForceMaxCoupling(SettingsField& f) {
  SharedState& s = f.Application().s;
  s.ForceMax = static_cast<int16_t>(ForceMaxComparedFirst(f, s.ForceMax));
}

// Example: typed 120 with ForceMax 100 warns and gives 100; typed 100 is equal and kept.
int64_t ForceMinComparedFirst(SettingsField& f, int64_t typed) {
  const int64_t max = f.Application().s.ForceMax;
  if (typed <= max) return typed;
  f.Warn(kMinAboveMax);
  return max;
}

int64_t ForceMaxComparedFirst(SettingsField& f, int64_t typed) {
  const int64_t min = f.Application().s.ForceMin;
  if (typed >= min) return typed;
  f.Warn(kMaxBelowMin);
  return min;
}

void OffsetCoupling(SettingsField& f) {
  SharedState& s = f.Application().s;
  // An offset of 30 mils or more caps the minimum angle at 15; below 30 it is raised to the
  // window's floor (45 unless the FieldSet names one). Only a changed angle is redrawn.
  if (s.BladeOffset >= 30 && s.MinAngle > 15) {
    s.MinAngle = 15;
  } else if (s.BladeOffset < 30 && s.MinAngle < f.Set().MinAngleFloor()) {
    s.MinAngle = f.Set().MinAngleFloor();
  } else {
    return;
  }
  f.Set()["MinAng"].Show();
}

InchReading ReadInches(const SettingsField& f) {
  const double v = f.Reading();
  // In metric the reading is centimeters, so 50.8 becomes 20 inches; inches is rounded half to
  // even, mils is the unrounded inch value times 1000.
  const double inches = f.Application().s.MetricUnits ? v / 2.54 : v;
  return {v, platform::RoundHalfEven(inches), inches * 1000};
}

void InchStep(SettingsField& f, const InchReading& r, int direction, bool atBound,
              int64_t boundMils, InchBase base) {
  const char* pattern = f.View().spinPattern;
  // At a bound the box gets the bound converted from mils to the shown unit; metric or Exact steps
  // from the reading, while Whole steps from the rounded inches, so 12.4 in steps up to 13.
  if (atBound)
    f.Write(f.ToShown(static_cast<double>(boundMils)), pattern);
  else if (f.Application().s.MetricUnits || base == InchBase::Exact)
    f.Write(r.shown + direction, pattern);
  else
    f.Write(static_cast<double>(r.inches + direction), pattern);
  f.Validate();
}

void InchSpinDown(SettingsField& f, int64_t minMils) {
  const InchReading r = ReadInches(f);
  // Both the rounded inches and the exact reading are compared: with minMils 0, a reading of 0.3
  // in rounds to 0 and is held at 0 instead of stepping to -1.
  const bool atBound = r.inches * 1000 <= minMils || r.mils <= static_cast<double>(minMils);
  InchStep(f, r, -1, atBound, minMils, InchBase::Whole);
}

void InchSpinUp(SettingsField& f, int64_t maxMils) {
  const InchReading r = ReadInches(f);
  const bool atBound = r.inches * 1000 >= maxMils || r.mils >= static_cast<double>(maxMils);
  InchStep(f, r, +1, atBound, maxMils, InchBase::Whole);
}

void PanelSpinDown(SettingsField& f) { InchSpinDown(f, 0); }
void PanelXSpinUp(SettingsField& f) { InchSpinUp(f, f.Application().s.PanelMaxX); }
void PanelYSpinUpToMax(SettingsField& f) { InchSpinUp(f, f.Application().s.PanelMaxY); }
void LoopSizeSpinDown(SettingsField& f) { InchSpinDown(f, kLoopMin); }
void LoopSizeSpinUp(SettingsField& f) { InchSpinUp(f, kLoopMax); }

}  // namespace taskhelm
