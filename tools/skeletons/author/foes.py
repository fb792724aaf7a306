"""Two-legged enemies and the dressed bosses. They are drawn facing right like the hero and
mirrored by their root bone, so they face the hero, who always comes from the left."""
import copy
import math

from kbart import poly, circle, ellipse, rect, capsule, arc_pts, line, dark, light, alpha, set_outline
import humanoid as H
import hero as HERO
import hero_anims as HA
from humanoid import face_keys, fx_keys, slots_merge


def library(sk):
    """The hero's clips on another two-legged skeleton: the pool the enemies pick from."""
    HA.add(sk)


def keep(sk, mapping):
    """Keeps only the clips named in mapping {new name: library clip}, renamed."""
    pool = sk.anims
    sk.anims = {new: copy.deepcopy(pool[old]) for new, old in mapping.items()}


def retime_events(sk, name, start, end):
    a = sk.anims[name]
    a["events"] = [{"name": "Start ATK", "time": start}, {"name": "End ATK", "time": end}]


def scale_moves(sk, f):
    """Hip moves were authored for the hero's size; bigger or smaller bodies move in proportion."""
    for a in sk.anims.values():
        for b in ("hip",):
            for k in a["bones"].get(b, {}).get("translate", []):
                k["x"] = round(k["x"] * f, 3)
                k["y"] = round(k["y"] * f, 3)


def enemy_clips(sk, rig, attack="ATK_Sword1", extra=None):
    """Idle, Run, Attack (with the blow's events), Die, Swoon and Hurt."""
    library(sk)
    mapping = {"Idle": "Idle", "Run": "Run", "Walk": "Walk", "Attack": attack, "Die": "die_hand", "Hurt": "Die2"}
    mapping.update(extra or {})
    keep(sk, mapping)
    sk.anim("Swoon", 1.6, [
        (0, {}),
        (0.3, {"chest": 15, "head": 20, "arm_f": 40, "arm_b": -30, "hip": {"x": -0.05}}),
        (0.6, {"chest": -15, "head": -20, "arm_f": -20, "arm_b": 40, "hip": {"x": 0.05, "y": -0.05}}),
        (1.0, {"hip": {"y": -(rig.hip - 0.18), "x": -0.05}, "leg_f": 80, "shin_f": -10, "leg_b": 70, "shin_b": -20,
               "head": 25, "chest": 10, "arm_f": 20, "arm_b": -10}),
        (1.6, {"hip": {"y": -(rig.hip - 0.18), "x": -0.05}, "leg_f": 80, "shin_f": -10, "leg_b": 70, "shin_b": -20,
               "head": 30, "chest": 12, "arm_f": 20, "arm_b": -10}),
    ], slots=slots_merge(face_keys([(0, "face_hurt"), (0.9, "face_ko")]), fx_keys([(0, "stars")])))
    # The enemy's blow carries only the two relay events.
    for n, a in sk.anims.items():
        a["events"] = [e for e in a.get("events", []) if e["name"] != "Blood"]
        if not a["events"]:
            del a["events"]


def draw_body(sk, skin, rig, p, torso_widen=0.0, boot_h=0.09, cape=None, bare_arms=False, bare_legs=False):
    sl = p["skin"] if bare_arms else p["shirt"]
    pl = p["skin"] if bare_legs else p["pants"]
    H.draw_limbs(sk, skin, rig, sl, dark(sl, 0.15), p["skin"], pl, dark(pl, 0.18), p.get("boots", dark(pl, 0.3)),
                 boot_h=boot_h, glove=p.get("glove"))
    sk.draw(skin, "body", poly(H.torso_pts(rig, widen=torso_widen, flare=0.02), p["shirt"]))
    if "belt" in p:
        w = 0.16 + torso_widen
        sk.draw(skin, "belt", rect(0, rig.hip - 0.005, 2 * w, 0.06, p["belt"], rad=0.01))
    if cape:
        sk.draw(skin, "cape", cape)


