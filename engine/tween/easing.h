#pragma once
// Easing functions: time in [0, duration] to a progress that starts at 0 and
// (for all but the flash family with an even flash count) ends at 1.
// The formulas are Robert Penner's, in the form the common tweening library
// uses, with its overshoot/amplitude and period parameters; see
// docs/engine-time.md for the flash family.
namespace eng {

enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InElastic, OutElastic, InOutElastic,
  InBack, OutBack, InOutBack,
  InBounce, OutBounce, InOutBounce,
  Flash, InFlash, OutFlash, InOutFlash,
};

inline constexpr Ease kDefaultEase = Ease::OutQuad;
// Back eases: how far they overshoot; elastic eases: the amplitude; flash
// eases: the number of flashes (whole numbers only, see SetEase).
inline constexpr float kDefaultOvershoot = 1.70158f;
// Elastic eases: the period (0 picks 0.3 of the duration); flash eases: the
// weight of the flashes' decay (0 none).
inline constexpr float kDefaultPeriod = 0.0f;

float Evaluate(Ease ease, float time, float duration, float overshootOrAmplitude = kDefaultOvershoot,
               float period = kDefaultPeriod);

bool IsFlashEase(Ease ease);

}  // namespace eng
