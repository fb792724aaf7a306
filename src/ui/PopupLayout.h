#pragma once
// The frame every popup of the game shares: a full-screen shade that keeps touches off the screen
// below, and a centred card ("Container") that scales in, with a ribbon title.
#include <string>

#include "platform/core/Node.h"
#include "ui/Popup.h"

namespace kb {

class PopupLayout {
 public:
  // Creates the frame under `parent` with the popup component T on its root node.
  template <class T>
  static T* Create(Node* parent, const std::string& name, Vec2 cardSize, const std::string& title) {
    Node* root = CreateRoot(parent, name);
    T* popup = root->AddComponent<T>();
    popup->container.Reset(CreateCard(root, cardSize, title));
    return popup;
  }

  // The same, the title being a term that follows the chosen language.
  template <class T>
  static T* CreateWithTerm(Node* parent, const std::string& name, Vec2 cardSize, const std::string& titleTerm) {
    T* popup = Create<T>(parent, name, cardSize, titleTerm);
    LocalizeTitle(popup, titleTerm);
    return popup;
  }

  // The card of a popup (the container's first child), where its content goes.
  static Node* Card(Popup* popup);
  // A round close button at the card's top right corner.
  static Node* CloseCorner(Popup* popup, Vec2 cardSize);

 private:
  static void LocalizeTitle(Popup* popup, const std::string& term);
  static Node* CreateRoot(Node* parent, const std::string& name);
  static Node* CreateCard(Node* root, Vec2 size, const std::string& title);
};

}  // namespace kb
