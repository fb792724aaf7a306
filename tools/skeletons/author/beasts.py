"""Four-legged beasts, floating spirits, hanging spiders and the kraken's arms. All are drawn
facing right and mirrored by their root bone so that they face the hero."""
import math

from kbart import (Sk, poly, circle, ellipse, rect, capsule, arc_pts, blob_pts, line, eye, dark, light, alpha,
                   set_outline, tint_slots, fade_slots, blank)
import humanoid as H

W = "ffffffff"
RED = [(0, W), (0.08, "ffb0b0ff"), (0.4, W)]


def face_set(sk, skin, cx, cy, er, pupil="1a1a1a", white="ffffff", gap=0.14, angry=True, mouth=None, look=(0.3, 0)):
    """Eyes (and a mouth) in the "face" slot with hurt and knocked-out variants."""
    e1, e2 = (cx - gap / 2, cy), (cx + gap / 2, cy)
    brow = []
    if angry:
        brow = (line([(e1[0] - er, e1[1] + er * 1.5), (e1[0] + er, e1[1] + er * 1.0)], er * 0.45, "1a1a1a")
                + line([(e2[0] - er, e2[1] + er * 1.0), (e2[0] + er, e2[1] + er * 1.5)], er * 0.45, "1a1a1a"))
    m = mouth or []
    sk.draw(skin, "face", eye(*e1, er, pupil, look, white) + eye(*e2, er, pupil, look, white) + brow + m, "face")
    hurt = []
    for (x, y), d in ((e1, 1), (e2, -1)):
        hurt += line([(x - d * er, y + er * 0.8), (x + d * er * 0.6, y), (x - d * er, y - er * 0.8)], er * 0.45, "1a1a1a")
    sk.draw(skin, "face", hurt + m, "face_hurt")
    ko = []
    for x, y in (e1, e2):
        ko += line([(x - er * 0.8, y + er * 0.8), (x + er * 0.8, y - er * 0.8)], er * 0.45, "1a1a1a")
        ko += line([(x - er * 0.8, y - er * 0.8), (x + er * 0.8, y + er * 0.8)], er * 0.45, "1a1a1a")
    sk.draw(skin, "face", ko, "face_ko")


def fx(sk, skin, head_xy, front_xy, size=1.0):
    hx, hy = head_xy
    sk.draw(skin, "fx", H.stars(hx, hy), "stars")
    pts = []
    for k in range(16):
        rr = (0.22 if k % 2 == 0 else 0.1) * size
        a = 2 * math.pi * k / 16
        pts.append((front_xy[0] + rr * math.cos(a), front_xy[1] + rr * math.sin(a)))
    sk.draw(skin, "fx", poly(pts, "fff2a8", ol=0.015, olc="f08a24"), "impact")
    puff = []
    for dx, dy, rr in ((-0.25, 0.1, 0.16), (0.0, 0.18, 0.2), (0.25, 0.1, 0.16), (0.0, 0.02, 0.18)):
        puff += circle(hx + dx * size, hy - 0.3 + dy * size, rr * size, "f4f4f4dd", ol=0.015, olc="c9c9d6")
    sk.draw(skin, "fx", puff, "puff")


def att(slot, keys):
    return {slot: {"attachment": [{"time": t, "name": n} for t, n in keys]}}


def merge(*ds):
    return H.slots_merge(*ds)


# ------------------------------------------------------------------ four legs

class Beast:
    def __init__(self, body_len=0.9, body_ry=0.26, leg=0.42, leg_r=0.075, head_r=0.24, head_dx=0.55, head_dy=0.22):
        self.body_len, self.body_ry, self.leg, self.leg_r = body_len, body_ry, leg, leg_r
        self.head_r, self.head_dx, self.head_dy = head_r, head_dx, head_dy
        self.body_y = leg + body_ry * 0.6


BEAST_SLOTS = ["tail", "leg_fb", "leg_bb", "wing_b", "body", "leg_ff", "leg_bf", "jaw", "head", "face", "horn",
               "wing_f", "fx"]


