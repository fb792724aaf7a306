/*
 * Runs a queue of messages through one overlay, each passing through show, hide and complete.
 * Timer tasks hosted by the toast drive these steps, while Update only moves the opacity towards
 * the show flag. The isShowing flag stays set until the fade-out is over, and CompleteHiding then
 * starts the next message, so two never overlap.
 */
#include "services/Toast.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/Layers.h"
#include "platform/core/Node.h"
#include "platform/render/Camera.h"
#include "platform/render/Drawable.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"
#include "services/Timer.h"

namespace kb {

namespace {

constexpr float kHideSeconds = 1.0f;
constexpr float kFontSize = 46;
constexpr float kPadding = 30;
// Out of sight of the game's cameras; the toast has a camera of its own.
constexpr Vec2 kRigPosition{100000, -100000};

float PreferredWidth(Engine& engine, const std::string& text) {
  RenderSystem* render = engine.FindSystem<RenderSystem>();
  if (render && render->GetRenderer())
    return render->GetRenderer()->MeasureText(text, TextStyle{static_cast<int>(kFontSize), false, 0}).x;
  // Counts half the font size per byte: 10 bytes give 0.5 * 46 * 10 = 230.
  return 0.5f * kFontSize * static_cast<float>(text.size());  // no renderer (headless): an estimate
}

}  // namespace

Toast* Toast::CreateOverlay(Engine& engine) {
  int layer = Layers::NameToLayer("Toast");
  // Falls back to the interface layer when no "Toast" layer is defined.
  if (layer < 0) layer = Layers::kUI;
  Node* rig = engine.CreateNode("Toast Overlay");
  engine.DontDestroyOnLoad(rig);
  rig->SetPosition(kRigPosition);
  Camera* camera = Canvas::CreateInterfaceCamera(engine, "Toast Camera", kCameraDepth);
  camera->SetCullingMask(Layers::Mask(layer));
  camera->GetNode()->SetParent(rig, false);
  Canvas* canvas = Canvas::CreateScreenCanvas(engine, "Toast", camera, 30000, rig);
  Node* root = canvas->GetNode();
  root->SetLayer(layer);
  root->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);  // a message never takes a touch

  Image* background = UiFactory::CreateImage(root, "Background", {400, 110}, Color::Hex(0x1c1c24, 0.9f),
                                             Image::ShapeKind::RoundedRect);
  background->SetCornerRadius(40);
  background->SetRaycastTarget(false);
  background->GetRectTransform()->SetAnchoredPosition({0, -520});
  Label* message = UiFactory::CreateLabel(root, "Message", "", kFontSize, {1000, 110});
  message->GetRectTransform()->SetAnchoredPosition({0, -520});
  message->SetWrap(false);

  // Added after the background and the message, so that Awake has children to switch off.
  Toast* toast = root->AddComponent<Toast>();
  toast->backgroundTransform.Reset(background->GetNode());
  toast->messageTransform.Reset(message->GetNode());
  return toast;
}

void Toast::Show(const std::string& msg, float time) {
  Log::Info("Toast: ", msg);
  if (Toast* t = instance.Get())
    t->ShowMessage(msg, time);
}

void Toast::Awake() {
  instance.Reset(this);
  SetChildrenEnabled(false);
}

void Toast::OnDestroy() {
  // A newer toast may have taken over the reference; destroying an older one must not clear it.
  if (instance.Get() == this) instance.Reset();
}

void Toast::ShowMessage(const std::string& msg, float time) {
  queue.push_back(AToast{msg, time});
  ShowOldestToast();
}

void Toast::ShowOldestToast() {
  // Called both when a message arrives and when one has finished; a busy toast leaves the queue
  // alone until CompleteHiding calls again.
  if (queue.empty() || isShowing) return;
  AToast next = queue.front();
  queue.pop_front();
  Show(next);
}

void Toast::Show(const AToast& aToast) {
  SetMessage(aToast.msg);
  SetChildrenEnabled(true);
  _showFlag = true;
  // The time covers the visible part only. A message of 2 seconds occupies the toast for 3, as
  // Hide adds kHideSeconds before the next may start.
  Timer::Schedule(this, aToast.time, [this] { Hide(); });
  isShowing = true;
}

void Toast::SetMessage(const std::string& msg) {
  _message = msg;
  Node* text = messageTransform.Get();
  if (!text) return;
  if (Label* label = text->GetComponent<Label>()) label->SetText(msg);
  // Next frame, once the text is laid out: the background hugs the text.
  Timer::Schedule(this, 0, [this] {
    Node* bg = backgroundTransform.Get();
    RectTransform* rt = bg ? bg->GetComponent<RectTransform>() : nullptr;
    if (rt) rt->SetSizeWithCurrentAnchors(0, PreferredWidth(GetEngine(), _message) + kPadding);
  });
}

void Toast::Hide() {
  // Only the flag changes here. The children stay active for the hiding second, otherwise the
  // fade-out could not be seen.
  _showFlag = false;
  Timer::Schedule(this, kHideSeconds, [this] { CompleteHiding(); });
}

void Toast::CompleteHiding() {
  SetChildrenEnabled(false);
  // Must be cleared before the next call, which returns at once while isShowing is true.
  isShowing = false;
  ShowOldestToast();
}

void Toast::SetChildrenEnabled(bool enabled) {
  Node* node = GetNode();
  for (size_t i = 0; i < node->ChildCount(); ++i) node->Child(i)->SetActive(enabled);
}

void Toast::Update() {
  // Fades in quickly and out over the hiding second, as the animator's "show" flag asks.
  const float target = _showFlag ? 1.0f : 0.0f;
  // Opacity per second: 4 takes a full fade-in to 0.25 seconds, and the fade-out lasts exactly as
  // long as Hide waits.
  const float rate = _showFlag ? 4.0f : 1.0f / kHideSeconds;
  // The min and max stop the step at the target, so a long frame cannot push the opacity outside 0
  // to 1.
  _alpha = target > _alpha ? std::min(target, _alpha + rate * DeltaTime()) : std::max(target, _alpha - rate * DeltaTime());
  if (CanvasGroup* group = GetNode()->GetComponent<CanvasGroup>()) group->SetAlpha(_alpha);
}

}  // namespace kb
