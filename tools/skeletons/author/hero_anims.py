"""Every clip the hero plays. Attacks carry "Start ATK" at the blow, "End ATK" at their end and
"Blood" (with the kind of attack) at the blow."""
from kbart import fade_slots, tint_slots
import humanoid as H
from humanoid import face_keys, fx_keys, slots_merge

W = "ffffffff"
LIE_BACK = {"r": 90, "x": -0.08, "y": -0.4}
LIE_FRONT = {"r": -90, "x": 0.1, "y": -0.4}


def tint(keys):
    return tint_slots(None, H.BODY_SLOTS, keys)


def attack(sk, name, dur, strike, poses, kind, swoosh=True, impact=False, face=True):
    ev = [("Start ATK", strike), ("Blood", strike, kind), ("End ATK", dur)]
    fx = []
    if swoosh:
        fx = [(0, None), (max(0, strike - 0.06), "swoosh"), (strike + 0.1, None)]
    if impact:
        fx = fx + [(strike, "impact"), (strike + 0.14, None)] if not swoosh else \
            [(0, None), (max(0, strike - 0.06), "swoosh"), (strike, "impact"), (strike + 0.14, None)]
    slots = slots_merge(fx_keys(fx) if fx else {}, face_keys([(0, "face"), (strike + 0.3, "face")]))
    rest = (0, {})
    sk.anim(name, dur, [rest] + poses + [(dur, {})], events=ev, slots=slots)