def head_ball(sk, skin, rig, col, ears=None, r_scale=1.0):
    cx, cy = rig.head_c
    if ears:
        sk.draw(skin, "hair_back", ears)
    sk.draw(skin, "head", circle(cx, cy, rig.head_r * r_scale, col))


# ---------------------------------------------------------------- the melee fighter

MELEE_RIG = H.Rig()


def melee():
    set_outline("261a1a")
    r = MELEE_RIG
    sk = H.build("EnemyMelee", r, flip=True)
    cx, cy = r.head_c
    R = r.head_r
    looks = {
        "Bandit": {"skin": "e8b48a", "shirt": "8a5a3a", "pants": "4a4a58", "belt": "2a2a2a", "boots": "3a2a22"},
        "Soldier": {"skin": "eec39c", "shirt": "7d8a99", "pants": "4a5566", "belt": "5a3a22", "boots": "3a3a44"},
        "Barbarian": {"skin": "d79a6e", "shirt": "9a6a3a", "pants": "6a4a2a", "belt": "3a2a1a", "boots": "5a3a22"},
        "Bone": {"skin": "ece6d6", "shirt": "ece6d6", "pants": "ece6d6", "boots": "cfc8b4"},
    }
    for name, p in looks.items():
        draw_body(sk, name, r, p, bare_arms=name in ("Barbarian", "Bone"), bare_legs=name == "Bone")
        head_ball(sk, name, r, p["skin"])
        H.face(sk, name, r, angry=True, brow="3a2a1a" if name != "Bone" else None,
               white="ffffff" if name != "Bone" else "1a1a1a", pupil="2a2030" if name != "Bone" else "ff5a3a")
        H.fx_parts(sk, name, r)
    # Bandit: red bandana, stubble
    sk.draw("Bandit", "hair", poly(arc_pts(cx, cy + 0.06, R + 0.03, R, 0, 180, 14), "c0392b")
            + poly([(cx - R - 0.02, cy + 0.12), (cx - R - 0.2, cy + 0.02), (cx - R - 0.12, cy - 0.02),
                    (cx - R + 0.02, cy + 0.06)], "c0392b"))
    sk.draw("Bandit", "mask", poly(arc_pts(cx + 0.08, cy - 0.12, 0.2, 0.14, 200, 340, 10), "5a3a2a66", ol=0))
    # Soldier: iron helmet with a nose guard and a chest plate
    sk.draw("Soldier", "hair", poly(arc_pts(cx, cy + 0.09, R + 0.04, R + 0.02, -5, 185, 14), "9aa5b0")
            + rect(cx + 0.13, cy + 0.02, 0.04, 0.16, "9aa5b0"))
    sk.draw("Soldier", "body", rect(0.02, r.hip + 0.25, 0.3, 0.3, "b8c2cc", rad=0.06))
    # Barbarian: fur vest, horned cap, beard
    sk.draw("Barbarian", "hair", poly(arc_pts(cx, cy + 0.08, R + 0.03, R, 0, 180, 14), "6a4a2a")
            + poly([(cx - 0.18, cy + 0.28), (cx - 0.32, cy + 0.5), (cx - 0.1, cy + 0.32)], "f4ecd8")
            + poly([(cx + 0.14, cy + 0.3), (cx + 0.26, cy + 0.52), (cx + 0.2, cy + 0.26)], "f4ecd8"))
    sk.draw("Barbarian", "mask", poly([(cx - 0.05, cy - 0.08), (cx + 0.32, cy - 0.06), (cx + 0.2, cy - 0.36),
                                       (cx + 0.02, cy - 0.3)], "8a4a22")
            + poly([(cx + 0.08, cy - 0.1), (cx + 0.22, cy - 0.1), (cx + 0.15, cy - 0.16)], "5a1a1a", ol=0))
    sk.draw("Barbarian", "body", poly([(-0.18, r.hip + 0.05), (0.0, r.hip + 0.05), (-0.02, r.neck), (-0.15, r.neck)],
                                      "c9a36a"))
    # Bone: a skull with a jaw, ribs
    sk.draw("Bone", "body", line([(-0.1, r.hip + 0.3), (0.12, r.hip + 0.3)], 0.03, "9a927e")
            + line([(-0.1, r.hip + 0.2), (0.12, r.hip + 0.2)], 0.03, "9a927e")
            + line([(-0.09, r.hip + 0.1), (0.1, r.hip + 0.1)], 0.03, "9a927e")
            + line([(0.0, r.hip), (0.0, r.neck)], 0.035, "9a927e"))
    sk.draw("Bone", "mask", poly([(cx - 0.02, cy - 0.15), (cx + 0.3, cy - 0.12), (cx + 0.28, cy - 0.24),
                                  (cx + 0.02, cy - 0.26)], "ece6d6")
            + line([(cx + 0.06, cy - 0.16), (cx + 0.06, cy - 0.24)], 0.015, "6a6250")
            + line([(cx + 0.14, cy - 0.15), (cx + 0.14, cy - 0.24)], 0.015, "6a6250")
            + line([(cx + 0.22, cy - 0.14), (cx + 0.22, cy - 0.23)], 0.015, "6a6250"))
    from kbart import blank
    for name in looks:
        for slot in ("hair", "mask", "cape"):
            if slot not in sk.skins[name]:
                blank(sk, name, slot)
    sk.copy_skin("Bandit", "default")
    # Weapons: the same kinds the hero carries.
    HERO.weapons(sk)
    del sk.skins["Key"]
    for n in ("SwordFire", "SwordIce", "BladeGold"):
        del sk.skins[n]
    enemy_clips(sk, r, extra={})
    library(sk)
    keep(sk, {"IDLE": "Idle", "Idle": "Idle", "Run": "Run", "ATK_kiem": "ATK_Sword1", "ATK_blade": "ATK_Blade1",
              "ATK_hand": "ATK_Hand_1", "ATK_leg": "leg", "Attack": "ATK_Hand_1",
              "DIE_blade1": "die_kiem", "DIE_blade2": "die_thorn", "DIE_blade3": "Die3",
              "DIE_sword1": "die_kiem", "DIE_sword2": "die_hand", "DIE_sword3": "Die3",
              "DIE_hammer1": "die_blue", "DIE_hammer2": "die_leg", "DIE_knuckle1": "die_leg",
              "DIE_hand1": "die_hand", "DIE_hand2": "die_thorn", "DIE_hand&leg": "die_leg",
              "DIE_leg1": "die_leg", "DIE_leg2": "die_huggy", "Die": "die_hand", "Hurt": "Die2"})
    for a in sk.anims.values():
        a["events"] = [e for e in a.get("events", []) if e["name"] != "Blood"]
        if not a["events"]:
            del a["events"]
    return sk


