#pragma once
// Where the ad back ends get their SDKs. On the desktop both are served by the engine's
// local ad network; a phone build returns the real SDKs here.
namespace kb {

class AdSdk;
class Engine;
class MediationSdk;

class AdSdks {
 public:
  static AdSdk& First(Engine& engine);
  static MediationSdk& Second(Engine& engine);
};

}  // namespace kb
