"""The princess (one whole skin per look), the chest, the lock, the cage and the tutorial hand."""
import copy
import math

from kbart import Sk, poly, circle, ellipse, rect, capsule, arc_pts, line, dark, light, alpha, set_outline, blank
import humanoid as H
import foes
from humanoid import face_keys, fx_keys, slots_merge

P_RIG = H.Rig(hip=0.46, torso=0.4, head_r=0.33, upper=0.18, fore=0.17, thigh=0.21, hip_w=0.06, shoulder_w=0.09,
              limb_r=0.055)

LOOKS = {
    "princess_classic": ("f28ab8", "ffd84a", "f7cda6", "ffe680"),
    "princess_rose": ("e0394a", "8a3a22", "f7cda6", "ffb0c0"),
    "princess_ice": ("8fd8ff", "f4f8ff", "fbe4d4", "ffffff"),
    "princess_forest": ("5ab84a", "7a4a24", "e8b48a", "c8f0a0"),
    "princess_star": ("9a5ae0", "ff9ad8", "f7cda6", "ffe14d"),
    "princess_moon": ("2f3f8f", "d8dcf0", "f2d6c0", "bfe0ff"),
    "princess_crown": ("f2b82a", "c0562a", "f7cda6", "ffffff"),
}


def princess_look(sk, skin, dress, hair, skin_col, trim):
    r = P_RIG
    cx, cy = r.head_c
    R = r.head_r
    H.draw_limbs(sk, skin, r, skin_col, dark(skin_col, 0.08), skin_col, skin_col, dark(skin_col, 0.08), dark(dress, 0.3),
                 boot_h=0.05)
    sk.draw(skin, "body", poly([(-0.12, r.hip), (0.12, r.hip), (0.11, r.neck - 0.05), (0.05, r.neck),
                                (-0.05, r.neck), (-0.11, r.neck - 0.05)], dress))
    sk.draw(skin, "body", poly([(-0.07, r.neck - 0.12), (0.07, r.neck - 0.12), (0.0, r.neck - 0.02)], trim, ol=0))
    # the skirt hangs from the hips over the legs
    sk.draw(skin, "belt", poly([(-0.13, r.hip + 0.02), (0.13, r.hip + 0.02), (0.36, 0.08), (0.2, 0.03), (0.0, 0.06),
                                (-0.2, 0.03), (-0.36, 0.08)], dress))
    sk.draw(skin, "belt", poly([(0.36, 0.08), (0.2, 0.03), (0.0, 0.06), (-0.2, 0.03), (-0.36, 0.08), (-0.33, 0.15),
                                (0.33, 0.15)], trim, ol=0))
    sk.draw(skin, "belt", rect(0, r.hip + 0.02, 0.27, 0.05, trim, rad=0.02, ol=0.012))
    sk.draw(skin, "hair_back", poly([(cx - R - 0.05, cy + 0.1)] + arc_pts(cx, cy + 0.04, R + 0.06, R + 0.08, 170, 20, 10)
                                    + [(cx + R - 0.05, cy - 0.1), (cx - 0.05, cy - 0.55), (cx - R - 0.12, cy - 0.5)], hair))
    sk.draw(skin, "head", circle(cx, cy, R, skin_col))
    sk.draw(skin, "hair", poly([(cx - R - 0.04, cy + 0.02)] + arc_pts(cx, cy + 0.04, R + 0.04, R + 0.05, 175, 15, 12)
                               + [(cx + R - 0.02, cy + 0.1), (cx + 0.15, cy + 0.2), (cx + 0.0, cy + 0.14),
                                  (cx - 0.15, cy + 0.22), (cx - R + 0.05, cy + 0.06)], hair))
    big = skin == "princess_crown"
    tiara = [(cx - 0.16, cy + R - 0.02), (cx + 0.16, cy + R - 0.02), (cx + 0.19, cy + R + (0.24 if big else 0.13)),
             (cx + 0.09, cy + R + 0.06), (cx, cy + R + (0.28 if big else 0.16)), (cx - 0.09, cy + R + 0.06),
             (cx - 0.19, cy + R + (0.24 if big else 0.13))]
    sk.draw(skin, "hair", poly(tiara, "f5c63c") + circle(cx, cy + R + 0.06, 0.03, "e0394a", ol=0.01))
    H.face(sk, skin, r, brow=None, mouth="d0405a", cheek="ff8aa8")
    sk.draw(skin, "face", poly([(cx + 0.03, cy + 0.09), (cx + 0.02, cy + 0.12), (cx + 0.08, cy + 0.1)], "2a2030", ol=0))
    H.fx_parts(sk, skin, r)
    for s in ("cape", "mask", "weapon", "weapon2", "key", "hand_b"):
        blank(sk, skin, s)
    if skin == "princess_star":
        for x, y in ((-0.15, 0.3), (0.12, 0.22), (0.0, 0.12)):
            sk.draw(skin, "belt", H.stars(x, y, "ffe14d")[:2])