# ---------------------------------------------------------------- other two-legged kinds

def simple(name, rig, p, head, weapon=None, attack="ATK_Sword1", outline="261a1a", extra=None, cape=None,
           angry=True, brow="2a1a1a", bare_arms=False, bare_legs=False, torso_widen=0.0, face_args=None):
    set_outline(outline)
    sk = H.build(name, rig, flip=True)
    draw_body(sk, "default", rig, p, cape=cape, bare_arms=bare_arms, bare_legs=bare_legs, torso_widen=torso_widen)
    head(sk, "default", rig)
    H.face(sk, "default", rig, angry=angry, brow=brow, **(face_args or {}))
    H.fx_parts(sk, "default", rig)
    if weapon:
        sk.draw("default", "weapon", weapon(rig))
    enemy_clips(sk, rig, attack=attack, extra=extra)
    scale_moves(sk, rig.hip / 0.5)
    return sk


def hand_of(rig):
    return (rig.shoulder_w + 0.005, rig.wrist - 0.01)


def along(p, ang, d, side=0.0):
    a = math.radians(ang)
    return (p[0] + d * math.cos(a) - side * math.sin(a), p[1] + d * math.sin(a) + side * math.cos(a))


def stick(rig, length, width, col, ang=60, tip=None, back=0.1):
    h = hand_of(rig)
    s = poly([along(h, ang, -back, -width / 2), along(h, ang, length, -width / 2), along(h, ang, length, width / 2),
              along(h, ang, -back, width / 2)], col)
    if tip:
        s += tip(along(h, ang, length), ang)
    return s


