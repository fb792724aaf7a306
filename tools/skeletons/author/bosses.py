"""The bosses: the four named monsters (one skeleton, a body skin and a head skin each) and the
tap-fight giants. Like the enemies they face the hero."""
import math

from kbart import (Sk, poly, circle, ellipse, rect, capsule, arc_pts, blob_pts, line, eye, dark, light, alpha,
                   set_outline, tint_slots, blank)
import humanoid as H
import foes
import beasts as B

W = "ffffffff"
RED = [(0, W), (0.08, "ffb0b0ff"), (0.4, W)]
HEAD_SLOTS = ("hair_back", "head", "face", "mask", "hair")
BODY_SLOTS = ("cape", "arm_b", "fore_b", "hand_b", "leg_b", "shin_b", "leg_f", "shin_f", "body", "belt", "arm_f",
              "fore_f", "hand_f")

NAMED = {
    # body, limbs, outline
    "mommy": {"skin": "f7b8d8", "shirt": "e0408a", "pants": "e0408a", "boots": "8a1a4a", "glove": "f7b8d8"},
    "huggy": {"skin": "3a6ae0", "shirt": "3a6ae0", "pants": "3a6ae0", "boots": "2a4ab0", "glove": "f2c74a"},
    "blue": {"skin": "2a8ae8", "shirt": "2a8ae8", "pants": "2a8ae8", "boots": "1a6ac0"},
    "amongus": {"skin": "d83a3a", "shirt": "d83a3a", "pants": "d83a3a", "boots": "a02a2a"},
}


def named_heads(sk, rig):
    cx, cy = rig.head_c
    R = rig.head_r
    # mommy: pale face, black bun, red lips
    sk.draw("head_mommy", "head", circle(cx, cy, R, "fbe0ea"))
    sk.draw("head_mommy", "hair_back", circle(cx - 0.1, cy + R * 0.9, R * 0.45, "1a1a2a")
            + poly(arc_pts(cx, cy + 0.02, R + 0.05, R + 0.06, 60, 250, 14), "1a1a2a"))
    sk.draw("head_mommy", "hair", poly(arc_pts(cx, cy + 0.1, R + 0.03, R * 0.7, 20, 180, 12) + [(cx + 0.1, cy + 0.15)],
                                       "1a1a2a"))
    sk.draw("head_mommy", "mask", ellipse(cx + 0.15, cy - 0.2, 0.09, 0.04, "d0204a", ol=0.012))
    # huggy: a round blue head with a huge red grin full of teeth
    sk.draw("head_huggy", "head", circle(cx, cy, R, "3a6ae0"))
    sk.draw("head_huggy", "hair_back", circle(cx - R * 0.6, cy + R * 0.7, R * 0.3, "3a6ae0"))
    grin = poly(arc_pts(cx + 0.08, cy - 0.08, R * 0.85, R * 0.55, 190, 350, 14), "d0204a")
    for i in range(7):
        x = cx + 0.08 - R * 0.7 + i * R * 0.23
        grin += poly([(x - 0.03, cy - 0.1), (x + 0.03, cy - 0.1), (x, cy - 0.2)], "ffffff", ol=0.008)
    sk.draw("head_huggy", "mask", grin)
    blank(sk, "head_huggy", "hair")
    # blue: a big blue blob head with a crown and drool
    sk.draw("head_blue", "head", poly(blob_pts(cx, cy, R * 1.1, R, 20, 0.05, 0, 4), "2a8ae8"))
    sk.draw("head_blue", "hair", poly([(cx - 0.2, cy + R * 0.85), (cx - 0.22, cy + R + 0.2), (cx - 0.1, cy + R + 0.08),
                                       (cx, cy + R + 0.24), (cx + 0.1, cy + R + 0.08), (cx + 0.22, cy + R + 0.2),
                                       (cx + 0.2, cy + R * 0.85)], "f5c63c"))
    sk.draw("head_blue", "mask", poly(arc_pts(cx + 0.1, cy - 0.12, R * 0.6, R * 0.35, 190, 350, 12), "1a1a4a")
            + ellipse(cx + 0.3, cy - 0.35, 0.04, 0.09, "bfe8ff", ol=0.01))
    blank(sk, "head_blue", "hair_back")
    # amongus: a space bean with a big visor
    sk.draw("head_amongus", "head", rect(cx, cy - 0.05, 2 * R + 0.05, 2 * R + 0.2, "d83a3a", rad=R))
    sk.draw("head_amongus", "mask", rect(cx + 0.16, cy + 0.02, R * 1.3, R * 0.75, "9fd8f0", rad=R * 0.37)
            + rect(cx + 0.22, cy + 0.08, R * 0.6, R * 0.2, "e8faff", rad=R * 0.1, ol=0))
    blank(sk, "head_amongus", "hair")
    sk.draw("head_amongus", "hair_back", rect(cx - R - 0.05, cy - 0.1, 0.22, 0.45, "a02a2a", rad=0.06))
    for h in ("head_mommy", "head_huggy", "head_blue", "head_amongus"):
        for s in HEAD_SLOTS:
            if s not in sk.skins[h]:
                blank(sk, h, s)
    # The named monsters use their own eyes; the face expressions come from the default skin.


