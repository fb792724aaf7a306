#pragma once
// The game's clips by name. The built-in sounds (BuiltInSounds) are known from the start; finding
// one is cheap, as its samples are made the first time it is played. More can be registered, as
// clips or as makers.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace kb {

class AudioLibrary {
 public:
  using Maker = std::function<AudioClip()>;

  // The clip of that name; null (logged once) when there is none.
  static std::shared_ptr<const AudioClip> Find(std::string_view name);
  static bool Has(std::string_view name);
  static void Register(std::shared_ptr<const AudioClip> clip);
  static void Register(const std::string& name, Maker maker);
  static std::vector<std::string> Names();
  // Forgets registered clips and made ones (tests); the built-ins come back on the next use.
  static void Reset();
};

}  // namespace kb