def police():
    r = H.Rig()
    p = {"skin": "f0c49c", "shirt": "2f4f8f", "pants": "23355e", "belt": "1a1a1a", "boots": "1a1a22"}

    def head(sk, skin, rig):
        cx, cy = rig.head_c
        R = rig.head_r
        head_ball(sk, skin, rig, p["skin"])
        sk.draw(skin, "hair", poly(arc_pts(cx, cy + 0.12, R + 0.02, R * 0.75, 0, 180, 14), "23355e")
                + poly([(cx - R - 0.02, cy + 0.12), (cx + R + 0.18, cy + 0.12), (cx + R + 0.1, cy + 0.06),
                        (cx - R, cy + 0.06)], "1a1a2a")
                + circle(cx + 0.05, cy + 0.28, 0.05, "f2c74a", ol=0.012))
        sk.draw(skin, "body", circle(0.07, r.hip + 0.3, 0.04, "f2c74a", ol=0.012))

    return simple("EnemyPoliceStick", r, p, head,
                  weapon=lambda rig: stick(rig, 0.5, 0.06, "2a2a2a", tip=lambda q, a: circle(q[0], q[1], 0.04, "3a3a3a")),
                  attack="ATK_Sword1", brow="2a2a2a")


def archer():
    r = H.Rig()
    p = {"skin": "ece6d6", "shirt": "ece6d6", "pants": "ece6d6", "boots": "cfc8b4"}

    def head(sk, skin, rig):
        cx, cy = rig.head_c
        head_ball(sk, skin, rig, p["skin"])
        sk.draw(skin, "hair", poly(arc_pts(cx, cy + 0.1, rig.head_r + 0.03, rig.head_r * 0.8, 0, 180, 14), "5a7a3a")
                + poly([(cx - 0.05, cy + 0.3), (cx - 0.35, cy + 0.45), (cx - 0.3, cy + 0.36)], "c0392b"))
        sk.draw(skin, "mask", poly([(cx - 0.02, cy - 0.15), (cx + 0.3, cy - 0.12), (cx + 0.28, cy - 0.24),
                                    (cx + 0.02, cy - 0.26)], "ece6d6"))
        sk.draw(skin, "body", line([(-0.1, r.hip + 0.3), (0.12, r.hip + 0.3)], 0.03, "9a927e")
                + line([(-0.1, r.hip + 0.18), (0.12, r.hip + 0.18)], 0.03, "9a927e")
                + line([(0.0, r.hip), (0.0, r.neck)], 0.035, "9a927e"))
        sk.draw(skin, "cape", rect(-0.17, r.hip + 0.25, 0.12, 0.4, "7a4a2a", rad=0.03)
                + line([(-0.19, r.hip + 0.45), (-0.22, r.hip + 0.58)], 0.02, "c0392b")
                + line([(-0.14, r.hip + 0.45), (-0.13, r.hip + 0.6)], 0.02, "c0392b"))

    def bow(rig):
        h = hand_of(rig)
        bx = h[0] + 0.04
        s = line(arc_pts(bx - 0.12, h[1], 0.2, 0.4, -75, 75, 12), 0.05, "2a1a1a")
        s += line(arc_pts(bx - 0.12, h[1], 0.2, 0.4, -75, 75, 12), 0.03, "8a5a2a")
        top = arc_pts(bx - 0.12, h[1], 0.2, 0.4, 75, 75, 1)[0]
        bot = arc_pts(bx - 0.12, h[1], 0.2, 0.4, -75, -75, 1)[0]
        s += line([top, (h[0] - 0.05, h[1]), bot], 0.01, "f4f4f4")
        return s

    return simple("EnemyRange", r, p, head, weapon=bow, attack="ATK_Hand_1", bare_arms=True, bare_legs=True,
                  face_args={"white": "1a1a1a", "pupil": "ff5a3a"}, brow=None)


