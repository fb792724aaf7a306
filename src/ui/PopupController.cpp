/*
 * Makes each popup once from its template and runs the open ones as a stack. Update makes them a
 * few at a time, while Show, GetPopup, Has and AddTemplate call Initialize to make the rest on the
 * spot. Opening pushes onto _popups; closing takes the popup off before its hooks run, then
 * resumes the one beneath. Each stack change ends in Reorder, which derives the drawing orders
 * from the list positions. The loading overlay is separate from the stack, with a high order of
 * its own and a timer that hides it.
 */
#include "ui/PopupController.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/device/AppLifecycle.h"
#include "platform/render/Camera.h"
#include "platform/render/Drawable.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"
#include "record/UtilsMain.h"
#include "ui/Ads.h"
#include "ui/HeroFigure.h"
#include "ui/PopupHost.h"
#include "ui/Spinner.h"
#include "ui/UiStyle.h"

namespace kb {

namespace {

// The popups have a camera and canvas of their own, away from every scene's interface, drawn
// over all of them.
constexpr Vec2 kPopupCameraPosition{10000, 0};
constexpr int kPopupCameraDepth = 50;
constexpr int kPopupCanvasOrder = 100;
constexpr int kLoadingOrderAbovePopups = 1000;
constexpr const char* kHideLoadingTimer = "HideLoading";

}  // namespace

PopupController* PopupController::Create(Engine& engine, std::vector<PopupTemplate> templates) {
  Node* root = engine.CreateNode("PopupController");
  engine.DontDestroyOnLoad(root);
  Camera* camera = Canvas::CreateInterfaceCamera(engine, "Popup Camera", kPopupCameraDepth);
  camera->GetNode()->SetParent(root);
  camera->GetNode()->SetLocalPosition(kPopupCameraPosition);
  Canvas* canvas = Canvas::CreateScreenCanvas(engine, "PopupCanvas", camera, kPopupCanvasOrder, root);
  auto* controller = root->AddComponent<PopupController>();
  controller->popupTemplates = std::move(templates);
  controller->canvas.Reset(canvas);
  controller->loading.Reset(controller->BuildLoadingOverlay(canvas->GetNode()));
  return controller;
}

Node* PopupController::BuildLoadingOverlay(Node* parent) {
  Image* shade = UiStyle::CreateFullScreen(parent, "Loading", Palette::Night);
  Node* n = shade->GetNode();
  // 100 + 1000 gives 1100, while the popups count up from 101, so the overlay stays above them.
  n->AddComponent<SortingGroup>()->SetSortingOrder(kPopupCanvasOrder + kLoadingOrderAbovePopups);
  n->AddComponent<CanvasGroup>();
  loadingHero.Reset(HeroFigure::Create(n, "Hero", 360, {0, -60}));
  UiStyle::Localize(UiStyle::CreateHeadline(n, "Text", "", 72, {600, 110}, {30, -190}), "Loading");
  Node* spinner = UiStyle::CreateCoinIcon(n, 80, {-230, -190});
  spinner->AddComponent<Spinner>();
  n->SetActive(false);
  return n;
}

void PopupController::Awake() {
  if (Node* node = GetNode(); node && !node->Parent()) GetEngine().DontDestroyOnLoad(node);
  _resumeHandle = GetEngine().System<AppLifecycle>().Resumed.Connect([this] { OnApplicationResume(); });
}

// Making every popup costs about as much as the rest of the start together (9 ms here): none
// can be open in the first frame, so they are made in the frames after it.
constexpr size_t kTemplatesPerFrame = 4;

void PopupController::Start() { _startFrame = Time().FrameCount(); }

void PopupController::Update() {
  if (Time().FrameCount() == _startFrame) return;  // the first frame draws without them
  if (!_initialized) {
    // Ten templates are made as 4, 4 and 2 over three frames. _made moves on before the template
    // runs, so none is made twice.
    for (size_t n = 0; n < kTemplatesPerFrame && _made < popupTemplates.size(); ++n) Instantiate(popupTemplates[_made++]);
    if (_made < popupTemplates.size()) return;
    _initialized = true;
  }
  Component::Update();  // nothing left to do here: the engine stops calling
}

void PopupController::OnDestroy() {
  // The handler captures this, so it must not stay connected after the controller is gone. With no
  // lifecycle system there is nothing to disconnect from.
  if (auto* lifecycle = GetEngine().FindSystem<AppLifecycle>()) lifecycle->Resumed.Disconnect(_resumeHandle);
}

void PopupController::Initialize() {
  if (_initialized) return;
  // Set before the loop, so that a template which asks for a popup while being made does not start
  // the loop again.
  _initialized = true;
  while (_made < popupTemplates.size()) Instantiate(popupTemplates[_made++]);
}

void PopupController::AddTemplate(PopupTemplate make) {
  Initialize();
  Instantiate(make);
  popupTemplates.push_back(std::move(make));
  _made = popupTemplates.size();
}

void PopupController::Instantiate(const PopupTemplate& make) {
  Node* parent = canvas ? canvas->GetNode() : GetNode();
  Popup* popup = make ? make(parent) : nullptr;
  if (!popup) return;
  popup->GetNode()->SetActive(false);
  popup->Initialize(this);
  popup->SetOrder(BaseOrder() + 1);
  // The key is the object's actual class, so GetPopup finds a popup by that exact type and not by
  // a base class. emplace keeps the first entry of a class, and a second instance is destroyed
  // below.
  auto [it, added] = _popupDict.emplace(std::type_index(typeid(*popup)), popup);
  if (!added) {
    Log::Error("Two popup templates of the class ", typeid(*popup).name(), "; the second is not used");
    popup->GetNode()->Destroy();
  }
  // The loading overlay stays drawn above every popup.
  if (Node* l = loading.Get()) l->SetAsLastSibling();
}

int PopupController::BaseOrder() const { return canvas ? canvas->SortingOrder() : 0; }

void PopupController::Show(std::any showData, Popup* popup, ShowAction action) {
  if (!popup) return;
  Initialize();
  Popup* top = GetTopPopup();
  // A popup already on top is not shown again, and the new showData is dropped.
  if (top == popup) return;
  if (top) {
    top->showAction = action;
    switch (action) {
      case ShowAction::DoNothing:
        break;
      case ShowAction::PauseCurrent:
        top->Pause();
        break;
      case ShowAction::DismissCurrent:
        // Taken off the stack before Dismiss, because AfterDismissed runs inside that call and
        // must no longer find this popup on top.
        RemoveLast();
        top->Dismiss();
        break;
      default:
        Log::Error("Invalid showAction ", static_cast<int>(action), "; the popup underneath stays open");
        break;
    }
  }
  AddLast(popup);
  popup->Show(std::move(showData));
}

// Removes the popup from wherever it stands in the stack. Level touch comes back only if the stack
// is empty after the hooks, so a popup opened from AfterDismissed keeps it off. The new top is
// resumed even if it was left open and never paused.
void PopupController::Dismiss(Popup* popup) {
  if (!popup) return;
  Remove(popup);
  popup->Dismiss();
  if (_popups.empty()) SwitchLevelTouchOn();
  if (Popup* top = GetTopPopup()) top->Resume();
}

void PopupController::DismissCurrent() {
  if (Popup* top = GetTopPopup()) Dismiss(top);
}

void PopupController::DismissAll() {
  while (Popup* top = GetTopPopup()) {
    // Close is virtual, so a popup's own closing steps get their chance to run.
    top->Close();
    // A popup that refuses to close would hold the loop for ever: it is dismissed regardless.
    if (GetTopPopup() == top) {
      Log::Warn("A popup did not close when all were dismissed; dismissing it");
      Dismiss(top);
    }
  }
}

Popup* PopupController::GetTopPopup() const { return _popups.empty() ? nullptr : _popups.back(); }

bool PopupController::IsOpen(const Popup* popup) const {
  return std::find(_popups.begin(), _popups.end(), popup) != _popups.end();
}

void PopupController::AddLast(Popup* popup) {
  // A popup open further down moves to the top instead of being listed twice: A, B becomes B, A.
  _popups.remove(popup);
  _popups.push_back(popup);
  Reorder();
}

void PopupController::Remove(Popup* popup) {
  _popups.remove(popup);
  Reorder();
}

void PopupController::RemoveLast() {
  if (!_popups.empty()) _popups.pop_back();
  Reorder();
}

void PopupController::Reorder() {
  int order = BaseOrder();
  // With a base of 100, three open popups get 101, 102 and 103 from bottom to top.
  for (Popup* p : _popups) p->SetOrder(++order);
}

void PopupController::PlayLoading() {
  Node* l = loading.Get();
  if (!l) return;
  // Cancels the timer of an earlier HideLoading, which would otherwise switch the overlay off
  // during the new load. Its fade is stopped too, before the alpha goes back to 1.
  CancelInvoke(kHideLoadingTimer);
  if (auto* group = l->GetComponent<CanvasGroup>()) {
    Tweens::Kill(group);
    group->SetAlpha(1);
  }
  l->SetActive(true);
  HeroFigure::Play(loadingHero.Get(), "ATK_Hand_Leg", false);
  UtilsMain::isShowLoading = true;
}

void PopupController::HideLoading() {
  Node* l = loading.Get();
  if (!l || !l->ActiveSelf()) return;
  // The fade is only the look; the overlay goes away on the controller's own timer, which
  // stopping every tween between levels does not cancel.
  if (auto* group = l->GetComponent<CanvasGroup>()) Tweens::Fade(group, 0, kHideLoadingSeconds).SetEase(Ease::InCubic);
  Invoke(kHideLoadingTimer, kHideLoadingSeconds, [this] {
    if (Node* overlay = loading.Get()) overlay->SetActive(false);
    // The flag stays true through the fade, until the overlay is off.
    UtilsMain::isShowLoading = false;
  });
}

bool PopupController::IsLoadingShown() const { return loading && loading->ActiveSelf(); }

void PopupController::OnApplicationResume() {
  // Each flag swallows one resume. With both set, the first resume clears pauseGame, the second
  // clears isFirstPlay, and the third asks for the ad.
  if (UtilsMain::pauseGame) {
    UtilsMain::pauseGame = false;
    return;
  }
  if (isFirstPlay) {
    isFirstPlay = false;
    return;
  }
  Ads::ShowOpenAds({});
}

void PopupController::SwitchLevelTouchOff() {
  if (PopupHost* host = PopupHost::Current()) host->SetEnableTouch(false);
}

void PopupController::SwitchLevelTouchOn() {
  if (PopupHost* host = PopupHost::Current()) host->SetEnableTouch(true);
}

}  // namespace kb
