#pragma once
// Owns one instance of every popup, keeps the open ones in a stack (the last is on top), decides
// what happens to the popup underneath when a new one opens, keeps their drawing order, and owns
// the full-screen loading overlay. Survives scene changes: the same popups serve every screen.
// When the player comes back to the game it asks for an app-open ad (not the first time, and not
// right after a full-screen ad).
#include <any>
#include <functional>
#include <list>
#include <map>
#include <typeindex>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Signal.h"
#include "record/Singleton.h"
#include "ui/Popup.h"

namespace kb {

class Camera;
class Canvas;
class SkeletonGraphic;

class PopupController : public Singleton<PopupController> {
 public:
  // Builds one popup (its node tree and component) under the given parent.
  using PopupTemplate = std::function<Popup*(Node* parent)>;

  std::vector<PopupTemplate> popupTemplates;
  Ref<Canvas> canvas;
  Ref<Node> loading;
  Ref<SkeletonGraphic> loadingHero;  // the overlay's figure
  bool isFirstPlay = true;

  // A controller on a surviving node with its own camera, canvas and loading overlay; the
  // templates are instantiated a few a frame from the frame after its first (or all at once at
  // the first use of a popup), so the game's first frame is drawn without waiting for them.
  static PopupController* Create(Engine& engine, std::vector<PopupTemplate> templates);

  void Initialize();
  bool IsInitialized() const { return _initialized; }
  // A popup of a later part of the game (a scene of its own adds its popups when it is first
  // built): the controller is initialized and the popup made at once.
  void AddTemplate(PopupTemplate make);
  template <class T>
  bool Has() {
    Initialize();
    return _popupDict.count(std::type_index(typeid(T))) > 0;
  }

  template <class T>
  T* Show(std::any showData = {}, ShowAction action = ShowAction::DismissCurrent) {
    T* popup = GetPopup<T>();
    if (!popup) return nullptr;
    Show(std::move(showData), popup, action);
    SwitchLevelTouchOff();
    return popup;
  }
  void Show(std::any showData, Popup* popup, ShowAction action);

  template <class T>
  T* GetPopup() {
    Initialize();
    auto it = _popupDict.find(std::type_index(typeid(T)));
    if (it == _popupDict.end()) {
      Log::Error("Cannot find that popup!");
      return nullptr;
    }
    return static_cast<T*>(it->second);
  }
  template <class T>
  void Dismiss() {
    if (T* popup = GetPopup<T>()) Dismiss(popup);
  }
  void Dismiss(Popup* popup);
  void DismissCurrent();
  void DismissAll();
  Popup* GetTopPopup() const;
  const std::list<Popup*>& Popups() const { return _popups; }
  bool IsOpen(const Popup* popup) const;

  void PlayLoading();
  void HideLoading();
  bool IsLoadingShown() const;

  // The player came back to the game (the platform's resume).
  void OnApplicationResume();

  // Stack primitives.
  void AddLast(Popup* popup);
  void Remove(Popup* popup);
  void RemoveLast();
  void Reorder();

  // Seconds the loading overlay takes to go away.
  static constexpr float kHideLoadingSeconds = 1.0f;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  int BaseOrder() const;
  void SwitchLevelTouchOff();
  void SwitchLevelTouchOn();
  Node* BuildLoadingOverlay(Node* parent);
  void Instantiate(const PopupTemplate& make);

  std::map<std::type_index, Popup*> _popupDict;
  std::list<Popup*> _popups;
  bool _initialized = false;
  size_t _made = 0;  // templates instantiated so far
  uint64_t _startFrame = 0;
  SignalHandle _resumeHandle = 0;
};

}  // namespace kb
