import argparse
import sys
from pathlib import Path

from . import ART, ArtError, assets, level_file, picture, proof, rules


def proof_sheets(folder, out):
    level = level_file.read(folder)
    painted = picture.paint(level)
    proof.write(level, painted, out)
    levels = []
    for p in sorted(ART.glob("levels/*/level.toml")):
        try:
            levels.append(level_file.read(p.parent))
        except ArtError:
            pass
    faults = rules.check_level(level, painted) + [f for f in rules.check_campaign(levels) if folder.name + "/" in f]
    if faults:
        raise ArtError("\n".join(faults))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("command", choices=["proof", "assets"])
    parser.add_argument("paths", type=Path, nargs="+")
    parser.add_argument("--strict", action="store_true", help="assets: fail when any level is refused")
    args = parser.parse_args()
    if args.command == "assets":
        assets.bake(args.paths[0], args.strict)
    else:
        proof_sheets(*args.paths)


if __name__ == "__main__":
    try:
        main()
    except ArtError as error:
        sys.exit(str(error))
