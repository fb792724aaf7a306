#include "kingdom/RoomWorker.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"

namespace kb {

namespace {
constexpr Color kInk = Color::Hex(0x2a1a0e);

Image* Part(Node* parent, const char* name, Vec2 size, Vec2 at, Color c, Image::ShapeKind kind, float radius = 0) {
  Image* img = UiFactory::CreateImage(parent, name, size, c, kind);
  img->GetRectTransform()->SetAnchoredPosition(at);
  img->SetRaycastTarget(false);
  img->SetOutline(4, kInk);
  if (radius > 0) img->SetCornerRadius(radius);
  return img;
}
}  // namespace

RoomWorker* RoomWorker::Create(Node* parent, Color overalls, Vec2 at, float height) {
  RectTransform* root = UiFactory::CreateRect(parent, "Worker", {height * 0.5f, height}, at);
  Node* n = root->GetNode();
  const float s = height / 200;
  n->SetLocalScale({s, s});
  root->SetSizeDelta({100, 200});
  auto* worker = n->AddComponent<RoomWorker>();
  Node* body = UiFactory::CreateRect(n, "Body", {100, 200})->GetNode();
  const Color skin = Color::Hex(0xf7c99b);
  for (float x : {-16.0f, 16.0f}) Part(body, "Leg", {22, 56}, {x, -70}, Color::Hex(0x3c4a6b), Image::ShapeKind::RoundedRect, 8);
  Node* left = UiFactory::CreateRect(body, "ArmLeft", {10, 10}, {-34, 10})->GetNode();
  Part(left, "Arm", {18, 52}, {0, -22}, skin, Image::ShapeKind::RoundedRect, 8);
  Node* right = UiFactory::CreateRect(body, "ArmRight", {10, 10}, {34, 10})->GetNode();
  Part(right, "Arm", {18, 52}, {0, -22}, skin, Image::ShapeKind::RoundedRect, 8);
  Part(body, "Overalls", {70, 80}, {0, -10}, overalls, Image::ShapeKind::RoundedRect, 18);
  Part(body, "Pocket", {30, 20}, {0, -2}, Color::Lerp(overalls, Color::White(), 0.3f), Image::ShapeKind::RoundedRect, 5);
  Part(body, "Head", {66, 66}, {0, 56}, skin, Image::ShapeKind::Circle);
  for (float x : {-12.0f, 12.0f}) {
    Image* eye = UiFactory::CreateImage(body, "Eye", {9, 12}, kInk, Image::ShapeKind::Circle);
    eye->GetRectTransform()->SetAnchoredPosition({x, 58});
    eye->SetRaycastTarget(false);
  }
  Image* smile = UiFactory::CreateImage(body, "Smile", {22, 6}, kInk, Image::ShapeKind::RoundedRect);
  smile->GetRectTransform()->SetAnchoredPosition({0, 42});
  smile->SetCornerRadius(3);
  smile->SetRaycastTarget(false);
  Part(body, "Hat", {76, 30}, {0, 88}, Color::Hex(0xffc83d), Image::ShapeKind::RoundedRect, 14);
  Part(body, "Brim", {90, 10}, {0, 76}, Color::Hex(0xe0a81e), Image::ShapeKind::RoundedRect, 4);
  worker->body.Reset(body);
  worker->armLeft.Reset(left);
  worker->armRight.Reset(right);
  return worker;
}

void RoomWorker::Play(const std::string& animation, bool loop) {
  _animation = animation;
  _loop = loop;
  _time = 0;
}

void RoomWorker::Update() {
  _time += Time().UnscaledDeltaTime();
  Node* b = body.Get();
  if (!b) return;
  if (_animation == "Win") {
    const float hop = std::abs(std::sin(_time * 6.0f));
    b->GetComponent<RectTransform>()->SetAnchoredPosition({0, hop * 40});
    if (Node* l = armLeft.Get()) l->SetLocalRotation(-150 + 20 * std::sin(_time * 12));
    if (Node* r = armRight.Get()) r->SetLocalRotation(150 - 20 * std::sin(_time * 12));
  } else {
    b->GetComponent<RectTransform>()->SetAnchoredPosition({0, 3 * std::sin(_time * 2.5f)});
    if (Node* l = armLeft.Get()) l->SetLocalRotation(-8 * std::sin(_time * 2.5f));
    if (Node* r = armRight.Get()) r->SetLocalRotation(8 * std::sin(_time * 2.5f));
  }
}

}  // namespace kb
