/*
 * Builds and colours a row of marks showing how far the player is through the current group of
 * levels. Create lays out the nodes with plain white faces and fills the list of marks;
 * UpdateProgress, run from Start, reads the level counter and gives them their colours and
 * animations, and has to be called again when the counter changes while the bar is up.
 */
#include "level/ProgressLevel.h"

#include <string>

#include "level/ProgressMark.h"
#include "platform/core/Node.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"
#include "record/Data.h"

namespace kb {

namespace {
constexpr float kSmall = 44;
constexpr float kBig = 78;
constexpr float kStep = 96;
}  // namespace

void ProgressLevel::Awake() { instance.Reset(this); }

void ProgressLevel::Start() { UpdateProgress(); }

void ProgressLevel::Show(Image* mark, const ProgressIcon& icon) {
  mark->SetColor(icon.face);
  // Only the edge colour changes; the width set in Create is passed back in.
  mark->SetOutline(mark->OutlineWidth(), icon.edge);
}

void ProgressLevel::UpdateProgress() {
  // The counter counts from 0: n is the place of the level being played in its group, 0 for the fifth.
  const int n = (Data::CurrentLevel() + 1) % kMarks;
  // With five marks, counter 6 gives n = 2: marks 0 and 1 turn yellow and mark 1 animates. Counter
  // 4 gives n = 0: the whole row is yellow and the big last mark animates.
  const int animated = n == 0 ? kMarks - 1 : n - 1;
  for (int i = 0; i < kMarks; ++i) {
    Image* mark = listLevel[i].Get();
    if (!mark) continue;
    if (auto* anim = mark->GetNode()->GetComponent<ProgressMark>())
      anim->Play(i == animated ? ProgressMark::kAnim : ProgressMark::kDefault);
    if (i == kMarks - 1)
      Show(mark, n == 0 ? yellowIconBig : blackIconBig);
    else
      Show(mark, n == 0 || i < n ? yellowIconSmall : blackIconSmall);
  }
}

ProgressLevel* ProgressLevel::Create(Node* parent) {
  const float width = kStep * (kMarks - 1) + kBig;
  RectTransform* root = UiFactory::CreateRect(parent, "ProgressLevel", {width, kBig});
  Node* n = root->GetNode();
  Image* track = UiFactory::CreateImage(n, "Track", {kStep * (kMarks - 1), 14}, Color::Hex(0x2a1a0e, 0.55f),
                                        Image::ShapeKind::RoundedRect);
  track->SetCornerRadius(7);
  track->SetRaycastTarget(false);
  auto* bar = n->AddComponent<ProgressLevel>();
  for (int i = 0; i < kMarks; ++i) {
    bool big = i == kMarks - 1;
    float d = big ? kBig : kSmall;
    Image* mark = UiFactory::CreateImage(n, "Level" + std::to_string(i + 1), {d, d}, Color::White(),
                                         Image::ShapeKind::Circle);
    mark->SetOutline(big ? 6 : 5, Color::Black());
    mark->SetRaycastTarget(false);
    // Centres run from -192 to 192 with five marks, so the row is centred and the track, 384 wide,
    // ends under the middles of the outer marks.
    mark->GetRectTransform()->SetAnchoredPosition({-width / 2 + kBig / 2 + kStep * static_cast<float>(i), 0});
    if (big) {
      // The fifth level of a group is the big one: a ring marks it out.
      Image* ring = UiFactory::CreateImage(mark->GetNode(), "Ring", {d * 0.5f, d * 0.5f}, Color(1, 1, 1, 0.85f),
                                           Image::ShapeKind::Circle);
      ring->SetRaycastTarget(false);
    }
    mark->GetNode()->AddComponent<ProgressMark>();
    bar->listLevel[i].Reset(mark);
  }
  return bar;
}

}  // namespace kb
