/*
 * Turns the parser's events into the flat arrays of a CompactJson and answers reads from them. The
 * builder appends text to one string and moves a container's children into the node array when
 * that container closes, so children precede their parent and the root comes last. Parse must see
 * Finish succeed before the document is handed out. A Value is then a plain document pointer and
 * an index: it does not own the document, so the shared pointer must outlive it.
 */
#include "platform/json/CompactJson.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "platform/json/JsonReading.h"

namespace kb {

// Builds the flat arrays from the parser's events. Children gather on a stack, one level per open
// object or array, and move into the document side by side when their parent closes.
class CompactJsonBuilder {
 public:
  using Node = CompactJson::Node;
  // Level 0 belongs to no container: it gathers the top-level value for Finish.
  explicit CompactJsonBuilder(CompactJson& doc) : _doc(doc) { _levels.emplace_back(); }

  bool null() { return Add(Node{}); }
  bool boolean(bool v) {
    Node n;
    n.type = Json::Type::Bool;
    n.boolean = v;
    return Add(n);
  }
  bool number_integer(int64_t v) {
    Node n;
    n.type = Json::Type::Integer;
    n.integer = v;
    n.integerFits = true;
    n.number = static_cast<double>(v);
    return Add(n);
  }
  // Receives integers written without a minus sign. One above the signed range, such as
  // 9223372036854775808, keeps its value only as a double, so AsInt64 gives the fallback while
  // AsDouble still answers.
  bool number_unsigned(uint64_t v) {
    Node n;
    n.type = Json::Type::Integer;
    n.integerFits = v <= uint64_t(std::numeric_limits<int64_t>::max());
    n.integer = n.integerFits ? static_cast<int64_t>(v) : 0;
    n.number = static_cast<double>(v);
    return Add(n);
  }
  bool number_float(double v, const std::string&) {
    Node n;
    n.type = Json::Type::Float;
    n.number = v;
    return Add(n);
  }
  bool string(std::string& v) {
    Node n;
    n.type = Json::Type::String;
    n.textAt = Store(v, &n.textLength);
    return Add(n);
  }
  // Required by the parser's event interface; JSON text has no binary values.
  bool binary(nlohmann::json::binary_t&) { return Add(Node{}); }
  // Held until the next Add or Open takes it, as the key event comes before its value.
  bool key(std::string& k) {
    _keyAt = Store(k, &_keyLength);
    _hasKey = true;
    return true;
  }
  bool start_object(size_t) { return Open(Json::Type::Object); }
  bool start_array(size_t) { return Open(Json::Type::Array); }
  bool end_object() { return Close(); }
  bool end_array() { return Close(); }
  // Returning false makes sax_parse return false, and Parse then reports the text kept here.
  bool parse_error(size_t, const std::string&, const nlohmann::detail::exception& e) {
    _error = e.what();
    return false;
  }

  const std::string& Error() const { return _error; }
  // The root has no parent whose Close would move it into the array, so it is appended here. Fails
  // unless all containers are closed and exactly one value was found.
  bool Finish() {
    if (_depth != 0 || _levels[0].children.size() != 1) return false;
    _doc._root = static_cast<uint32_t>(_doc._nodes.size());
    _doc._nodes.push_back(_levels[0].children[0]);
    return true;
  }

 private:
  // The container's key is set aside here because the keys of its members overwrite the pending
  // one.
  struct Level {
    Node container;
    uint32_t keyAt = 0, keyLength = 0;  // the container's own key, as a member of its parent
    bool hasKey = false;
    std::vector<Node> children;
  };

  // Returns an offset, not a pointer, because the text moves in memory as it grows.
  uint32_t Store(const std::string& s, uint32_t* length) {
    const auto at = static_cast<uint32_t>(_doc._text.size());
    _doc._text += s;
    *length = static_cast<uint32_t>(s.size());
    return at;
  }
  // Uses up the pending key, so an array element that follows does not inherit it.
  bool Add(Node n) {
    if (_hasKey) n.keyAt = _keyAt, n.keyLength = _keyLength;
    _hasKey = false;
    _levels[_depth].children.push_back(n);
    return true;
  }
  bool Open(Json::Type type) {
    if (_depth >= JsonReading::kMaxDepth) {
      _error = JsonReading::TooDeepMessage();
      return false;
    }
    // Grows only when a depth is reached for the first time. The reference is taken afterwards,
    // since growing may move the levels.
    if (++_depth == _levels.size()) _levels.emplace_back();
    Level& level = _levels[_depth];
    level.container = Node{};
    level.container.type = type;
    level.hasKey = _hasKey;
    level.keyAt = _keyAt;
    level.keyLength = _keyLength;
    level.children.clear();
    _hasKey = false;
    return true;
  }
  // For {"a":[1,2]}, the array closes first: 1 and 2 become nodes 0 and 1, and the array gets
  // first 0, count 2. The object then closes, storing the array as node 2 with first 2, count 1
  // for itself. Finish puts the object at 3 as the root.
  bool Close() {
    Level& level = _levels[_depth];
    Node n = level.container;
    n.first = static_cast<uint32_t>(_doc._nodes.size());
    n.count = static_cast<uint32_t>(level.children.size());
    _doc._nodes.insert(_doc._nodes.end(), level.children.begin(), level.children.end());
    // Restores the container's own key so that Add stores it as a member of its parent.
    _hasKey = level.hasKey;
    _keyAt = level.keyAt;
    _keyLength = level.keyLength;
    --_depth;
    return Add(n);
  }

