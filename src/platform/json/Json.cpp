/*
 * Implements Json as a handle on a nlohmann ordered_json tree: a shared pointer to the whole
 * document and a raw pointer to one value in it. Any handle therefore keeps its entire document
 * alive, and handles on the same value see each other's changes. Readers check the stored type
 * first and otherwise give null or the caller's default. Set and Push copy the given value into
 * this tree, so the two documents stay independent.
 */
#include "platform/json/Json.h"

#include <fstream>
#include <limits>
#include <vector>
#include <nlohmann/json.hpp>

#include "platform/json/JsonReading.h"

namespace kb {

using nj = nlohmann::ordered_json;

// Handles point straight at root or into it, so a Doc must stay at its address; make_shared keeps
// it there.
struct Json::Doc {
  nj root;
};

namespace {
// The header holds the pointer as void* so that it need not include nlohmann; this cast relies on
// each handle pointing at an nj.
nj& N(void* p) { return *static_cast<nj*>(p); }
}  // namespace

// _node is set from _doc, which works because _doc is declared first in the class.
Json::Json() : _doc(std::make_shared<Doc>()), _node(&_doc->root) {}
Json::Json(bool v) : Json() { N(_node) = v; }
Json::Json(int64_t v) : Json() { N(_node) = v; }
Json::Json(double v) : Json() { N(_node) = v; }
Json::Json(std::string v) : Json() { N(_node) = std::move(v); }

Json Json::Object() {
  Json j;
  N(j._node) = nj::object();
  return j;
}

Json Json::Array() {
  Json j;
  N(j._node) = nj::array();
  return j;
}

Json Json::Parse(std::string_view text, std::string* error) {
  struct TooDeep {};
  struct TooManyKeys {};
  // The parser counts the depth; the document is refused at the first value too deep, before
  // anything deeper is built. An object's keys are kept in order and each new one is compared
  // with those before it, so an object with very many keys would take quadratic time: it is
  // refused at the first key past the limit.
  std::vector<size_t> keysOfOpenObjects;
  // The outermost container reports depth 0, so exactly kMaxDepth nested levels pass, the same
  // bound as in CompactJsonBuilder::Open.
  auto limit = [&keysOfOpenObjects](int depth, nj::parse_event_t event, nj&) {
    if ((event == nj::parse_event_t::object_start || event == nj::parse_event_t::array_start) &&
        static_cast<size_t>(depth) >= JsonReading::kMaxDepth)
      throw TooDeep{};
    // One counter per open object, so keys count towards their own object: in
    // {"a":{"b":1,"c":2},"d":3} both the inner and the outer object reach 2.
    if (event == nj::parse_event_t::object_start) keysOfOpenObjects.push_back(0);
    if (event == nj::parse_event_t::object_end && !keysOfOpenObjects.empty()) keysOfOpenObjects.pop_back();
    if (event == nj::parse_event_t::key && !keysOfOpenObjects.empty() &&
        ++keysOfOpenObjects.back() > JsonReading::kMaxKeys)
      throw TooManyKeys{};
    // True keeps the parsed value; false would make the parser discard it.
    return true;
  };
  Json j;
  try {
    N(j._node) = nj::parse(text.begin(), text.end(), limit);
  } catch (const nj::exception& e) {
    if (error) *error = e.what();
    return Json();
  } catch (const TooDeep&) {
    if (error) *error = JsonReading::TooDeepMessage();
    return Json();
  } catch (const TooManyKeys&) {
    if (error) *error = JsonReading::TooManyKeysMessage();
    return Json();
  }
  return j;
}

Json Json::ReadFile(const std::string& path, std::string* error) {
  std::string text;
  if (!JsonReading::ReadText(path, &text, error)) return Json();
  std::string why;
  Json j = Parse(text, &why);
  // A file holding just the word null also gives a null Json, so a non-empty reason is what marks
  // a failure.
  if (j.IsNull() && !why.empty() && error) *error = path + ": " + why;
  return j;
}

// nlohmann keeps signed and unsigned integers apart; both are Integer here. The default case
// covers null and the kinds JSON text cannot hold.
Json::Type Json::GetType() const {
  const nj& n = N(_node);
  switch (n.type()) {
    case nj::value_t::object: return Type::Object;
    case nj::value_t::array: return Type::Array;
    case nj::value_t::string: return Type::String;
    case nj::value_t::boolean: return Type::Bool;
    case nj::value_t::number_integer:
    case nj::value_t::number_unsigned: return Type::Integer;
    case nj::value_t::number_float: return Type::Float;
    default: return Type::Null;
  }
}

const char* Json::TypeName(Type t) {
  switch (t) {
    case Type::Null: return "null";
    case Type::Object: return "object";
    case Type::Array: return "array";
    case Type::String: return "text";
    case Type::Integer: return "whole number";
    case Type::Float: return "number";
    case Type::Bool: return "true/false";
  }
  return "?";
}

size_t Json::Size() const {
  const nj& n = N(_node);
  return n.is_array() || n.is_object() ? n.size() : 0;
}

// The view shares this document. When out of range, the null returned has a document of its own,
// so a Set or Push on it does not reach this array.
Json Json::At(size_t index) const {
  nj& n = N(_node);
  if (!n.is_array() || index >= n.size()) return Json();
  return Json(_doc, &n[index]);
}

// Uses find because operator[] on a nlohmann object would insert a missing key. The ordered object
// is searched from the front, so the cost grows with its members.
Json Json::Get(std::string_view key) const {
  nj& n = N(_node);
  if (!n.is_object()) return Json();
  auto it = n.find(key);
  if (it == n.end()) return Json();
  return Json(_doc, &*it);
}

bool Json::Has(std::string_view key) const {
  const nj& n = N(_node);
  return n.is_object() && n.find(key) != n.end();
}

std::vector<std::string> Json::Keys() const {
  std::vector<std::string> keys;
  const nj& n = N(_node);
  if (n.is_object())
    for (auto it = n.begin(); it != n.end(); ++it) keys.push_back(it.key());
  return keys;
}

std::vector<std::pair<std::string, Json>> Json::Entries() const {
  std::vector<std::pair<std::string, Json>> out;
  nj& n = N(_node);
  if (n.is_object()) {
    out.reserve(n.size());
    for (auto it = n.begin(); it != n.end(); ++it) out.emplace_back(it.key(), Json(_doc, &it.value()));
  }
  return out;
}

std::vector<Json> Json::Items() const {
  std::vector<Json> out;
  nj& n = N(_node);
  if (n.is_array())
    for (auto& e : n) out.push_back(Json(_doc, &e));
  return out;
}

std::string Json::AsString(std::string fallback) const {
  const nj& n = N(_node);
  return n.is_string() ? n.get<std::string>() : fallback;
}

int64_t Json::AsInt64(int64_t fallback) const {
  const nj& n = N(_node);
  if (n.is_number_integer()) {
    // Without this check a large unsigned value would wrap: 18446744073709551615 would come back
    // as -1.
    if (n.is_number_unsigned() && n.get<uint64_t>() > uint64_t(std::numeric_limits<int64_t>::max())) return fallback;
    return n.get<int64_t>();
  }
  if (n.is_number_float()) return JsonReading::WholeFromFloat(n.get<double>()).value_or(fallback);
  return fallback;
}

// kOutsideInt stands for a failed read, so the caller's fallback is applied once, in NarrowToInt.
int Json::AsInt(int fallback) const {
  return JsonReading::NarrowToInt(AsInt64(JsonReading::kOutsideInt), fallback);
}

double Json::AsDouble(double fallback) const {
  const nj& n = N(_node);
  return n.is_number() ? n.get<double>() : fallback;
}

bool Json::AsBool(bool fallback) const {
  const nj& n = N(_node);
  return n.is_boolean() ? n.get<bool>() : fallback;
}

// A missing key gives an empty list, since a null has no items. Elements that are not strings are
// skipped, so positions may differ from those in the array.
std::vector<std::string> Json::GetStrings(std::string_view key) const {
  std::vector<std::string> out;
  for (const Json& e : Get(key).Items())
    if (e.IsString()) out.push_back(e.AsString());
  return out;
}

// Replaces the value of an existing key, which keeps its place in the order. On a value that is
// neither null nor an object this does nothing.
Json& Json::Set(std::string_view key, const Json& value) {
  nj& n = N(_node);
  if (n.is_null()) n = nj::object();
  if (n.is_object()) n[std::string(key)] = N(value._node);
  return *this;
}

// Does nothing on a value that is neither null nor an array. Appending may move the elements, so
// fetch views from At or Items again afterwards.
Json& Json::Push(const Json& value) {
  nj& n = N(_node);
  if (n.is_null()) n = nj::array();
  if (n.is_array()) n.push_back(N(value._node));
  return *this;
}

// True only when the key was there and has been erased.
bool Json::Remove(std::string_view key) {
  nj& n = N(_node);
  if (!n.is_object()) return false;
  return n.erase(std::string(key)) > 0;
}

std::string Json::Dump(int indent) const {
  // Invalid UTF-8 in a text is replaced rather than thrown about.
  return N(_node).dump(indent, ' ', false, nj::error_handler_t::replace);
}

// Replaces any existing file. Binary mode keeps each line end a single byte on all platforms.
bool Json::WriteFile(const std::string& path, int indent, std::string* error) const {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) {
    if (error) *error = "cannot write " + path;
    return false;
  }
  out << Dump(indent) << '\n';
  return static_cast<bool>(out);
}

// Compares contents, not handles. Objects with the same members in a different order are unequal,
// because ordered_json compares them in sequence.
bool Json::operator==(const Json& other) const { return N(_node) == N(other._node); }

}  // namespace kb