def shaman():
    r = H.Rig(head_r=0.3)
    p = {"skin": "b07a4a", "shirt": "6aa33a", "pants": "b07a4a", "boots": "8a5a32"}

    def head(sk, skin, rig):
        cx, cy = rig.head_c
        R = rig.head_r
        sk.draw(skin, "hair_back", poly([(cx - 0.35, cy + 0.1), (cx - 0.1, cy + 0.55), (cx, cy + 0.2),
                                         (cx + 0.12, cy + 0.58), (cx + 0.2, cy + 0.2), (cx + 0.38, cy + 0.5),
                                         (cx + 0.3, cy + 0.05)], "e0453a")
                + poly([(cx - 0.25, cy + 0.1), (cx - 0.02, cy + 0.45), (cx + 0.05, cy + 0.15), (cx + 0.25, cy + 0.42),
                        (cx + 0.2, cy + 0.05)], "f2c74a", ol=0))
        sk.draw(skin, "head", rect(cx + 0.02, cy - 0.02, 2 * R + 0.02, 2 * R + 0.14, "9a6a3a", rad=0.12))
        sk.draw(skin, "head", rect(cx + 0.02, cy - 0.02, 2 * R - 0.1, 0.04, "e0453a", ol=0))
        sk.draw(skin, "body", poly([(-0.2, r.hip + 0.05), (0.2, r.hip + 0.05), (0.24, r.hip - 0.2), (0.1, r.hip - 0.12),
                                    (0.0, r.hip - 0.22), (-0.1, r.hip - 0.12), (-0.24, r.hip - 0.2)], "7ab84a"))

    def staff(rig):
        return stick(rig, 0.75, 0.05, "7a4a24", ang=80, back=0.55,
                     tip=lambda q, a: circle(q[0], q[1], 0.07, "6ff0c8") + circle(q[0], q[1], 0.035, "ffffff", ol=0))

    return simple("EnemyJung", r, p, head, weapon=staff, attack="ATK_Hammer1", bare_arms=True, bare_legs=True,
                  face_args={"pupil": "1a1a1a", "white": "ffe14d"}, brow="3a1a0a")


def goblin():
    r = H.Rig(hip=0.34, torso=0.3, head_r=0.3, upper=0.13, fore=0.13, thigh=0.16, hip_w=0.06, shoulder_w=0.09,
              limb_r=0.055)
    p = {"skin": "7cc24a", "shirt": "8a6a3a", "pants": "6a4a2a", "belt": "3a2a1a", "boots": "5a3a22"}

    def head(sk, skin, rig):
        cx, cy = rig.head_c
        ears = (poly([(cx - 0.2, cy + 0.05), (cx - 0.55, cy + 0.2), (cx - 0.22, cy - 0.08)], p["skin"])
                + poly([(cx - 0.24, cy + 0.03), (cx - 0.46, cy + 0.14), (cx - 0.24, cy - 0.04)], "e89a9a", ol=0))
        head_ball(sk, skin, rig, p["skin"], ears=ears)
        sk.draw(skin, "mask", poly([(cx + 0.2, cy - 0.02), (cx + 0.42, cy - 0.1), (cx + 0.22, cy - 0.12)], "6ab03a"))
        sk.draw(skin, "hair", poly([(cx - 0.1, cy + 0.28), (cx + 0.05, cy + 0.38), (cx + 0.02, cy + 0.26)], "3a2a1a"))

    return simple("EnemyGoblin", r, p, head, weapon=lambda rig: stick(rig, 0.28, 0.06, "cfd6de", back=0.06),
                  attack="ATK_Blade1", face_args={"pupil": "c02020", "white": "fff6a0", "fangs": True})