def beast(name, b, col, belly, dark_col=None, outline="2a1f2d", ears="pointy", snout=0.16, tail="bushy",
          horns=False, wings=None, spikes=None, mane=None, tusks=False, extra_idles=False, swoon=False,
          tint_main=None):
    set_outline(outline)
    dc = dark_col or dark(col, 0.22)
    sk = Sk(name, flip=True)
    by = b.body_y
    sk.bone("body", "root", 0, by)
    hx, hy = b.head_dx, by + b.head_dy
    sk.bone_at("head", "body", hx - 0.1, hy - 0.05)
    sk.bone_at("jaw", "head", hx + 0.02, hy - 0.08)
    sk.bone_at("tail", "body", -b.body_len / 2 + 0.05, by + 0.05)
    for n, x in (("leg_fb", b.body_len / 2 - 0.2), ("leg_ff", b.body_len / 2 - 0.12), ("leg_bb", -b.body_len / 2 + 0.16),
                 ("leg_bf", -b.body_len / 2 + 0.24)):
        sk.bone_at(n, "body", x, b.leg + 0.02)
    sk.bone_at("wing_b", "body", -0.05, by + b.body_ry * 0.7)
    sk.bone_at("wing_f", "body", 0.05, by + b.body_ry * 0.7)
    for s in BEAST_SLOTS:
        bone = {"body": "body", "face": "head", "horn": "head", "jaw": "jaw", "fx": "root"}.get(s, s)
        sk.slot(s, bone, "" if s == "fx" else None)
    skin = "default"
    # legs: a thick leg with a paw
    for n in ("leg_fb", "leg_ff", "leg_bb", "leg_bf"):
        x0, y0 = sk.origin[n]
        c = dc if n.endswith("b") else col
        sk.draw(skin, n, capsule((x0, y0 + 0.05), (x0 + 0.01, 0.07), b.leg_r * 1.15, c, rb=b.leg_r)
                + ellipse(x0 + 0.04, 0.05, b.leg_r * 1.35, 0.05, dark(c, 0.15)))
    # body
    sk.draw(skin, "body", ellipse(0, by, b.body_len / 2, b.body_ry, col))
    sk.draw(skin, "body", ellipse(0.05, by - b.body_ry * 0.35, b.body_len * 0.35, b.body_ry * 0.5, belly, ol=0))
    if mane:
        sk.draw(skin, "body", poly(blob_pts(b.body_len / 2 - 0.12, by + 0.08, b.body_ry * 1.05, b.body_ry * 1.2, 18,
                                            0.12, 0, 6), mane))
    if spikes:
        for i in range(5):
            x = -b.body_len / 2 + 0.15 + i * b.body_len * 0.16
            sk.draw(skin, "body", poly([(x - 0.06, by + b.body_ry * 0.85), (x, by + b.body_ry + 0.12),
                                        (x + 0.06, by + b.body_ry * 0.85)], spikes))
    # tail
    tx, ty = sk.origin["tail"]
    if tail == "bushy":
        sk.draw(skin, "tail", poly([(tx + 0.05, ty + 0.05), (tx - 0.3, ty + 0.25), (tx - 0.45, ty + 0.2),
                                    (tx - 0.35, ty + 0.05), (tx + 0.05, ty - 0.08)], col)
                + poly([(tx - 0.3, ty + 0.22), (tx - 0.45, ty + 0.2), (tx - 0.36, ty + 0.12)], belly, ol=0))
    elif tail == "stub":
        sk.draw(skin, "tail", circle(tx - 0.05, ty + 0.02, 0.08, col))
    elif tail == "dragon":
        sk.draw(skin, "tail", poly([(tx + 0.05, ty + 0.06), (tx - 0.4, ty - 0.05), (tx - 0.6, ty + 0.1),
                                    (tx - 0.42, ty - 0.12), (tx + 0.05, ty - 0.1)], col)
                + poly([(tx - 0.56, ty + 0.06), (tx - 0.72, ty + 0.18), (tx - 0.66, ty - 0.02)], spikes or dc))
    # head
    hr = b.head_r
    sk.draw(skin, "head", circle(hx, hy, hr, col))
    if snout:
        sk.draw(skin, "head", ellipse(hx + hr * 0.8, hy - hr * 0.25, snout + 0.04, snout * 0.7, light(col, 0.25)))
        sk.draw(skin, "head", ellipse(hx + hr * 0.8 + snout * 0.9, hy - hr * 0.12, 0.05, 0.04, "2a1f2d", ol=0))
    sk.draw(skin, "jaw", ellipse(hx + hr * 0.7, hy - hr * 0.6, snout + 0.03 if snout else hr * 0.5, 0.06, dc))
    if tusks:
        sk.draw(skin, "jaw", poly([(hx + hr * 0.6, hy - hr * 0.6), (hx + hr * 0.75, hy - hr * 0.2),
                                   (hx + hr * 0.85, hy - hr * 0.6)], "fff8e6"))
    if ears == "pointy":
        for dx, c in ((-0.12, dc), (0.02, col)):
            sk.draw(skin, "head" if dx > 0 else "head", poly([(hx + dx - 0.07, hy + hr * 0.7),
                                                              (hx + dx - 0.02, hy + hr + 0.2),
                                                              (hx + dx + 0.08, hy + hr * 0.7)], c))
    elif ears == "round":
        for dx in (-0.14, 0.06):
            sk.draw(skin, "head", circle(hx + dx, hy + hr * 0.85, hr * 0.35, col)
                    + circle(hx + dx, hy + hr * 0.85, hr * 0.18, belly, ol=0))
    if horns:
        for dx in (-0.1, 0.05):
            sk.draw(skin, "horn", poly([(hx + dx - 0.04, hy + hr * 0.75), (hx + dx - 0.12, hy + hr + 0.25),
                                        (hx + dx + 0.05, hy + hr * 0.7)], horns))
    if wings:
        for n, c in (("wing_b", dark(wings, 0.2)), ("wing_f", wings)):
            wx, wy = sk.origin[n]
            sk.draw(skin, n, poly([(wx, wy), (wx - 0.25, wy + 0.55), (wx - 0.55, wy + 0.45), (wx - 0.45, wy + 0.25),
                                   (wx - 0.55, wy + 0.1), (wx - 0.3, wy + 0.05)], c))
    else:
        blank(sk, skin, "wing_b")
        blank(sk, skin, "wing_f")
    face_set(sk, skin, hx + hr * 0.25, hy + hr * 0.2, hr * 0.2, gap=hr * 0.55)
    fx(sk, skin, (hx, hy + hr + 0.15), (hx + hr + 0.35, hy - 0.05))
    beast_clips(sk, b, extra_idles, swoon)
    return sk


