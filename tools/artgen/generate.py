"""Writes the generated art (courts, net, vignette, player clips, the tutorial's cards and hints, the
menus' widgets and dialogs, the kit bag, the menus, the splash pictures and the screen changes' cover) as SVG files."""

import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import adverts  # noqa: E402
import club  # noqa: E402
import courts  # noqa: E402
import dailymenu  # noqa: E402
import dailytiles  # noqa: E402
import credits  # noqa: E402
import dialogs  # noqa: E402
import finish  # noqa: E402
import friendlogin  # noqa: E402
import friendmenu  # noqa: E402
import friends  # noqa: E402
import friendhistory  # noqa: E402
import friendresult  # noqa: E402
import friendselect  # noqa: E402
import friendtiles  # noqa: E402
import hud  # noqa: E402
import kitbag  # noqa: E402
import ladders  # noqa: E402
import mainmenu  # noqa: E402
import menus  # noqa: E402
import players  # noqa: E402
import prematch  # noqa: E402
import quickopponents  # noqa: E402
import quickplayer  # noqa: E402
import sampletiles  # noqa: E402
import shell  # noqa: E402
import slamdraw  # noqa: E402
import slamlist  # noqa: E402
import slammenu2014  # noqa: E402
import slammenus  # noqa: E402
import tutorial  # noqa: E402
import widgets  # noqa: E402
import worlddom  # noqa: E402


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--out", required=True)
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    courts.write_all(args.out)
    hud.write_all(args.out)
    players.write_all(args.out)
    finish.write_all(args.out)
    tutorial.write_all(args.out)
    widgets.write_all(args.out)
    dialogs.write_all(args.out)
    sampletiles.write_all(args.out)
    shell.write_all(args.out)
    prematch.write_all(args.out)
    kitbag.write_all(args.out)
    menus.write_all(args.out)
    mainmenu.write_all(args.out)
    credits.write_all(args.out)
    ladders.write_all(args.out)
    club.write_all(args.out)
    worlddom.write_all(args.out)
    adverts.write_all(args.out)
    slamdraw.write_all(args.out)
    slamlist.write_all(args.out)
    slammenu2014.write_all(args.out)
    slammenus.write_all(args.out)
    dailytiles.write_all(args.out)
    dailymenu.write_all(args.out)
    friends.write_all(args.out)
    friendlogin.write_all(args.out)
    friendmenu.write_all(args.out)
    friendtiles.write_all(args.out)
    friendselect.write_all(args.out)
    quickopponents.write_all(args.out)
    quickplayer.write_all(args.out)
    friendresult.write_all(args.out)
    friendhistory.write_all(args.out)


if __name__ == "__main__":
    main()
