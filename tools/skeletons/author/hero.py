"""The hero: a cheerful adventurer in a blue tunic and a red cape, facing right."""
import math

from kbart import poly, circle, ellipse, rect, capsule, arc_pts, line, dark, light, alpha, set_outline
import humanoid as H
from humanoid import face_keys, fx_keys, slots_merge

SKIN = "f7cda6"
TUNIC = "3d7fe0"
CAPE = "e0453a"
HAIR = "8a4b24"
RIG = H.Rig()
HAND = (RIG.shoulder_w + 0.005, RIG.wrist - 0.01)


def along(p, ang, d, side=0.0):
    a = math.radians(ang)
    return (p[0] + d * math.cos(a) - side * math.sin(a), p[1] + d * math.sin(a) + side * math.cos(a))


def blade_shapes(length, width, col, edge, guard, grip, ang=60, pommel=None, curve=0.0):
    h = HAND
    pts = [along(h, ang, 0.08, -width / 2), along(h, ang, 0.08 + length * 0.92, -width / 2 + curve),
           along(h, ang, 0.08 + length, curve * 1.3), along(h, ang, 0.08 + length * 0.92, width / 2 + curve),
           along(h, ang, 0.08, width / 2)]
    s = []
    s += poly([along(h, ang, -0.12, -0.025), along(h, ang, 0.06, -0.025), along(h, ang, 0.06, 0.025),
               along(h, ang, -0.12, 0.025)], grip)
    s += circle(*along(h, ang, -0.13), 0.035, pommel or guard)
    s += poly(pts, col)
    s += line([along(h, ang, 0.1, curve * 0.2), along(h, ang, 0.06 + length * 0.85, curve * 0.9)], 0.015, edge)
    s += poly([along(h, ang, 0.05, -0.1), along(h, ang, 0.09, -0.1), along(h, ang, 0.09, 0.1),
               along(h, ang, 0.05, 0.1)], guard)
    return s


def weapons(sk):
    sk.draw("Sword", "weapon", blade_shapes(0.62, 0.085, "dfe8f2", "ffffff", "f2c74a", "7a4a2a"))
    sk.draw("SwordFire", "weapon", blade_shapes(0.66, 0.1, "ff7a2e", "ffe08a", "b02a2a", "3a2a2a", pommel="ffcf3a"))
    sk.draw("SwordIce", "weapon", blade_shapes(0.66, 0.1, "9fe3ff", "ffffff", "4a7ad0", "2a3a6a", pommel="d8f6ff"))
    sk.draw("Blade", "weapon", blade_shapes(0.42, 0.075, "cfd6de", "ffffff", "5a5a6a", "3a2a2a", curve=0.05))
    sk.draw("BladeGold", "weapon", blade_shapes(0.44, 0.08, "ffd75a", "fff4c0", "9a5a1a", "3a2a2a", curve=0.05))
    h = HAND
    ham = []
    ham += poly([along(h, 60, -0.12, -0.028), along(h, 60, 0.42, -0.028), along(h, 60, 0.42, 0.028),
                 along(h, 60, -0.12, 0.028)], "8a5a32")
    c = along(h, 60, 0.47)
    head = [along(c, 60, -0.1, -0.17), along(c, 60, 0.1, -0.17), along(c, 60, 0.1, 0.17), along(c, 60, -0.1, 0.17)]
    ham += poly(head, "9aa3ad")
    ham += poly([along(c, 60, -0.1, -0.17), along(c, 60, 0.1, -0.17), along(c, 60, 0.1, -0.12),
                 along(c, 60, -0.1, -0.12)], "c9d0d8", ol=0)
    ham += poly([along(c, 60, -0.04, -0.02), along(c, 60, 0.04, -0.02), along(c, 60, 0.04, 0.06),
                 along(c, 60, -0.04, 0.06)], "f2c74a", ol=0)
    sk.draw("Hammer", "weapon", ham)
    kn = []
    for i in range(4):
        kn += circle(h[0] + 0.045, h[1] - 0.055 + i * 0.036, 0.024, "f2c74a", ol=0.014)
    kn += poly([(h[0] + 0.02, h[1] - 0.08), (h[0] + 0.05, h[1] - 0.08), (h[0] + 0.05, h[1] + 0.07),
                (h[0] + 0.02, h[1] + 0.07)], "d9a82a", ol=0.012)
    sk.draw("Knuckle", "weapon2", kn)
    wrap = []
    wrap += poly([(h[0] - 0.06, h[1] + 0.01), (h[0] + 0.06, h[1] + 0.04), (h[0] + 0.06, h[1] + 0.0),
                  (h[0] - 0.06, h[1] - 0.03)], "f4f1ea", ol=0.012)
    wrap += poly([(h[0] - 0.06, h[1] - 0.045), (h[0] + 0.06, h[1] - 0.015), (h[0] + 0.06, h[1] - 0.05),
                  (h[0] - 0.06, h[1] - 0.08)], "f4f1ea", ol=0.012)
    sk.draw("Hand", "weapon2", wrap)
    # The key hangs from the belt, big and gold so the player sees he carries it.
    k = []
    kx, ky = -0.06, RIG.hip - 0.06
    k += line([(kx, ky + 0.04), (kx - 0.02, ky - 0.02)], 0.018, "7a4a2a")
    k += circle(kx - 0.03, ky - 0.06, 0.055, "f5c63c", ol=0.018)
    k += circle(kx - 0.03, ky - 0.06, 0.024, "7a4a2a", ol=0)
    k += poly([(kx - 0.045, ky - 0.1), (kx - 0.015, ky - 0.1), (kx - 0.015, ky - 0.3), (kx - 0.045, ky - 0.3)],
              "f5c63c", ol=0.018)
    k += poly([(kx - 0.015, ky - 0.24), (kx + 0.04, ky - 0.24), (kx + 0.04, ky - 0.27), (kx - 0.015, ky - 0.27)],
              "f5c63c", ol=0.015)
    k += poly([(kx - 0.015, ky - 0.18), (kx + 0.025, ky - 0.18), (kx + 0.025, ky - 0.21), (kx - 0.015, ky - 0.21)],
              "f5c63c", ol=0.015)
    sk.draw("Key", "key", k)