def beast_clips(sk, b, extra_idles, swoon):
    legs = ("leg_fb", "leg_ff", "leg_bb", "leg_bf")
    sk.anim("Idle", 1.4, [(0, {"body": {"y": 0}, "head": 0, "tail": 0, "wing_f": 0, "wing_b": 0}),
                          (0.7, {"body": {"y": -0.015}, "head": 4, "tail": 12, "wing_f": 8, "wing_b": 6})], loop=True)
    if extra_idles:
        sk.anim("Idle2", 1.6, [(0, {}), (0.4, {"head": 14, "tail": -10}), (0.8, {"head": -6, "tail": 15}),
                               (1.2, {"head": 10, "tail": -8})], loop=True)
        sk.anim("Idle3", 1.4, [(0, {}), (0.4, {"head": 18, "jaw": -25, "body": {"y": 0.02}, "wing_f": 25, "wing_b": 20}),
                               (0.9, {"head": 16, "jaw": -20, "wing_f": 20, "wing_b": 15})], loop=True,
                 slots=att("fx", [(0, None)]))
    sk.anim("Run", 0.5, [
        (0, {"body": {"y": 0.0}, "leg_ff": 30, "leg_fb": 20, "leg_bf": -30, "leg_bb": -20, "head": -4, "tail": 10}),
        (0.125, {"body": {"y": 0.06}, "leg_ff": 0, "leg_fb": 0, "leg_bf": 0, "leg_bb": 0, "head": 0, "tail": 0}),
        (0.25, {"body": {"y": 0.0}, "leg_ff": -30, "leg_fb": -20, "leg_bf": 30, "leg_bb": 20, "head": 4, "tail": -10}),
        (0.375, {"body": {"y": 0.06}, "leg_ff": 0, "leg_fb": 0, "leg_bf": 0, "leg_bb": 0, "head": 0, "tail": 0}),
    ], loop=True, curve="linear")
    sk.anim("Attack", 0.9, [
        (0, {}),
        (0.25, {"body": {"x": -0.12, "y": -0.05}, "head": 12, "leg_ff": -15, "leg_bf": 15, "tail": 20}),
        (0.4, {"body": {"x": 0.28, "y": 0.04}, "head": -12, "jaw": -28, "leg_ff": 35, "leg_fb": 30, "leg_bf": -30,
               "leg_bb": -25, "tail": -10, "wing_f": 30, "wing_b": 25}),
        (0.6, {"body": {"x": 0.22, "y": 0.0}, "head": -8, "jaw": -10, "leg_ff": 20, "leg_bf": -15}),
        (0.9, {}),
    ], events=[("Start ATK", 0.4), ("End ATK", 0.9)],
        slots=att("fx", [(0, None), (0.4, "impact"), (0.55, None)]))
    body = [s for s in BEAST_SLOTS if s != "fx"]
    down = {"body": {"y": -(b.leg - 0.06)}, "leg_ff": 80, "leg_fb": 70, "leg_bf": -80, "leg_bb": -70, "head": -12,
            "tail": -20, "wing_f": -30, "wing_b": -20}
    die = [(0, {}), (0.12, {"body": {"x": -0.1}, "head": 25}), (0.5, down), (1.2, down)]
    sk.anim("Die", 1.2, die, slots=merge(att("face", [(0, "face_hurt"), (0.45, "face_ko")]),
                                         att("fx", [(0, None), (0.55, "stars")]), tint_slots(None, body, RED)))
    if swoon:
        sk.anim("Swoon", 1.6, [(0, {}), (0.3, {"head": 18}), (0.6, {"head": -15, "body": {"y": -0.04}}),
                               (1.0, down), (1.6, dict(down, head=-8))],
                slots=merge(att("face", [(0, "face_hurt"), (0.9, "face_ko")]), att("fx", [(0, "stars")])))
    sk.anim("Hurt", 0.5, [(0, {}), (0.1, {"body": {"x": -0.12}, "head": 20}), (0.5, {})],
            slots=merge(att("face", [(0, "face_hurt"), (0.45, "face")]), tint_slots(None, body, RED)))


