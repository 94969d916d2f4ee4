import argparse
import sys
from pathlib import Path

from . import ART, ArtError, level_file, picture, proof, rules


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("command", choices=["proof", "assets"])
    parser.add_argument("paths", type=Path, nargs="+")
    args = parser.parse_args()
    if args.command == "assets":
        args.paths[0].mkdir(parents=True, exist_ok=True)
        return
    args.folder, args.out = args.paths
    level = level_file.read(args.folder)
    painted = picture.paint(level)
    proof.write(level, painted, args.out)
    levels = []
    for p in sorted(ART.glob("levels/*/level.toml")):
        try:
            levels.append(level_file.read(p.parent))
        except ArtError:
            pass
    faults = rules.check_level(level, painted) + [f for f in rules.check_campaign(levels) if args.folder.name + "/" in f]
    if faults:
        raise ArtError("\n".join(faults))


try:
    main()
except ArtError as error:
    sys.exit(str(error))