def kappa():
    r = H.Rig(hip=0.38, torso=0.34, head_r=0.3, upper=0.15, fore=0.14, thigh=0.18, hip_w=0.07, shoulder_w=0.1,
              limb_r=0.06)
    p = {"skin": "5fbf8f", "shirt": "5fbf8f", "pants": "5fbf8f", "boots": "4a9a72"}
    shell = (ellipse(-0.12, r.hip + 0.2, 0.22, 0.28, "8a6a3a") + ellipse(-0.12, r.hip + 0.2, 0.15, 0.2, "a88250", ol=0))

    def head(sk, skin, rig):
        cx, cy = rig.head_c
        R = rig.head_r
        head_ball(sk, skin, rig, p["skin"])
        sk.draw(skin, "hair", ellipse(cx, cy + R - 0.02, 0.2, 0.06, "bfe8ff") + poly(
            [(cx - R - 0.02, cy + 0.1)] + arc_pts(cx, cy + 0.02, R + 0.02, R + 0.02, 170, 10, 10)
            + [(cx + R + 0.02, cy + 0.1), (cx + R - 0.05, cy + 0.16), (cx - R + 0.05, cy + 0.16)], "2f6a4a"))
        sk.draw(skin, "mask", poly([(cx + 0.14, cy - 0.06), (cx + 0.44, cy - 0.1), (cx + 0.16, cy - 0.2)], "f2b33a"))
        sk.draw(skin, "body", ellipse(0.03, r.hip + 0.17, 0.12, 0.16, "f0dca0", ol=0))

    return simple("EnemyKappa", r, p, head, cape=shell, attack="ATK_Hand_1", bare_arms=True, bare_legs=True,
                  face_args={"pupil": "1a1a1a"}, brow=None)


def demon():
    r = H.Rig(head_r=0.32)
    p = {"skin": "d8403a", "shirt": "d8403a", "pants": "3a1a2a", "belt": "1a1a1a", "boots": "2a1a1a"}
    wings = (poly([(-0.05, r.shoulder_y), (-0.45, r.shoulder_y + 0.45), (-0.7, r.shoulder_y + 0.2),
                   (-0.55, r.shoulder_y + 0.05), (-0.6, r.shoulder_y - 0.15), (-0.38, r.shoulder_y - 0.1),
                   (-0.3, r.shoulder_y - 0.3)], "5a2a4a"))

    def head(sk, skin, rig):
        cx, cy = rig.head_c
        head_ball(sk, skin, rig, p["skin"])
        for sgn in (-1, 1):
            sk.draw(skin, "hair", poly([(cx + sgn * 0.12 - 0.05, cy + 0.24), (cx + sgn * 0.24, cy + 0.52),
                                        (cx + sgn * 0.12 + 0.06, cy + 0.24)], "f4ecd8"))
        sk.draw(skin, "hair_back", line([(-0.1, r.hip - 0.02), (-0.35, r.hip - 0.2), (-0.45, r.hip + 0.05)], 0.05,
                                        "b02a2a")
                + poly([(-0.5, r.hip + 0.02), (-0.4, r.hip + 0.14), (-0.38, r.hip - 0.0)], "b02a2a"))

    def trident(rig):
        def tip(q, a):
            s = []
            for side in (-0.08, 0, 0.08):
                b = along(q, a, 0.0, side)
                s += poly([along(b, a, -0.02, -0.02), along(b, a, 0.16, 0), along(b, a, -0.02, 0.02)], "f2c74a")
            s += poly([along(q, a, -0.03, -0.1), along(q, a, 0.01, -0.1), along(q, a, 0.01, 0.1),
                       along(q, a, -0.03, 0.1)], "f2c74a")
            return s
        return stick(rig, 0.7, 0.05, "3a2a2a", ang=70, back=0.3, tip=tip)

    return simple("EnemyDemon", r, p, head, weapon=trident, cape=wings, bare_arms=True,
                  extra={"Idle2": "Idle", "Attack2": "ATK_Sword3"},
                  face_args={"pupil": "1a1a1a", "white": "ffe14d", "fangs": True})


