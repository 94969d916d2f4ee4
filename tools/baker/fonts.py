"""Copies the fonts that art/fonts.toml names, with their licences, and writes fonts.ini."""

import shutil
import tomllib
from pathlib import Path

from . import ART, ArtError

SOURCE = ART / "fonts.toml"
DOCS = Path("/usr/share/doc")


def read():
    try:
        fonts = tomllib.loads(SOURCE.read_text(encoding="utf-8"))
    except (OSError, tomllib.TOMLDecodeError) as error:
        raise ArtError(f"{SOURCE}: {error}") from error
    for name, font in fonts.items():
        if not Path(font.get("file", "")).is_file() or not isinstance(font.get("size"), (int, float)):
            raise ArtError(f'{SOURCE}: "{name}" needs the file of an installed font and a size')
    return fonts


def _package_of(file):
    """The documentation folder of the Debian package that installed a file."""
    for listing in Path("/var/lib/dpkg/info").glob("*.list"):
        if str(file) in listing.read_text().splitlines():
            return DOCS / listing.stem.split(":")[0]
    raise ArtError(f"{SOURCE}: no installed package holds {file}")


def bake(output):
    sections = {}
    packages = set()
    for name, font in read().items():
        file = Path(font["file"])
        shutil.copyfile(file, output.path(f"fonts/{file.name}"))
        sections[name] = {"file": f"fonts/{file.name}", "size": font["size"]}
        packages.add(_package_of(file))
    for docs in sorted(packages):
        licence = docs / "copyright"
        if not licence.exists():
            raise ArtError(f"{SOURCE}: {docs.name} has no copyright file")
        shutil.copyfile(licence, output.path(f"licences/{docs.name}.txt"))
    output.ini("fonts.ini", sections)


def inputs():
    """The files whose change means the fonts are baked again."""
    return [SOURCE, *(Path(font["file"]) for font in read().values())]