# ------------------------------------------------------------------ floating spirits

FLOAT_SLOTS = ["aura", "arm_b", "tail", "body", "face", "hat", "arm_f", "fx"]


def floater(name, y, body_pts, col, arm_col=None, aura=None, outline="2a1f2d", eyes=(0.1, 0.2, 0.07), arms=True,
            extra=None, mouth=None, wisp=None, hat=None, white="ffffff", pupil="1a1a1a", size=1.0, alpha_body=None):
    set_outline(outline)
    sk = Sk(name, flip=True)
    sk.bone("body", "root", 0, y)
    sk.bone_at("arm_b", "body", -0.15 * size, y)
    sk.bone_at("arm_f", "body", 0.15 * size, y)
    sk.bone_at("tail", "body", 0, y - 0.3 * size)
    for s in FLOAT_SLOTS:
        bone = {"aura": "body", "face": "body", "hat": "body", "fx": "root"}.get(s, s)
        sk.slot(s, bone, "" if s == "fx" else None, color=alpha_body if (alpha_body and s != "fx") else None)
    skin = "default"
    sk.draw(skin, "body", poly(body_pts, col))
    if aura:
        sk.draw(skin, "aura", aura)
    else:
        blank(sk, skin, "aura")
    if wisp:
        sk.draw(skin, "tail", wisp)
    else:
        blank(sk, skin, "tail")
    if hat:
        sk.draw(skin, "hat", hat)
    else:
        blank(sk, skin, "hat")
    ac = arm_col or col
    if arms:
        for n, dx in (("arm_b", -0.15), ("arm_f", 0.15)):
            x0 = dx * size
            sk.draw(skin, n, capsule((x0 + 0.12 * size, y - 0.12 * size), (x0 + 0.3 * size, y - 0.22 * size), 0.06 * size,
                                     dark(ac, 0.15) if n == "arm_b" else ac))
    else:
        blank(sk, skin, "arm_b")
        blank(sk, skin, "arm_f")
    ex, ey, er = eyes
    face_set(sk, skin, ex, y + ey, er, gap=er * 2.4, mouth=mouth, white=white, pupil=pupil)
    fx(sk, skin, (0, y + 0.55 * size), (0.55 * size, y), size)
    body = [s for s in FLOAT_SLOTS if s != "fx"]
    sk.anim("Idle", 1.6, [(0, {"body": {"y": 0}, "arm_f": 0, "arm_b": 0, "tail": 0}),
                          (0.8, {"body": {"y": 0.07 * size}, "arm_f": 12, "arm_b": -10, "tail": 10})], loop=True)
    sk.anim("Run", 0.8, [(0, {"body": {"y": 0, "r": -8}, "arm_f": -20, "arm_b": -20, "tail": 20}),
                         (0.4, {"body": {"y": 0.06 * size, "r": -12}, "arm_f": -30, "arm_b": -30, "tail": 30})],
            loop=True)
    sk.anim("Attack", 0.9, [
        (0, {}),
        (0.25, {"body": {"x": -0.12 * size, "r": 10}, "arm_f": 60, "arm_b": 50}),
        (0.4, {"body": {"x": 0.3 * size, "r": -12, "sx": 1.15, "sy": 1.1}, "arm_f": -40, "arm_b": -30, "tail": 30}),
        (0.6, {"body": {"x": 0.25 * size, "r": -8, "sx": 1.08, "sy": 1.05}, "arm_f": -30, "arm_b": -20}),
        (0.9, {}),
    ], events=[("Start ATK", 0.4), ("End ATK", 0.9)], slots=att("fx", [(0, None), (0.4, "impact"), (0.55, None)]))
    fade = fade_slots(None, body, [(0, 1), (0.3, 1), (0.8, 0)])
    if alpha_body:
        a = int(alpha_body[6:8], 16) / 255
        fade = fade_slots(None, body, [(0, a), (0.3, a), (0.8, 0)])
    die = [(0, {}), (0.15, {"body": {"x": -0.1, "sx": 1.2, "sy": 0.85}}), (0.8, {"body": {"y": 0.2, "sx": 0.2, "sy": 0.2}}),
           (1.0, {"body": {"y": 0.2, "sx": 0.2, "sy": 0.2}})]
    sk.anim("Die", 1.0, die, slots=merge(att("face", [(0, "face_ko")]), att("fx", [(0, None), (0.6, "puff"), (1.0, None)]),
                                         fade))
    sk.anim("Hurt", 0.5, [(0, {}), (0.1, {"body": {"x": -0.12, "r": 15}}), (0.5, {})],
            slots=merge(att("face", [(0, "face_hurt"), (0.45, "face")]), tint_slots(None, body, RED)))
    if extra:
        extra(sk)
    return sk


