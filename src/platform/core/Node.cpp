/*
 * Keeps the scene tree: a node owns its children and components and points back to its parent
 * without owning it. Edits to the tree or the component list tell the engine that the structure
 * changed, while switching or re-parenting a node makes it refresh the active state. World
 * transforms are not cached but multiplied up the parent chain at each call, so moving a parent
 * moves its whole subtree at once.
 */
#include "platform/core/Node.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace kb {

Node::Node(Engine& engine, std::string name) : _engine(&engine), _name(std::move(name)) {}

// Left to themselves, the members would go in reverse order of declaration, components first; the
// explicit clears turn that round.
Node::~Node() {
  // Children first, then components, so a component never outlives the nodes below it.
  _children.clear();
  _components.clear();
}

void Node::SetLayerRecursively(int layer) {
  _layer = layer;
  for (auto& c : _children) c->SetLayerRecursively(layer);
}

bool Node::ActiveInHierarchy() const {
  for (const Node* n = this; n; n = n->_parent)
    if (!n->_activeSelf) return false;
  return true;
}

void Node::SetActive(bool active) {
  if (_activeSelf == active) return;
  _activeSelf = active;
  _engine->RefreshActive(this);
}

// Hides the scene root from callers. Code that must count the root's transform or active flag
// follows _parent instead.
Node* Node::Parent() const { return _parent && !_parent->_isRoot ? _parent : nullptr; }

int Node::SiblingIndex() const {
  if (!_parent) return 0;
  auto& sib = _parent->_children;
  for (size_t i = 0; i < sib.size(); ++i)
    if (sib[i].get() == this) return static_cast<int>(i);
  return 0;
}

void Node::SetSiblingIndex(int index) {
  if (!_parent) return;
  auto& sib = _parent->_children;
  int from = SiblingIndex();
  // The index is the final position, after the node is taken out: in A, B, C, moving A to 1 gives
  // B, A, C.
  int to = std::clamp(index, 0, static_cast<int>(sib.size()) - 1);
  if (from == to) return;
  auto moving = std::move(sib[from]);
  sib.erase(sib.begin() + from);
  sib.insert(sib.begin() + to, std::move(moving));
  _engine->StructureChanged();
}

void Node::SetAsLastSibling() {
  if (_parent) SetSiblingIndex(static_cast<int>(_parent->_children.size()) - 1);
}

bool Node::IsChildOf(const Node* ancestor) const {
  for (const Node* n = _parent; n; n = n->_parent)
    if (n == ancestor) return true;
  return false;
}

// Hands the ownership to the caller; dropping the result destroys the node. Null when there is no
// parent to take it from.
std::unique_ptr<Node> Node::Detach() {
  if (!_parent) return nullptr;
  auto& sib = _parent->_children;
  auto it = std::find_if(sib.begin(), sib.end(), [this](auto& p) { return p.get() == this; });
  std::unique_ptr<Node> self = std::move(*it);
  sib.erase(it);
  _parent = nullptr;
  _engine->StructureChanged();
  return self;
}

void Node::Adopt(std::unique_ptr<Node> child, int index) {
  _engine->StructureChanged();
  child->_parent = this;
  if (index < 0 || index >= static_cast<int>(_children.size()))
    _children.push_back(std::move(child));
  else
    _children.insert(_children.begin() + index, std::move(child));
}

void Node::SetParent(Node* parent, bool worldPositionStays) {
  Node* target = parent ? parent : _engine->SceneRoot();
  if (target == _parent || _isRoot) return;
  // Such a move would close a loop in the tree and cut it off from the root.
  if (target == this || target->IsChildOf(this)) {
    Log::Error("Cannot move node '", _name, "' under its own child '", target->_name, "'");
    return;
  }
  // Must be read before Detach, which clears _parent and with it the old placement.
  Affine world = LocalToWorld();
  std::unique_ptr<Node> self = Detach();
  if (!self) return;
  target->Adopt(std::move(self));
  if (worldPositionStays) {
    // World equals parent times local, so local is the parent's inverse times world. Under a
    // parent at x = 10, a node at world x = 12 gets local x = 2. Shear cannot be stored in
    // position, rotation and scale, so it is lost.
    Affine local = target->LocalToWorld().Inverse() * world;
    _localPosition = local.Translation();
    _localRotation = local.RotationDeg();
    _localScale = local.ScaleXY();
  }
  // The new ancestors may differ in their active flags.
  _engine->RefreshActive(this);
}

Node* Node::CreateChild(std::string name) { return _engine->CreateNode(std::move(name), this); }

Node* Node::Find(std::string_view path) const {
  const Node* cur = this;
  while (!path.empty() && cur) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const Node* next = nullptr;
    for (auto& c : cur->_children)
      if (c->_name == part) {
        next = c.get();
        break;
      }
    cur = next;
    // For "A/B" the first round finds A and leaves "B"; without a slash the rest is empty and the
    // loop ends.
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  // An empty path never leaves this node and gives null.
  return const_cast<Node*>(cur == this ? nullptr : cur);
}

// A match below an earlier child wins over a later direct child.
Node* Node::FindDeep(std::string_view name) const {
  for (auto& c : _children) {
    if (c->_name == name) return c.get();
    if (Node* n = c->FindDeep(name)) return n;
  }
  return nullptr;
}

void Node::SetPosition(Vec2 world) {
  _localPosition = _parent ? _parent->LocalToWorld().Inverse().Apply(world) : world;
}

float Node::Rotation() const { return LocalToWorld().RotationDeg(); }

void Node::SetRotation(float worldDegrees) {
  float parentRot = _parent ? _parent->Rotation() : 0.0f;
  _localRotation = worldDegrees - parentRot;
}

Affine Node::LocalToWorld() const {
  Affine m = LocalMatrix();
  for (const Node* n = _parent; n; n = n->_parent) m = n->LocalMatrix() * m;
  return m;
}

void Node::AttachComponent(std::unique_ptr<Component> c) {
  Component* raw = c.get();
  raw->_node = this;
  _components.push_back(std::move(c));
  _engine->StructureChanged();  // before Awake, which may search for it
  _engine->RegisterComponent(raw);
}

void Node::Destroy() { _engine->Destroy(this); }

void Node::DestroyChildren() {
  // Relies on Destroy leaving _children untouched until the frame's end.
  for (auto& c : _children) c->Destroy();
}

}  // namespace kb
