/*
 * Turns a parsed skeleton document into SkeletonData, keeping what is usable and logging what is
 * not. Read takes scale, bones, slots, skins and animations in that order, because later parts
 * name earlier ones and those names become indices into _data. Lengths are multiplied by _scale as
 * they are read; angles and scale factors are not. The whole read fails when the root is not an
 * object or no bone is usable; other bad values get a default or lose just their own part. The
 * `where` text grows with each nested call, so a warning can name the place in the file.
 */
#include "platform/skeleton/SkeletonDataReader.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "platform/core/Log.h"

namespace kb {
namespace {

// "#ff8000" gives 1, 128/255 = 0.502 and 0, with alpha 1 as there is no fourth pair. On failure
// *out is left alone, which ReadColor relies on to keep its white.
bool ParseHexColor(std::string text, Color* out) {
  if (!text.empty() && text[0] == '#') text.erase(0, 1);
  if (text.size() != 6 && text.size() != 8) return false;
  // Every digit is checked before stoi, which would throw on "zz" and read "1g" as 1.
  if (!std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isxdigit(c); })) return false;
  auto channel = [&](size_t i) { return std::stoi(text.substr(i, 2), nullptr, 16) / 255.0f; };
  *out = {channel(0), channel(2), channel(4), text.size() == 8 ? channel(6) : 1.0f};
  return true;
}

template <class Key>
void SortKeys(std::vector<Key>& keys) {
  // Stable, so keys with equal times stay in file order.
  std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

}  // namespace

void SkeletonDataReader::Warn(const std::string& where, const std::string& what) const {
  Log::Warn(_source, ": ", where, ": ", what);
}

// An absent value takes the fallback silently, since most fields are optional; a value of the
// wrong type or one that is not finite takes it with a warning.
float SkeletonDataReader::Number(const JsonValue& obj, const char* key, float fallback, const std::string& where) const {
  JsonValue v = obj.Get(key);
  if (v.IsNull()) return fallback;
  if (!v.IsNumber() || !std::isfinite(v.AsDouble())) {
    Warn(where + "." + key, std::string("expected a number, found ") + Json::TypeName(v.GetType()));
    return fallback;
  }
  return v.AsFloat(fallback);
}

Color SkeletonDataReader::ReadColor(const JsonValue& value, const std::string& where) const {
  Color c = Color::White();
  // No colour at all means white, without a warning.
  if (value.IsNull()) return c;
  if (value.IsString() && ParseHexColor(value.AsString(), &c)) return c;
  if (value.IsArray() && (value.Size() == 3 || value.Size() == 4)) {
    float ch[4] = {1, 1, 1, 1};
    // One entry that is not a number rejects the whole array. Otherwise entries are clamped, so
    // [1, 0.5, 2] gives 1, 0.5, 1 and alpha 1.
    bool ok = true;
    for (size_t i = 0; i < value.Size(); ++i) {
      ok = ok && value.At(i).IsNumber();
      ch[i] = Clamp01(value.At(i).AsFloat(1));
    }
    if (ok) return {ch[0], ch[1], ch[2], ch[3]};
  }
  Warn(where, "a colour is \"RRGGBB\", \"RRGGBBAA\" or [r, g, b(, a)] in 0..1; using white");
  return c;
}

KeyCurve SkeletonDataReader::ReadCurve(const JsonValue& key, const std::string& where) const {
  KeyCurve curve;
  JsonValue v = key.Get("curve");
  if (v.IsNull()) return curve;
  std::string name = v.AsString();
  if (name == "linear" || name == "Linear") return curve;
  if (name == "stepped" || name == "Stepped") {
    curve.kind = KeyCurve::Kind::Stepped;
    return curve;
  }
  // Any other text is taken as an ease name.
  curve.kind = KeyCurve::Kind::Eased;
  curve.ease = EaseFromName(name, Ease::Linear);
  if (!v.IsString()) Warn(where + ".curve", "expected \"linear\", \"stepped\" or an ease name");
  return curve;
}