def princess():
    set_outline("2a1f2d")
    sk = H.build("princess", P_RIG, flip=True)
    for name, (dress, hair, skin_col, trim) in LOOKS.items():
        princess_look(sk, name, dress, hair, skin_col, trim)
    sk.copy_skin("princess_classic", "default")
    foes.library(sk)
    foes.keep(sk, {"Idle": "Idle", "Die": "Die", "Open": "Open", "OpenCage": "Power", "Win": "win1", "Win2": "win3",
                   "Walk": "Walk", "Cry": "Cry2"})
    for a in sk.anims.values():
        a.pop("events", None)
    foes.scale_moves(sk, P_RIG.hip / 0.5)
    return sk


def chest():
    set_outline("2a1a0a")
    sk = Sk("ItemChest")
    sk.bone("base", "root", 0, 0)
    sk.bone("lid", "base", -0.4, 0.5)
    for s, b in (("glow", "base"), ("base", "base"), ("coins", "base"), ("lid", "lid"), ("fx", "root")):
        sk.slot(s, b, "" if s in ("glow", "coins", "fx") else None)
    d = "default"
    sk.draw(d, "base", rect(0, 0.25, 0.8, 0.5, "a0622a", rad=0.05) + rect(0, 0.25, 0.8, 0.08, "f2c74a", ol=0.012)
            + rect(-0.3, 0.25, 0.08, 0.5, "f2c74a", ol=0.012) + rect(0.3, 0.25, 0.08, 0.5, "f2c74a", ol=0.012))
    sk.draw(d, "lid", poly([(-0.42, 0.48)] + arc_pts(0, 0.48, 0.42, 0.24, 180, 0, 12) + [(0.42, 0.48)], "b8742e")
            + rect(0, 0.5, 0.84, 0.05, "f2c74a", ol=0.012) + rect(0.0, 0.46, 0.14, 0.16, "f2c74a", rad=0.03, ol=0.014)
            + circle(0.0, 0.45, 0.025, "2a1a0a", ol=0))
    sk.draw(d, "glow", poly([(-0.35, 0.5), (0.35, 0.5), (0.6, 1.4), (-0.6, 1.4)], "fff2a860", ol=0))
    coins = []
    for x, y in ((-0.2, 0.55), (0.0, 0.6), (0.2, 0.55), (-0.1, 0.65), (0.1, 0.66)):
        coins += circle(x, y, 0.08, "f5c63c", ol=0.014, olc="b07a1a")
    sk.draw(d, "coins", coins)
    flames = []
    for x, h in ((-0.3, 0.5), (0.0, 0.7), (0.3, 0.5)):
        flames += poly([(x - 0.15, 0.5), (x, 0.5 + h), (x + 0.15, 0.5)], "ff7a1e", ol=0.015, olc="b02a0a")
        flames += poly([(x - 0.07, 0.5), (x, 0.5 + h * 0.6), (x + 0.07, 0.5)], "ffd23a", ol=0)
    sk.draw(d, "fx", flames, "fire")
    sk.anim("Idle", 2.0, [(0, {"lid": 0}), (1.0, {"lid": 0, "base": {"sy": 1.02}})], loop=True)
    sk.anim("Animation", 1.2, [(0, {}), (0.15, {"base": {"sx": 1.06, "sy": 0.94}}), (0.3, {"lid": -8}),
                               (0.6, {"lid": 105, "base": {"sy": 1.04}}), (0.75, {"lid": 98}), (1.2, {"lid": 100})],
            slots={"glow": {"attachment": [{"time": 0, "name": None}, {"time": 0.45, "name": "glow"}]},
                   "coins": {"attachment": [{"time": 0, "name": None}, {"time": 0.5, "name": "coins"}]}})
    sk.anim("Fire", 1.0, [(0, {}), (0.5, {"lid": 4})], loop=True,
            slots={"fx": {"attachment": [{"time": 0, "name": "fire"}]},
                   "base": {"color": [{"time": 0, "color": "ffffffff"}, {"time": 0.5, "color": "8a6a5aff"}]},
                   "lid": {"color": [{"time": 0, "color": "ffffffff"}, {"time": 0.5, "color": "8a6a5aff"}]}})
    return sk