  CompactJson& _doc;
  std::vector<Level> _levels;  // kept between containers, so their vectors keep their room
  size_t _depth = 0;
  uint32_t _keyAt = 0, _keyLength = 0;
  bool _hasKey = false;
  std::string _error;
};

std::shared_ptr<const CompactJson> CompactJson::Parse(std::string_view text, std::string* error) {
  auto doc = std::make_shared<CompactJson>();
  // Rough guesses that avoid most regrowth: 8000 bytes of text reserve 1000 nodes and 4000
  // characters. The arrays still grow past them when needed.
  doc->_nodes.reserve(text.size() / 8);
  doc->_text.reserve(text.size() / 2);
  CompactJsonBuilder builder(*doc);
  bool ok = false;
  try {
    ok = nlohmann::json::sax_parse(text.begin(), text.end(), &builder) && builder.Finish();
  } catch (const std::exception& e) {  // the parser's own limits (depth, sizes)
    if (error) *error = e.what();
    return nullptr;
  }
  if (!ok) {
    if (error) *error = builder.Error().empty() ? "not one JSON value" : builder.Error();
    return nullptr;
  }
  return doc;
}

std::shared_ptr<const CompactJson> CompactJson::ReadFile(const std::string& path, std::string* error) {
  std::string text;
  if (!JsonReading::ReadText(path, &text, error)) return nullptr;
  std::string why;
  auto doc = Parse(text, &why);
  // Parse knows nothing of the path, so it is put in front here.
  if (!doc && error) *error = path + ": " + why;
  return doc;
}

// A default Value has no document and reads as null. The other readers check the type or the
// document first, so chained Get and At calls on absent fields end in the fallback.
Json::Type CompactJson::Value::GetType() const { return _doc ? _doc->_nodes[_index].type : Json::Type::Null; }

size_t CompactJson::Value::Size() const {
  const Json::Type t = GetType();
  return t == Json::Type::Object || t == Json::Type::Array ? _doc->_nodes[_index].count : 0;
}

CompactJson::Value CompactJson::Value::At(size_t index) const {
  if (!IsArray() || index >= Size()) return {};
  return Value(_doc, _doc->_nodes[_index].first + static_cast<uint32_t>(index));
}

// A linear scan comparing text, so looking up many keys in a large object costs more than one pass
// over Entries.
CompactJson::Value CompactJson::Value::Get(std::string_view key) const {
  if (!IsObject()) return {};
  const Node& n = _doc->_nodes[_index];
  for (uint32_t i = n.count; i-- > 0;) {  // from the end: the last of a repeated key wins
    const Node& member = _doc->_nodes[n.first + i];
    if (_doc->Text(member.keyAt, member.keyLength) == key) return Value(_doc, n.first + i);
  }
  return {};
}

// Scans from the front, as any occurrence of a repeated key will do.
bool CompactJson::Value::Has(std::string_view key) const {
  if (!IsObject()) return false;
  const Node& n = _doc->_nodes[_index];
  for (uint32_t i = 0; i < n.count; ++i) {
    const Node& member = _doc->_nodes[n.first + i];
    if (_doc->Text(member.keyAt, member.keyLength) == key) return true;
  }
  return false;
}

// Keys are copied out, but the values remain views into the document.
std::vector<std::pair<std::string, CompactJson::Value>> CompactJson::Value::Entries() const {
  std::vector<std::pair<std::string, Value>> out;
  if (!IsObject()) return out;
  const Node& n = _doc->_nodes[_index];
  out.reserve(n.count);
  for (uint32_t i = 0; i < n.count; ++i) {
    const Node& member = _doc->_nodes[n.first + i];
    out.emplace_back(std::string(_doc->Text(member.keyAt, member.keyLength)), Value(_doc, n.first + i));
  }
  return out;
}

std::string CompactJson::Value::AsString(std::string fallback) const {
  if (!IsString()) return fallback;
  const Node& n = _doc->_nodes[_index];
  return std::string(_doc->Text(n.textAt, n.textLength));
}

int64_t CompactJson::Value::AsInt64(int64_t fallback) const {
  if (!_doc) return fallback;
  const Node& n = _doc->_nodes[_index];
  if (n.type == Json::Type::Integer) return n.integerFits ? n.integer : fallback;
  if (n.type == Json::Type::Float) return JsonReading::WholeFromFloat(n.number).value_or(fallback);
  return fallback;
}

// A missing or unfit value arrives as kOutsideInt, so NarrowToInt settles it together with numbers
// too large for an int.
int CompactJson::Value::AsInt(int fallback) const {
  return JsonReading::NarrowToInt(AsInt64(JsonReading::kOutsideInt), fallback);
}

double CompactJson::Value::AsDouble(double fallback) const {
  return IsNumber() ? _doc->_nodes[_index].number : fallback;
}

}  // namespace kb