def attacks(sk):
    attack(sk, "ATK_Sword1", 1.0, 0.5, [
        (0.3, {"arm_f": 140, "fore_f": 15, "weapon": 50, "chest": 8, "arm_b": -30, "leg_f": 10, "leg_b": -10, "head": 5,
               "hip": {"y": 0.0}}),
        (0.42, {"arm_f": 135, "fore_f": 10, "weapon": 40, "chest": 5, "arm_b": -35, "leg_f": 12, "leg_b": -12, "head": 4,
                "hip": {"y": 0.0}}),
        (0.5, {"arm_f": 35, "fore_f": 0, "weapon": -105, "chest": -14, "hip": {"x": 0.12, "y": -0.05}, "leg_f": 30,
               "shin_f": -30, "leg_b": -25, "shin_b": -10, "arm_b": -40, "head": -5}),
        (0.75, {"arm_f": 30, "fore_f": 5, "weapon": -100, "chest": -10, "hip": {"x": 0.1, "y": -0.04}, "leg_f": 26,
                "shin_f": -26, "leg_b": -22, "shin_b": -10, "arm_b": -30, "head": -3}),
    ], "AttackSword")
    attack(sk, "ATK_Sword2", 0.8, 0.25, [
        (0.15, {"arm_f": -40, "fore_f": 30, "weapon": 110, "chest": 6, "arm_b": 20, "hip": {"x": -0.03}}),
        (0.25, {"arm_f": 110, "fore_f": 0, "weapon": -120, "chest": -10, "hip": {"x": 0.1, "y": -0.03}, "leg_f": 25,
                "shin_f": -20, "leg_b": -20, "arm_b": -30}),
        (0.5, {"arm_f": 120, "fore_f": 0, "weapon": -140, "chest": -12, "hip": {"x": 0.1, "y": -0.03}, "leg_f": 25,
               "shin_f": -20, "leg_b": -20, "arm_b": -30}),
    ], "AttackSword")
    attack(sk, "ATK_Sword3", 0.9, 0.3, [
        (0.18, {"arm_f": 40, "fore_f": 60, "weapon": -160, "chest": 8, "hip": {"x": -0.05}, "arm_b": 20}),
        (0.3, {"arm_f": 88, "fore_f": 0, "weapon": -148, "chest": -15, "hip": {"x": 0.18, "y": -0.06}, "leg_f": 40,
               "shin_f": -40, "leg_b": -30, "arm_b": -40}),
        (0.55, {"arm_f": 88, "fore_f": 0, "weapon": -148, "chest": -13, "hip": {"x": 0.16, "y": -0.05}, "leg_f": 38,
                "shin_f": -38, "leg_b": -28, "arm_b": -35}),
    ], "AttackSword")
    attack(sk, "ATK_Blade1", 0.6, 0.15, [
        (0.08, {"arm_f": 135, "fore_f": 10, "weapon": 20, "chest": 6, "arm_b": -20}),
        (0.15, {"arm_f": 30, "fore_f": 0, "weapon": -90, "chest": -10, "hip": {"x": 0.08, "y": -0.03}, "leg_f": 20,
                "leg_b": -18, "arm_b": -30}),
        (0.35, {"arm_f": 25, "fore_f": 0, "weapon": -85, "chest": -8, "hip": {"x": 0.07, "y": -0.02}, "leg_f": 18,
                "leg_b": -16, "arm_b": -25}),
    ], "AttackBlade")
    attack(sk, "ATK_Blade2", 0.65, 0.18, [
        (0.1, {"arm_f": -20, "fore_f": 20, "weapon": -60, "chest": -8, "hip": {"y": -0.04}, "leg_f": 20, "shin_f": -30}),
        (0.18, {"arm_f": 130, "fore_f": 0, "weapon": 20, "chest": 6, "hip": {"x": 0.08, "y": 0.03}, "leg_f": 10,
                "leg_b": -15, "arm_b": -40}),
        (0.4, {"arm_f": 125, "fore_f": 0, "weapon": 15, "chest": 4, "hip": {"x": 0.07, "y": 0.02}, "leg_f": 8,
               "leg_b": -12, "arm_b": -30}),
    ], "AttackBlade")
    attack(sk, "ATK_Blade3", 0.7, 0.2, [
        (0.1, {"hip": {"sx": -1, "y": 0.06}, "arm_f": 90, "weapon": -60, "leg_f": 20, "leg_b": -20}),
        (0.2, {"hip": {"sx": 1, "x": 0.1, "y": -0.02}, "arm_f": 80, "fore_f": 0, "weapon": -100, "chest": -12,
               "leg_f": 25, "leg_b": -25, "arm_b": -40}),
        (0.45, {"hip": {"x": 0.08}, "arm_f": 70, "weapon": -90, "chest": -8, "leg_f": 20, "leg_b": -20, "arm_b": -30}),
    ], "AttackBlade")
    attack(sk, "ATK_Hammer1", 1.0, 0.5, [
        (0.3, {"arm_f": 145, "fore_f": 10, "weapon": 40, "arm_b": 160, "chest": 12, "hip": {"y": 0.08}, "leg_f": 15,
               "shin_f": -30, "leg_b": -10, "shin_b": -30, "head": 6}),
        (0.42, {"arm_f": 140, "fore_f": 5, "weapon": 30, "arm_b": 150, "chest": 10, "hip": {"y": 0.1}, "leg_f": 15,
                "shin_f": -35, "leg_b": -10, "shin_b": -35, "head": 6}),
        (0.5, {"arm_f": 45, "fore_f": 0, "weapon": -110, "arm_b": 40, "chest": -20, "hip": {"x": 0.1, "y": -0.08},
               "leg_f": 35, "shin_f": -45, "leg_b": -25, "shin_b": -20, "head": -6}),
        (0.8, {"arm_f": 40, "fore_f": 0, "weapon": -105, "arm_b": 35, "chest": -16, "hip": {"x": 0.09, "y": -0.07},
               "leg_f": 32, "shin_f": -40, "leg_b": -22, "shin_b": -18, "head": -4}),
    ], "AttackHammer", impact=True)
    attack(sk, "ATK_Hammer2", 1.0, 0.5, [
        (0.35, {"arm_f": -70, "fore_f": 10, "weapon": 60, "chest": 12, "hip": {"x": -0.06}, "arm_b": 30, "leg_b": -15}),
        (0.5, {"arm_f": 100, "fore_f": 0, "weapon": -80, "chest": -15, "hip": {"x": 0.12, "y": -0.04}, "leg_f": 30,
               "shin_f": -25, "leg_b": -22, "arm_b": -30}),
        (0.75, {"arm_f": 120, "fore_f": 0, "weapon": -100, "chest": -14, "hip": {"x": 0.11, "y": -0.04}, "leg_f": 28,
                "shin_f": -22, "leg_b": -20, "arm_b": -28}),
    ], "AttackHammer", impact=True)
    attack(sk, "ATK_Knuckle1", 0.9, 0.5, [
        (0.35, {"arm_f": 60, "fore_f": 110, "chest": 10, "hip": {"x": -0.05, "y": -0.03}, "arm_b": 70, "fore_b": 100,
                "leg_b": -10}),
        (0.5, {"arm_f": 92, "fore_f": 0, "chest": -15, "hip": {"x": 0.15, "y": -0.04}, "arm_b": -20, "fore_b": 60,
               "leg_f": 30, "shin_f": -20, "leg_b": -25}),
        (0.7, {"arm_f": 90, "fore_f": 5, "chest": -12, "hip": {"x": 0.13, "y": -0.03}, "arm_b": -15, "fore_b": 60,
               "leg_f": 28, "shin_f": -18, "leg_b": -22}),
    ], "AttackKnuckle", swoosh=False, impact=True)
    attack(sk, "ATK_Hand_1", 0.6, 0.15, [
        (0.08, {"arm_f": 70, "fore_f": 90, "arm_b": 60, "fore_b": 90, "chest": 5}),
        (0.15, {"arm_f": 92, "fore_f": 0, "arm_b": 50, "fore_b": 90, "chest": -8, "hip": {"x": 0.08}, "leg_f": 15,
                "leg_b": -12}),
        (0.35, {"arm_f": 85, "fore_f": 10, "arm_b": 50, "fore_b": 90, "chest": -6, "hip": {"x": 0.06}, "leg_f": 12,
                "leg_b": -10}),
    ], "AttackHand", swoosh=False, impact=True)
    attack(sk, "ATK_Hand_2", 0.7, 0.22, [
        (0.1, {"arm_f": 20, "fore_f": 90, "hip": {"y": -0.07}, "chest": -12, "leg_f": 30, "shin_f": -50, "leg_b": -10,
               "shin_b": -40, "arm_b": 40, "fore_b": 80}),
        (0.22, {"arm_f": 130, "fore_f": 20, "hip": {"x": 0.05, "y": 0.06}, "chest": 6, "leg_f": 5, "leg_b": -10,
                "arm_b": -20, "fore_b": 40, "head": 8}),
        (0.45, {"arm_f": 120, "fore_f": 25, "hip": {"x": 0.04, "y": 0.02}, "chest": 4, "arm_b": -15, "fore_b": 40,
                "head": 5}),
    ], "AttackHand", swoosh=False, impact=True)
    attack(sk, "ATK_Hand_Leg", 0.9, 0.45, [
        (0.12, {"arm_f": 92, "fore_f": 0, "chest": -8, "hip": {"x": 0.06}, "arm_b": 60, "fore_b": 90}),
        (0.3, {"arm_f": 40, "fore_f": 80, "chest": 10, "leg_f": 80, "shin_f": -100, "arm_b": 40, "fore_b": 80,
               "hip": {"x": 0.02, "y": 0.02}}),
        (0.45, {"arm_f": -20, "fore_f": 60, "chest": 18, "leg_f": 95, "shin_f": 0, "leg_b": -10, "arm_b": 50,
                "fore_b": 80, "hip": {"x": 0.1, "y": 0.03}}),
        (0.65, {"arm_f": -10, "fore_f": 50, "chest": 14, "leg_f": 80, "shin_f": -20, "arm_b": 40, "fore_b": 70,
                "hip": {"x": 0.08, "y": 0.02}}),
    ], "AttackHand", swoosh=False, impact=True)
    attack(sk, "leg", 0.7, 0.25, [
        (0.12, {"leg_f": 80, "shin_f": -100, "chest": 8, "arm_f": 40, "fore_f": 80, "arm_b": 40, "fore_b": 80}),
        (0.25, {"leg_f": 92, "shin_f": 0, "chest": 16, "arm_f": -30, "fore_f": 60, "arm_b": 50, "fore_b": 70,
                "hip": {"x": 0.08, "y": 0.03}}),
        (0.45, {"leg_f": 80, "shin_f": -20, "chest": 12, "arm_f": -20, "fore_f": 60, "arm_b": 40, "fore_b": 70,
                "hip": {"x": 0.06, "y": 0.02}}),
    ], "AttackHand", swoosh=False, impact=True)
    attack(sk, "leg2", 0.8, 0.3, [
        (0.15, {"hip": {"y": 0.1, "r": 10}, "leg_f": 60, "shin_f": -110, "leg_b": -20, "shin_b": -40, "arm_f": 100,
                "arm_b": 120}),
        (0.3, {"hip": {"x": 0.1, "y": 0.06, "r": 22}, "leg_f": 120, "shin_f": -5, "leg_b": -25, "chest": 5,
               "arm_f": 120, "arm_b": 170, "head": -10}),
        (0.5, {"hip": {"x": 0.08, "y": 0.02, "r": 15}, "leg_f": 100, "shin_f": -10, "leg_b": -20, "arm_f": 110,
               "arm_b": 150, "head": -8}),
    ], "AttackHand", swoosh=True, impact=True)


