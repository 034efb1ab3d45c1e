/*
 * Turns elapsed time t out of a duration d into an eased fraction, normally 0 at the start and 1
 * at the end. Evaluate holds the plain curves itself and hands bounce and flash to the helpers
 * above it. Elastic and back curves leave the 0..1 range on the way, and a flash with an even
 * number of steps ends back at 0. Nothing is stored between calls.
 */
#include "engine/tween/easing.h"

#include <cmath>

namespace eng {
namespace {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kHalfPi = kPi * 0.5f;
constexpr float kTwoPi = kPi * 2;

// Four parabolas of the same width factor, 7.5625 = 2.75 squared. They meet at 1 for x = 0.364,
// 0.727 and 0.909, and the dips between them reach 0.75, 0.9375 and 0.984375, each a quarter as
// deep as the one before. At x = 1 the last gives 0.015625 + 0.984375 = 1.
float BounceOut(float t, float d) {
  const float x = t / d;
  if (x < 1 / 2.75f) return 7.5625f * x * x;
  if (x < 2 / 2.75f) {
    const float y = x - 1.5f / 2.75f;
    return 7.5625f * y * y + 0.75f;
  }
  if (x < 2.5f / 2.75f) {
    const float y = x - 2.25f / 2.75f;
    return 7.5625f * y * y + 0.9375f;
  }
  const float y = x - 2.625f / 2.75f;
  return 7.5625f * y * y + 0.984375f;
}
float BounceIn(float t, float d) { return 1 - BounceOut(d - t, d); }
float BounceInOut(float t, float d) {
  if (t < d * 0.5f) return BounceIn(t * 2, d) * 0.5f;
  return BounceOut(t * 2 - d, d) * 0.5f + 0.5f;
}

// Elastic phase shift for the amplitude; an amplitude under 1 is taken as 1.
float ElasticShift(float& amplitude, float period) {
  // The shift makes the sine equal -1/amplitude at zero offset, so the curve meets its end value
  // exactly. Amplitude 1 needs a quarter period, amplitude 2 a twelfth. The amplitude is a
  // reference because the caller multiplies by the raised value.
  if (amplitude < 1) {
    amplitude = 1;
    return period / 4;
  }
  return period / kTwoPi * std::asin(1 / amplitude);
}

// --- flash family: the duration is cut into `flashes` steps; odd steps run
// forward, even ones back, each with its own in/out curve; the period weighs
// the steps so that they decay (period > 0) or grow (period < 0).
struct FlashStep {
  int index;
  float duration;
  float dir;
  float time;  // within the step, already mirrored for backward steps
};

FlashStep MakeFlashStep(float time, float duration, float flashes) {
  FlashStep s{};
  // With duration 1, 4 flashes and time 0.3: 1.2 rounds up to step 2, which is 0.25 long and runs
  // backward. The 0.05 spent in it is mirrored to 0.2, so the step stands at 0.8 on its way down.
  s.index = static_cast<int>(std::ceil((time / duration) * flashes));
  s.duration = duration / flashes;
  time -= s.duration * static_cast<float>(s.index - 1);
  s.dir = (s.index % 2 != 0) ? 1.0f : -1.0f;
  if (s.dir < 0) time -= s.duration;
  s.time = time * s.dir;
  return s;
}

float WeightedFlash(float flashes, float period, int stepIndex, float dir, float res) {
  float eased = 0;
  float finalDecimals = 0;
  // Odd counts use the previous step so that the backward curve is not clamped.
  const int whole = static_cast<int>(flashes);
  if (dir > 0 && whole % 2 == 0) ++stepIndex;
  else if (dir < 0 && whole % 2 != 0) ++stepIndex;
  // With 4 flashes, the adjustment above gives steps 1 and 2 the index 2, and 3 and 4 the index 4,
  // so both sides of a peak match. At period 1 the first peak is 1 * (4 - 2) / 4 = 0.5; at period
  // -1 the peaks are 0.5, then 1.
  if (period > 0) {
    const float truncated = std::trunc(flashes);
    finalDecimals = flashes - truncated;
    // An odd count ends on a forward step, whose weight has decayed to 0. This term lifts it back:
    // with 5 flashes it is 1 * 5 / 5 = 1 at the last step.
    if (std::fmod(truncated, 2.0f) > 0) finalDecimals = 1 - finalDecimals;
    finalDecimals = (finalDecimals * static_cast<float>(stepIndex)) / flashes;
    eased = (res * (flashes - static_cast<float>(stepIndex))) / flashes;
  } else if (period < 0) {
    period = -period;
    eased = (res * static_cast<float>(stepIndex)) / flashes;
  }
  // The period blends the two: 0 leaves the step as it is, 1 replaces it with the weighted value.
  const float diff = eased - res;
  res += diff * period + finalDecimals;
  return res > 1 ? 1 : res;
}

float FlashEase(Ease ease, float time, float duration, float flashes, float period) {
  if (flashes < 1) flashes = 1;  // no flash at all would divide by zero
  FlashStep s = MakeFlashStep(time, duration, flashes);
  const float x = s.time / s.duration;
  float res = 0;
  switch (ease) {
    case Ease::Flash: res = x; break;
    case Ease::InFlash: res = x * x; break;
    case Ease::OutFlash: res = -x * (x - 2); break;
    default: {  // InOutFlash
      const float h = x * 2;
      res = h < 1 ? 0.5f * h * h : -0.5f * ((h - 1) * (h - 3) - 1);
      break;
    }
  }
  return WeightedFlash(flashes, period, s.index, s.dir, res);
}

}  // namespace

// A further flash ease must also be added to the cases of Evaluate and FlashEase, whose default
// branch treats it as InOutFlash.
bool IsFlashEase(Ease ease) {
  return ease == Ease::Flash || ease == Ease::InFlash || ease == Ease::OutFlash || ease == Ease::InOutFlash;
}

float Evaluate(Ease ease, float t, float d, float s, float period) {
  // A tween without length is at its end at once, and the divisions below need d above 0. t has to
  // lie within 0..d, as it is not clamped here.
  if (d <= 0) return 1;
  const float x = t / d;       // progress 0..1
  const float y = x - 1;       // for the out eases
  const float h = t / (d / 2); // half-durations 0..2, for the in-out eases
  switch (ease) {
    case Ease::Linear: return x;
    case Ease::InSine: return -std::cos(x * kHalfPi) + 1;
    case Ease::OutSine: return std::sin(x * kHalfPi);
    case Ease::InOutSine: return -0.5f * (std::cos(kPi * x) - 1);
    case Ease::InQuad: return x * x;
    case Ease::OutQuad: return -x * (x - 2);
    case Ease::InOutQuad:
      if (h < 1) return 0.5f * h * h;
      // Continues from 0.5 at h = 1 to 1 at h = 2; h = 1.5 gives -0.5 * (0.5 * -1.5 - 1) = 0.875.
      return -0.5f * ((h - 1) * (h - 3) - 1);
    case Ease::InCubic: return x * x * x;
    case Ease::OutCubic: return y * y * y + 1;
    case Ease::InOutCubic: {
      if (h < 1) return 0.5f * h * h * h;
      const float k = h - 2;
      return 0.5f * (k * k * k + 2);
    }
    case Ease::InQuart: return x * x * x * x;
    case Ease::OutQuart: return -(y * y * y * y - 1);
    case Ease::InOutQuart: {
      if (h < 1) return 0.5f * h * h * h * h;
      const float k = h - 2;
      return -0.5f * (k * k * k * k - 2);
    }
    case Ease::InQuint: return x * x * x * x * x;
    case Ease::OutQuint: return y * y * y * y * y + 1;
    case Ease::InOutQuint: {
      if (h < 1) return 0.5f * h * h * h * h * h;
      const float k = h - 2;
      return 0.5f * (k * k * k * k * k + 2);
    }
    // The power is still about 0.001 at t = 0, so the exact end value is returned separately here
    // and in the other exponential and elastic eases.
    case Ease::InExpo: return t == 0 ? 0 : std::pow(2.0f, 10 * (x - 1));
    case Ease::OutExpo: return t == d ? 1 : -std::pow(2.0f, -10 * x) + 1;
    case Ease::InOutExpo:
      if (t == 0) return 0;
      if (t == d) return 1;
      if (h < 1) return 0.5f * std::pow(2.0f, 10 * (h - 1));
      return 0.5f * (-std::pow(2.0f, -10 * (h - 1)) + 2);
    case Ease::InCirc: return -(std::sqrt(1 - x * x) - 1);
    case Ease::OutCirc: return std::sqrt(1 - y * y);
    case Ease::InOutCirc: {
      if (h < 1) return -0.5f * (std::sqrt(1 - h * h) - 1);
      const float k = h - 2;
      return 0.5f * (std::sqrt(1 - k * k) + 1);
    }
    case Ease::InElastic: {
      if (t == 0) return 0;
      if (x == 1) return 1;
      // A period of 0 asks for the default, 0.3 of the duration.
      if (period == 0) period = d * 0.3f;
      const float shift = ElasticShift(s, period);
      return -(s * std::pow(2.0f, 10 * y) * std::sin((y * d - shift) * kTwoPi / period));
    }
    case Ease::OutElastic: {
      if (t == 0) return 0;
      if (x == 1) return 1;
      if (period == 0) period = d * 0.3f;
      const float shift = ElasticShift(s, period);
      return s * std::pow(2.0f, -10 * x) * std::sin((x * d - shift) * kTwoPi / period) + 1;
    }
    case Ease::InOutElastic: {
      if (t == 0) return 0;
      if (h == 2) return 1;
      if (period == 0) period = d * (0.3f * 1.5f);
      const float shift = ElasticShift(s, period);
      const float k = h - 1;
      if (h < 1) return -0.5f * (s * std::pow(2.0f, 10 * k) * std::sin((k * d - shift) * kTwoPi / period));
      return s * std::pow(2.0f, -10 * k) * std::sin((k * d - shift) * kTwoPi / period) * 0.5f + 1;
    }
    // s is the overshoot: with s = 1 and x = 0.25 this is 0.0625 * (0.5 - 1) = -0.031, a pull
    // below the start.
    case Ease::InBack: return x * x * ((s + 1) * x - s);
    case Ease::OutBack: return y * y * ((s + 1) * y + s) + 1;
    case Ease::InOutBack: {
      const float s2 = s * 1.525f;
      if (h < 1) return 0.5f * (h * h * ((s2 + 1) * h - s2));
      const float k = h - 2;
      return 0.5f * (k * k * ((s2 + 1) * k + s2) + 2);
    }
    case Ease::InBounce: return BounceIn(t, d);
    case Ease::OutBounce: return BounceOut(t, d);
    case Ease::InOutBounce: return BounceInOut(t, d);
    case Ease::Flash:
    case Ease::InFlash:
    case Ease::OutFlash:
    case Ease::InOutFlash: return FlashEase(ease, t, d, s, period);
  }
  // An ease without a case above gets the OutQuad curve.
  return -x * (x - 2);
}

}  // namespace eng
