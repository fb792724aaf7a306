"""Authoring kit for the game's vector skeletons.

Characters are drawn in skeleton space (one unit is one world unit, y up, feet at the origin,
facing right) with outlined shapes, hung on bones whose set-up pose has no rotation, and
animated with key poses. The writer adds the neutral keys a clip needs so that no clip
inherits a bone or slot value left over from the clip before it.
"""
import json
import math
import os

OUTLINE = 0.022  # width of the dark outline around every part, in world units


def mix(a, b, f):
    """Blend two "RRGGBB" colours."""
    ca = [int(a[i:i + 2], 16) for i in (0, 2, 4)]
    cb = [int(b[i:i + 2], 16) for i in (0, 2, 4)]
    return "".join("%02x" % round(x + (y - x) * f) for x, y in zip(ca, cb))


def dark(c, f=0.35):
    return mix(c, "000000", f)


def light(c, f=0.35):
    return mix(c, "ffffff", f)


def alpha(c, a):
    return c[:6] + "%02x" % round(a * 255)


def _r(v):
    v = round(v, 3)
    return 0 if v == 0 else v


def _ccw(pts):
    area = sum(pts[i][0] * pts[(i + 1) % len(pts)][1] - pts[(i + 1) % len(pts)][0] * pts[i][1]
               for i in range(len(pts)))
    return pts if area >= 0 else list(reversed(pts))


def offset(pts, d):
    """Grows a simple polygon outward by d (mitred, clamped)."""
    pts = _ccw(pts)
    n = len(pts)
    out = []
    for i in range(n):
        p0, p1, p2 = pts[i - 1], pts[i], pts[(i + 1) % n]
        e1 = (p1[0] - p0[0], p1[1] - p0[1])
        e2 = (p2[0] - p1[0], p2[1] - p1[1])
        l1 = math.hypot(*e1) or 1
        l2 = math.hypot(*e2) or 1
        n1 = (e1[1] / l1, -e1[0] / l1)
        n2 = (e2[1] / l2, -e2[0] / l2)
        m = (n1[0] + n2[0], n1[1] + n2[1])
        lm = math.hypot(*m)
        if lm < 1e-6:
            m, lm = n1, 1
        m = (m[0] / lm, m[1] / lm)
        cos = max(0.35, m[0] * n1[0] + m[1] * n1[1])
        k = d / cos
        out.append((p1[0] + m[0] * k, p1[1] + m[1] * k))
    return out


# ---- shapes: each returns a list of shape objects (outline first, then fill) ----

def poly(pts, col, ol=OUTLINE, olc=None):
    pts = [(float(x), float(y)) for x, y in pts]
    res = []
    if ol > 0:
        res.append({"type": "polygon", "points": [_r(v) for p in offset(pts, ol) for v in p], "color": olc or OL[0]})
    res.append({"type": "polygon", "points": [_r(v) for p in pts for v in p], "color": col})
    return res


def circle(x, y, r, col, ol=OUTLINE, olc=None):
    res = []
    if ol > 0:
        res.append({"type": "circle", "x": _r(x), "y": _r(y), "radius": _r(r + ol), "color": olc or OL[0]})
    res.append({"type": "circle", "x": _r(x), "y": _r(y), "radius": _r(r), "color": col})
    return res


def ellipse(x, y, rx, ry, col, ol=OUTLINE, olc=None):
    res = []
    if ol > 0:
        res.append({"type": "ellipse", "x": _r(x), "y": _r(y), "radiusX": _r(rx + ol), "radiusY": _r(ry + ol),
                    "color": olc or OL[0]})
    res.append({"type": "ellipse", "x": _r(x), "y": _r(y), "radiusX": _r(rx), "radiusY": _r(ry), "color": col})
    return res


def rect(x, y, w, h, col, rad=0.0, ol=OUTLINE, olc=None):
    res = []
    if ol > 0:
        res.append({"type": "rect", "x": _r(x), "y": _r(y), "width": _r(w + 2 * ol), "height": _r(h + 2 * ol),
                    "radius": _r(rad + ol if rad > 0 else 0), "color": olc or OL[0]})
    res.append({"type": "rect", "x": _r(x), "y": _r(y), "width": _r(w), "height": _r(h), "radius": _r(rad),
                "color": col})
    return res


def line(pts, w, col):
    return [{"type": "line", "points": [_r(v) for p in pts for v in p], "width": _r(w), "color": col}]