def fall(sk, name, dur, poses, lie, tint_keys=None, ko_at=None, stars=True, extra_slots=None):
    """A death that ends lying down and holds there."""
    ko_at = ko_at if ko_at is not None else poses[-1][0]
    slots = slots_merge(face_keys([(0, "face_hurt"), (ko_at, "face_ko")]),
                        fx_keys([(0, None), (ko_at + 0.1, "stars" if stars else None)]),
                        tint(tint_keys) if tint_keys else {}, extra_slots or {})
    end = (dur, {"hip": lie, "arm_f": 160, "arm_b": 150, "leg_f": 10, "leg_b": -5, "head": 5})
    sk.anim(name, dur, [(0, {})] + poses + [(poses[-1][0] + 0.15, end[1]), end], slots=slots)


def deaths(sk):
    red = [(0, W), (0.08, "ffb4b4ff"), (0.4, W)]
    fall(sk, "die_hand", 1.2, [
        (0.12, {"hip": {"x": -0.1}, "chest": 25, "head": 20, "arm_f": 60, "arm_b": 40}),
        (0.4, {"hip": {"r": 70, "x": -0.3, "y": -0.25}, "chest": 10, "arm_f": 120, "arm_b": 100, "leg_f": 30}),
        (0.55, {"hip": {"r": 90, "x": -0.35, "y": -0.42}, "arm_f": 150, "arm_b": 140, "leg_f": 20}),
    ], {"r": 90, "x": -0.35, "y": -0.42}, red)
    fall(sk, "die_leg", 1.3, [
        (0.15, {"hip": {"x": -0.15, "y": 0.3, "r": 40}, "chest": 15, "arm_f": 100, "arm_b": 120, "leg_f": 40}),
        (0.45, {"hip": {"x": -0.5, "y": 0.1, "r": 80}, "arm_f": 140, "arm_b": 150, "leg_f": 30}),
        (0.6, {"hip": {"x": -0.6, "y": -0.42, "r": 90}, "arm_f": 150, "arm_b": 150}),
        (0.7, {"hip": {"x": -0.62, "y": -0.34, "r": 90}, "arm_f": 160, "arm_b": 150}),
    ], {"r": 90, "x": -0.64, "y": -0.42}, red)
    fall(sk, "die_kiem", 1.3, [
        (0.1, {"hip": {"x": -0.05}, "chest": 20, "head": 15, "arm_f": 40, "arm_b": 30}),
        (0.35, {"hip": {"y": -0.12}, "chest": -20, "head": -10, "leg_f": 40, "shin_f": -80, "leg_b": 20,
                "shin_b": -70}),
        (0.65, {"hip": {"r": -90, "x": 0.1, "y": -0.4}, "arm_f": 170, "arm_b": 160}),
    ], LIE_FRONT, [(0, W), (0.1, "ffa0a0ff"), (0.25, W), (0.32, "ffa0a0ff"), (0.5, W)])
    fall(sk, "die_thorn", 1.3, [
        (0.12, {"hip": {"y": 0.25}, "leg_f": 30, "shin_f": -70, "leg_b": -10, "shin_b": -70, "arm_f": 150,
                "arm_b": 160}),
        (0.4, {"hip": {"y": 0.05, "r": 45, "x": -0.1}, "arm_f": 140, "arm_b": 150}),
        (0.6, {"hip": LIE_BACK, "arm_f": 160, "arm_b": 150}),
    ], LIE_BACK, [(0, W), (0.1, "ffaaaaff"), (0.6, "ffd0d0ff"), (1.3, W)])
    green = [(0, W), (0.2, "c8f4b4ff"), (1.4, "d0f4c0ff")]
    fall(sk, "die_poision", 1.4, [
        (0.25, {"chest": 12, "head": 18, "arm_f": 40, "fore_f": 60, "arm_b": 30}),
        (0.5, {"chest": -12, "head": -15, "arm_f": 60, "fore_f": 100, "hip": {"y": -0.05}}),
        (0.75, {"hip": {"y": -0.22}, "chest": -25, "leg_f": 60, "shin_f": -120, "leg_b": 50, "shin_b": -120}),
        (0.95, {"hip": LIE_FRONT, "arm_f": 170, "arm_b": 160}),
    ], LIE_FRONT, green)
    # The named monsters each finish the hero their own way.
    fall(sk, "die_mommy", 1.5, [
        (0.2, {"hip": {"y": 0.5}, "arm_f": 160, "arm_b": 170, "leg_f": -10, "leg_b": 10}),
        (0.45, {"hip": {"y": 0.6, "r": 20}, "arm_f": 170, "arm_b": 175, "leg_f": -20, "leg_b": 20, "root": {"sy": 0.8}}),
        (0.7, {"hip": {"y": -0.42, "r": 90, "x": -0.2}, "root": {"sy": 1}, "arm_f": 150, "arm_b": 150}),
    ], {"r": 90, "x": -0.2, "y": -0.42}, red)
    fall(sk, "die_huggy", 1.5, [
        (0.2, {"hip": {"y": 0.1}, "arm_f": 20, "arm_b": -20, "chest": 10, "root": {"sx": 0.8}}),
        (0.6, {"hip": {"y": 0.4, "r": 360}, "arm_f": 10, "arm_b": -10, "root": {"sx": 0.7}}),
        (0.85, {"hip": {"y": -0.42, "r": 450, "x": -0.3}, "root": {"sx": 1}, "arm_f": 150, "arm_b": 150}),
    ], {"r": 450, "x": -0.3, "y": -0.42}, red)
    fall(sk, "die_blue", 1.4, [
        (0.15, {"root": {"sy": 1.1, "sx": 0.95}, "arm_f": 150, "arm_b": 160}),
        (0.3, {"root": {"sy": 0.3, "sx": 1.5}, "arm_f": 90, "arm_b": 90, "leg_f": 40, "leg_b": -40}),
        (0.45, {"root": {"sy": 0.38, "sx": 1.4}, "arm_f": 95, "arm_b": 95, "leg_f": 45, "leg_b": -45}),
    ], {"r": 0}, [(0, W), (0.3, "c8d8ffff"), (1.4, "d8e2ffff")], stars=True)
    # a flattened hero keeps his squash
    sk.anims["die_blue"]["bones"]["root"]["scale"][-1].update({"x": 1.4, "y": 0.38})
    sk.anims["die_blue"]["bones"]["root"]["scale"][-2].update({"x": 1.4, "y": 0.38})
    fall(sk, "die_amongus", 1.6, [
        (0.15, {"hip": {"x": -0.1}, "chest": 20, "arm_f": 90, "arm_b": 80}),
        (0.5, {"hip": {"y": 0.6, "r": 200, "x": -0.3}, "root": {"sx": 0.6, "sy": 0.6}}),
        (0.9, {"hip": {"y": -0.4, "r": 450, "x": -0.5}, "root": {"sx": 1, "sy": 1}, "arm_f": 150, "arm_b": 150}),
    ], {"r": 450, "x": -0.5, "y": -0.4}, [(0, W), (0.5, "dccaffff"), (1.6, "e0d0ffff")])
    fall(sk, "Die3", 1.6, [
        (0.2, {"hip": {"y": 0.3, "r": 90}, "arm_f": 120, "arm_b": 140}),
        (0.5, {"hip": {"y": 0.45, "r": 270, "x": -0.2}, "arm_f": 160, "arm_b": 170}),
        (0.8, {"hip": {"y": -0.42, "r": 450, "x": -0.4}, "arm_f": 150, "arm_b": 150}),
    ], {"r": 450, "x": -0.4, "y": -0.42}, red)
    # Lying knocked out, breathing, stars turning: loops cleanly.
    ko = {"hip": LIE_BACK, "arm_f": 160, "arm_b": 150, "leg_f": 10, "leg_b": -5, "head": 5}
    ko2 = dict(ko, chest=3, head=9, arm_f=165)
    sk.anim("Die", 1.2, [(0, ko), (0.6, ko2)], loop=True,
            slots=slots_merge(face_keys([(0, "face_ko")]), fx_keys([(0, "stars")])))
    sk.anim("Die2", 0.6, [
        (0, {}),
        (0.1, {"hip": {"x": -0.15, "y": 0.02}, "chest": 20, "head": 15, "arm_f": 60, "arm_b": 50, "leg_f": 20,
               "leg_b": -15}),
        (0.3, {"hip": {"x": -0.12}, "chest": 10, "head": 8, "arm_f": 30, "arm_b": 20}),
        (0.6, {}),
    ], slots=slots_merge(face_keys([(0, "face_hurt"), (0.5, "face")]), tint(red),
                         fx_keys([(0, None), (0.02, "impact"), (0.15, None)])))


