#pragma once
// The player's three switches of the settings popup.
namespace kb {

enum class SettingType { Vibration = 0, Music = 1, Sound = 2 };

}  // namespace kb
