#pragma once
// Short messages over everything, one at a time: a message asked for while another shows
// waits in the queue and appears once the earlier one has finished hiding.
#include <deque>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "services/AToast.h"

namespace kb {

class Engine;
class Node;

class Toast : public Component {
 public:
  // The toast created last.
  static inline Ref<Toast> instance;
  // Shows through the live toast; with none, the message only goes to the log.
  static void Show(const std::string& msg, float time);
  // The overlay the game uses: a dark rounded strip with white text above the lower part of the
  // screen, over every interface (its own camera), surviving scene changes.
  static Toast* CreateOverlay(Engine& engine);
  static constexpr int kCameraDepth = 900;

  // The rectangle behind the message and the one that holds its text.
  Ref<Node> backgroundTransform;
  Ref<Node> messageTransform;

  void ShowMessage(const std::string& msg, float time);
  bool IsShowing() const { return isShowing; }
  const std::string& Message() const { return _message; }
  size_t QueuedCount() const { return queue.size(); }
  // The animation flag "show": true while the message is meant to be on screen.
  bool ShowFlag() const { return _showFlag; }

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void ShowOldestToast();
  void Show(const AToast& aToast);
  void SetMessage(const std::string& msg);
  void Hide();
  void CompleteHiding();
  // Activates or deactivates every direct child (the toast's own component stays enabled).
  void SetChildrenEnabled(bool enabled);

  bool isShowing = false;
  std::deque<AToast> queue;
  std::string _message;
  bool _showFlag = false;
  float _alpha = 0;
};

}  // namespace kb