def ghost():
    pts = (arc_pts(0, 0.95, 0.4, 0.42, 0, 180, 14)
           + [(-0.4, 0.55), (-0.3, 0.45), (-0.2, 0.55), (-0.1, 0.43), (0.0, 0.55), (0.1, 0.43), (0.2, 0.55),
              (0.3, 0.45), (0.4, 0.55)])
    return floater("EnemyGhost", 0.85, pts, "f2f4ff", outline="5a5a8a", eyes=(0.08, 0.15, 0.075),
                   mouth=ellipse(0.1, 0.85, 0.06, 0.05, "3a3a5a", ol=0), alpha_body="ffffffe6", pupil="2a2a4a")


def fire():
    pts = [(-0.35, 0.55), (-0.42, 0.9), (-0.3, 1.1), (-0.32, 1.35), (-0.15, 1.2), (-0.1, 1.55), (0.05, 1.3),
           (0.18, 1.6), (0.25, 1.25), (0.38, 1.35), (0.4, 0.95), (0.35, 0.55), (0.0, 0.42)]
    inner = poly([(-0.2, 0.55), (-0.25, 0.85), (-0.12, 1.0), (-0.05, 1.2), (0.08, 1.0), (0.2, 1.1), (0.24, 0.8),
                  (0.2, 0.55), (0.0, 0.48)], "ffd23a", ol=0)
    sk = floater("EnemyFire", 0.8, pts, "ff7a1e", outline="8a2a0a", eyes=(0.06, 0.12, 0.07), arms=True,
                 arm_col="ff9a2e", mouth=ellipse(0.08, 0.78, 0.07, 0.05, "8a2a0a", ol=0))
    sk.draw("default", "body", inner)
    # the face sits on the bright core: draw it again above the core
    return sk


