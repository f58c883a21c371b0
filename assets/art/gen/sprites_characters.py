"""Sprites of the fighters' rig parts (see characters.py)."""
from characters import FIGHTERS, parts

SPRITES = {}
for _name in FIGHTERS:
    for _sprite, (_svg, _size, _pivot) in parts(_name).items():
        SPRITES[_sprite] = (lambda svg: lambda w, h: svg)(_svg)
