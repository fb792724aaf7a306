#pragma once
// Base of every dialog. A popup is created once by the PopupController and reused: shown, maybe
// paused or left open under another, and dismissed. Its node carries a SortingGroup (its drawing
// order among the open popups) and a CanvasGroup (its opacity and whether it takes touches);
// `container` is the body that scales in.
//
// Hooks run at these moments: BeforeShow / AfterShown around Show (AfterShown right away, not
// after the entry animation), BeforeDismiss / AfterDismissed, BeforePause / AfterPaused,
// BeforeResume / AfterResumed. A popup closes itself with Close().
#include <any>
#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/tween/Ease.h"
#include "ui/ShowAction.h"

namespace kb {

class CanvasGroup;
class PopupController;
class SortingGroup;

class Popup : public Component {
 public:
  Ref<Node> container;
  float duration = 0.2f;
  Ease ease = Ease::OutBack;
  bool isAnimScaleDown = false;
  ShowAction showAction = ShowAction::DoNothing;
  Ref<SortingGroup> canvas;
  Ref<CanvasGroup> canvasGroup;
  PopupController* controller = nullptr;
  std::any data;

  void Initialize(PopupController* owner);
  virtual void Show(std::any showData);
  virtual void Close();
  void Dismiss(bool animated = true);
  void Pause(bool animated = true);
  void Resume(std::any resumeData = {});
  void SetOrder(int order);
  int Order() const;

  void ShowAnim(std::function<void()> onCompleted, bool isShowAnim);
  void HideAnim(std::function<void()> onCompleted);

  // Shown, or open under another popup (not paused, not hidden).
  bool IsVisible() const;
  bool AcceptsTouches() const;

 protected:
  virtual void AfterInstantiate() {}
  virtual void BeforeShow() {}
  virtual void AfterShown() {}
  virtual void BeforeDismiss() {}
  virtual void AfterDismissed() {}
  virtual void BeforePause() {}
  virtual void AfterPaused() {}
  virtual void BeforeResume() {}
  virtual void AfterResumed() {}

 private:
  void SetTouches(bool on);
  void SetAlpha(float a);
  void SetContainerScale(float s);
};

}  // namespace kb
