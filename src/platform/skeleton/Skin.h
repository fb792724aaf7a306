#pragma once
// A skin: a named set of attachments, each stored under a slot and an attachment name. Slots ask
// for an attachment by name; the current skin answers first, then the data's default skin, so a
// skin only needs the parts it changes. Skins combine: AddSkin copies another skin's entries over
// this one's (later ones win), which is how a character wears a body, a head and a weapon at once.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Math.h"

namespace kb {

// One vector shape of an attachment, in the bone's space.
struct SkeletonShape {
  enum class Kind { Polygon, Circle, Ellipse, Rect, Line, Image } kind = Kind::Polygon;
  std::vector<Vec2> points;  // Polygon, Line
  Vec2 center;               // Circle, Ellipse
  float radius = 0;          // Circle; corner radius of a Rect
  Vec2 radii;                // Ellipse
  Rect rect;                 // Rect, Image
  float width = 0.05f;       // Line
  Color color;
  std::string image;         // Image: a path under assets/
};

struct Attachment {
  std::string name;
  std::vector<SkeletonShape> shapes;  // drawn in order
};

class Skin {
 public:
  explicit Skin(std::string name) : _name(std::move(name)) {}
  const std::string& Name() const { return _name; }

  void SetAttachment(int slot, const std::string& name, std::shared_ptr<const Attachment> attachment);
  const Attachment* GetAttachment(int slot, std::string_view name) const;
  // Copies every entry of `other` into this skin, replacing entries with the same slot and name.
  void AddSkin(const Skin& other);
  size_t Size() const { return _entries.size(); }
  // Every (slot, attachment name) pair, in slot order.
  std::vector<std::pair<int, std::string>> Keys() const;

 private:
  std::string _name;
  std::map<std::pair<int, std::string>, std::shared_ptr<const Attachment>> _entries;
};

}  // namespace kb
