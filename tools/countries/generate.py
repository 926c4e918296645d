"""Writes the country names and the continent lists of the six languages, and the flags, into resources/.

Names, continents and sort order are the Unicode CLDR data that ICU carries. Flags are drawn from Noto Color Emoji.
"""

import re
from pathlib import Path

import icu
from PIL import Image, ImageDraw, ImageFont

ROOT = Path(__file__).resolve().parents[2]
RESOURCES = ROOT / "resources"

# The languages that the game speaks, from the one list that the game and its server read.
LANGUAGES = re.findall(r'Language\{"([a-z]{2})"', (ROOT / "src/languages/Languages.h").read_text())
CONTINENT_REGIONS = {"africa": "002", "america": "019", "asia": "142", "europa": "150", "oceania": "009"}

UNINHABITED = {"AQ", "BV", "DG", "GS", "HM", "IO", "TF", "UM"}
PARTS_OF_SPAIN = {"EA", "IC"}
KOSOVO = "XK"  # In common use, though not in ISO 3166.
COUNTRIES = set(icu.Locale.getISOCountries()) - UNINHABITED - PARTS_OF_SPAIN | {KOSOVO}
NO_COUNTRY = "EU"  # What an account has until its player chooses. It is shown as "Europe" and is in no list.

# Everyday names where the official one is too long for a button: the English name, and the languages that differ.
SHORT_NAMES = {
    "HK": {"en": "Hong Kong", "de": "Hongkong"},
    "MO": {"en": "Macao", "de": "Macau", "pt": "Macau"},
    "PS": {"en": "Palestine", "it": "Palestina", "de": "Palästina", "es": "Palestina", "pt": "Palestina"},
}

EMOJI_FONT = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf"
EMOJI_FONT_SIZE = 109  # The only size that the font holds.
EMOJI_CELL = (136, 128)
FLAG_BOX = (4, 16, 132, 112)


def country_name(code, language):
    if short := SHORT_NAMES.get(code):
        return short.get(language, short["en"])
    region = CONTINENT_REGIONS["europa"] if code == NO_COUNTRY else code
    return icu.Locale("und", region).getDisplayCountry(icu.Locale(language))


def countries_of(region):
    continent = icu.Region.getInstance(region)
    return [code for code in sorted(COUNTRIES) if continent.contains(icu.Region.getInstance(code))]


def write_table(path, codes, names):
    file = RESOURCES / f"{path}.txt"
    file.parent.mkdir(parents=True, exist_ok=True)
    file.write_bytes("".join(f"{code.lower()}|{names[code]}\n" for code in codes).encode())


def write_texts(language):
    names = {code: country_name(code, language) for code in COUNTRIES | {NO_COUNTRY}}
    write_table(f"Languages/country/country_{language}", sorted(names), names)

    collator = icu.Collator.createInstance(icu.Locale(language))
    for continent, region in CONTINENT_REGIONS.items():
        codes = sorted(countries_of(region), key=lambda code: collator.getSortKey(names[code]))
        write_table(f"Languages/continents/{language}/{continent}", codes, names)


def write_flag(code, font):
    emoji = "".join(chr(ord("\N{REGIONAL INDICATOR SYMBOL LETTER A}") + ord(letter) - ord("A")) for letter in code)
    if font.getlength(emoji) > 1.5 * EMOJI_CELL[0]:
        raise LookupError(f"the emoji font has no flag for {code}")
    cell = Image.new("RGBA", EMOJI_CELL)
    ImageDraw.Draw(cell).text((0, 0), emoji, font=font, embedded_color=True)
    file = RESOURCES / "Flags" / f"{code.lower()}.png"
    file.parent.mkdir(exist_ok=True)
    cell.crop(FLAG_BOX).save(file, optimize=True)


def main():
    for language in LANGUAGES:
        write_texts(language)
    font = ImageFont.truetype(EMOJI_FONT, EMOJI_FONT_SIZE)
    for code in sorted(COUNTRIES | {NO_COUNTRY}):
        write_flag(code, font)


if __name__ == "__main__":
    main()