def arc_pts(cx, cy, rx, ry, a0, a1, n=12):
    return [(cx + rx * math.cos(math.radians(a0 + (a1 - a0) * i / n)),
             cy + ry * math.sin(math.radians(a0 + (a1 - a0) * i / n))) for i in range(n + 1)]


def capsule_pts(a, b, ra, rb=None, n=8):
    rb = ra if rb is None else rb
    ang = math.degrees(math.atan2(b[1] - a[1], b[0] - a[0]))
    pts = arc_pts(b[0], b[1], rb, rb, ang - 90, ang + 90, n)
    pts += arc_pts(a[0], a[1], ra, ra, ang + 90, ang + 270, n)
    return pts


def capsule(a, b, ra, col, rb=None, ol=OUTLINE):
    return poly(capsule_pts(a, b, ra, rb), col, ol)


def blob_pts(cx, cy, rx, ry, n=20, wobble=0.0, phase=0.0, lobes=5):
    return [(cx + rx * (1 + wobble * math.sin(lobes * t + phase)) * math.cos(t),
             cy + ry * (1 + wobble * math.sin(lobes * t + phase)) * math.sin(t))
            for t in (2 * math.pi * i / n for i in range(n))]


def eye(x, y, r, pupil="201820", look=(0.25, 0.0), white="ffffff"):
    """A friendly cartoon eye: white, pupil looking along `look`, a glint."""
    px, py = x + look[0] * r, y + look[1] * r
    return (circle(x, y, r, white, ol=OUTLINE * 0.8) + circle(px, py, r * 0.55, pupil, ol=0)
            + circle(px + r * 0.2, py + r * 0.22, r * 0.18, "ffffff", ol=0))


OL = ["2a1f2d"]  # the current outline colour; characters may change it


def set_outline(c):
    OL[0] = c


# ---- skeletons ----

