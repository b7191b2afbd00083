#!/usr/bin/env python3
"""Builds id/x-09.imz, the word list that host names and passwords are made from.

Source: the system word list (Debian package wamerican). We keep plain lower-case
words of 4 to 9 letters, drop inflected forms whose stem is also listed (plurals,
-ed, -ing, -ly, -er, -est, -ness), drop a few words we do not want to show the
player (kept here only as SHA-1 digests), take every STEP-th word and shuffle the
result with a fixed seed so that lines close to each other are unrelated words.

Run from the repository root:  python3 gen/make_wordlist.py
"""
import hashlib
import random
import re
import sys

SOURCE = "/usr/share/dict/american-english"
TARGET = "id/x-09.imz"
STEP = 8
SEED = 19970604

# Words left out of the game, by the SHA-1 of the word.
UNWANTED = {
    "02992b1176a166fc90911f44d1aeb6c0b29f3729",
    "02ac484597c896c5aebd246b0f08825ce547b603",
    "035547f67529e1ed8ddbd2944c5dab3c4e5dcfc5",
    "0b82f78f2e1866a27bbe78dca9618e3e7c7e4926",
    "0d093428c383861d39e68b0119c6bb17df57c31d",
    "2299b4893c873cf527d9ae1eb1d9d4cc995f7bb3",
    "28bcc75d94313a82321eb78fb6f7a75a25b3da00",
    "2b2392790a1f0406ed291683883421bc9e2b7a70",
    "2e34058195acf90eee180e02c7ef45c9b90a7984",
    "33078fd152edf3175eafdfef058ceff8c1608b4e",
    "34df00362c7ea1312e75caf033cbbcbf0f7fc6e5",
    "371125630f3b2ec472a9018671c46a620133032c",
    "3c73c12688e73976c555ac491d9abc14ed1362d6",
    "3eefe555117083e16d4eb1c7b2ca0ae573485a17",
    "41e8e5fa37930349cfef9aa204f86ff9c8133f55",
    "43832cc3c32617a0ae5cd36633cd381415ad9473",
    "45b1a5474a51315c3fed3aedcadbf5739f1dc780",
    "4815714593f3a0011c8bc6a038fc852e77a16077",
    "4b52db4ff56b6288c52c5fee05c33589ba9c834f",
    "4bca81b1f85412143cdc7186ff67a54f78c80f8f",
    "4c7306e41290e50c7fd380c3d5086491874ef76a",
    "4eb4923f15869796c5a6e70256612c0a20596a17",
    "4f79cc4a70ffd2150f61471f2c104811aa5c9e17",
    "56dceed650375b5dd44e9136f9797e53411e0a85",
    "589005e25beb41990f74d9683083e04f85f36cf5",
    "6122291990a7b5141270dda3e265a66c4cacae15",
    "6a3ab08e32f735a3497cda05e40c341652af07aa",
    "79675a87bcbd763e298c74993b27fe7886c24095",
    "7c596f99f770c977fd8d3a443f35133127e54ec5",
    "7cb946370315ed39522ae845445a0c7ef1838db7",
    "842df0e20f514400970947bffc0ab1d4d4118728",
    "9081701d55e6cf07eebf9f765218f3939b5eff0f",
    "934bee5bfb2180d3ffa181ef3ed7d341cfd7e2b7",
    "9a2ebb7f5c14ff18c22ac79489615957787995fd",
    "9e6fa971bf98769aa8596b4a76a9384783b238e3",
    "a209cf6c99764a49344cba4184cba97c21b7f592",
    "b6928c296eb29ff223690cbda9d3298254820373",
    "b9bce8bc7cbd4cfc74af295dc63b50f294e0fb27",
    "bb8424109b369f4e14462e1281bb10f9cc0658d7",
    "bbbb7904a7516eaa9f921bab71e8a4527f6e2c6a",
    "bff272e9d673fa941d0a1920551d01a695516140",
    "c22d4a0c96122151d0f579000083484879dbb527",
    "cb17d8ce007c1e12aa8c6facf27f3802c20085a9",
    "cc0f0b2311c76a82e367bdabed9f1c4fd616c210",
    "d9f02d46be016f1b301f7c02a4b9c4ebe0dde7ef",
    "dc17939d641a571af183923d99a26d5770ba9384",
    "de1027d6806d42584748f76733d55a9ca1c41f3a",
    "df0b692cea8cc7997053e10bbbc2936fe1217deb",
    "e12ae4cdb90fe5021b5dc2c669ef6bd0eb995698",
    "e9b68e211b925e02fdcf36c6cb297adb09a0c26c",
    "ee0bfd2552fbd840c02cc48b6e823320543c450f",
    "ef70f78cead19789b71adf77ad0bf4fb14a54b8b",
    "f5a86f48197402b25aa77f3d43a0ccb972d39e9a",
    "fb062baa7d80a88c00798648aacc325572312adf",
    "ff2b5f2ccabd6cb198e9935ff53b200116be55a0",
    "ffa78f4d51ac0ffe7799126483409e6ab9b9450f",
}


def derived(word, known):
    """True when the word is an inflection of another listed word."""
    stem_checks = [
        ("ies", lambda w: w[:-3] + "y"),
        ("es", lambda w: w[:-2]),
        ("s", lambda w: w[:-1]),
        ("ied", lambda w: w[:-3] + "y"),
        ("ed", lambda w: w[:-2]),
        ("ed", lambda w: w[:-1]),
        ("ed", lambda w: w[:-3]),
        ("ing", lambda w: w[:-3]),
        ("ing", lambda w: w[:-3] + "e"),
        ("ing", lambda w: w[:-4]),
        ("ly", lambda w: w[:-2]),
        ("ier", lambda w: w[:-3] + "y"),
        ("iest", lambda w: w[:-4] + "y"),
        ("er", lambda w: w[:-2]),
        ("er", lambda w: w[:-1]),
        ("er", lambda w: w[:-3]),
        ("est", lambda w: w[:-3]),
        ("est", lambda w: w[:-2]),
        ("est", lambda w: w[:-4]),
        ("ness", lambda w: w[:-4]),
    ]
    for suffix, stem in stem_checks:
        if word.endswith(suffix) and len(word) > len(suffix) + 1 and stem(word) in known:
            return True
    return False


def main():
    with open(SOURCE, encoding="utf-8", errors="replace") as f:
        words = [line.strip() for line in f]
    known = set(words)
    plain = [w for w in words if re.fullmatch(r"[a-z]{4,9}", w)]
    base = [w for w in plain if not derived(w, known)]
    # Filter after the spread so that leaving a word out does not reshuffle the others.
    chosen = sorted({w for w in base[::STEP]
                     if not re.fullmatch(r"[ivxlcdm]+", w)  # Roman numerals
                     and hashlib.sha1(w.encode()).hexdigest() not in UNWANTED})
    random.Random(SEED).shuffle(chosen)
    with open(TARGET, "w", newline="") as f:
        for w in chosen:
            f.write(w + "\r\n")
    print(f"{len(chosen)} words written to {TARGET}", file=sys.stderr)


if __name__ == "__main__":
    main()
