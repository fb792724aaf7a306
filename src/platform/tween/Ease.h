#pragma once
// Easing curves: map the linear progress t in [0, 1] of a tween to the eased progress. Every curve
// starts at 0 and ends at 1; the Back and Elastic families overshoot in between.
#include <string>
#include <string_view>

namespace kb {

enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};

// What a tween eases with when nobody says otherwise.
constexpr Ease kDefaultEase = Ease::OutQuad;

// The eased progress of t (clamped to [0, 1]).
float EaseValue(Ease ease, float t);

// "OutBack", "InOutQuad", ...; names of data files and editor settings.
const char* EaseName(Ease ease);
// The ease of a name (case sensitive); an unknown name logs once and gives the fallback.
Ease EaseFromName(std::string_view name, Ease fallback = kDefaultEase);

}  // namespace kb
