"""The two-legged rig shared by the hero, the princess, the armed fighters and the bosses that
stand on two legs, with the motions every two-legged character plays."""
from kbart import (Sk, poly, circle, ellipse, rect, capsule, capsule_pts, arc_pts, line, eye, dark, light, alpha,
                   OUTLINE)

# Draw order of the rig, back to front.
SLOTS = ["cape", "arm_b", "fore_b", "hand_b", "leg_b", "shin_b", "leg_f", "shin_f", "body", "belt", "key",
         "hair_back", "head", "face", "mask", "hair", "arm_f", "fore_f", "weapon", "hand_f", "weapon2", "fx"]
SLOT_BONE = {"cape": "cape", "arm_b": "arm_b", "fore_b": "fore_b", "hand_b": "hand_b", "leg_b": "leg_b",
             "shin_b": "shin_b", "leg_f": "leg_f", "shin_f": "shin_f", "body": "chest", "belt": "hip", "key": "hip",
             "hair_back": "head", "head": "head", "face": "head", "mask": "head", "hair": "head", "arm_f": "arm_f",
             "fore_f": "fore_f", "weapon": "weapon", "hand_f": "hand_f", "weapon2": "hand_f", "fx": "root"}
BODY_SLOTS = [s for s in SLOTS if s != "fx"]


class Rig:
    """Proportions of one character (world units, feet at y = 0, facing right)."""

    def __init__(self, hip=0.5, torso=0.43, head_r=0.34, upper=0.19, fore=0.18, thigh=0.23, hip_w=0.075,
                 shoulder_w=0.1, limb_r=0.065, head_dx=0.02):
        self.hip, self.torso, self.head_r = hip, torso, head_r
        self.upper, self.fore, self.thigh = upper, fore, thigh
        self.hip_w, self.shoulder_w, self.limb_r, self.head_dx = hip_w, shoulder_w, limb_r, head_dx
        self.neck = hip + 0.02 + torso
        self.head_c = (head_dx, self.neck + head_r * 0.92)
        self.shoulder_y = self.neck - 0.06
        self.knee = hip - thigh
        self.elbow = self.shoulder_y - upper
        self.wrist = self.elbow - fore


def build(name, rig, flip=False, slots=SLOTS, setup_empty=("fx",)):
    sk = Sk(name, flip=flip)
    r = rig
    sk.bone_at("hip", "root", 0, r.hip)
    sk.bone_at("leg_b", "hip", -r.hip_w, r.hip)
    sk.bone_at("shin_b", "leg_b", -r.hip_w, r.knee)
    sk.bone_at("leg_f", "hip", r.hip_w, r.hip)
    sk.bone_at("shin_f", "leg_f", r.hip_w, r.knee)
    sk.bone_at("chest", "hip", 0, r.hip + 0.02)
    sk.bone_at("cape", "chest", -0.06, r.shoulder_y + 0.02)
    sk.bone_at("head", "chest", 0.0, r.neck)
    sk.bone_at("arm_b", "chest", -r.shoulder_w, r.shoulder_y)
    sk.bone_at("fore_b", "arm_b", -r.shoulder_w, r.elbow)
    sk.bone_at("hand_b", "fore_b", -r.shoulder_w, r.wrist)
    sk.bone_at("arm_f", "chest", r.shoulder_w, r.shoulder_y)
    sk.bone_at("fore_f", "arm_f", r.shoulder_w, r.elbow)
    sk.bone_at("hand_f", "fore_f", r.shoulder_w, r.wrist)
    sk.bone_at("weapon", "hand_f", r.shoulder_w, r.wrist)
    for s in slots:
        sk.slot(s, SLOT_BONE[s], "" if s in setup_empty else None)
    return sk