def named(name, rig):
    set_outline("1e1428")
    sk = H.build(name, rig, flip=True)
    for body, p in NAMED.items():
        foes.draw_body(sk, body, rig, p, bare_arms=True, bare_legs=True, torso_widen=0.05 if body != "mommy" else -0.03)
        if body == "amongus":
            sk.draw(body, "body", rect(0, rig.hip + rig.torso * 0.5, 0.42, rig.torso + 0.1, "d83a3a", rad=0.15))
        if body == "huggy":
            sk.draw(body, "body", ellipse(0.03, rig.hip + rig.torso * 0.45, 0.1, 0.14, "5a8af0", ol=0))
        for s in ("cape", "belt"):
            if s not in sk.skins[body]:
                blank(sk, body, s)
    named_heads(sk, rig)
    H.face(sk, "default", rig, angry=True, brow="1a1a1a", fangs=True)
    H.fx_parts(sk, "default", rig)
    for s in BODY_SLOTS:
        if s in sk.skins["mommy"]:
            sk.skins["default"][s] = sk.skins["mommy"][s]
    for s in HEAD_SLOTS:
        if s in sk.skins["head_mommy"] and s != "face":
            sk.skins["default"][s] = sk.skins["head_mommy"][s]
    foes.library(sk)
    foes.keep(sk, {"IDLE": "Idle", "Idle": "Idle", "Run": "Run", "ATK": "ATK_Hammer2", "Attack": "ATK_Hammer2",
                   "DIE_blade1": "die_kiem", "DIE_blade2": "die_thorn", "DIE_blade3": "Die3",
                   "DIE_sword1": "die_kiem", "DIE_sword2": "die_hand", "DIE_sword3": "Die3",
                   "DIE_hammer1": "die_blue", "DIE_hammer2": "die_leg", "DIE_knuckle1": "die_leg",
                   "DIE_hand1": "die_hand", "DIE_hand2": "die_thorn", "DIE_hand&leg": "die_leg",
                   "DIE_leg1": "die_leg", "DIE_leg2": "die_huggy", "Die": "die_hand", "Hurt": "Die2"})
    for a in sk.anims.values():
        a["events"] = [e for e in a.get("events", []) if e["name"] != "Blood"]
        if not a["events"]:
            del a["events"]
    foes.scale_moves(sk, rig.hip / 0.5)
    return sk


BOSS_RIG = H.Rig(hip=0.78, torso=0.72, head_r=0.44, upper=0.34, fore=0.32, thigh=0.38, hip_w=0.13, shoulder_w=0.2,
                 limb_r=0.1)
CHILD_RIG = H.Rig(hip=0.55, torso=0.5, head_r=0.36, upper=0.23, fore=0.22, thigh=0.26, hip_w=0.1, shoulder_w=0.15,
                  limb_r=0.08)


# ---------------------------------------------------------------- tap-fight giants

SERPENT_SLOTS = ["n0", "n1", "n2", "n3", "wing", "jaw", "head", "crest", "face", "fx"]


