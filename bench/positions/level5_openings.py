#!/usr/bin/env python3
"""Varied, fairly balanced opening positions: a random first stone, then level 5
of vierkolom-solve for both sides, a seed per position and move.

    bench/positions/level5_openings.py STONES COUNT [SOLVE] > file

SOLVE is the path of vierkolom-solve (default build/tools/vierkolom-solve).
Positions whose game ends before STONES stones are left out.
"""
import random
import subprocess
import sys


def main():
    stones, count = int(sys.argv[1]), int(sys.argv[2])
    solve = sys.argv[3] if len(sys.argv) > 3 else "build/tools/vierkolom-solve"
    for seed in range(1, count + 1):
        moves = str(random.Random(seed).randint(1, 7))
        while len(moves) < stones:
            column = subprocess.run([solve, "--move", "5", "--seed", str(seed + len(moves))],
                                    input=moves + "\n", capture_output=True, text=True).stdout.strip()
            if column not in "1234567" or not column:
                break
            moves += column
        if len(moves) == stones:
            print(moves)


if __name__ == "__main__":
    main()