# ------------------------------------------------------------------ spiders

SPIDER_SLOTS = ["thread", "legs_b", "body", "legs_f", "fangs", "face", "fx"]


def spider(name, col, mark, alt=False):
    set_outline("1a1422")
    sk = Sk(name, flip=True)
    y = 1.35
    sk.bone("body", "root", 0, y)
    for i in range(4):
        sk.bone_at("lb%d" % i, "body", -0.05 + i * 0.05, y - 0.02)
        sk.bone_at("lf%d" % i, "body", -0.05 + i * 0.05, y - 0.05)
    sk.bone_at("fang", "body", 0.3, y - 0.12)
    for s in SPIDER_SLOTS:
        sk.slot(s, {"fangs": "fang", "fx": "root"}.get(s, "body"), "" if s == "fx" else None)
    skin = "default"
    sk.draw(skin, "thread", line([(-0.05, y + 0.3), (-0.05, y + 1.8)], 0.02, "e8e8f0"))
    for side, dcol in (("b", dark(col, 0.3)), ("f", col)):
        for i in range(4):
            n = "l%s%d" % (side, i)
            slot = "legs_" + side
            ox = -0.05 + i * 0.05
            spread = (i - 1.5) * 0.22
            knee = (ox + spread * 1.3, y + 0.25)
            tip = (ox + spread * 2.0, y - 0.35)
            sk.bone  # legs hang from their own bones; the slot draws them all, so they move with the body
            sk.draw(skin, slot, line([(ox, y - 0.03), knee, tip], 0.07, "1a1422") + line([(ox, y - 0.03), knee, tip],
                                                                                         0.045, dcol))
    sk.draw(skin, "body", ellipse(-0.15, y + 0.02, 0.33, 0.28, col) + ellipse(0.2, y - 0.06, 0.2, 0.18, dark(col, 0.1)))
    sk.draw(skin, "body", poly([(-0.2, y + 0.2), (-0.12, y + 0.05), (-0.2, y - 0.1), (-0.28, y + 0.05)], mark, ol=0))
    sk.draw(skin, "fangs", poly([(0.28, y - 0.12), (0.34, y - 0.28), (0.36, y - 0.12)], "f4ecd8")
            + poly([(0.18, y - 0.12), (0.22, y - 0.26), (0.26, y - 0.12)], "f4ecd8"))
    face_set(sk, skin, 0.22, y - 0.02, 0.05, gap=0.13, pupil="c02020" if not alt else "40ff60")
    fx(sk, skin, (0.1, y + 0.35), (0.55, y - 0.35))
    sfx = ("2" if alt else "")
    body = [s for s in SPIDER_SLOTS if s != "fx"]
    sk.anim("Idle" + sfx, 1.8, [(0, {"body": {"y": 0, "r": 0}, "fang": 0}),
                                (0.9, {"body": {"y": -0.04, "r": 5}, "fang": 8})], loop=True)
    sk.anim("Run", 0.6, [(0, {"body": {"y": 0, "r": 0}}), (0.3, {"body": {"y": 0.08, "r": -6}})], loop=True)
    sk.anim("Attack" + sfx, 1.0, [
        (0, {}), (0.3, {"body": {"y": 0.15, "r": 10}}),
        (0.45, {"body": {"y": -0.45, "x": 0.2, "r": -12}, "fang": 25}),
        (0.7, {"body": {"y": -0.4, "x": 0.18, "r": -8}, "fang": 10}), (1.0, {}),
    ], events=[("Start ATK", 0.45), ("End ATK", 1.0)], slots=att("fx", [(0, None), (0.45, "impact"), (0.6, None)]))
    # the spider lets go of its thread and lands on its back
    fall = {"body": {"y": -(y - 0.3), "r": 180, "x": 0.1}}
    sk.anim("Die" + sfx, 1.2, [(0, {}), (0.15, {"body": {"y": 0.1, "r": 20}}), (0.6, fall), (1.2, fall)],
            slots=merge(att("face", [(0, "face_hurt"), (0.5, "face_ko")]), att("thread", [(0, "thread"), (0.15, None)]),
                        tint_slots(None, body, RED)))
    sk.anim("Hurt", 0.5, [(0, {}), (0.1, {"body": {"y": 0.1, "r": 15}}), (0.5, {})],
            slots=merge(att("face", [(0, "face_hurt"), (0.45, "face")]), tint_slots(None, body, RED)))
    if alt:
        # the first spider's names too, so either class may use either look
        for n in ("Idle", "Attack", "Die"):
            sk.alias(n, n + "2")
    return sk