def serpent(name, col, belly, crest, outline, fire_col, hood=None, horns=True, breath="fire"):
    set_outline(outline)
    sk = Sk(name, flip=True)
    pts = [(0, 0), (-0.1, 0.6), (0.0, 1.2), (0.25, 1.75), (0.55, 2.1)]
    parent = "root"
    for i in range(4):
        sk.bone_at("n%d" % i, parent, *pts[i])
        parent = "n%d" % i
    sk.bone_at("head", "n3", *pts[4])
    sk.bone_at("jaw", "head", pts[4][0] + 0.05, pts[4][1] - 0.15)
    sk.bone_at("wing", "n1", -0.1, 1.0)
    for s in SERPENT_SLOTS:
        bone = {"crest": "head", "face": "head", "fx": "head"}.get(s, s)
        sk.slot(s, bone, "" if s == "fx" else None)
    skin = "default"
    radii = [0.42, 0.36, 0.31, 0.27, 0.25]
    for i in range(4):
        a, b = pts[i], pts[i + 1]
        sk.draw(skin, "n%d" % i, capsule(a, b, radii[i], col, rb=radii[i + 1]))
        mid = ((a[0] + b[0]) / 2 + radii[i] * 0.5, (a[1] + b[1]) / 2)
        sk.draw(skin, "n%d" % i, ellipse(mid[0], mid[1], radii[i] * 0.45, 0.28, belly, ol=0))
    if hood:
        sk.draw(skin, "wing", poly(blob_pts(0.1, 1.7, 0.6, 0.55, 18, 0.04, 0, 3), hood)
                + poly(blob_pts(0.15, 1.7, 0.35, 0.35, 14, 0.0, 0, 3), light(hood, 0.3), ol=0))
    else:
        sk.draw(skin, "wing", poly([(-0.1, 1.0), (-0.7, 1.9), (-1.2, 1.7), (-1.0, 1.4), (-1.15, 1.1), (-0.7, 1.0),
                                    (-0.8, 0.7)], dark(col, 0.2)))
    hx, hy = pts[4]
    sk.draw(skin, "head", ellipse(hx + 0.15, hy + 0.05, 0.5, 0.34, col)
            + ellipse(hx + 0.55, hy - 0.02, 0.25, 0.2, light(col, 0.15))
            + ellipse(hx + 0.72, hy + 0.05, 0.04, 0.03, "1a1a1a", ol=0))
    sk.draw(skin, "jaw", poly([(hx - 0.2, hy - 0.15), (hx + 0.7, hy - 0.2), (hx + 0.65, hy - 0.32), (hx - 0.1, hy - 0.3)],
                              dark(col, 0.15))
            + poly([(hx + 0.3, hy - 0.18), (hx + 0.36, hy - 0.08), (hx + 0.42, hy - 0.18)], "ffffff", ol=0.01)
            + poly([(hx + 0.5, hy - 0.19), (hx + 0.56, hy - 0.09), (hx + 0.62, hy - 0.19)], "ffffff", ol=0.01))
    if horns:
        sk.draw(skin, "crest", poly([(hx - 0.05, hy + 0.3), (hx - 0.45, hy + 0.7), (hx - 0.2, hy + 0.28)], crest)
                + poly([(hx + 0.15, hy + 0.34), (hx - 0.1, hy + 0.8), (hx + 0.05, hy + 0.3)], crest))
    else:
        blank(sk, skin, "crest")
    B.face_set(sk, skin, hx + 0.15, hy + 0.17, 0.09, gap=0.22, white="ffe14d")
    breath_pts = [(hx + 0.7, hy - 0.15), (hx + 1.6, hy + 0.2), (hx + 2.1, hy - 0.1), (hx + 1.7, hy - 0.35),
                  (hx + 2.0, hy - 0.7), (hx + 1.4, hy - 0.55), (hx + 0.7, hy - 0.25)]
    sk.draw(skin, "fx", poly(breath_pts, fire_col, ol=0.02, olc=dark(fire_col, 0.3))
            + poly(blob_pts(hx + 1.2, hy - 0.2, 0.3, 0.14, 12, 0.1, 0, 3), light(fire_col, 0.5), ol=0), "breath")
    sk.draw(skin, "fx", H.stars(hx + 0.1, hy + 0.55), "stars")
    chain = {"n0": 0, "n1": 0, "n2": 0, "n3": 0, "head": 0, "jaw": 0, "wing": 0}

    def pose(**k):
        p = dict(chain)
        p.update(k)
        return p
    sk.anim("Idle", 2.0, [(0, pose()), (1.0, pose(n1=3, n2=4, n3=3, head=-4, wing=8))], loop=True)
    sk.anim("Idle2", 2.0, [(0, pose()), (0.6, pose(n2=8, n3=8, head=-10, jaw=-15)), (1.3, pose(n2=-4, head=6))],
            loop=True)
    sk.anim("Idle3", 2.0, [(0, pose()), (0.5, pose(n1=-5, n2=-8, n3=-6, head=15, jaw=-30, wing=20)),
                           (1.3, pose(n1=-3, n2=-5, head=10, jaw=-20, wing=12))], loop=True)
    sk.anim("Run", 0.8, [(0, pose(n1=6, n2=-6, head=4)), (0.4, pose(n1=-6, n2=6, head=-4))], loop=True)
    sk.anim("Attack", 1.1, [(0, pose()), (0.35, pose(n1=-8, n2=-12, n3=-10, head=18, jaw=-10, wing=25)),
                            (0.5, pose(n1=6, n2=10, n3=10, head=-15, jaw=-35, wing=-10)),
                            (0.8, pose(n1=5, n2=8, n3=8, head=-12, jaw=-30)), (1.1, pose())],
            events=[("Start ATK", 0.5), ("End ATK", 1.1)],
            slots={"fx": {"attachment": [{"time": 0, "name": None}, {"time": 0.45, "name": "breath"},
                                         {"time": 0.9, "name": None}]}})
    body = [s for s in SERPENT_SLOTS if s != "fx"]
    sk.anim("Hurt", 0.6, [(0, pose()), (0.1, pose(n2=-10, n3=-12, head=20)), (0.6, pose())],
            slots=H.slots_merge(tint_slots(None, body, RED),
                                {"face": {"attachment": [{"time": 0, "name": "face_hurt"}, {"time": 0.5, "name": "face"}]}}))
    down = pose(n0=-20, n1=-30, n2=-30, n3=-20, head=-10, jaw=-20, wing=-20)
    for n in ("Swoon", "Die"):
        sk.anim(n, 1.6, [(0, pose()), (0.3, pose(n2=10, head=25)), (0.6, pose(n2=-10, head=-25)), (1.2, down), (1.6, down)],
                slots={"face": {"attachment": [{"time": 0, "name": "face_hurt"}, {"time": 0.9, "name": "face_ko"}]},
                       "fx": {"attachment": [{"time": 0, "name": None}, {"time": 1.0, "name": "stars"}]}})
    return sk