def lock():
    set_outline("2a1a0a")
    sk = Sk("ItemLock")
    sk.bone("body", "root", 0, 0.3)
    sk.bone("shackle", "body", 0, 0.2)
    sk.slot("shackle", "shackle")
    sk.slot("body", "body")
    sk.slot("fx", "root", "")
    d = "default"
    sk.draw(d, "shackle", poly(arc_pts(0, 0.5, 0.17, 0.2, 0, 180, 12) + arc_pts(0, 0.5, 0.1, 0.13, 180, 0, 12)
                               + [(0.1, 0.38), (0.17, 0.38)][::-1] + [(0.17, 0.5)], "b8c2cc"))
    sk.draw(d, "body", rect(0, 0.3, 0.46, 0.38, "f5c63c", rad=0.06) + circle(0, 0.33, 0.05, "5a3a0a", ol=0)
            + poly([(-0.025, 0.32), (0.025, 0.32), (0.035, 0.2), (-0.035, 0.2)], "5a3a0a", ol=0))
    sk.draw(d, "fx", H.stars(0, 0.8), "sparkle")
    sk.anim("Idle", 2.0, [(0, {"body": 0}), (0.5, {"body": 5}), (1.5, {"body": -5})], loop=True)
    sk.anim("Open", 1.5, [(0, {}), (0.2, {"body": 8}), (0.35, {"body": -8}), (0.5, {"body": 0}),
                          (0.7, {"shackle": {"y": 0.14}, "body": 0}), (0.9, {"shackle": {"y": 0.14, "r": 40}}),
                          (1.5, {"shackle": {"y": 0.14, "r": 40}})],
            slots={"fx": {"attachment": [{"time": 0, "name": None}, {"time": 0.7, "name": "sparkle"}]}})
    return sk


def cage():
    set_outline("1a1a22")
    sk = Sk("cage")
    sk.bone("bars", "root", 0, 0)
    sk.slot("bars", "bars")
    sk.slot("top", "bars")
    d = "default"
    bars = []
    for i in range(7):
        x = -0.6 + i * 0.2
        bars += rect(x, 1.0, 0.05, 1.9, "5a6a7a", rad=0.02, ol=0.012)
    bars += rect(0, 0.06, 1.35, 0.12, "4a5a6a", rad=0.03)
    sk.draw(d, "bars", bars)
    sk.draw(d, "top", poly([(-0.7, 1.9)] + arc_pts(0, 1.9, 0.7, 0.35, 180, 0, 14) + [(0.7, 1.9)], "4a5a6a")
            + circle(0, 2.3, 0.07, "4a5a6a"))
    sk.anim("Idle", 2.0, [(0, {}), (1.0, {"bars": {"sy": 1.005}})], loop=True)
    sk.anim("Open", 1.0, [(0, {}), (0.6, {"bars": {"y": 2.2}}), (1.0, {"bars": {"y": 2.2}})],
            slots={"bars": {"color": [{"time": 0, "color": "ffffffff"}, {"time": 0.8, "color": "ffffff00"}]},
                   "top": {"color": [{"time": 0, "color": "ffffffff"}, {"time": 0.8, "color": "ffffff00"}]}})
    return sk


def hand():
    set_outline("3a2a2a")
    sk = Sk("tutorial_hand")
    sk.bone("hand", "root", 0, 0)
    sk.slot("ring", "root", "")
    sk.slot("hand", "hand")
    d = "default"
    # a pointing hand, fingertip at the origin
    s = capsule((0.0, 0.0), (0.0, 0.42), 0.07, "ffffff")
    s += poly([(-0.1, 0.3), (0.2, 0.3), (0.26, 0.55), (0.22, 0.85), (-0.12, 0.85), (-0.16, 0.5)], "ffffff")
    for i, x in enumerate((0.06, 0.14, 0.2)):
        s += capsule((x, 0.4), (x + 0.03, 0.52), 0.055, "ffffff", ol=0.015)
    s += rect(0.05, 0.92, 0.34, 0.16, "4a9ae8", rad=0.04)
    sk.draw(d, "hand", s)
    sk.draw(d, "ring", circle(0, 0, 0.16, "ffffff88", ol=0.0) + circle(0, 0, 0.1, "ffffff00", ol=0.02, olc="ffffffcc"),
            "ring")
    sk.anim("Idle", 1.2, [(0, {"hand": {"y": 0.0}}), (0.6, {"hand": {"y": 0.05}})], loop=True)
    sk.anim("Press", 0.6, [(0, {"hand": {"y": 0.12}}), (0.25, {"hand": {"y": 0.0, "sx": 0.92, "sy": 0.92}}),
                           (0.6, {"hand": {"y": 0.0, "sx": 0.92, "sy": 0.92}})],
            slots={"ring": {"attachment": [{"time": 0, "name": None}, {"time": 0.25, "name": "ring"}]}})
    return sk


BUILDERS = {"princess": princess, "ItemChest": chest, "ItemLock": lock, "cage": cage, "tutorial_hand": hand}
