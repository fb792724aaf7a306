/*
 * Carries fields between C++ variables and a JSON object, with the same Field call serving both
 * directions according to _reading. Writing stores the variable under its name. Reading leaves the
 * variable alone when Present gives null, so its earlier value acts as the default, and reports a
 * wrong type through Problem.
 */
#include "platform/json/JsonFields.h"

#include <limits>

namespace kb {

// Without a problem list, mismatches are dropped silently. A trailing dot from Place is cut, so
// "a." is reported as "a", and an empty place as "(top)".
void JsonFields::Problem(std::string_view name, const std::string& what) {
  if (!_problems) return;
  std::string place = Place(name);
  if (!place.empty() && place.back() == '.') place.pop_back();
  _problems->push_back((place.empty() ? std::string("(top)") : place) + ": " + what);
}

void JsonFields::Field(std::string_view name, int64_t& value) {
  if (!_reading) {
    _json.Set(name, Json(value));
    return;
  }
  Json f = Present(name);
  if (f.IsNull()) return;
  // Two different defaults tell a stored value from a default handed back.
  int64_t v = f.AsInt64(0);
  // A text gives 0 and then 1, which differ, so it is reported; a stored 0 gives 0 both times and
  // is accepted.
  if (v != f.AsInt64(1)) return Problem(name, "expected a whole number, found " + (f.IsNumber() ? f.Dump() : TypeOf(f)));
  value = v;
}

void JsonFields::Field(std::string_view name, int& value) {
  if (!_reading) {
    _json.Set(name, Json(value));
    return;
  }
  int64_t wide = value;
  // A grown list means the wide read has already reported this field, so no second message is
  // added.
  size_t before = _problems ? _problems->size() : 0;
  Field(name, wide);
  if (_problems && _problems->size() != before) return;
  // 3000000000 passes the 64-bit read but is refused here, leaving value unchanged.
  if (wide < std::numeric_limits<int>::min() || wide > std::numeric_limits<int>::max())
    return Problem(name, "the number " + std::to_string(wide) + " does not fit in 32 bits");
  value = static_cast<int>(wide);
}

void JsonFields::Field(std::string_view name, double& value) {
  if (!_reading) {
    _json.Set(name, Json(value));
    return;
  }
  Json f = Present(name);
  if (f.IsNull()) return;
  if (!f.IsNumber()) return Problem(name, "expected a number, found " + TypeOf(f));
  value = f.AsDouble(value);
}

// Serves both directions through the double overload. A written 0.1f is therefore stored as its
// exact widened value, about 0.100000001, and reads back as the same float.
void JsonFields::Field(std::string_view name, float& value) {
  double wide = value;
  Field(name, wide);
  value = static_cast<float>(wide);
}

void JsonFields::Field(std::string_view name, bool& value) {
  if (!_reading) {
    _json.Set(name, Json(value));
    return;
  }
  Json f = Present(name);
  if (f.IsNull()) return;
  if (!f.IsBool()) return Problem(name, "expected true or false, found " + TypeOf(f));
  value = f.AsBool(value);
}

void JsonFields::Field(std::string_view name, std::string& value) {
  if (!_reading) {
    _json.Set(name, Json(value));
    return;
  }
  Json f = Present(name);
  if (f.IsNull()) return;
  if (!f.IsString()) return Problem(name, "expected a text, found " + TypeOf(f));
  value = f.AsString();
}

void JsonFields::Field(std::string_view name, std::vector<std::string>& values) {
  if (!_reading) {
    Json list = Json::Array();
    for (const auto& v : values) list.Push(Json(v));
    _json.Set(name, list);
    return;
  }
  Json f = Present(name);
  if (f.IsNull()) return;
  if (!f.IsArray()) return Problem(name, "expected a list of texts, found " + TypeOf(f));
  // Cleared only once the field is known to be a list, so a wrong type keeps the old contents. A
  // bad element is reported by index, as in "names[2]", and left out while the rest are kept.
  values.clear();
  for (size_t i = 0; i < f.Size(); ++i) {
    if (f.At(i).IsString())
      values.push_back(f.At(i).AsString());
    else
      Problem(std::string(name) + "[" + std::to_string(i) + "]", "expected a text, found " + TypeOf(f.At(i)));
  }
}

void JsonFields::Field(std::string_view name, std::vector<int>& values) {
  if (!_reading) {
    Json list = Json::Array();
    for (int v : values) list.Push(Json(v));
    _json.Set(name, list);
    return;
  }
  Json f = Present(name);
  if (f.IsNull()) return;
  if (!f.IsArray()) return Problem(name, "expected a list of whole numbers, found " + TypeOf(f));
  values.clear();
  for (size_t i = 0; i < f.Size(); ++i) {
    // Differing results reveal anything that is not a whole number within 32 bits: 2.5 gives 0 and
    // then 1, while 3.0 gives 3 twice and is accepted.
    int v = f.At(i).AsInt(0);
    if (v != f.At(i).AsInt(1))
      Problem(std::string(name) + "[" + std::to_string(i) + "]", "expected a whole number, found " + f.At(i).Dump());
    else
      values.push_back(v);
  }
}

}  // namespace kb