def moves(sk):
    H.idle(sk, "Idle", 1.4)
    H.walk_cycle(sk, "Walk", 0.7, 28, lean=-3, bob=0.03, arms=24)
    H.walk_cycle(sk, "Run", 0.45, 42, lean=-12, bob=0.05, arms=45)
    sk.anim("holding", 0.6, [
        (0, {}),
        (0.2, {"hip": {"y": 0.03}, "leg_f": 15, "shin_f": -25, "leg_b": -10, "shin_b": -30, "arm_f": 120,
               "arm_b": 150, "fore_f": 10, "fore_b": 10, "head": 8, "cape": -15}),
        (0.4, {"hip": {"y": 0.03}, "leg_f": 5, "shin_f": -10, "leg_b": 5, "shin_b": -40, "arm_f": 128, "arm_b": 140,
               "fore_f": 15, "fore_b": 15, "head": 4, "cape": -10}),
        (0.6, {"hip": {"y": 0.03}, "leg_f": 12, "shin_f": -22, "leg_b": -8, "shin_b": -28, "arm_f": 124,
               "arm_b": 148, "fore_f": 12, "fore_b": 12, "head": 6, "cape": -14}),
    ], slots=slots_merge(face_keys([(0, "face"), (0.05, "face_happy")]), fx_keys([(0, None), (0.05, "sweat")])))
    sk.anim("Pick up weapon", 0.9, [
        (0, {}),
        (0.25, {"hip": {"y": -0.12}, "leg_f": 50, "shin_f": -90, "leg_b": 30, "shin_b": -80, "chest": -30,
                "arm_f": 40, "head": -10}),
        (0.5, {"hip": {"y": 0.03}, "arm_f": 135, "fore_f": 0, "chest": 5, "arm_b": -20, "head": 8}),
        (0.75, {"hip": {"y": 0.02}, "arm_f": 130, "fore_f": 0, "chest": 4, "arm_b": -15, "head": 6}),
        (0.9, {}),
    ], slots=face_keys([(0, "face"), (0.45, "face_happy"), (0.85, "face")]))
    sk.anim("hurt_thorn", 0.7, [
        (0, {}),
        (0.1, {"hip": {"y": 0.2}, "leg_f": 20, "shin_f": -60, "leg_b": -10, "shin_b": -60, "arm_f": 120,
               "arm_b": 130, "head": 10}),
        (0.35, {"hip": {"y": -0.03}, "leg_f": 10, "shin_f": -20, "arm_f": 30, "arm_b": 20}),
        (0.7, {}),
    ], slots=slots_merge(face_keys([(0, "face_hurt"), (0.6, "face")]),
                         tint([(0, W), (0.1, "ffb8b8ff"), (0.45, W)])))
    sk.anim("hurt_poision", 0.8, [
        (0, {}),
        (0.2, {"chest": 10, "head": 15, "arm_f": 30, "fore_f": 60, "hip": {"y": -0.03}}),
        (0.4, {"chest": -10, "head": -12, "arm_f": 40, "fore_f": 80, "hip": {"y": -0.04}}),
        (0.6, {"chest": 5, "head": 6, "hip": {"y": -0.01}}),
        (0.8, {}),
    ], slots=slots_merge(face_keys([(0, "face_hurt"), (0.7, "face")]),
                         tint([(0, W), (0.15, "c4f2b0ff"), (0.6, "dcf7d0ff"), (0.8, W)])))
    sk.anim("Open", 1.0, [
        (0, {}),
        (0.3, {"arm_f": 115, "arm_b": 75, "fore_f": 0, "fore_b": 0, "chest": 6, "head": 6, "hip": {"y": 0.02}}),
        (0.8, {"arm_f": 120, "arm_b": 80, "fore_f": -5, "fore_b": 0, "chest": 7, "head": 8, "hip": {"y": 0.02}}),
        (1.0, {"arm_f": 60, "arm_b": 30, "chest": 3, "head": 4}),
    ], slots=face_keys([(0, "face"), (0.2, "face_happy")]))
    sk.anim("Yawn", 1.0, [
        (0, {}),
        (0.35, {"arm_f": 135, "arm_b": 175, "fore_f": 20, "fore_b": 20, "chest": 8, "head": 12, "hip": {"y": 0.03}}),
        (0.7, {"arm_f": 140, "arm_b": 178, "fore_f": 25, "fore_b": 25, "chest": 9, "head": 14, "hip": {"y": 0.03}}),
        (1.0, {}),
    ], slots=face_keys([(0, "face"), (0.25, "face_happy"), (0.9, "face")]))
    sk.anim("Power", 1.0, [
        (0, {}),
        (0.3, {"hip": {"y": -0.08}, "arm_f": 40, "fore_f": 100, "arm_b": 40, "fore_b": 100, "chest": -10,
               "leg_f": 25, "shin_f": -45, "leg_b": 20, "shin_b": -40}),
        (0.55, {"hip": {"y": 0.06}, "arm_f": 95, "fore_f": 110, "arm_b": 85, "fore_b": 110, "chest": 5, "head": 8}),
        (0.85, {"hip": {"y": 0.04}, "arm_f": 95, "fore_f": 115, "arm_b": 85, "fore_b": 115, "chest": 4, "head": 6}),
        (1.0, {}),
    ], slots=slots_merge(face_keys([(0, "face"), (0.5, "face_happy")]),
                         tint([(0, W), (0.5, W), (0.6, "fff6d8ff"), (0.9, W)])))
    sk.anim("FadeOut", 0.5, [(0, {}), (0.5, {"hip": {"y": 0.1}, "root": {"sx": 0.7, "sy": 1.2}})],
            slots=fade_slots(None, H.BODY_SLOTS, [(0, 1), (0.45, 0)]))
    # the hero stays gone until the next clip
    sk.anims["FadeOut"]["bones"]["root"]["scale"][-1].update({"x": 0.7, "y": 1.2})
    sk.anim("FadeIn", 0.5, [(0, {"hip": {"y": 0.1}, "root": {"sx": 0.7, "sy": 1.2}}), (0.5, {})],
            slots=fade_slots(None, H.BODY_SLOTS, [(0, 0), (0.45, 1)]))
    # End-of-level poses (looping).
    sk.anim("win1", 0.8, [
        (0, {"arm_f": 125, "arm_b": 160, "hip": {"y": 0}, "leg_f": 5, "leg_b": -5}),
        (0.15, {"arm_f": 115, "arm_b": 150, "hip": {"y": -0.05}, "leg_f": 25, "shin_f": -45, "leg_b": 15,
                "shin_b": -40}),
        (0.4, {"arm_f": 135, "arm_b": 175, "hip": {"y": 0.22}, "leg_f": 10, "shin_f": -50, "leg_b": -5,
               "shin_b": -50, "head": 8}),
        (0.62, {"arm_f": 125, "arm_b": 160, "hip": {"y": 0}, "leg_f": 5, "leg_b": -5}),
    ], loop=True, slots=face_keys([(0, "face_happy")]))
    sk.anim("win2", 1.0, [
        (0, {"arm_f": 130, "fore_f": 20, "arm_b": 20, "chest": 3}),
        (0.25, {"arm_f": 140, "fore_f": 0, "arm_b": 25, "chest": 5, "hip": {"y": 0.03}, "head": 6}),
        (0.5, {"arm_f": 20, "arm_b": 160, "fore_b": 20, "chest": -3}),
        (0.75, {"arm_f": 25, "arm_b": 175, "fore_b": 0, "chest": -5, "hip": {"y": 0.03}, "head": -4}),
    ], loop=True, slots=face_keys([(0, "face_happy")]))
    sk.anim("win3", 1.2, [
        (0, {"hip": {"r": 8, "x": -0.03}, "arm_f": 130, "fore_f": 40, "arm_b": 60, "fore_b": 60, "head": -6,
             "leg_f": 10, "leg_b": -10}),
        (0.3, {"hip": {"y": -0.04}, "arm_f": 100, "fore_f": 60, "arm_b": 100, "fore_b": 60, "leg_f": 20,
               "shin_f": -30, "leg_b": 10, "shin_b": -25}),
        (0.6, {"hip": {"r": -8, "x": 0.03}, "arm_f": 60, "fore_f": 60, "arm_b": 130, "fore_b": 40, "head": 6,
               "leg_f": -10, "leg_b": 10}),
        (0.9, {"hip": {"y": -0.04}, "arm_f": 100, "fore_f": 60, "arm_b": 100, "fore_b": 60, "leg_f": 20,
               "shin_f": -30, "leg_b": 10, "shin_b": -25}),
    ], loop=True, slots=face_keys([(0, "face_happy")]))
    sit = {"hip": {"y": -0.3, "x": -0.05}, "leg_f": 80, "shin_f": -10, "leg_b": 70, "shin_b": -20, "arm_f": 120,
           "fore_f": 70, "arm_b": 110, "fore_b": 70, "head": -12, "chest": -8}
    sit2 = dict(sit, chest=-4, head=-6, arm_f=125)
    sk.anim("Cry2", 1.0, [(0, sit), (0.25, sit2), (0.5, sit), (0.75, sit2)], loop=True,
            slots=face_keys([(0, "face_cry")]))


def add(sk):
    moves(sk)
    attacks(sk)
    deaths(sk)
