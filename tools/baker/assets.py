"""Bakes everything the game loads, doing again only the work whose sources changed."""

import hashlib
import json
import os
import sys
import traceback
from concurrent.futures import ProcessPoolExecutor
from dataclasses import dataclass, field
from pathlib import Path

from . import ART, ArtError, files, fonts, level_bake, level_file, rules, screens, sounds, ui

BAKER = Path(__file__).resolve().parent
RECORDS = ".bake"  # one record a piece of work: the digest of its sources, and what it wrote


@dataclass
class Work:
    name: str
    inputs: list
    run: tuple  # a function of this module and its arguments, the output's folder put first
    faults: list = field(default_factory=list)
    extra: str = ""  # anything else that the result depends on


def _digest(paths, extra=""):
    hashed = hashlib.sha256(extra.encode())
    for path in sorted({Path(p) for p in paths}):
        hashed.update(str(path).encode())
        hashed.update(path.read_bytes() if path.is_file() else b"?")
    return hashed.hexdigest()


def _tree(*folders):
    return [path for folder in folders for path in folder.rglob("*") if path.is_file()]


def _baker_sources():
    return list(BAKER.glob("*.py"))


def _run(function, folder, *arguments):
    output = files.Output(folder)
    try:
        function(*arguments, output)
    except ArtError as error:
        return None, str(error)
    except Exception:  # a fault of the baker itself: say where, and let the rest go on
        return None, traceback.format_exc()
    return {"files": output.files, "sprites": output.sprites}, None


def bake_level(folder, faults, output):
    level_bake.bake(folder, output, faults)


def bake_ui(path, output):
    ui.bake(path, output)


def bake_screen(source, output):
    screens.bake(source, output)


def bake_icon(output):
    screens.bake_icon(output)


def bake_sounds(output):
    sounds.bake(output)


def bake_fonts(output):
    fonts.bake(output)


def _level_works(shared):
    """A piece of work for each level folder; one that cannot even be read comes with its faults."""
    folders = sorted(path.parent for path in ART.glob("levels/*/level.toml"))
    levels, faults = {}, {}
    for folder in folders:
        try:
            levels[folder] = level_file.read(folder)
        except ArtError as error:
            faults[folder] = [str(error)]
    numbers = {}
    for folder in folders:
        try:
            number = level_bake.number(folder)
            if number in numbers:
                raise ArtError(f"{folder}: level {number} is also {numbers[number].name}")
            numbers[number] = folder
        except ArtError as error:
            faults.setdefault(folder, []).append(str(error))
    # Another level's items can get this one refused, so those faults are part of its sources.
    campaign = {}
    for fault in rules.check_campaign(list(levels.values())):
        campaign.setdefault(Path(fault.split(": ", 1)[0]).parent, []).append(fault)

    works = []
    for folder in folders:
        name = f"level {folder.name}"
        if folder in faults:
            works.append(Work(name, [], None, faults[folder]))
            continue
        mine = campaign.get(folder, [])
        works.append(Work(name, shared + _tree(folder), (bake_level, folder, mine), extra="\n".join(mine)))
    return works


def plan():
    """Every piece of work, with the files that it is made from."""
    objects = _tree(ART / "objects") if (ART / "objects").exists() else []
    # A level draws its bars and its map frame from the screens' look, and its labels must fit the
    # find-list's plate in the label font.
    level_shared = _baker_sources() + objects + [level_bake.FRAME, level_bake.PREVIEW, ART / "screens" / "look.svg"]
    level_shared += [fonts.SOURCE, ART / "ui" / "board" / "sprites.toml"]
    # Sprites and screens share one look and may draw on one another's templates.
    drawings = _baker_sources() + _tree(ART / "screens") + _tree(ART / "ui")

    works = _level_works(level_shared)
    for path in sorted(ART.glob("ui/*/sprites.toml")):
        works.append(Work(f"ui {path.parent.name}", drawings, (bake_ui, path)))
    for source in screens.SCREENS:
        works.append(Work(f"screen {source}", drawings, (bake_screen, source)))
    works.append(Work("icon", drawings, (bake_icon,)))
    works.append(Work("sounds", _baker_sources(), (bake_sounds,)))
    try:
        works.append(Work("fonts", _baker_sources() + fonts.inputs(), (bake_fonts,)))
    except ArtError as error:
        works.append(Work("fonts", [], None, [str(error)]))
    return works


def _record_path(out, work):
    return out / RECORDS / (work.name.replace(" ", "-").replace("/", "-") + ".json")


def _load(path):
    try:
        return json.loads(path.read_text())
    except (OSError, ValueError):
        return None


def _forget(out, record):
    for name in record.get("files", []):
        (out / name).unlink(missing_ok=True)


def bake(out, strict=False):
    out.mkdir(parents=True, exist_ok=True)
    (out / RECORDS).mkdir(exist_ok=True)
    works = plan()
    records, pending = {}, []
    for work in works:
        path = _record_path(out, work)
        old = _load(path)
        if work.faults and work.run is None:
            if old:
                _forget(out, old)
            path.unlink(missing_ok=True)
            continue
        work.digest = _digest(work.inputs, work.extra)
        if old and old.get("digest") == work.digest and all((out / f).exists() for f in old["files"]):
            work.faults += old.get("faults", [])  # refused before, and nothing changed since
            records[work.name] = old
        else:
            pending.append((work, old))

    with ProcessPoolExecutor(min(len(pending), os.cpu_count() or 4) or 1) as pool:
        futures = [(work, old, pool.submit(_run, work.run[0], out, *work.run[1:])) for work, old in pending]
        for work, old, future in futures:
            record, fault = future.result()
            if old:
                kept = set(record["files"]) if record else set()
                _forget(out, {"files": [f for f in old["files"] if f not in kept]})
            if fault:
                work.faults.append(fault)
                record = {"files": [], "sprites": {}, "faults": [fault]}
            record["digest"] = work.digest
            _record_path(out, work).write_text(json.dumps(record, default=lambda value: value.item()))
            records[work.name] = record

    # What no current piece of work made any more, such as a level that was renamed, goes.
    current = {_record_path(out, work).name for work in works}
    for path in (out / RECORDS).glob("*.json"):
        if path.name not in current:
            _forget(out, _load(path) or {})
            path.unlink()

    sprites = {}
    for name, record in sorted(records.items()):
        for sprite, values in record["sprites"].items():
            if sprite in sprites:
                raise ArtError(f'the sprite "{sprite}" is made by both {sprites[sprite][0]} and {name}')
            sprites[sprite] = (name, values)
    (out / "sprites.ini").write_text(files.ini_text({s: v for s, (_, v) in sorted(sprites.items())}))

    faults = [fault for work in works for fault in work.faults]
    for fault in faults:
        print(fault, file=sys.stderr)
    # A level that is refused is left out, as if it were not drawn yet; without any other piece
    # the game cannot run, so that fails the bake.
    broken = [work.name for work in works if work.faults and not work.name.startswith("level ")]
    refused = sum(bool(work.faults) for work in works)
    print(f"{len(works)} pieces: {len(pending)} baked, {len(works) - len(pending)} unchanged, {refused} refused")
    if broken:
        raise ArtError(f"could not bake {', '.join(broken)}")
    if faults and strict:
        raise ArtError(f"{len(faults)} faults")
