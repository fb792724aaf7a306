#pragma once
// A scene object: name, tag, layer, active flag, children in sibling order, a 2D transform and
// components. A node owns its children and components; everyone else holds a Ref.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace kb {

class Engine;

class Node : public Object {
 public:
  ~Node() override;

  Engine& GetEngine() const { return *_engine; }

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  const std::string& Tag() const { return _tag; }
  void SetTag(std::string tag) { _tag = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return _tag == tag; }
  int Layer() const { return _layer; }
  void SetLayer(int layer) { _layer = layer; }
  void SetLayerRecursively(int layer);

  bool ActiveSelf() const { return _activeSelf; }
  bool ActiveInHierarchy() const;
  void SetActive(bool active);

  // Hierarchy. Parent() is null for a top-level node of a scene.
  Node* Parent() const;
  size_t ChildCount() const { return _children.size(); }
  Node* Child(size_t index) const { return index < _children.size() ? _children[index].get() : nullptr; }
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  // Re-parents; null means the top level of the current scene. With worldPositionStays the
  // node keeps its world placement, otherwise its local values.
  void SetParent(Node* parent, bool worldPositionStays = true);
  bool IsChildOf(const Node* ancestor) const;
  Node* CreateChild(std::string name);
  // A direct child by name, or a path of names separated by '/'.
  Node* Find(std::string_view path) const;
  // The first node of this name in the subtree (this node excluded), depth first.
  Node* FindDeep(std::string_view name) const;

  // Transform: position in parent space, rotation in degrees counter-clockwise, scale.
  Vec2 LocalPosition() const { return _localPosition; }
  void SetLocalPosition(Vec2 p) { _localPosition = p; }
  float LocalRotation() const { return _localRotation; }
  void SetLocalRotation(float degrees) { _localRotation = degrees; }
  Vec2 LocalScale() const { return _localScale; }
  void SetLocalScale(Vec2 s) { _localScale = s; }
  Vec2 Position() const { return LocalToWorld().Translation(); }
  void SetPosition(Vec2 world);
  float Rotation() const;
  void SetRotation(float worldDegrees);
  Vec2 LossyScale() const { return LocalToWorld().ScaleXY(); }
  Affine LocalMatrix() const { return Affine::TRS(_localPosition, _localRotation, _localScale); }
  Affine LocalToWorld() const;
  Affine WorldToLocal() const { return LocalToWorld().Inverse(); }
  Vec2 TransformPoint(Vec2 local) const { return LocalToWorld().Apply(local); }
  Vec2 InverseTransformPoint(Vec2 world) const { return WorldToLocal().Apply(world); }

  // Components.
  template <class T, class... A>
  T* AddComponent(A&&... args) {
    auto c = std::make_unique<T>(std::forward<A>(args)...);
    T* raw = c.get();
    AttachComponent(std::move(c));
    return raw;
  }
  template <class T>
  T* GetComponent() const {
    for (auto& c : _components)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroying()) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : _components)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroying()) out.push_back(t);
    return out;
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !ActiveInHierarchy()) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (auto& ch : _children)
      if (T* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren<T>(out, includeInactive);
    return out;
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const Node* n = this; n; n = n->Parent())
      if (T* t = n->GetComponent<T>()) return t;
    return nullptr;
  }
  size_t ComponentCount() const { return _components.size(); }
  Component* ComponentAt(size_t i) const { return i < _components.size() ? _components[i].get() : nullptr; }

  // Destroys this node, its children and components at the end of the frame.
  void Destroy();
  // Destroys every child at the end of the frame.
  void DestroyChildren();

 private:
  friend class Engine;
  friend class Component;
  // Nodes are made by the engine only (Engine::CreateNode).
  Node(Engine& engine, std::string name);
  void AttachComponent(std::unique_ptr<Component> c);
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !ActiveInHierarchy()) return;
    for (auto& c : _components)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroying()) out.push_back(t);
    for (auto& ch : _children) ch->CollectInChildren<T>(out, includeInactive);
  }
  std::unique_ptr<Node> Detach();
  void Adopt(std::unique_ptr<Node> child, int index = -1);

  Engine* _engine;
  std::string _name;
  std::string _tag = "Untagged";
  int _layer = 0;
  bool _activeSelf = true;
  bool _isRoot = false;
  Node* _parent = nullptr;
  std::vector<std::unique_ptr<Node>> _children;
  std::vector<std::unique_ptr<Component>> _components;
  Vec2 _localPosition{};
  float _localRotation = 0;
  Vec2 _localScale{1, 1};
};

}  // namespace kb
