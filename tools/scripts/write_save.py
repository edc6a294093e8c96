#!/usr/bin/env python3
"""Writes a save file into a data folder, as the game would, for pictures and manual checks.

    write_save.py DATA_DIR DIAMONDS PROGRESSION SHOP_ROWS

The key comes from this machine's identifier (the fallback identifier when it has none) and the
salt of assets/config/save.json, so the game run on the same machine reads it back.
"""
import json
import os
import pathlib
import sys

from cryptography.hazmat.primitives import hashes, padding
from cryptography.hazmat.primitives.ciphers import Cipher, algorithms, modes
from cryptography.hazmat.primitives.kdf.pbkdf2 import PBKDF2HMAC

ROOT = pathlib.Path(__file__).resolve().parents[2]


def machine_id(fallback):
    for path in ("/etc/machine-id", "/var/lib/dbus/machine-id"):
        try:
            line = pathlib.Path(path).read_text().splitlines()[0].rstrip()
        except (OSError, IndexError):
            continue
        if line and line != "uninitialized":
            return line
    return fallback


def main():
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    folder = pathlib.Path(sys.argv[1])
    diamonds, progression, rows = (int(v) for v in sys.argv[2:5])
    settings = json.loads((ROOT / "assets/config/save.json").read_text(encoding="utf-8"))
    key = PBKDF2HMAC(hashes.SHA256(), 32, settings["salt"].encode(), 6439).derive(
        machine_id(settings["fallbackIdentifier"]).encode())
    text = json.dumps({"DiamondAmount": diamonds, "Progression": progression, "MetaShopProgression": rows},
                      separators=(",", ":")).encode()
    padder = padding.PKCS7(128).padder()
    plain = padder.update(text) + padder.finalize()
    iv = os.urandom(16)
    encryptor = Cipher(algorithms.AES(key), modes.CBC(iv)).encryptor()
    folder.mkdir(parents=True, exist_ok=True)
    (folder / "OrvSaveFile").write_bytes(iv + encryptor.update(plain) + encryptor.finalize())


if __name__ == "__main__":
    main()
