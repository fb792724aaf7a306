#pragma once
// Pieces of small skeletons for tests.
#include <initializer_list>
#include <string>

namespace kb::test {

// The "animations" members of a test skeleton, 0.5 s each: every attack fires "Start ATK" at
// 0.25 s and "End ATK" at its end, as the game's attack animations do; the others are plain.
std::string TestAnimations(std::initializer_list<const char*> attacks, std::initializer_list<const char*> others);

}  // namespace kb::test