std::shared_ptr<SkeletonData> SkeletonDataReader::Read(const JsonValue& root, std::string* error) {
  if (!root.IsObject()) {
    if (error) *error = _source + ": a skeleton file holds one JSON object";
    return nullptr;
  }
  _data = std::make_shared<SkeletonData>();
  _data->_name = root.GetString("name", _source);
  // Read before everything else, because the bone, shape and translation readers multiply by it.
  // Zero or less would collapse or mirror the figure, hence the reset to 1.
  _scale = Number(root, "scale", 1, "scale");
  if (_scale <= 0) {
    Warn("scale", "must be above 0; using 1");
    _scale = 1;
  }
  // Without a bone there is nothing for slots to hang on, so this is the one section that can end
  // the read.
  if (!ReadBones(root.Get("bones"), error)) return nullptr;
  ReadSlots(root.Get("slots"));
  ReadSkins(root.Get("skins"));
  JsonValue anims = root.Get("animations");
  if (!anims.IsNull() && !anims.IsObject()) Warn("animations", "expected an object of animations by name");
  for (const auto& [name, anim] : anims.Entries()) ReadAnimation(name, anim);
  // Moving out of the member leaves the reader holding no reference to the finished data.
  return std::move(_data);
}

bool SkeletonDataReader::ReadBones(const JsonValue& bones, std::string* error) {
  if (!bones.IsArray() || bones.Size() == 0) {
    if (error) *error = _source + ": bones: expected a list of at least one bone";
    return false;
  }
  for (size_t i = 0; i < bones.Size(); ++i) {
    JsonValue b = bones.At(i);
    std::string where = "bones[" + std::to_string(i) + "]";
    BoneData d;
    d.name = b.GetString("name");
    // FindBone returns the first match, so a second bone of the same name could not be reached by
    // name.
    if (d.name.empty() || _data->FindBone(d.name) >= 0) {
      Warn(where, d.name.empty() ? "a bone needs a name; skipped" : "bone '" + d.name + "' appears twice; skipped");
      continue;
    }
    // Tests the bones accepted so far, not i: if bones[0] was skipped, bones[1] becomes the root.
    if (_data->_bones.empty()) {
      if (b.Has("parent")) Warn(where, "the first bone is the root and has no parent; parent ignored");
    } else if (b.Has("parent")) {
      // Looked up before this bone is added, so a bone cannot be its own parent and the parent's
      // index is always lower. Skeleton::UpdateWorldTransform needs that order for its single
      // pass.
      d.parent = _data->FindBone(b.GetString("parent"));
      if (d.parent < 0) {
        Warn(where, "parent '" + b.GetString("parent") + "' is not a bone listed before it; using the root");
        d.parent = 0;
      }
    } else {
      d.parent = 0;  // only the first bone is a root, so every bone has one place in the pose
    }
    d.x = Number(b, "x", 0, where) * _scale;
    d.y = Number(b, "y", 0, where) * _scale;
    d.rotation = Number(b, "rotation", 0, where);
    d.scaleX = Number(b, "scaleX", 1, where);
    d.scaleY = Number(b, "scaleY", 1, where);
    d.length = Number(b, "length", 0, where) * _scale;
    // Skipped entries leave no gap, so an index into _bones can be lower than the position in the
    // file. Later sections therefore go by name through FindBone.
    _data->_bones.push_back(std::move(d));
  }
  if (_data->_bones.empty()) {
    if (error) *error = _source + ": bones: no usable bone";
    return false;
  }
  return true;
}

void SkeletonDataReader::ReadSlots(const JsonValue& slots) {
  if (!slots.IsNull() && !slots.IsArray()) Warn("slots", "expected a list of slots");
  for (size_t i = 0; i < slots.Size(); ++i) {
    JsonValue s = slots.At(i);
    std::string where = "slots[" + std::to_string(i) + "]";
    SlotData d;
    d.name = s.GetString("name");
    if (d.name.empty() || _data->FindSlot(d.name) >= 0) {
      Warn(where, d.name.empty() ? "a slot needs a name; skipped" : "slot '" + d.name + "' appears twice; skipped");
      continue;
    }
    // A slot must have a bone, as there is no fallback to the root here. Skins and animations that
    // name a skipped slot are then skipped in their turn.
    d.bone = _data->FindBone(s.GetString("bone"));
    if (d.bone < 0) {
      Warn(where, "bone '" + s.GetString("bone") + "' does not exist; slot skipped");
      continue;
    }
    d.color = ReadColor(s.Get("color"), where + ".color");
    // Kept as a bare name and not checked against the skins, which are read later; Skeleton
    // resolves it.
    d.attachment = s.GetString("attachment");
    _data->_slots.push_back(std::move(d));
  }
}