def draw_limbs(sk, skin, rig, sleeve, sleeve_b, skin_col, pants, pants_b, boot, hand_col=None, boot_h=0.09,
               glove=None):
    """Arms (sleeve + hand) and legs (trouser + boot) of the rig."""
    r = rig
    hc = hand_col or skin_col
    lr = r.limb_r
    for side, sx, sc, pc in (("b", -r.shoulder_w, sleeve_b, pants_b), ("f", r.shoulder_w, sleeve, pants)):
        sk.draw(skin, "arm_" + side, capsule((sx, r.shoulder_y), (sx, r.elbow), lr * 1.1, sc))
        sk.draw(skin, "fore_" + side, capsule((sx, r.elbow), (sx, r.wrist + 0.02), lr, sc))
        hand = circle(sx + 0.005, r.wrist - 0.01, lr * 1.05, glove or hc)
        sk.draw(skin, "hand_f" if side == "f" else "fore_b", hand)
    for side, lx, pc in (("b", -r.hip_w, pants_b), ("f", r.hip_w, pants)):
        bc = boot if side == "f" else dark(boot, 0.18)
        sk.draw(skin, "leg_" + side, capsule((lx, r.hip + 0.02), (lx, r.knee), lr * 1.2, pc))
        sk.draw(skin, "shin_" + side, capsule((lx, r.knee), (lx, boot_h), lr * 1.1, pc))
        sk.draw(skin, "shin_" + side, poly([(lx - 0.07, 0.0), (lx + 0.13, 0.0), (lx + 0.13, 0.04), (lx + 0.07, boot_h + 0.05),
                                            (lx - 0.07, boot_h + 0.05)], bc))


def torso_pts(rig, widen=0.0, flare=0.0):
    r = rig
    b, t = r.hip - 0.03, r.neck + 0.01
    w0, w1 = 0.14 + widen + flare, 0.13 + widen
    return [(-w0, b), (w0, b), (w1 + 0.01, t - 0.1), (w1 - 0.02, t), (-w1 + 0.02, t), (-w1 - 0.01, t - 0.1)]