class Sk:
    def __init__(self, name, flip=False):
        self.name = name
        self.bones = []
        self.origin = {}
        self.slots = []
        self.slot_bone = {}
        self.slot_setup = {}
        self.skins = {}
        self.anims = {}
        self.bone("root", None, 0, 0, sx=-1 if flip else 1)

    # Bones carry no set-up rotation so that parts can be drawn in skeleton space.
    def bone(self, name, parent, x=0.0, y=0.0, sx=1, sy=1, length=0.0):
        b = {"name": name}
        if parent:
            b["parent"] = parent
        if x:
            b["x"] = _r(x)
        if y:
            b["y"] = _r(y)
        if sx != 1:
            b["scaleX"] = sx
        if sy != 1:
            b["scaleY"] = sy
        if length:
            b["length"] = _r(length)
        self.bones.append(b)
        px, py = self.origin[parent] if parent else (0, 0)
        self.origin[name] = (px + x, py + y)
        return name

    def bone_at(self, name, parent, wx, wy, length=0.0):
        """A bone whose origin sits at skeleton-space (wx, wy)."""
        px, py = self.origin[parent]
        return self.bone(name, parent, wx - px, wy - py, length=length)

    def slot(self, name, bone, attachment=None, color=None):
        s = {"name": name, "bone": bone}
        if attachment != "":
            s["attachment"] = attachment or name
        if color:
            s["color"] = color
        self.slots.append(s)
        self.slot_bone[name] = bone
        self.slot_setup[name] = (s.get("attachment", ""), color or "ffffffff")
        return name

    def draw(self, skin, slot, shapes, attachment=None):
        """Shapes given in skeleton space, stored in the slot's bone space."""
        ox, oy = self.origin[self.slot_bone[slot]]
        moved = []
        for s in shapes:
            s = dict(s)
            if "points" in s:
                s["points"] = [_r(v - (ox if i % 2 == 0 else oy)) for i, v in enumerate(s["points"])]
            if "x" in s:
                s["x"] = _r(s["x"] - ox)
                s["y"] = _r(s["y"] - oy)
            moved.append(s)
        att = self.skins.setdefault(skin, {}).setdefault(slot, {}).setdefault(attachment or slot, {"shapes": []})
        att["shapes"].extend(moved)

    def copy_skin(self, src, dst):
        self.skins[dst] = json.loads(json.dumps(self.skins[src]))

    # ---- animations ----
    def anim(self, name, dur, poses, curve="InOutSine", events=(), slots=None, loop=False):
        """poses: [(time, {bone: rot | {"r":, "x":, "y":, "sx":, "sy":}})]; a bone channel named in any
        pose gets a key at every pose time (neutral where a pose leaves it out). loop=True repeats
        the first pose at the end."""
        poses = list(poses)
        if loop:
            poses.append((dur, poses[0][1]))
        chans = {}
        for _, p in poses:
            for b, v in p.items():
                v = v if isinstance(v, dict) else {"r": v}
                c = chans.setdefault(b, set())
                c.update(k for k in v if k != "c")
        bones = {}
        for t, p in poses:
            for b, cs in chans.items():
                v = p.get(b, {})
                v = v if isinstance(v, dict) else {"r": v}
                cv = v.get("c", curve)
                tl = bones.setdefault(b, {})
                if "r" in cs:
                    tl.setdefault("rotate", []).append(self._key(t, cv, angle=v.get("r", 0)))
                if "x" in cs or "y" in cs:
                    tl.setdefault("translate", []).append(self._key(t, cv, x=v.get("x", 0), y=v.get("y", 0)))
                if "sx" in cs or "sy" in cs:
                    tl.setdefault("scale", []).append(self._key(t, cv, x=v.get("sx", 1), y=v.get("sy", 1)))
        a = {"duration": _r(dur), "bones": bones}
        if slots:
            a["slots"] = slots
        if events:
            a["events"] = [dict({"name": e[0], "time": _r(e[1])}, **({"string": e[2]} if len(e) > 2 else {}))
                           for e in events]
        self.anims[name] = a
        return a

    @staticmethod
    def _key(t, curve, **vals):
        k = {"time": _r(t)}
        for n, v in vals.items():
            k[n] = _r(v)
        if curve and curve != "linear":
            k["curve"] = curve
        return k

    def alias(self, name, src):
        self.anims[name] = json.loads(json.dumps(self.anims[src]))

    def add_events(self, name, events):
        a = self.anims[name]
        a.setdefault("events", []).extend({"name": e[0], "time": _r(e[1]), **({"string": e[2]} if len(e) > 2 else {})}
                                          for e in events)

    def _neutralise(self):
        keyed = {}
        slot_col, slot_att = set(), set()
        for a in self.anims.values():
            for b, tl in a["bones"].items():
                keyed.setdefault(b, set()).update(tl)
            for s, tl in a.get("slots", {}).items():
                if "color" in tl:
                    slot_col.add(s)
                if "attachment" in tl:
                    slot_att.add(s)
        for a in self.anims.values():
            for b, chans in keyed.items():
                tl = a["bones"].setdefault(b, {})
                for c in chans:
                    if c not in tl:
                        tl[c] = [{"time": 0, "angle": 0}] if c == "rotate" else (
                            [{"time": 0, "x": 0, "y": 0}] if c == "translate" else [{"time": 0, "x": 1, "y": 1}])
            for s in slot_col | slot_att:
                tl = a.setdefault("slots", {}).setdefault(s, {})
                att, col = self.slot_setup[s]
                if s in slot_col and "color" not in tl:
                    tl["color"] = [{"time": 0, "color": col}]
                if s in slot_att and "attachment" not in tl:
                    tl["attachment"] = [{"time": 0, "name": att or None}]
                elif s in slot_att and tl["attachment"][0]["time"] > 0:
                    tl["attachment"].insert(0, {"time": 0, "name": att or None})

    def to_json(self):
        self._neutralise()
        return {"name": self.name, "bones": self.bones, "slots": self.slots, "skins": self.skins,
                "animations": self.anims}

    def write(self, folder):
        path = os.path.join(folder, self.name + ".json")
        with open(path, "w") as f:
            json.dump(self.to_json(), f, separators=(",", ":"))
            f.write("\n")
        return path


def fade_slots(sk, slots, keys):
    """Colour keys [(t, alpha)] on white for each slot (tint keeps the slot's own colour white)."""
    return {s: {"color": [{"time": _r(t), "color": alpha("ffffff", a)} for t, a in keys]} for s in slots}


def tint_slots(sk, slots, keys):
    """Colour keys [(t, "RRGGBBAA")] for each slot."""
    return {s: {"color": [{"time": _r(t), "color": c} for t, c in keys]} for s in slots}


def merge_slots(*dicts):
    out = {}
    for d in dicts:
        for s, tl in d.items():
            out.setdefault(s, {}).update(tl)
    return out


def blank(sk, skin, slot, attachment=None):
    """An invisible attachment, so a skin hides what the default skin shows in that slot."""
    sk.draw(skin, slot, [{"type": "circle", "x": 0, "y": 0, "radius": 0.001, "color": "00000000"}], attachment)
