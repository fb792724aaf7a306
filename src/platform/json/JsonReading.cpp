#include "platform/json/JsonReading.h"

#include <cmath>
#include <fstream>
#include <iterator>

namespace kb {

bool JsonReading::ReadText(const std::string& path, std::string* text, std::string* error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    if (error) *error = "cannot open " + path;
    return false;
  }
  // Straight into one string of the file's size: no stream buffer and no second copy.
  text->clear();
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  in.seekg(0, std::ios::beg);
  if (size > 0) {
    text->resize(size_t(size));
    in.read(text->data(), size);
    text->resize(size_t(in.gcount()));
  } else if (size < 0) {  // not seekable: read it as it comes
    in.clear();
    text->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  return true;
}

std::optional<int64_t> JsonReading::WholeFromFloat(double d) {
  if (std::isfinite(d) && std::floor(d) == d && std::fabs(d) < 9.2e18) return static_cast<int64_t>(d);
  return std::nullopt;
}

}  // namespace kb