def face(sk, skin, rig, pupil="2a2030", mouth="7a2a2a", cheek="f29c9c", look=(0.3, 0.0), brow=None, scale=1.0,
         names=None, angry=False, white="ffffff", fangs=False):
    """The expressions of a face: "face", "face_hurt", "face_ko", "face_happy", "face_cry"."""
    cx, cy = rig.head_c
    s = rig.head_r * scale
    ex1, ex2, ey = cx + 0.05 * s / 0.34, cx + 0.2 * s / 0.34, cy + 0.02
    er = 0.062 * s / 0.34
    names = names or {}

    def cheeks():
        return (circle(ex1 - 0.03, ey - 0.1 * s / 0.34, 0.035, alpha(cheek, 0.7), ol=0)
                + circle(ex2 + 0.04, ey - 0.1 * s / 0.34, 0.035, alpha(cheek, 0.7), ol=0))

    def brows(dy=0.0, tilt=0.0):
        if not brow:
            return []
        return (line([(ex1 - 0.04, ey + 0.09 + dy - tilt), (ex1 + 0.04, ey + 0.1 + dy + tilt)], 0.025, brow)
                + line([(ex2 - 0.04, ey + 0.1 + dy + tilt), (ex2 + 0.04, ey + 0.09 + dy - tilt)], 0.025, brow))

    my = cy - 0.13 * s / 0.34
    mx = cx + 0.13 * s / 0.34
    if angry:
        normal = (eye(ex1, ey, er, pupil, look, white) + eye(ex2, ey, er, pupil, look, white) + brows(0.0, -0.03)
                  + poly(arc_pts(mx, my - 0.01, 0.07, 0.045, 20, 160, 8), mouth, ol=0.012))
        if fangs:
            normal += poly([(mx - 0.05, my - 0.005), (mx - 0.03, my - 0.005), (mx - 0.04, my - 0.05)], "ffffff", ol=0.008)
            normal += poly([(mx + 0.03, my - 0.005), (mx + 0.05, my - 0.005), (mx + 0.04, my - 0.05)], "ffffff", ol=0.008)
    else:
        normal = (cheeks() + eye(ex1, ey, er, pupil, look, white) + eye(ex2, ey, er, pupil, look, white) + brows()
                  + poly(arc_pts(mx, my + 0.02, 0.06, 0.05, 200, 340, 8), mouth, ol=0.012))
    sk.draw(skin, "head", [], None)
    sk.draw(skin, "face", normal, names.get("face", "face"))
    hurt = (cheeks() + line([(ex1 - 0.05, ey + 0.04), (ex1 + 0.04, ey), (ex1 - 0.05, ey - 0.04)], 0.025, pupil)
            + line([(ex2 + 0.05, ey + 0.04), (ex2 - 0.04, ey), (ex2 + 0.05, ey - 0.04)], 0.025, pupil)
            + ellipse(mx, my, 0.045, 0.04, mouth, ol=0.012))
    sk.draw(skin, "face", hurt, "face_hurt")
    ko = []
    for ex in (ex1, ex2):
        ko += line([(ex - 0.04, ey + 0.04), (ex + 0.04, ey - 0.04)], 0.025, pupil)
        ko += line([(ex - 0.04, ey - 0.04), (ex + 0.04, ey + 0.04)], 0.025, pupil)
    ko += line([(mx - 0.05, my), (mx - 0.02, my + 0.015), (mx + 0.01, my - 0.01), (mx + 0.05, my + 0.01)], 0.02,
               mouth)
    sk.draw(skin, "face", ko, "face_ko")
    happy = (cheeks() + line(arc_pts(ex1, ey - 0.01, 0.045, 0.04, 20, 160, 6), 0.026, pupil)
             + line(arc_pts(ex2, ey - 0.01, 0.045, 0.04, 20, 160, 6), 0.026, pupil)
             + poly(arc_pts(mx, my + 0.03, 0.075, 0.07, 180, 360, 10), mouth, ol=0.012)
             + poly(arc_pts(mx, my - 0.005, 0.035, 0.025, 200, 340, 6), "e86a6a", ol=0))
    sk.draw(skin, "face", happy, "face_happy")
    cry = (line(arc_pts(ex1, ey + 0.01, 0.045, 0.035, 200, 340, 6), 0.026, pupil)
           + line(arc_pts(ex2, ey + 0.01, 0.045, 0.035, 200, 340, 6), 0.026, pupil)
           + poly(arc_pts(mx, my - 0.02, 0.055, 0.045, 20, 160, 8), mouth, ol=0.012)
           + poly([(ex1 - 0.01, ey - 0.04), (ex1 + 0.02, ey - 0.04), (ex1 + 0.03, ey - 0.2), (ex1 - 0.02, ey - 0.2)],
                  "7fc8ff", ol=0)
           + poly([(ex2 - 0.01, ey - 0.04), (ex2 + 0.02, ey - 0.04), (ex2 + 0.03, ey - 0.2), (ex2 - 0.02, ey - 0.2)],
                  "7fc8ff", ol=0))
    sk.draw(skin, "face", cry, "face_cry")


def stars(cx, cy, col="ffe14d"):
    out = []
    for i, (dx, dy) in enumerate(((-0.2, 0.0), (0.0, 0.08), (0.2, 0.0))):
        pts = []
        for k in range(10):
            rr = 0.06 if k % 2 == 0 else 0.025
            a = 3.14159 * 2 * k / 10 + 1.5708
            import math
            pts.append((cx + dx + rr * math.cos(a), cy + dy + rr * math.sin(a)))
        out += poly(pts, col, ol=0.012)
    return out


