#pragma once
// What the kraken family needs from the game controller, which implements this next to
// LevelHost. EnemyKraken1 hands over the skeletons of its sleeping arms when it starts; each
// EnemyKraken that dies asks for the first of them to die with it.
#include <vector>

#include "platform/core/Object.h"

namespace kb {

class Engine;
class Node;

class IKrakenHost {
 public:
  virtual ~IKrakenHost() = default;

  // Replaces the kept list with the handed-over one.
  virtual void SetKraken0s(std::vector<Ref<Node>> kraken0s) = 0;
  // Plays "Die" once on the first kept skeleton and drops it; nothing when none is left.
  virtual void RemoveKraken0() = 0;

  // The scene's host, or null.
  static IKrakenHost* Find(Engine& engine);
  // The usual RemoveKraken0 over a host's list: entries already destroyed are skipped.
  static void RemoveFirst(std::vector<Ref<Node>>& kraken0s);
};

}  // namespace kb
