"""Writes every character skeleton into assets/skeletons/: python3 build.py [NAME...]"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "..", "..", "assets", "skeletons")
sys.path.insert(0, HERE)

import hero  # noqa: E402
import foes  # noqa: E402
import beasts  # noqa: E402
import bosses  # noqa: E402
import props  # noqa: E402

BUILDERS = {"hero": hero.build}
BUILDERS.update(foes.BUILDERS)
BUILDERS.update(beasts.BUILDERS)
BUILDERS.update(bosses.BUILDERS)
BUILDERS.update(props.BUILDERS)


def main(names):
    os.makedirs(OUT, exist_ok=True)
    for name, build in BUILDERS.items():
        if names and name not in names:
            continue
        sk = build()
        path = sk.write(OUT)
        print("%-20s %6d bytes" % (os.path.relpath(path, OUT), os.path.getsize(path)))


if __name__ == "__main__":
    main(sys.argv[1:])