def body(sk, skin):
    r = RIG
    cx, cy = r.head_c
    R = r.head_r
    sk.draw(skin, "cape", poly([(-0.13, r.shoulder_y + 0.06), (0.06, r.shoulder_y + 0.06), (-0.02, 0.34),
                                (-0.2, 0.3), (-0.32, 0.36)], CAPE))
    sk.draw(skin, "cape", poly([(-0.16, 0.36), (-0.02, 0.34), (-0.2, 0.3), (-0.3, 0.37)], dark(CAPE, 0.2), ol=0))
    H.draw_limbs(sk, skin, r, TUNIC, dark(TUNIC, 0.2), SKIN, "56607a", dark("56607a", 0.2), "6b4129")
    sk.draw(skin, "body", poly(H.torso_pts(r, flare=0.02), TUNIC))
    sk.draw(skin, "body", poly([(-0.13, r.hip + 0.02), (0.15, r.hip + 0.02), (0.16, r.hip - 0.03),
                                (-0.16, r.hip - 0.03)], dark(TUNIC, 0.15), ol=0))
    sk.draw(skin, "body", poly([(-0.06, r.neck + 0.01), (0.08, r.neck + 0.01), (0.01, r.neck - 0.1)], SKIN,
                               ol=0.012))
    sk.draw(skin, "body", poly([(-0.13, r.neck - 0.02), (0.13, r.neck - 0.02), (0.1, r.neck + 0.03),
                                (-0.1, r.neck + 0.03)], CAPE, ol=0.015))
    sk.draw(skin, "belt", rect(0, r.hip - 0.005, 0.31, 0.065, "7a4a2a", rad=0.01))
    sk.draw(skin, "belt", rect(0.04, r.hip - 0.005, 0.075, 0.06, "f2c74a", rad=0.01, ol=0.014))
    sk.draw(skin, "head", circle(cx - 0.13, cy - 0.02, 0.07, dark(SKIN, 0.06)))
    sk.draw(skin, "head", circle(cx, cy, R, SKIN))
    sk.draw(skin, "head", circle(cx - 0.13, cy - 0.02, 0.045, dark(SKIN, 0.12), ol=0))
    H.face(sk, skin, r, brow=dark(HAIR, 0.2))
    H.fx_parts(sk, skin, r)


