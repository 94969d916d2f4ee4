import argparse
import os
import sys
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

from . import ART, ArtError, assets, figures, level_file, picture, proof, rules

LEVELS_AT_ONCE = 5  # each painting holds a few hundred megabytes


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


def level_figures(folder):
    return folder.name, figures.of(picture.paint(level_file.read(folder)))


def figures_table(folders):
    """One row of figures a level, every level when none is named."""
    folders = folders or sorted(path.parent for path in ART.glob("levels/*/level.toml"))
    with ProcessPoolExecutor(min(len(folders), LEVELS_AT_ONCE, os.cpu_count() or 1)) as pool:
        rows = list(pool.map(level_figures, folders))
    for line in figures.table(rows):
        print(line)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("command", choices=["proof", "assets", "figures"])
    parser.add_argument("paths", type=Path, nargs="*")
    parser.add_argument("--strict", action="store_true", help="assets: fail when any level is refused")
    args = parser.parse_args()
    if args.command == "figures":
        figures_table(args.paths)
    elif args.command == "assets" and len(args.paths) == 1:
        assets.bake(args.paths[0], args.strict)
    elif args.command == "proof" and len(args.paths) == 2:
        proof_sheets(*args.paths)
    else:
        parser.error("proof LEVEL OUT, assets OUT or figures [LEVEL ...]")


if __name__ == "__main__":
    try:
        main()
    except ArtError as error:
        sys.exit(str(error))