// Skins map slot names to attachments by name. The slot name is turned into its index here, since
// Skin is keyed by slot index and attachment name.
void SkeletonDataReader::ReadSkins(const JsonValue& skins) {
  if (!skins.IsNull() && !skins.IsObject()) Warn("skins", "expected an object of skins by name");
  for (const auto& [skinName, slots] : skins.Entries()) {
    auto skin = std::make_shared<Skin>(skinName);
    for (const auto& [slotName, atts] : slots.Entries()) {
      std::string where = "skins." + skinName + "." + slotName;
      int slot = _data->FindSlot(slotName);
      if (slot < 0) {
        Warn(where, "slot does not exist; skipped");
        continue;
      }
      for (const auto& [attName, att] : atts.Entries())
        if (auto a = ReadAttachment(attName, att, where + "." + attName))
          skin->SetAttachment(slot, attName, std::move(a));
    }
    // Must come before the push_back, which moves the pointer away. The default skin is thus also
    // listed among the skins.
    if (skinName == "default") _data->_defaultSkin = skin;
    _data->_skins.push_back(std::move(skin));
  }
}

// An attachment either lists its shapes under "shapes" or is itself a single shape. Bad shapes are
// dropped one by one; null comes back when none is left, and ReadSkins then leaves the attachment
// out.
std::shared_ptr<Attachment> SkeletonDataReader::ReadAttachment(const std::string& name, const JsonValue& value,
                                                               const std::string& where) const {
  auto a = std::make_shared<Attachment>();
  a->name = name;
  if (value.Has("shapes")) {
    JsonValue shapes = value.Get("shapes");
    for (size_t i = 0; i < shapes.Size(); ++i) {
      // A new shape for each entry, because ReadShape may have filled part of it before it fails.
      SkeletonShape s;
      if (ReadShape(shapes.At(i), where + ".shapes[" + std::to_string(i) + "]", &s)) a->shapes.push_back(std::move(s));
    }
  } else {
    SkeletonShape s;
    if (ReadShape(value, where, &s)) a->shapes.push_back(std::move(s));
  }
  if (a->shapes.empty()) {
    Warn(where, "attachment has no usable shape; skipped");
    return nullptr;
  }
  return a;
}

