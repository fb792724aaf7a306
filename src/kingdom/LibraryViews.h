#pragma once
// The building blocks the library's popups share: a character view (skeleton, picture and
// question mark in one place) and one entry of the list.
#include <string>

#include "kingdom/LibraryFigure.h"
#include "platform/core/Math.h"

namespace kb {

class LibraryItem;
class Node;

class LibraryViews {
 public:
  // A view whose characters stand on `parent` at their placement; the question mark is `size` tall.
  static LibraryView CreateView(Node* parent, const std::string& name, float size);
  // One entry, `cell` in interface pixels, at the position.
  static LibraryItem* CreateItem(Node* parent, int position, Vec2 cell, Vec2 anchoredPosition);
  // A dark disc with a big question mark.
  static Node* CreateQuestionMark(Node* parent, const std::string& name, float diameter, Vec2 anchoredPosition = {});
};

}  // namespace kb