# ------------------------------------------------------------------ kraken

def tentacle(name, col, sucker, n=6, seg=0.3, base_r=0.14, curl=1.0, phase=0.0, sleeping=False):
    set_outline("1e1430")
    sk = Sk(name, flip=True)
    parent = "root"
    y = 0.0
    for i in range(n):
        sk.bone_at("s%d" % i, parent, 0, y)
        parent = "s%d" % i
        y += seg
    for i in range(n):
        sk.slot("s%d" % i, "s%d" % i)
    sk.slot("face", "s0", "")
    sk.slot("fx", "root", "")
    skin = "default"
    for i in range(n):
        r0 = base_r * (1 - i / (n + 1.5))
        r1 = base_r * (1 - (i + 1) / (n + 1.5))
        y0, y1 = i * seg, (i + 1) * seg + 0.02
        s = capsule((0, y0), (0, y1), r0, col, rb=max(r1, 0.03))
        s += circle(r0 * 0.55, (y0 + y1) / 2, r0 * 0.32, sucker, ol=0.01)
        sk.draw(skin, "s%d" % i, s)
    sk.draw(skin, "face", [{"type": "circle", "x": 0, "y": 0, "radius": 0.001, "color": "00000000"}], "face")
    fx(sk, skin, (0.0, n * seg + 0.2), (0.5, n * seg * 0.6))

    def wave(a, ph):
        return {"s%d" % i: curl * a * math.sin(ph + i * 0.9 + phase) for i in range(n)}

    if sleeping:
        sk.anim("Idle", 2.4, [(0, wave(6, 0)), (1.2, wave(6, math.pi))], loop=True)
    else:
        sk.anim("Idle", 1.6, [(0, wave(10, 0)), (0.8, wave(10, math.pi))], loop=True)
        sk.anim("Run", 0.8, [(0, wave(18, 0)), (0.4, wave(18, math.pi))], loop=True)
        curl_back = {"s%d" % i: 14 for i in range(n)}
        slam = {"s%d" % i: -18 for i in range(n)}
        slam["s0"] = -25
        sk.anim("Attack", 0.9, [(0, wave(10, 0)), (0.25, curl_back), (0.4, slam), (0.6, {k: v * 0.7 for k, v in slam.items()}),
                                (0.9, wave(10, 0))],
                events=[("Start ATK", 0.4), ("End ATK", 0.9)], slots=att("fx", [(0, None), (0.4, "impact"), (0.55, None)]))
        sk.anim("Hurt", 0.5, [(0, {}), (0.1, {"s0": 15, "s1": 10}), (0.5, {})],
                slots=tint_slots(None, ["s%d" % i for i in range(n)], RED))
    droop = {"s%d" % i: 10 + i * 6 for i in range(n)}
    droop["root"] = {"sy": 0.15}
    sk.anim("Die", 1.2, [(0, {}), (0.15, {"s0": -10}), (0.6, droop), (1.2, droop)],
            slots=merge(tint_slots(None, ["s%d" % i for i in range(n)], [(0, W), (0.1, "ffb0b0ff"), (0.9, "ffffff00")]),
                        att("fx", [(0, None), (0.5, "puff"), (1.0, None)])))
    return sk


