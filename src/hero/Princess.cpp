/*
 * Builds the princess's lock, cage and skeleton and plays her animations. Setup() takes the lock
 * flags from the level data and creates the images at once, while StartUnit() later finds or adds
 * the skeleton and starts the idle loop. The animation methods all go through Play(), which does
 * nothing until a skeleton is set.
 */
#include "hero/Princess.h"

#include "level/LevelData.h"
#include "platform/core/Node.h"
#include "platform/core/Random.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/ui/Image.h"

namespace kb {

void Princess::Setup(const LevelUnit& data) {
  Unit::Setup(data);
  _wantsLock = data.lockObj;
  _wantsLock2 = data.lockObj2;
  // The cage exists from creation: room anchoring asks whether she is locked before her first frame.
  Node* node = GetNode();
  // An image already assigned is kept, and an existing "Lock" child is reused, so a second Setup()
  // adds no duplicate. The cage below follows the same rule.
  if (_wantsLock && !lockObj) {
    Node* lock = node->Find("Lock");
    if (!lock) lock = node->CreateChild("Lock");
    Image* image = lock->GetComponent<Image>();
    if (!image) image = lock->AddComponent<Image>();
    lockObj.Reset(image);
  }
  if (_wantsLock2 && !lockObj2) {
    Node* cage = node->Find("Cage");
    if (!cage) cage = node->CreateChild("Cage");
    Image* image = cage->GetComponent<Image>();
    if (!image) image = cage->AddComponent<Image>();
    lockObj2.Reset(image);
  }
}

void Princess::StartUnit() {
  Node* node = GetNode();
  if (!skeleton) skeleton.Reset(node->GetComponent<SkeletonRenderer>());
  if (!skeleton) {
    auto* graphic = node->AddComponent<SkeletonGraphic>();
    graphic->SetSkeletonData("princess");
    skeleton.Reset(graphic);
  }
  // The help icon is optional: without a "Help" child it stays null, and the opening animations
  // check for that.
  if (!helpIcon) {
    if (Node* help = node->Find("Help")) helpIcon.Reset(help);
  }
  PlayIdle(true);
}

void Princess::Play(const char* name, bool loop) {
  // Everything plays on track 0, so a new animation replaces the one before it.
  if (SkeletonRenderer* s = skeleton.Get()) s->Player().SetAnimation(0, name, loop);
}

void Princess::PlayIdle(bool) { Play("Idle", true); }
void Princess::PlayDead() { Play("Die", true); }

void Princess::PlayOpen() {
  if (helpIcon) helpIcon->SetActive(false);
  Play("Open", false);
}

void Princess::PlayOpenCage() {
  if (helpIcon) helpIcon->SetActive(false);
  Play("OpenCage", false);
}

void Princess::PlayWin(bool) {
  if (groundLock) groundLock->SetActive(false);
  Play(Random::Range(0, 2) == 0 ? "Win" : "Win2", true);
}

}  // namespace kb

namespace kb {
void Princess::SetLockObj(Image* image) { lockObj.Reset(image); }
void Princess::SetLockObj2(Image* image) { lockObj2.Reset(image); }
}  // namespace kb
