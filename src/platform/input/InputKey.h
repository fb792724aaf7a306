#pragma once
// The few keys the game reacts to (text editing, and the phone's back button as Escape).

namespace kb {

enum class InputKey { Backspace, Delete, Return, Escape, Other };

}  // namespace kb