def hair_base(sk, skin):
    cx, cy = RIG.head_c
    R = RIG.head_r
    sk.draw(skin, "hair_back", poly(arc_pts(cx - 0.02, cy + 0.02, R + 0.04, R + 0.06, 80, 230, 12)
                                    + [(cx - 0.1, cy - 0.05)], HAIR))
    spikes = [(cx - R - 0.03, cy + 0.02)]
    for i, a in enumerate(range(165, 20, -18)):
        rr = R + (0.1 if i % 2 == 0 else 0.03)
        spikes.append((cx + rr * math.cos(math.radians(a)), cy + 0.02 + rr * math.sin(math.radians(a))))
    spikes += [(cx + R * 0.85, cy + 0.1), (cx + 0.2, cy + 0.2), (cx + 0.05, cy + 0.14), (cx - 0.05, cy + 0.2),
               (cx - 0.12, cy + 0.1), (cx - 0.22, cy + 0.08)]
    sk.draw(skin, "hair", poly(spikes, HAIR))
    sk.draw(skin, "hair", poly([(cx - 0.05, cy + R + 0.02), (cx + 0.1, cy + R + 0.06), (cx + 0.02, cy + R - 0.04)],
                               light(HAIR, 0.25), ol=0))


def heads(sk):
    cx, cy = RIG.head_c
    R = RIG.head_r
    top = cy + R

    def dome(col, rr=R + 0.035, lo=-5, hi=185, dy=0.02):
        return poly(arc_pts(cx, cy + dy, rr, rr, lo, hi, 16), col)

    # knight: open helmet with a red plume
    s = dome("b8c2cc", dy=0.1, rr=R + 0.02) + poly([(cx - R - 0.04, cy + 0.11), (cx + R + 0.04, cy + 0.11),
                                                    (cx + R + 0.04, cy + 0.18), (cx - R - 0.04, cy + 0.18)], "9aa5b0")
    s += poly([(cx - 0.04, top + 0.06), (cx + 0.02, top + 0.08), (cx - 0.12, top + 0.29), (cx - 0.3, top + 0.24),
               (cx - 0.35, top + 0.09)], "e0453a")
    s += poly([(cx - R - 0.04, cy + 0.12), (cx - R + 0.08, cy + 0.12), (cx - R + 0.08, cy - 0.2),
               (cx - R - 0.02, cy - 0.18)], "9aa5b0")
    sk.draw("head_knight", "hair", s)
    # viking: horns and a braided beard
    s = dome("8d7b6a", dy=0.1, rr=R + 0.02) + poly([(cx - R - 0.04, cy + 0.11), (cx + R + 0.04, cy + 0.11),
                                                    (cx + R + 0.04, cy + 0.18), (cx - R - 0.04, cy + 0.18)], "f2c74a")
    for sgn in (-1, 1):
        bx = cx + sgn * (R - 0.02)
        s += poly([(bx, cy + 0.12), (bx + sgn * 0.1, cy + 0.1), (bx + sgn * 0.2, cy + 0.3), (bx + sgn * 0.16, cy + 0.42),
                   (bx + sgn * 0.1, cy + 0.26)], "f4ecd8")
    sk.draw("head_viking", "hair", s)
    sk.draw("head_viking", "mask", poly([(cx - 0.12, cy - 0.1), (cx + 0.32, cy - 0.06), (cx + 0.26, cy - 0.3),
                                         (cx + 0.1, cy - 0.42), (cx - 0.05, cy - 0.3)], "e08a2e")
            + poly([(cx + 0.06, cy - 0.1), (cx + 0.22, cy - 0.09), (cx + 0.14, cy - 0.15)], "7a2a2a", ol=0))
    # ninja: black hood with a red band, eyes showing
    s = poly(arc_pts(cx, cy + 0.04, R + 0.04, R + 0.02, 12, 168, 18), "2c2c3a")
    s += poly([(cx - R - 0.04, cy + 0.12), (cx + R + 0.04, cy + 0.12), (cx + R + 0.04, cy + 0.18),
               (cx - R - 0.04, cy + 0.18)], "d23c3c")
    s += poly([(cx - R - 0.02, cy + 0.17), (cx - R - 0.2, cy + 0.25), (cx - R - 0.22, cy + 0.19),
               (cx - R - 0.02, cy + 0.13)], "d23c3c")
    sk.draw("head_ninja", "hair", s)
    sk.draw("head_ninja", "mask", poly(arc_pts(cx, cy - 0.03, R + 0.04, R + 0.01, 185, 355, 14), "2c2c3a")
            + poly([(cx - R - 0.03, cy - 0.05), (cx - R + 0.1, cy - 0.05), (cx - R + 0.1, cy + 0.14),
                    (cx - R - 0.03, cy + 0.14)], "2c2c3a", ol=0))
    sk.draw("head_ninja", "hair_back", poly(arc_pts(cx, cy, R + 0.05, R + 0.05, 0, 360, 20), "2c2c3a"))
    # pirate: tricorn, eye patch
    s = poly([(cx - R - 0.12, cy + 0.1), (cx + R + 0.12, cy + 0.1), (cx + R - 0.02, cy + 0.2),
              (cx + 0.15, top + 0.2), (cx, top + 0.12), (cx - 0.15, top + 0.2), (cx - R + 0.02, cy + 0.2)], "2a2a34")
    s += poly([(cx - R - 0.1, cy + 0.1), (cx + R + 0.1, cy + 0.1), (cx + R + 0.06, cy + 0.14),
               (cx - R - 0.06, cy + 0.14)], "f2c74a", ol=0)
    s += circle(cx + 0.0, cy + 0.26, 0.045, "ffffff", ol=0.012)
    sk.draw("head_pirate", "hair", s)
    sk.draw("head_pirate", "mask", line([(cx - R, cy + 0.12), (cx + R, cy + 0.06)], 0.02, "1a1a1a")
            + circle(cx + 0.2, cy + 0.02, 0.075, "1a1a1a", ol=0.01))
    # wizard: tall hat with stars, long beard
    s = poly([(cx - R - 0.1, cy + 0.1), (cx + R + 0.1, cy + 0.1), (cx + 0.12, cy + 0.2), (cx - 0.05, top + 0.55),
              (cx - 0.25, top + 0.48), (cx - 0.1, top + 0.35), (cx - 0.18, cy + 0.2)], "6a3fc8")
    s += poly([(cx - R - 0.1, cy + 0.1), (cx + R + 0.1, cy + 0.1), (cx + R + 0.05, cy + 0.16),
               (cx - R - 0.05, cy + 0.16)], "4a2a96", ol=0)
    s += H.stars(cx - 0.0, top + 0.12, "ffe14d")[:6]
    sk.draw("head_wizard", "hair", s)
    sk.draw("head_wizard", "mask", poly([(cx - 0.1, cy - 0.08), (cx + 0.33, cy - 0.05), (cx + 0.25, cy - 0.25),
                                         (cx + 0.12, cy - 0.55), (cx + 0.0, cy - 0.3)], "f0f0f4")
            + poly([(cx + 0.06, cy - 0.1), (cx + 0.22, cy - 0.09), (cx + 0.14, cy - 0.16)], "7a2a2a", ol=0))
    # samurai: kabuto with a golden crest
    s = dome("3a3a4c", dy=0.1, rr=R + 0.02) + poly([(cx - R - 0.1, cy + 0.1), (cx + R + 0.06, cy + 0.13),
                                                    (cx + R + 0.02, cy + 0.18), (cx - R - 0.04, cy + 0.18)], "c23a3a")
    s += poly([(cx - R - 0.06, cy + 0.12), (cx - R - 0.2, cy - 0.04), (cx - R - 0.12, cy - 0.08),
               (cx - R + 0.04, cy + 0.06)], "3a3a4c")
    s += poly([(cx, top + 0.02), (cx + 0.2, top + 0.28), (cx + 0.12, top + 0.05), (cx - 0.12, top + 0.05),
               (cx - 0.2, top + 0.28)], "f2c74a")
    sk.draw("head_samurai", "hair", s)
    # robot: a metal head, antenna, visor glow
    sk.draw("head_robot", "head", rect(cx, cy, 2 * R + 0.02, 2 * R - 0.02, "a9b4c2", rad=0.08)
            + rect(cx + 0.1, cy + 0.01, 0.36, 0.2, "2f3a4a", rad=0.05, ol=0.012)
            + circle(cx - R - 0.01, cy, 0.06, "7d8896"))
    sk.draw("head_robot", "hair", line([(cx, top - 0.02), (cx, top + 0.12)], 0.025, "7d8896")
            + circle(cx, top + 0.14, 0.04, "ff5a5a"))
    sk.draw("head_robot", "face", circle(cx + 0.04, cy + 0.02, 0.04, "6ff0ff", ol=0) +
            circle(cx + 0.19, cy + 0.02, 0.04, "6ff0ff", ol=0) +
            line([(cx + 0.06, cy - 0.11), (cx + 0.2, cy - 0.11)], 0.02, "6ff0ff"))
    # pumpkin: a carved pumpkin head
    pk = []
    for dx, c in ((-0.16, "e8771e"), (0.16, "e8771e"), (0.0, "f28c2a")):
        pk += ellipse(cx + dx, cy, R * 0.62, R * 0.98, c)
    sk.draw("head_pumpkin", "head", pk)
    sk.draw("head_pumpkin", "hair", poly([(cx - 0.03, top - 0.04), (cx + 0.04, top - 0.04), (cx + 0.08, top + 0.1),
                                          (cx + 0.01, top + 0.1)], "4f7a2a")
            + poly([(cx + 0.04, top + 0.02), (cx + 0.2, top + 0.08), (cx + 0.12, top - 0.02)], "6aa33a"))
    carved = (poly([(cx + 0.0, cy + 0.04), (cx + 0.1, cy + 0.04), (cx + 0.05, cy + 0.13)], "3a1a0a", ol=0)
              + poly([(cx + 0.16, cy + 0.04), (cx + 0.26, cy + 0.04), (cx + 0.21, cy + 0.13)], "3a1a0a", ol=0)
              + poly([(cx - 0.02, cy - 0.08), (cx + 0.3, cy - 0.08), (cx + 0.24, cy - 0.18), (cx + 0.18, cy - 0.12),
                      (cx + 0.13, cy - 0.19), (cx + 0.07, cy - 0.12), (cx + 0.02, cy - 0.18)], "3a1a0a", ol=0))
    for n in ("face", "face_hurt", "face_ko", "face_happy", "face_cry"):
        sk.draw("head_pumpkin", "face", carved, n)
    # santa: red hat, white beard
    s = poly([(cx - R - 0.04, cy + 0.12), (cx + R + 0.04, cy + 0.12), (cx + 0.2, top + 0.12), (cx - 0.15, top + 0.3),
              (cx - 0.42, top + 0.02)], "d8322e")
    s += rect(cx, cy + 0.13, 2 * R + 0.14, 0.1, "ffffff", rad=0.05)
    s += circle(cx - 0.45, top - 0.02, 0.07, "ffffff")
    sk.draw("head_santa", "hair", s)
    sk.draw("head_santa", "mask", poly([(cx - 0.14, cy - 0.06), (cx + 0.34, cy - 0.04), (cx + 0.3, cy - 0.26),
                                        (cx + 0.1, cy - 0.4), (cx - 0.08, cy - 0.28)], "ffffff")
            + ellipse(cx + 0.14, cy - 0.08, 0.1, 0.035, "f0f0f0", ol=0.012)
            + poly([(cx + 0.08, cy - 0.13), (cx + 0.2, cy - 0.12), (cx + 0.14, cy - 0.18)], "7a2a2a", ol=0))
    # astronaut: a round helmet with a glass front
    sk.draw("head_astronaut", "hair_back", circle(cx, cy, R + 0.1, "f4f6fa")
            + rect(cx - 0.28, cy - 0.05, 0.12, 0.22, "d0d6e0", rad=0.03))
    sk.draw("head_astronaut", "hair", poly(arc_pts(cx, cy, R + 0.1, R + 0.1, 100, 300, 14)
                                           + arc_pts(cx + 0.04, cy, R - 0.01, R - 0.01, 280, 100, 14), "f4f6fa", ol=0)
            + poly(arc_pts(cx + 0.06, cy + 0.05, R - 0.05, R - 0.06, 40, 90, 6)
                   + arc_pts(cx + 0.06, cy + 0.05, R - 0.12, R - 0.12, 90, 40, 6), "ffffffaa", ol=0)
            + line([(cx - 0.1, top + 0.08), (cx - 0.14, top + 0.22)], 0.02, "9aa3ad")
            + circle(cx - 0.14, top + 0.24, 0.035, "ff5a5a"))
    # king: a golden crown and a moustache
    s = poly([(cx - 0.25, cy + 0.18), (cx + 0.27, cy + 0.18), (cx + 0.3, top + 0.18), (cx + 0.15, top + 0.06),
              (cx + 0.01, top + 0.22), (cx - 0.13, top + 0.06), (cx - 0.28, top + 0.18)], "f5c63c")
    for dx in (-0.13, 0.01, 0.15):
        s += circle(cx + dx, cy + 0.27, 0.03, "d23c5a", ol=0.01)
    sk.draw("head_king", "hair", s)
    sk.draw("head_king", "hair_back", poly(arc_pts(cx - 0.02, cy + 0.02, R + 0.04, R + 0.06, 80, 230, 12)
                                           + [(cx - 0.1, cy - 0.05)], "a0582a"))
    sk.draw("head_king", "mask", poly([(cx + 0.02, cy - 0.08), (cx + 0.13, cy - 0.05), (cx + 0.25, cy - 0.08),
                                       (cx + 0.28, cy - 0.14), (cx + 0.13, cy - 0.1), (cx - 0.01, cy - 0.14)],
                                      "7a4022"))
    # dragon: a green hood with horns and teeth
    s = poly(arc_pts(cx - 0.02, cy + 0.1, R + 0.04, R + 0.0, -5, 205, 18), "4fae4a")
    s += poly([(cx - 0.12, top + 0.02), (cx - 0.3, top + 0.22), (cx - 0.2, top - 0.02)], "f4ecd8")
    s += poly([(cx + 0.06, top + 0.04), (cx + 0.0, top + 0.26), (cx + 0.16, top + 0.0)], "f4ecd8")
    for i in range(5):
        x = cx - 0.2 + i * 0.1
        s += poly([(x, cy + 0.13), (x + 0.05, cy + 0.06), (x + 0.1, cy + 0.13)], "ffffff", ol=0.01)
    for i in range(3):
        s += poly([(cx - R - 0.04 - i * 0.03, cy + 0.2 - i * 0.12), (cx - R - 0.14 - i * 0.03, cy + 0.16 - i * 0.12),
                   (cx - R - 0.04 - i * 0.03, cy + 0.1 - i * 0.12)], "f2c74a", ol=0.012)
    sk.draw("head_dragon", "hair", s)
    # turkey: a turkey hat with a tail fan behind
    fan = []
    for i, c in enumerate(("c0392b", "e67e22", "f1c40f", "e67e22", "c0392b")):
        a = 110 + i * 25
        fan += poly([(cx - 0.05, cy + 0.1), along((cx - 0.05, cy + 0.1), a - 9, R + 0.3),
                     along((cx - 0.05, cy + 0.1), a, R + 0.36), along((cx - 0.05, cy + 0.1), a + 9, R + 0.3)], c)
    sk.draw("head_turkey", "hair_back", fan)
    sk.draw("head_turkey", "hair", dome("8e5a2e", lo=-5, hi=190) + circle(cx + 0.2, top + 0.06, 0.09, "8e5a2e")
            + poly([(cx + 0.28, top + 0.08), (cx + 0.4, top + 0.04), (cx + 0.28, top + 0.0)], "f2c74a")
            + ellipse(cx + 0.3, top - 0.05, 0.025, 0.06, "d23c3c", ol=0.01)
            + circle(cx + 0.22, top + 0.09, 0.02, "1a1a1a", ol=0))
    # pilgrim: a tall black hat with a buckle
    s = rect(cx, cy + 0.2, 2 * R + 0.2, 0.07, "2a2a30", rad=0.02)
    s += poly([(cx - 0.24, cy + 0.22), (cx + 0.26, cy + 0.22), (cx + 0.22, top + 0.3), (cx - 0.2, top + 0.3)], "2a2a30")
    s += rect(cx + 0.01, cy + 0.3, 0.46, 0.07, "6a4a2a", ol=0)
    s += rect(cx + 0.01, cy + 0.3, 0.12, 0.1, "f2c74a", rad=0.01, ol=0.012)
    sk.draw("head_pilgrim", "hair", s)
    sk.draw("head_pilgrim", "hair_back", poly(arc_pts(cx - 0.02, cy + 0.02, R + 0.04, R + 0.06, 80, 230, 12)
                                              + [(cx - 0.1, cy - 0.05)], "d8a040"))
    # reindeer: antlers, ears and a red nose
    s = []
    for sgn in (-1, 1):
        bx = cx + sgn * 0.12
        s += line([(bx, top - 0.04), (bx + sgn * 0.06, top + 0.2), (bx + sgn * 0.16, top + 0.34)], 0.05, "7a4a24")
        s += line([(bx + sgn * 0.05, top + 0.16), (bx + sgn * 0.16, top + 0.18)], 0.04, "7a4a24")
        s += line([(bx + sgn * 0.1, top + 0.27), (bx + sgn * 0.05, top + 0.38)], 0.04, "7a4a24")
    s += dome("a0683a", rr=R + 0.02, lo=20, hi=160, dy=0.06)
    sk.draw("head_reindeer", "hair", s)
    sk.draw("head_reindeer", "mask", circle(cx + R - 0.02, cy - 0.06, 0.07, "e8302a")
            + circle(cx + R, cy - 0.04, 0.02, "ffffff", ol=0))
    # champion: a golden laurel and a red headband
    s = rect(cx, cy + 0.14, 2 * R + 0.06, 0.07, "d23c3c", rad=0.03)
    for i in range(6):
        a = 150 - i * 22
        p = along((cx, cy + 0.06), a, R + 0.02)
        s += ellipse(p[0], p[1], 0.06, 0.03, "f5c63c", ol=0.012)
    s += poly([(cx - R - 0.02, cy + 0.14), (cx - R - 0.22, cy + 0.06), (cx - R - 0.2, cy + 0.0),
               (cx - R, cy + 0.1)], "d23c3c")
    sk.draw("head_champion", "hair", s)
    sk.draw("head_champion", "hair_back", poly(arc_pts(cx - 0.02, cy + 0.02, R + 0.04, R + 0.06, 80, 230, 12)
                                               + [(cx - 0.1, cy - 0.05)], HAIR))
    # Heads without their own hair keep none: the helmet covers it.


HEADS = ["head_knight", "head_viking", "head_ninja", "head_pirate", "head_wizard", "head_samurai", "head_robot",
         "head_pumpkin", "head_santa", "head_astronaut", "head_king", "head_dragon", "head_turkey", "head_pilgrim",
         "head_reindeer", "head_champion"]
WEAPON_SKINS = ["Hand", "Sword", "SwordFire", "SwordIce", "Blade", "BladeGold", "Hammer", "Knuckle", "Key"]


def build():
    set_outline("2a1f2d")
    sk = H.build("hero", RIG)
    body(sk, "default")
    hair_base(sk, "default")
    sk.copy_skin("default", "hero_base")
    weapons(sk)
    heads(sk)
    for h in HEADS:
        # a head skin always answers for the hair slots, so the base hair never shows through
        skin = sk.skins.setdefault(h, {})
        if "hair_back" not in skin:
            sk.draw(h, "hair_back", poly([(0, 0), (0.001, 0), (0, 0.001)], "00000000", ol=0))
    import hero_anims
    hero_anims.add(sk)
    return sk
