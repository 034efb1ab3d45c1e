#pragma once
// Sizes its node to what its content needs (typically a scroll list's
// content, sized by its layout group) along each axis.
#include "engine/scene/component.h"

namespace eng {

class ContentSizeFitter : public Component {
 public:
  enum class FitMode { Unconstrained, MinSize, PreferredSize };

  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;

  // Resizes the node; true when its size changed.
  bool Fit();
};

}  // namespace eng