def yeti():
    r = H.Rig(hip=0.58, torso=0.58, head_r=0.34, upper=0.26, fore=0.25, thigh=0.26, hip_w=0.13, shoulder_w=0.22,
              limb_r=0.1)
    p = {"skin": "f4f7fb", "shirt": "f4f7fb", "pants": "f4f7fb", "boots": "c8d6e6", "glove": "9fb4cc"}

    def head(sk, skin, rig):
        cx, cy = rig.head_c
        head_ball(sk, skin, rig, p["skin"], r_scale=1.05)
        sk.draw(skin, "head", ellipse(cx + 0.12, cy - 0.02, 0.22, 0.2, "8fb3d9"))
        sk.draw(skin, "hair", poly([(cx - 0.3, cy + 0.2), (cx - 0.15, cy + 0.42), (cx - 0.05, cy + 0.3),
                                    (cx + 0.05, cy + 0.44), (cx + 0.12, cy + 0.3), (cx + 0.25, cy + 0.38),
                                    (cx + 0.28, cy + 0.2)], "f4f7fb"))

    sk = simple("EnemyYeti", r, p, head, attack="ATK_Hammer1", bare_arms=True, bare_legs=True, torso_widen=0.1,
                face_args={"pupil": "1a2a4a", "fangs": True}, brow="5a7aa0")
    return sk


def horn():
    r = H.Rig(hip=0.52, torso=0.5, head_r=0.33, upper=0.22, fore=0.2, thigh=0.24, hip_w=0.1, shoulder_w=0.16,
              limb_r=0.085)
    p = {"skin": "8a5a3a", "shirt": "8a5a3a", "pants": "5a3a22", "belt": "2a1a1a", "boots": "2a1a1a"}

    def head(sk, skin, rig):
        cx, cy = rig.head_c
        head_ball(sk, skin, rig, p["skin"])
        sk.draw(skin, "head", ellipse(cx + 0.2, cy - 0.1, 0.17, 0.13, "c89a7a"))
        sk.draw(skin, "mask", circle(cx + 0.22, cy - 0.2, 0.05, "f2c74a", ol=0.012)
                + circle(cx + 0.22, cy - 0.2, 0.025, "c89a7a", ol=0))
        sk.draw(skin, "hair", poly([(cx - 0.1, cy + 0.22), (cx - 0.45, cy + 0.32), (cx - 0.55, cy + 0.6),
                                    (cx - 0.35, cy + 0.4), (cx - 0.05, cy + 0.3)], "f4ecd8")
                + poly([(cx + 0.1, cy + 0.24), (cx + 0.42, cy + 0.36), (cx + 0.5, cy + 0.62), (cx + 0.3, cy + 0.42),
                        (cx + 0.05, cy + 0.32)], "f4ecd8"))

    def axe(rig):
        def tip(q, a):
            return poly([along(q, a, -0.05, 0.0), along(q, a, -0.2, 0.22), along(q, a, 0.12, 0.25),
                         along(q, a, 0.02, 0.0)], "b8c2cc")
        return stick(rig, 0.6, 0.05, "6a4a2a", ang=70, back=0.12, tip=tip)

    return simple("EnemyHorn", r, p, head, weapon=axe, attack="ATK_Hammer2", bare_arms=True, torso_widen=0.06,
                  face_args={"pupil": "1a1a1a", "white": "ffd0a0"})


BUILDERS = {"EnemyMelee": melee, "EnemyPoliceStick": police, "EnemyRange": archer, "EnemyJung": shaman,
            "EnemyGoblin": goblin, "EnemyKappa": kappa, "EnemyDemon": demon, "EnemyYeti": yeti, "EnemyHorn": horn}
