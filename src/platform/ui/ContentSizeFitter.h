#pragma once
// Resizes its own rectangle to what its content asks for: the layout group on the same node,
// else its LayoutElement or image. Switching it off and on again forces a re-layout.
#include "platform/core/Component.h"

namespace kb {

class ContentSizeFitter : public Component {
 public:
  enum class FitMode { Unconstrained, MinSize, PreferredSize };
  FitMode HorizontalFit() const { return _horizontal; }
  void SetHorizontalFit(FitMode m) { _horizontal = m; }
  FitMode VerticalFit() const { return _vertical; }
  void SetVerticalFit(FitMode m) { _vertical = m; }

 protected:
  // Run by the layout system.
  friend class LayoutSystem;
  void SetLayout(int axis);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  FitMode _horizontal = FitMode::Unconstrained;
  FitMode _vertical = FitMode::Unconstrained;
};

}  // namespace kb
