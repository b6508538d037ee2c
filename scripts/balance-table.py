#!/usr/bin/env python3
"""Turns scripts/balance's run lines into one CSV row per bot and level.

A line reads `bot=B seed=S level=N result=won|lost|restarted coins=C game_seconds=T`; every run
starts from a fresh data folder, so the coins a level earned are the stored coins less the
opening balance.
"""
import statistics
import sys
from collections import defaultdict

OPENING_COINS = 250  # what a fresh install holds before its first level


def main(path):
    runs = defaultdict(list)
    with open(path, encoding="utf-8") as lines:
        for line in lines:
            fields = dict(part.split("=", 1) for part in line.split())
            runs[(fields["bot"], int(fields["level"]))].append(fields)
    print("bot,level,runs,win_rate,median_game_seconds,mean_coins")
    for (bot, level), played in sorted(runs.items()):
        wins = sum(run["result"] == "won" for run in played)
        seconds = statistics.median(float(run["game_seconds"]) for run in played)
        coins = statistics.mean(int(run["coins"]) - OPENING_COINS for run in played)
        print(f"{bot},{level},{len(played)},{wins / len(played):.3f},{seconds:.1f},{coins:.1f}")


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit("usage: balance-table.py LINES")
    main(sys.argv[1])
