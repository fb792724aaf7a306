/*
 * Builds the factory popup from the room catalogue and runs it: one Room node per catalogue room,
 * with the current one active, and a strip of tabs in the same order. Each showing picks the
 * current room anew, refreshes the tabs and scrolls the strip to the right one. A tapped tab comes
 * in through ChangeToAnotherRoom, a finished room through OpenNewRoom. While a piece of the
 * current room is being upgraded, both Close and ChangeToAnotherRoom return without doing
 * anything. Tabs and catalogue rooms are matched by index, so their order must stay the same.
 */
#include "kingdom/RoomPopup.h"

#include <string>

#include "kingdom/Furniture.h"
#include "kingdom/KingdomArt.h"
#include "kingdom/KingdomCard.h"
#include "kingdom/KingdomCatalogue.h"
#include "kingdom/Room.h"
#include "kingdom/RoomCollectionItem.h"
#include "kingdom/RoomWorker.h"
#include "platform/core/Node.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/render/Drawable.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UiFactory.h"
#include "record/Data.h"
#include "ui/ButtonScroll.h"
#include "ui/PopupLayout.h"
#include "ui/ScrollRectScript.h"
#include "ui/UiStyle.h"

namespace kb {

namespace {
constexpr Vec2 kCard = KingdomCard::kSize;
constexpr Vec2 kView = KingdomCard::kView;
// Three slots, so a room shows at most three pieces. Steps of 330 leave 80 between slots that are
// 250 wide.
constexpr float kSlotX[] = {-330, 0, 330};
constexpr float kSlotY = -190;
constexpr float kButtonY = -400;
constexpr Vec2 kFixSize{250, 100};
constexpr Vec2 kStrip{780, 200};
constexpr Vec2 kTab{200, 180};
constexpr float kTabGap = 220;
constexpr float kStripY = -590;

// Hands the button back as the result and its label through `price`, which may be null. The label
// moves 28 to the right to make room for the coin, which takes up -106 to -50.
Button* PriceButton(Node* parent, const std::string& name, Color face, Vec2 at, Label** price) {
  Button* b = UiStyle::CreateButton(parent, name, "", kFixSize, face, at);
  UiStyle::CreateCoinIcon(b->GetNode(), 56, {-78, 4});
  *price = UiStyle::Caption(b);
  if (*price) (*price)->GetNode()->GetComponent<RectTransform>()->SetAnchoredPosition({28, 4});
  return b;
}
}  // namespace

Popup* RoomPopup::Create(Node* parent) {
  auto* popup = PopupLayout::CreateWithTerm<RoomPopup>(parent, "RoomPopup", kCard, "Factory");
  // BuildRooms does nothing as long as `view` is unset.
  popup->view.Reset(KingdomCard::Build(popup, "Rooms"));
  return popup;
}

void RoomPopup::AfterInstantiate() { BuildRooms(); }

// Can be called repeatedly: it returns early while the view, the card or the catalogue is absent,
// and a filled _roomList marks the rooms as built. That is why BeforeShow can call it each time.
void RoomPopup::BuildRooms() {
  KingdomCatalogue::Ensure();
  Node* parent = view.Get();
  Node* card = PopupLayout::Card(this);
  const auto& factory = KingdomCatalogue::Factory;
  if (!parent || !card || !factory || !_roomList.empty()) return;

  for (const RoomResources& data : factory->Rooms) {
    Node* n = UiFactory::CreateStretched(parent, std::string("Room_") + RoomTypeName(data.roomType))->GetNode();
    KingdomArt::RoomBackdrop(n, data.roomType, kView);
    auto* room = n->AddComponent<Room>();
    room->_roomPopup = this;
    room->_roomType = data.roomType;
    room->_originalParentTransform.Reset(parent);
    for (size_t i = 0; i < data.Funitures.size() && i < std::size(kSlotX); ++i) {
      Node* slot = UiFactory::CreateRect(n, "Furniture" + std::to_string(i + 1), {kFixSize.x, kView.y})->GetNode();
      auto* piece = slot->AddComponent<Furniture>();
      // Furniture counts its index from 1, unlike the slot positions in kSlotX.
      piece->_furnitureIndex = static_cast<int>(i) + 1;
      piece->_furnitureImage.Reset(UiFactory::CreateRect(slot, "Image", KingdomArt::kFurnitureSize, {0, kSlotY})->GetNode());
      Label* canPrice = nullptr;
      Label* cantPrice = nullptr;
      // Both buttons lie on the same spot and are meant to be shown in turn; only the green one
      // gets a click handler.
      Button* can = PriceButton(slot, "FixButton", Palette::Green, {0, kButtonY}, &canPrice);
      Button* cant = PriceButton(slot, "CantFixButton", Color::Hex(0x9a948c), {0, kButtonY}, &cantPrice);
      can->onClick.Connect([piece] { piece->OnClickFixButton(); });
      piece->_canFixButton.Reset(can->GetNode());
      piece->_cantFixButton.Reset(cant->GetNode());
      piece->_priceTextCanFix.Reset(canPrice);
      piece->_priceTextCantFix.Reset(cantPrice);
      slot->GetComponent<RectTransform>()->SetAnchoredPosition({kSlotX[i], 0});
      room->_furnitureList.emplace_back(piece);
    }
    room->character.Reset(RoomWorker::Create(n, Color::Lerp(KingdomArt::RoomColor(data.roomType), Color::Hex(0x2a1a0e), 0.35f),
                                             {-165, -215}, 200));
    // Rooms start hidden; ShowRoom activates the one that is wanted.
    n->SetActive(false);
    _roomList.emplace_back(room);
  }

  finishedText.Reset(UiStyle::CreateTermText(parent, "Finished", "RoomFinished", 70, {900, 100}, Palette::Gold, {0, 380}));
  finishedText->SetOutline(8, Palette::Outline);
  finishedText->GetNode()->SetActive(false);
  auto* fire = UiFactory::CreateRect(parent, "FirePaper", {10, 10}, {0, 520})->GetNode()->AddComponent<ParticleSystem>();
  ParticleSettings s = KingdomArt::Celebration();
  s.angle = -90;
  s.emitRadius = 400;
  fire->SetSettings(s);
  fire->GetNode()->SetActive(false);
  firePaper.Reset(fire);

  // The strip of tabs, with arrows that scroll it while held.
  const float contentWidth = std::max(kStrip.x, kTabGap * factory->Rooms.size() + 20);
  // The content is never narrower than the strip: three rooms need 680 and get 780, six rooms need
  // 1340 and leave 560 to scroll.
  ScrollRect* strip = UiFactory::CreateScrollView(card, "RoomTabs", kStrip, {contentWidth, kStrip.y});
  strip->vertical = false;
  strip->GetNode()->GetComponent<RectTransform>()->SetAnchoredPosition({0, kStripY});
  auto* scroller = strip->GetNode()->AddComponent<ScrollRectScript>();
  scroller->scrollRect.Reset(strip);
  scrollRectScript.Reset(scroller);
  for (bool right : {false, true}) {
    // The arrows sit at -445 and 445, which leaves 10 between each of them and the strip's end.
    Button* arrow = UiStyle::CreateButton(card, right ? "ScrollRight" : "ScrollLeft", right ? ">" : "<", {90, 140}, Palette::Blue,
                                          {right ? kStrip.x / 2 + 55 : -kStrip.x / 2 - 55, kStripY});
    auto* hold = arrow->GetNode()->AddComponent<ButtonScroll>();
    hold->isRightButton = right;
    hold->scrollRectScript.Reset(scroller);
  }
  Node* content = strip->Content()->GetNode();
  for (size_t i = 0; i < factory->Rooms.size(); ++i) {
    const RoomResources& data = factory->Rooms[i];
    // The nearly clear face is what takes the tap; the images laid over it are not raycast
    // targets.
    Button* tab = UiFactory::CreateButton(content, std::string("RoomTab_") + RoomTypeName(data.roomType), "", kTab, Color(1, 1, 1, 0.01f));
    Node* t = tab->GetNode();
    // The tab brings its own title, so the button's built-in text is switched off.
    if (Node* text = t->Find("Text")) text->SetActive(false);
    // The first tab is centred at 120 and spans 20 to 220, the second at 340, so 20 lies between
    // neighbours. With six rooms the last one ends at 1320, 20 before the content does.
    UiStyle::Anchor(t->GetComponent<RectTransform>(), {0, 0.5f}, {kTabGap * (i + 0.5f) + 10, 0});
    Image* open = UiFactory::CreateImage(t, "Open", kTab, KingdomArt::RoomColor(data.roomType), Image::ShapeKind::RoundedRect);
    open->SetCornerRadius(30);
    open->SetOutline(6, Palette::Outline);
    open->SetRaycastTarget(false);
    Image* locked = UiFactory::CreateImage(t, "Locked", kTab, Color::Hex(0x8a8f99), Image::ShapeKind::RoundedRect);
    locked->SetCornerRadius(30);
    locked->SetOutline(6, Palette::Outline);
    locked->SetRaycastTarget(false);
    KingdomArt::Lock(locked->GetNode(), 60, {0, -40});
    // Title and marker start as siblings of both looks; RoomCollectionItem::Reset moves them under
    // the proper one.
    Label* title = UiStyle::CreateText(t, "Title", "", 27, {kTab.x - 12, 90}, Color::White(), {0, 30});
    title->SetOutline(4, Palette::Outline);
    Image* marker = UiFactory::CreateImage(t, "Marker", {60, 60}, Palette::Gold, Image::ShapeKind::Circle);
    marker->SetOutline(5, Palette::Outline);
    marker->SetRaycastTarget(false);
    marker->GetRectTransform()->SetAnchoredPosition({0, -45});
    Image* hat = UiFactory::CreateImage(marker->GetNode(), "Hat", {40, 18}, Color::Hex(0xe0a81e), Image::ShapeKind::RoundedRect);
    hat->SetCornerRadius(8);
    hat->SetRaycastTarget(false);
    hat->GetRectTransform()->SetAnchoredPosition({0, 8});
    auto* item = t->AddComponent<RoomCollectionItem>();
    item->_roomPopup = this;
    item->_activeRoom.Reset(open->GetNode());
    item->_lockRoom.Reset(locked->GetNode());
    item->_roomTitle.Reset(title);
    item->_currentRoomMarker.Reset(marker->GetNode());
    tab->onClick.Connect([item] { item->OnClickToThisRoom(); });
    _roomColectionItemList.emplace_back(item);
  }

  const RoomResources* current = factory->RoomCurrent();
  if (current) ShowRoom(current->roomType);
  InitTabs();
}

// A tab is open if it is the first or if the room before it is complete. With rooms 0 and 1
// complete and room 2 unfinished, tabs 0 to 2 are open and tab 3 is locked.
void RoomPopup::InitTabs() {
  const auto& factory = KingdomCatalogue::Factory;
  if (!factory) return;
  for (size_t i = 0; i < _roomColectionItemList.size() && i < factory->Rooms.size(); ++i)
    if (RoomCollectionItem* tab = _roomColectionItemList[i].Get())
      tab->Init(factory->Rooms[i], i == 0 || factory->Rooms[i - 1].IsComplete());
}

// If no room has the type, all are hidden and _currentRoom keeps its former value. Init comes
// last, once the current room is settled.
void RoomPopup::ShowRoom(RoomType type) {
  for (const Ref<Room>& r : _roomList) {
    Room* room = r.Get();
    if (!room) continue;
    const bool shown = room->RoomType() == type;
    room->GetNode()->SetActive(shown);
    if (shown) _currentRoom.Reset(room);
  }
  if (Room* room = _currentRoom.Get()) room->Init();
}

void RoomPopup::BeforeShow() {
  BuildRooms();
  // The room may have been placed under another parent. It goes back before ShowRoom can make
  // another room current, because only the current one is ever returned.
  if (Room* room = _currentRoom.Get()) room->ReturnOriginalPosition();
  const auto& factory = KingdomCatalogue::Factory;
  if (const RoomResources* current = factory ? factory->RoomCurrent() : nullptr) ShowRoom(current->roomType);
  InitTabs();
}

void RoomPopup::AfterShown() {
  _focusPending = true;
  FocusCurrentTab();
}

void RoomPopup::Update() {
  // The card scales in from nothing, and a strip of no size cannot be scrolled: the current tab is
  // put in view again each frame of the entry, the last time at full size. Touches (and so the
  // player's own drags of the strip) only come once the entry is over.
  if (!_focusPending) return;
  FocusCurrentTab();
  if (AcceptsTouches()) _focusPending = false;
}

void RoomPopup::FocusCurrentTab() {
  const auto& factory = KingdomCatalogue::Factory;
  const RoomResources* current = factory ? factory->RoomCurrent() : nullptr;
  RoomCollectionItem* tab = current ? Tab(current->roomType) : nullptr;
  // Tabs are added to the content in catalogue order, so the sibling index also gives the position
  // along the strip.
  if (tab && scrollRectScript) scrollRectScript->FocusOnCurrentRoom(tab->GetNode()->SiblingIndex());
}

// A refused close leaves everything as it was. Otherwise the celebration ends and the worker goes
// back to idling before the base class closes the popup.
void RoomPopup::Close() {
  if (IsCurrentRoomUpgrading()) return;
  Celebrate(false);
  if (Room* room = _currentRoom.Get())
    if (RoomWorker* worker = room->Character()) worker->Play("Idle", true);
  Popup::Close();
}

void RoomPopup::AfterDismissed() {
  // Dismissed with the others while a piece was being worked on: the level is paid for and
  // stored, so the work ends here and the popup can close normally next time.
  for (const Ref<Room>& r : _roomList)
    if (Room* room = r.Get())
      for (const Ref<Furniture>& f : room->_furnitureList)
        if (Furniture* piece = f.Get()) piece->FinishUpgrade();
  Celebrate(false);
}

// The search starts at 1 because InitTabs always opens the first tab. With rooms 0 and 1 complete,
// tab 2 is opened; the finished room stays on show until the player taps. If all rooms are
// complete, only the celebration happens.
void RoomPopup::OpenNewRoom() {
  const auto& factory = KingdomCatalogue::Factory;
  if (!factory || _roomColectionItemList.size() < 2) return;
  Celebrate(true);
  for (size_t i = 1; i < factory->Rooms.size() && i < _roomColectionItemList.size(); ++i) {
    if (factory->Rooms[i].IsComplete()) continue;
    if (RoomCollectionItem* tab = _roomColectionItemList[i].Get()) tab->Reset(true);
    return;
  }
}

void RoomPopup::ChangeToAnotherRoom(RoomType type) {
  if (IsCurrentRoomUpgrading()) return;
  if (Room* room = _currentRoom.Get())
    if (RoomWorker* worker = room->Character()) worker->Play("Idle", true);
  Celebrate(false);
  // Stored before ShowRoom, since Room::Init asks the factory for the current room.
  Data::SetRoomCurrent(static_cast<int>(type));
  for (const Ref<RoomCollectionItem>& t : _roomColectionItemList)
    if (RoomCollectionItem* tab = t.Get()) tab->HideCurrentRoomMarker();
  ShowRoom(type);
}

Node* RoomPopup::GetRoomCurrentObject() const {
  Room* room = _currentRoom.Get();
  return room ? room->GetNode() : nullptr;
}

void RoomPopup::ReturnCurrentRoomToOriginalPosition() {
  if (Room* room = _currentRoom.Get()) room->ReturnOriginalPosition();
}

bool RoomPopup::IsCurrentRoomUpgrading() const {
  Room* room = _currentRoom.Get();
  return room && room->IsUpgrading();
}

// There is no separate flag: the particle node is off after building, and Celebrate switches it on
// and off.
bool RoomPopup::IsCelebrating() const {
  ParticleSystem* fire = firePaper.Get();
  return fire && fire->GetNode()->ActiveSelf();
}

// A tab reports its room's type only after its Init, so this lookup relies on InitTabs having run.
RoomCollectionItem* RoomPopup::Tab(RoomType type) const {
  for (const Ref<RoomCollectionItem>& t : _roomColectionItemList)
    if (RoomCollectionItem* tab = t.Get(); tab && tab->GetRoomType() == type) return tab;
  return nullptr;
}

// Turning it off twice does no harm. The worker's Win clip is not ended here: Close and
// ChangeToAnotherRoom play Idle themselves.
void RoomPopup::Celebrate(bool on) {
  if (ParticleSystem* fire = firePaper.Get()) {
    fire->GetNode()->SetActive(on);
    if (on) {
      // The particles are moved to the end first and the text after them, so the text ends up in
      // front of both the room and the particles.
      fire->GetNode()->SetAsLastSibling();
      fire->Restart();
    } else {
      fire->Stop(true);
    }
  }
  if (Label* text = finishedText.Get()) {
    text->GetNode()->SetActive(on);
    text->GetNode()->SetAsLastSibling();
  }
  if (on)
    if (Room* room = _currentRoom.Get())
      if (RoomWorker* worker = room->Character()) worker->Play("Win", true);
}

}  // namespace kb