def umibozu():
    pts = arc_pts(0, 0.3, 1.0, 2.0, 0, 180, 24) + [(-1.0, 0.0), (1.0, 0.0)]
    pts = arc_pts(0, 0.3, 1.0, 2.1, 0, 180, 24)
    sk = B.floater("EnemyUmibozu", 0.0, pts, "2a3a5a", outline="0a1020", eyes=(0.25, 1.55, 0.16), arms=True,
                   arm_col="34476c", white="e8f8ff", pupil="1a1a2a", size=2.4,
                   wisp=rect(0, 0.12, 2.4, 0.26, "3a8ad0", rad=0.1) + rect(0, 0.22, 2.4, 0.06, "8ad0ff", ol=0))
    for n in ("Idle2", "Idle3"):
        sk.alias(n, "Idle")
    sk.alias("Swoon", "Die")
    return sk


def wendigo():
    r = H.Rig(hip=0.9, torso=0.75, head_r=0.36, upper=0.42, fore=0.42, thigh=0.44, hip_w=0.1, shoulder_w=0.18,
              limb_r=0.08)
    p = {"skin": "5a4a5a", "shirt": "5a4a5a", "pants": "4a3a4a", "boots": "2a2028", "glove": "d8d0c0"}

    def head(sk, skin, rig):
        cx, cy = rig.head_c
        R = rig.head_r
        sk.draw(skin, "head", poly([(cx - R, cy + 0.2), (cx + R + 0.2, cy + 0.05), (cx + R + 0.1, cy - 0.3),
                                    (cx - R * 0.5, cy - 0.35), (cx - R, cy - 0.1)], "ece6d6"))
        antlers = []
        for sgn, dx in ((-1, -0.1), (1, 0.1)):
            bx = cx + dx
            antlers += line([(bx, cy + 0.15), (bx + sgn * 0.15, cy + 0.6), (bx + sgn * 0.35, cy + 0.95)], 0.06, "d8cfb8")
            antlers += line([(bx + sgn * 0.12, cy + 0.5), (bx + sgn * 0.35, cy + 0.6)], 0.05, "d8cfb8")
            antlers += line([(bx + sgn * 0.25, cy + 0.8), (bx + sgn * 0.15, cy + 1.05)], 0.05, "d8cfb8")
        sk.draw(skin, "hair", antlers)

    sk = foes.simple("EnemyWendigo", r, p, head, attack="ATK_Hammer2", bare_arms=True, bare_legs=True,
                     face_args={"white": "1a1a1a", "pupil": "ff3a3a", "fangs": True}, brow=None,
                     extra={"Idle2": "Idle", "Idle3": "win3"})
    return sk


BUILDERS = {
    "EnemyBoss": lambda: named("EnemyBoss", BOSS_RIG),
    "EnemyBossChild": lambda: named("EnemyBossChild", CHILD_RIG),
    "EnemyDragonHead": lambda: serpent("EnemyDragonHead", "c0392b", "f2b33a", "f4ecd8", "3a0a0a", "ff8a2a"),
    "EnemyIceDragon": lambda: serpent("EnemyIceDragon", "5ab0e8", "e0f6ff", "ffffff", "0a2a4a", "bfefff"),
    "EnemyPoisonSnake": lambda: serpent("EnemyPoisonSnake", "5aa83a", "e0e890", "7a3ab0", "1a3a0a", "a0ff5a",
                                        hood="4a8a2a", horns=False),
    "EnemyUmibozu": umibozu,
    "EnemyWendigo": wendigo,
}
