/*
 * Writes the inside of a JSON "animations" object as text; the caller supplies the braces around
 * it.
 */
#include "support/TestSkeletons.h"

namespace kb::test {

std::string TestAnimations(std::initializer_list<const char*> attacks, std::initializer_list<const char*> others) {
  std::string anims;
  for (const char* a : attacks)
    anims += std::string(anims.empty() ? "" : ",") + "\"" + a +
             "\": {\"duration\": 0.5, \"events\": [{\"time\": 0.25, \"name\": \"Start ATK\"},"
             " {\"time\": 0.5, \"name\": \"End ATK\"}]}";
  // Both loops append to the same string, so the emptiness test puts a comma between the two
  // groups too, and none in front when there are no attacks.
  for (const char* a : others) anims += std::string(anims.empty() ? "\"" : ",\"") + a + "\": {\"duration\": 0.5}";
  return anims;
}

}  // namespace kb::test