def kraken_head():
    pts = arc_pts(0, 0.15, 0.75, 1.05, 0, 180, 22)
    mantle = poly(pts, "8a4ac8")
    spots = []
    for x, yy, rr in ((-0.35, 0.75, 0.08), (0.1, 1.0, 0.06), (-0.1, 0.5, 0.05), (0.4, 0.65, 0.06)):
        spots += circle(x, yy, rr, "a872e0", ol=0)
    water = rect(0, 0.08, 1.9, 0.2, "3a8ad0", rad=0.08) + rect(0, 0.16, 1.9, 0.05, "8ad0ff", ol=0)
    sk = floater("EnemyKraken1", 0.15, pts, "8a4ac8", outline="2a1440", eyes=(0.2, 0.35, 0.12), arms=False,
                 mouth=None, white="ffe14d", size=1.6)
    sk.draw("default", "body", spots)
    sk.draw("default", "tail", water)
    return sk


def bunyip():
    return beast("EnemyBunyip", Beast(body_len=1.0, body_ry=0.3, leg=0.3, leg_r=0.09, head_r=0.27),
                 "5a6a3a", "8a9a5a", ears="round", snout=0.14, tail="stub", tusks=True, mane="4a5a2a")


BUILDERS = {
    "EnemyWolf": lambda: beast("EnemyWolf", Beast(), "8a94a6", "d8dde6", ears="pointy", tail="bushy"),
    "EnemyWolfGhost": lambda: beast("EnemyWolfGhost", Beast(), "8fd0ff", "e0f4ff", outline="2a4a7a", ears="pointy",
                                    tail="bushy", mane="b8e6ff"),
    "EnemyBear": lambda: beast("EnemyBear", Beast(body_len=1.15, body_ry=0.38, leg=0.4, leg_r=0.12, head_r=0.3,
                                                  head_dx=0.62, head_dy=0.25), "8a5a32", "c89a6a", ears="round",
                               snout=0.13, tail="stub"),
    "EnemyBunyip": bunyip,
    "EnemyDragon": lambda: beast("EnemyDragon", Beast(body_len=1.0, body_ry=0.3, leg=0.36, leg_r=0.09, head_r=0.26),
                                 "4fae4a", "e6e08a", ears=None, snout=0.17, tail="dragon", horns="f4ecd8",
                                 wings="3a8a3a", spikes="f2c74a", extra_idles=True, swoon=True),
    "EnemyDragonGold": lambda: beast("EnemyDragonGold", Beast(body_len=1.0, body_ry=0.3, leg=0.36, leg_r=0.09,
                                                              head_r=0.26), "f2b82a", "fff0a8", outline="5a3a0a",
                                     ears=None, snout=0.17, tail="dragon", horns="ffffff", wings="d8902a",
                                     spikes="c0392b", extra_idles=True, swoon=True),
    "EnemyGhost": ghost,
    "EnemyFire": fire,
    "EnemySpider": lambda: spider("EnemySpider", "3a3448", "e0453a"),
    "EnemySpider2": lambda: spider("EnemySpider2", "6a3a9a", "7cff6a", alt=True),
    "EnemyKraken": lambda: tentacle("EnemyKraken", "8a4ac8", "d8b0ff", n=6, seg=0.3),
    "EnemyKraken1": kraken_head,
    "EnemyKraken2": lambda: tentacle("EnemyKraken2", "9a4ab8", "e8c0ff", n=5, seg=0.3, curl=1.3, phase=1.0),
    "EnemyKraken3": lambda: tentacle("EnemyKraken3", "7a3ab0", "c8a0f0", n=7, seg=0.28, curl=0.8, phase=2.0),
    "EnemyKraken4": lambda: tentacle("EnemyKraken4", "a050c0", "f0c8ff", n=5, seg=0.26, base_r=0.12, phase=0.5),
    "EnemyKraken5": lambda: tentacle("EnemyKraken5", "6a2aa0", "b890e8", n=7, seg=0.32, base_r=0.16, curl=1.1, phase=3),
    "EnemyKraken6": lambda: tentacle("EnemyKraken6", "8a4ac8", "d8b0ff", n=8, seg=0.3, base_r=0.17, curl=0.9,
                                     phase=1.5),
    "kraken_arm": lambda: tentacle("kraken_arm", "7a4ab0", "c8a8f0", n=6, seg=0.28, sleeping=True),
}
