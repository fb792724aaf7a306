#pragma once
// One exported catalogue record: the element type of the transfer text of the kingdom catalogues.
#include <string>

namespace kb {

struct DataModel {
  std::string data;
  bool operator==(const DataModel&) const = default;
};

}  // namespace kb