def fx_parts(sk, skin, rig):
    """Effects on the fx slot: a blow's swoosh, dizzy stars, sweat and a puff."""
    r = rig
    sw = arc_pts(0.25, r.shoulder_y - 0.1, 0.55, 0.55, -70, 80, 14)
    inner = list(reversed(arc_pts(0.22, r.shoulder_y - 0.1, 0.45, 0.47, -60, 70, 14)))
    sk.draw(skin, "fx", poly(sw + inner, "ffffffcc", ol=0), "swoosh")
    sk.draw(skin, "fx", stars(rig.head_c[0], rig.head_c[1] + rig.head_r + 0.1), "stars")
    hit = []
    import math
    pts = []
    for k in range(16):
        rr = 0.2 if k % 2 == 0 else 0.09
        a = 2 * math.pi * k / 16
        pts.append((0.75 + rr * math.cos(a), r.shoulder_y - 0.05 + rr * math.sin(a)))
    hit += poly(pts, "fff2a8", ol=0.015, olc="f08a24")
    sk.draw(skin, "fx", hit, "impact")
    sk.draw(skin, "fx", circle(rig.head_c[0] - 0.25, rig.head_c[1] + 0.2, 0.05, "bfe8ff", ol=0.012)
            + circle(rig.head_c[0] - 0.3, rig.head_c[1] + 0.08, 0.035, "bfe8ff", ol=0.012), "sweat")
    puff = []
    for dx, dy, rr in ((-0.25, 0.1, 0.16), (0.0, 0.18, 0.2), (0.25, 0.1, 0.16), (0.0, 0.02, 0.18)):
        puff += circle(dx, dy, rr, "f4f4f4dd", ol=0.015, olc="c9c9d6")
    sk.draw(skin, "fx", puff, "puff")


# ---- motions ----

def walk_cycle(sk, name, dur, swing, lean=0.0, bob=0.03, arms=25, loop_events=()):
    a, s = arms, swing
    sk.anim(name, dur, [
        (0, {"hip": {"y": 0}, "chest": lean, "leg_f": s, "shin_f": -8, "leg_b": -s, "shin_b": -s * 0.9,
             "arm_f": -a, "arm_b": a, "fore_f": 15, "fore_b": 15, "head": -lean * 0.3}),
        (dur * 0.25, {"hip": {"y": bob}, "chest": lean, "leg_f": 0, "shin_f": -5, "leg_b": s * 0.2, "shin_b": -s * 1.6,
                      "arm_f": 0, "arm_b": 0, "fore_f": 15, "fore_b": 15, "head": -lean * 0.3}),
        (dur * 0.5, {"hip": {"y": 0}, "chest": lean, "leg_f": -s, "shin_f": -s * 0.9, "leg_b": s, "shin_b": -8,
                     "arm_f": a, "arm_b": -a, "fore_f": 15, "fore_b": 15, "head": -lean * 0.3}),
        (dur * 0.75, {"hip": {"y": bob}, "chest": lean, "leg_f": s * 0.2, "shin_f": -s * 1.6, "leg_b": 0, "shin_b": -5,
                      "arm_f": 0, "arm_b": 0, "fore_f": 15, "fore_b": 15, "head": -lean * 0.3}),
    ], curve="linear", loop=True, events=loop_events)


def idle(sk, name="Idle", dur=1.4, arm=8, extra=None):
    p0 = {"hip": {"y": 0}, "chest": 0, "head": 0, "arm_f": arm, "arm_b": -arm, "fore_f": 10, "fore_b": 10, "cape": 0}
    p1 = {"hip": {"y": -0.014}, "chest": -1.5, "head": 2.5, "arm_f": arm + 5, "arm_b": -arm - 4, "fore_f": 16,
          "fore_b": 14, "cape": 5, "leg_f": 2, "shin_f": -3, "leg_b": -2, "shin_b": -2}
    if extra:
        p0.update(extra[0])
        p1.update(extra[1])
    sk.anim(name, dur, [(0, p0), (dur / 2, p1)], loop=True)


FACE = "face"


def face_keys(keys):
    """Attachment keys for the face slot: [(t, name)]."""
    return {FACE: {"attachment": [{"time": round(t, 3), "name": n} for t, n in keys]}}


def fx_keys(keys):
    return {"fx": {"attachment": [{"time": round(t, 3), "name": n} for t, n in keys]}}


def slots_merge(*ds):
    out = {}
    for d in ds:
        for k, v in d.items():
            out.setdefault(k, {}).update(v)
    return out