bool SkeletonDataReader::ReadShape(const JsonValue& v, const std::string& where, SkeletonShape* out) const {
  std::string type = v.GetString("type");
  out->color = ReadColor(v.Get("color"), where + ".color");
  Vec2 c{Number(v, "x", 0, where) * _scale, Number(v, "y", 0, where) * _scale};
  // Reads "points" as a flat list of pairs into out->points, scaled. A polygon needs 3 points, so
  // at least 6 numbers; an odd count is refused because the last x would have no y.
  auto points = [&](size_t minimum) {
    JsonValue p = v.Get("points");
    if (!p.IsArray() || p.Size() % 2 != 0 || p.Size() / 2 < minimum) {
      Warn(where + ".points", "expected [x0, y0, x1, y1, ...] with at least " + std::to_string(minimum) + " points");
      return false;
    }
    for (size_t i = 0; i + 1 < p.Size(); i += 2) {
      if (!p.At(i).IsNumber() || !p.At(i + 1).IsNumber()) {
        Warn(where + ".points", "every coordinate must be a number");
        return false;
      }
      out->points.push_back(Vec2{p.At(i).AsFloat(), p.At(i + 1).AsFloat()} * _scale);
    }
    return true;
  };
  if (type == "polygon") {
    out->kind = SkeletonShape::Kind::Polygon;
    return points(3);
  }
  if (type == "line") {
    out->kind = SkeletonShape::Kind::Line;
    // The default is divided by _scale because the result is multiplied by it: at scale 0.01 it is
    // 5 * 0.01 = 0.05, so an unstated width comes out as 0.05 at any scale.
    out->width = Number(v, "width", 0.05f / _scale, where) * _scale;
    return points(2);
  }
  if (type == "circle") {
    out->kind = SkeletonShape::Kind::Circle;
    out->center = c;
    out->radius = Number(v, "radius", 0, where) * _scale;
    // The comma expression logs the warning and then yields false, so both happen in the one
    // return.
    return out->radius > 0 || (Warn(where, "a circle needs a radius above 0"), false);
  }
  if (type == "ellipse") {
    out->kind = SkeletonShape::Kind::Ellipse;
    out->center = c;
    out->radii = Vec2{Number(v, "radiusX", 0, where), Number(v, "radiusY", 0, where)} * _scale;
    return (out->radii.x > 0 && out->radii.y > 0) || (Warn(where, "an ellipse needs radiusX and radiusY above 0"), false);
  }
  // An image is read as a rectangle with a path, so both kinds share the size check; the path
  // check applies to images alone.
  if (type == "rect" || type == "image") {
    out->kind = type == "rect" ? SkeletonShape::Kind::Rect : SkeletonShape::Kind::Image;
    Vec2 size = Vec2{Number(v, "width", 0, where), Number(v, "height", 0, where)} * _scale;
    out->rect = Rect::FromCenter(c, size);
    out->radius = Number(v, "radius", 0, where) * _scale;
    out->image = v.GetString("path");
    // A missing width or height reads as 0 and is refused here too.
    if (size.x <= 0 || size.y <= 0) {
      Warn(where, "needs a width and a height above 0");
      return false;
    }
    if (out->kind == SkeletonShape::Kind::Image && (out->image.empty() || out->image.find("..") != std::string::npos)) {
      Warn(where + ".path", "an image needs a path inside the assets folder");
      return false;
    }
    return true;
  }
  Warn(where + ".type", "unknown shape type '" + type + "' (polygon, line, circle, ellipse, rect, image)");
  return false;
}

void SkeletonDataReader::ReadAnimation(const std::string& name, const JsonValue& value) {
  std::string where = "animations." + name;
  if (!value.IsObject()) {
    Warn(where, "expected an object; skipped");
    return;
  }
  AnimationClip clip;
  clip.name = name;
  // The latest time of any key or event so far. The timeline readers raise it through the pointer,
  // and it becomes the default duration.
  float last = 0;
  ReadBoneTimelines(value.Get("bones"), clip, where + ".bones", &last);
  ReadSlotTimelines(value.Get("slots"), clip, where + ".slots", &last);
  JsonValue events = value.Get("events");
  for (size_t i = 0; i < events.Size(); ++i) {
    JsonValue e = events.At(i);
    std::string ew = where + ".events[" + std::to_string(i) + "]";
    SkeletonEvent ev;
    ev.name = e.GetString("name");
    if (ev.name.empty()) {
      Warn(ew, "an event needs a name; skipped");
      continue;
    }
    // Negative times are moved to 0, the start of the clip.
    ev.time = std::max(0.0f, Number(e, "time", 0, ew));
    ev.intValue = e.GetInt("int", 0);
    ev.floatValue = Number(e, "float", 0, ew);
    ev.stringValue = e.GetString("string");
    last = std::max(last, ev.time);
    clip.events.push_back(std::move(ev));
  }
  // AnimationState queues events in list order, so they have to be sorted by time to be delivered
  // that way.
  SortKeys(clip.events);
  clip.duration = Number(value, "duration", last, where);
  // With the last key at 0.8, a duration of 0.5 becomes 0.8 and one of 1.2 stays, holding the
  // final pose for 0.4 s. A clip without keys or events may have duration 0.
  if (clip.duration < last) {
    Warn(where + ".duration", "shorter than its last key; using " + std::to_string(last));
    clip.duration = last;
  }
  _data->_animations.push_back(std::move(clip));
}

