#!/usr/bin/env python3
"""Compares the game executable's per-tick dump of a demo with the dump of
autoplay's own replay, and prints the game's figures as the executable saw
them: the tick and score of game over (the final score when the demo ends
during play) and the largest chain.

    compare_dumps.py GAME.jsonl AUTOPLAY.jsonl [DEMO]

With DEMO, the figures are also checked against the summary line that
autoplay wrote into the demo's comments. Exits 1 on any difference.
"""
import json
import re
import sys

# The window's own state, which autoplay's plain host does not keep.
WINDOW_ONLY = {"pauseCaption", "pauseVisible", "timer2Enabled", "label1Caption"}


def load(path):
    with open(path, encoding="utf-8") as f:
        return [json.loads(line) for line in f if line.strip()]


def figures(ticks):
    fig = {"ticks": ticks[-1]["tick"], "game_over_tick": 0, "score": 0, "max_chain": 0}
    for before, now in zip(ticks, ticks[1:]):
        if before["mode"] == 1 and now["mode"] == 2 and not fig["game_over_tick"]:
            fig["game_over_tick"] = now["tick"]
            fig["score"] = now["score"]
    if not fig["game_over_tick"]:
        fig["score"] = ticks[-1]["score"]
    fig["max_chain"] = max(t["chain"] for t in ticks)
    return fig


def first_difference(game, auto):
    for g, a in zip(game, auto):
        for key in g:
            if key in WINDOW_ONLY:
                continue
            if g[key] != a.get(key):
                return f"tick {g['tick']}: {key} is {g[key]!r} in the game, {a.get(key)!r} in autoplay"
    if len(game) != len(auto):
        return f"{len(game)} ticks in the game's dump, {len(auto)} in autoplay's"
    return None


def summary_of(demo):
    with open(demo, encoding="utf-8") as f:
        for line in f:
            if line.startswith("#") and "game_over_tick=" in line:
                return {k: int(v) for k, v in re.findall(r"(\w+)=(-?\d+)", line)}
    return None


def main():
    if len(sys.argv) not in (3, 4):
        sys.exit(__doc__)
    game, auto = load(sys.argv[1]), load(sys.argv[2])
    fig = figures(game)
    print(" ".join(f"{k}={v}" for k, v in fig.items()))
    ok = True
    diff = first_difference(game, auto)
    if diff:
        print("differs:", diff)
        ok = False
    if len(sys.argv) == 4:
        summary = summary_of(sys.argv[3])
        for key, value in fig.items():
            if summary is None or summary.get(key) != value:
                print(f"differs from the demo's summary: {key}")
                ok = False
    print("match" if ok else "MISMATCH")
    sys.exit(0 if ok else 1)


if __name__ == "__main__":
    main()