void SkeletonDataReader::ReadBoneTimelines(const JsonValue& bones, AnimationClip& clip, const std::string& where,
                                           float* last) {
  // Pairs each JSON key with its property, so one loop reads all three kinds of timeline.
  static const struct {
    const char* key;
    BoneTimeline::Property property;
  } kProps[] = {{"rotate", BoneTimeline::Property::Rotate},
                {"translate", BoneTimeline::Property::Translate},
                {"scale", BoneTimeline::Property::Scale}};
  for (const auto& [boneName, props] : bones.Entries()) {
    std::string bw = where + "." + boneName;
    int bone = _data->FindBone(boneName);
    if (bone < 0) {
      Warn(bw, "bone does not exist; skipped");
      continue;
    }
    for (const auto& prop : kProps) {
      JsonValue keys = props.Get(prop.key);
      // A property the bone does not animate gets no timeline, which leaves that value at its
      // set-up pose.
      if (keys.IsNull()) continue;
      BoneTimeline tl;
      tl.property = prop.property;
      tl.bone = bone;
      for (size_t i = 0; i < keys.Size(); ++i) {
        JsonValue k = keys.At(i);
        std::string kw = bw + "." + prop.key + "[" + std::to_string(i) + "]";
        BoneKey key;
        key.time = std::max(0.0f, Number(k, "time", 0, kw));
        key.curve = ReadCurve(k, kw);
        // Missing values default to what changes nothing: 0 for angle and translation, which are
        // added to the set-up pose, and 1 for scale, which multiplies it. Only translation is a
        // length, so only it takes _scale.
        if (prop.property == BoneTimeline::Property::Rotate)
          key.value = {Number(k, "angle", 0, kw), 0};
        else if (prop.property == BoneTimeline::Property::Translate)
          key.value = Vec2{Number(k, "x", 0, kw), Number(k, "y", 0, kw)} * _scale;
        else
          key.value = {Number(k, "x", 1, kw), Number(k, "y", 1, kw)};
        *last = std::max(*last, key.time);
        tl.keys.push_back(key);
      }
      SortKeys(tl.keys);
      // An empty list is dropped, so each bone timeline in a clip has at least one key.
      if (!tl.keys.empty()) clip.bones.push_back(std::move(tl));
    }
  }
}

// Works like ReadBoneTimelines, but fills two separate lists, since a slot's colour and its
// attachment have different key types.
void SkeletonDataReader::ReadSlotTimelines(const JsonValue& slots, AnimationClip& clip, const std::string& where,
                                           float* last) {
  for (const auto& [slotName, props] : slots.Entries()) {
    std::string sw = where + "." + slotName;
    int slot = _data->FindSlot(slotName);
    if (slot < 0) {
      Warn(sw, "slot does not exist; skipped");
      continue;
    }
    JsonValue colors = props.Get("color");
    SlotColorTimeline ct;
    ct.slot = slot;
    for (size_t i = 0; i < colors.Size(); ++i) {
      JsonValue k = colors.At(i);
      std::string kw = sw + ".color[" + std::to_string(i) + "]";
      ColorKey key;
      key.time = std::max(0.0f, Number(k, "time", 0, kw));
      // A key without a colour reads as white, and as slot values replace the set-up ones, it
      // turns the slot white instead of leaving its colour.
      key.color = ReadColor(k.Get("color"), kw + ".color");
      key.curve = ReadCurve(k, kw);
      *last = std::max(*last, key.time);
      ct.keys.push_back(key);
    }
    SortKeys(ct.keys);
    if (!ct.keys.empty()) clip.colors.push_back(std::move(ct));
    JsonValue atts = props.Get("attachment");
    SlotAttachmentTimeline at;
    at.slot = slot;
    for (size_t i = 0; i < atts.Size(); ++i) {
      JsonValue k = atts.At(i);
      AttachmentKey key;
      // Attachment keys read no curve: a name cannot be blended with the next one.
      key.time = std::max(0.0f, Number(k, "time", 0, sw + ".attachment[" + std::to_string(i) + "]"));
      key.name = k.GetString("name");  // null or absent: hide
      *last = std::max(*last, key.time);
      at.keys.push_back(std::move(key));
    }
    SortKeys(at.keys);
    // Dropped when empty, as for colours, so a slot that animates just one of the two gets just
    // that timeline.
    if (!at.keys.empty()) clip.attachments.push_back(std::move(at));
  }
}

}  // namespace kb
