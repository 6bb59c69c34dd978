#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the puzzle files and the Picture Challenge level files from the text art kept beside
this script.

    python3 tools/art/makepuzzles.py [--tool PATH] [--check-only] [--show NAME]

tools/art/puzzles.txt   -> data/Puzzles/<key>.tsl
tools/art/shapes.txt    -> data/Puzzles/<key>.tsl (drawn by shapes.py)
tools/art/challenge.txt -> data/Challenge/Puzzle<stage>.nch

Every picture is first solved from its clues alone, line by line; a picture that this does not
solve completely is reported with its undecided cells marked '?', and a picture whose clues admit
a second picture is refused. With --tool (a built tessels-tool), each puzzle is also run through
`fix --method remove`, which must report "fixes: 0", the level files are made with `level` and
checked with `check-level`, which must print "valid".

Art files: a line "[key]" starts an entry, "field: value" lines give its fields, and the lines
after "art:" up to the next blank line are the picture, '#' black and '.' white. Lines starting
with ';' are remarks.
"""
import argparse
import math
import struct
import zlib
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))


def read_art(path):
    """Returns the entries of an art file as a list of dicts with 'key', fields and 'grid'."""
    entries = []
    cur = None
    in_art = False
    with open(path, encoding="utf-8") as f:
        for lineno, raw in enumerate(f, 1):
            line = raw.rstrip("\n").rstrip("\r")
            if line.startswith(";"):
                continue
            if in_art:
                if line.strip() == "":
                    in_art = False
                    continue
                if set(line) - set("#."):
                    raise SystemExit(f"{path}:{lineno}: art line holds something other than '#' and '.'")
                cur["grid"].append(line)
                continue
            if line.strip() == "":
                continue
            if line.startswith("[") and line.endswith("]"):
                cur = {"key": line[1:-1], "grid": [], "line": lineno}
                entries.append(cur)
                continue
            if cur is None or ":" not in line:
                raise SystemExit(f"{path}:{lineno}: expected '[key]' or 'field: value'")
            field, value = line.split(":", 1)
            field = field.strip()
            if field == "art":
                in_art = True
            else:
                cur[field] = value.strip()
    for e in entries:
        g = e["grid"]
        if not g:
            raise SystemExit(f"{path}:{e['line']}: [{e['key']}] has no art")
        if len({len(r) for r in g}) != 1:
            raise SystemExit(f"{path}:{e['line']}: [{e['key']}] rows differ in length")
    return entries


def runs(cells):
    out, n = [], 0
    for c in cells:
        if c == 1:
            n += 1
        elif n:
            out.append(n)
            n = 0
    if n:
        out.append(n)
    return out


def solve_line(clue, line):
    """Given a clue and a line of -1/0/1, returns the line with every cell decided that all
    placements agree on, or None when no placement fits."""
    n, k = len(line), len(clue)
    # fits[i][j]: clues j.. can be placed in cells i.. (cell i free to start).
    fits = [[False] * (k + 1) for _ in range(n + 2)]
    fits[n][k] = True
    fits[n + 1][k] = True
    # no_white_until[i]: first index >= i holding a known white.
    next_white = [n] * (n + 1)
    for i in range(n - 1, -1, -1):
        next_white[i] = i if line[i] == 0 else next_white[i + 1]

    def can_block(i, j):
        L = clue[j]
        end = i + L
        if end > n or next_white[i] < end:
            return False
        if end < n and line[end] == 1:
            return False
        return True

    for i in range(n - 1, -1, -1):
        for j in range(k, -1, -1):
            ok = line[i] != 1 and fits[i + 1][j]
            if not ok and j < k and can_block(i, j):
                ok = fits[min(i + clue[j] + 1, n)][j + 1]
            fits[i][j] = ok
    if not fits[0][0]:
        return None
    can0 = [False] * n
    can1 = [False] * n
    reach = [[False] * (k + 1) for _ in range(n + 1)]
    reach[0][0] = True
    for i in range(n):
        for j in range(k + 1):
            if not reach[i][j]:
                continue
            if line[i] != 1 and fits[i + 1][j]:
                can0[i] = True
                reach[i + 1][j] = True
            if j < k and can_block(i, j):
                nxt = min(i + clue[j] + 1, n)
                if fits[nxt][j + 1]:
                    for t in range(i, i + clue[j]):
                        can1[t] = True
                    if i + clue[j] < n:
                        can0[i + clue[j]] = True
                    reach[nxt][j + 1] = True
    out = []
    for i in range(n):
        if can0[i] and can1[i]:
            out.append(-1)
        elif can1[i]:
            out.append(1)
        else:
            out.append(0)
    return out


def line_solve(cols, rows, grid):
    """Line-solves `grid` (list of lists of -1/0/1) in place; False on a contradiction."""
    w, h = len(cols), len(rows)
    dirty_rows, dirty_cols = set(range(h)), set(range(w))
    while dirty_rows or dirty_cols:
        for y in sorted(dirty_rows):
            new = solve_line(rows[y], grid[y])
            if new is None:
                return False
            for x in range(w):
                if new[x] != grid[y][x]:
                    grid[y][x] = new[x]
                    dirty_cols.add(x)
        dirty_rows = set()
        for x in sorted(dirty_cols):
            col = [grid[y][x] for y in range(h)]
            new = solve_line(cols[x], col)
            if new is None:
                return False
            for y in range(h):
                if new[y] != col[y]:
                    grid[y][x] = new[y]
                    dirty_rows.add(y)
        dirty_cols = set()
    return True


def count_solutions(cols, rows, grid, limit=2):
    """Counts the pictures that fit the clues from a partly solved grid, up to `limit`."""
    grid = [r[:] for r in grid]
    if not line_solve(cols, rows, grid):
        return 0
    for y, r in enumerate(grid):
        for x, v in enumerate(r):
            if v == -1:
                total = 0
                for guess in (1, 0):
                    g2 = [row[:] for row in grid]
                    g2[y][x] = guess
                    total += count_solutions(cols, rows, g2, limit - total)
                    if total >= limit:
                        return total
                return total
    return 1


def analyse(art):
    """Returns (cells, cols, rows, state, partial): state 'line' when line solving finishes it,
    'unique' when only search does, 'ambiguous' when the clues admit another picture."""
    cells = [[1 if ch == "#" else 0 for ch in r] for r in art]
    h, w = len(cells), len(cells[0])
    rows = [runs(r) for r in cells]
    cols = [runs([cells[y][x] for y in range(h)]) for x in range(w)]
    grid = [[-1] * w for _ in range(h)]
    if not line_solve(cols, rows, grid):
        raise SystemExit("internal error: the picture contradicts its own clues")
    if all(v != -1 for r in grid for v in r):
        return cells, cols, rows, "line", grid
    n = count_solutions(cols, rows, grid)
    return cells, cols, rows, ("unique" if n == 1 else "ambiguous"), grid


# Lowest figure of difficulty 2 to 10, as the solver's difficultyof has them.
DIFFICULTY_BOUNDS = [16, 25, 40, 60, 90, 140, 220, 350, 550]


def rate(cols, rows):
    """Returns (rounds, figure, difficulty) as `tessels-tool rate` gives them: line solving from the
    empty grid in rounds (each round solves the lines that changed in the round before against the
    grid as it began), figure = rounds x sqrt(width x height), difficulty 1..10 by DIFFICULTY_BOUNDS
    (10 when line solving does not finish)."""
    w, h = len(cols), len(rows)
    grid = [[-1] * w for _ in range(h)]
    dirty_rows, dirty_cols = set(range(h)), set(range(w))
    rounds = 0
    while True:
        changes = {}
        for y in dirty_rows:
            for x, v in enumerate(solve_line(rows[y], grid[y])):
                if v != grid[y][x]:
                    changes[(x, y)] = v
        for x in dirty_cols:
            for y, v in enumerate(solve_line(cols[x], [grid[y][x] for y in range(h)])):
                if v != grid[y][x]:
                    changes[(x, y)] = v
        if not changes:
            break
        rounds += 1
        for (x, y), v in changes.items():
            grid[y][x] = v
        dirty_rows = {y for _, y in changes}
        dirty_cols = {x for x, _ in changes}
    figure = math.floor(rounds * math.sqrt(w * h) + 0.5)
    if any(v == -1 for r in grid for v in r):
        return rounds, figure, 10
    return rounds, figure, 1 + sum(figure >= b for b in DIFFICULTY_BOUNDS)


def allowance(w, h, difficulty):
    """The time limit in seconds of a Picture Challenge stage: half a minute to read the clues, then
    1 + difficulty / 10 seconds a cell, rounded up to ten seconds."""
    tenths = 300 + w * h * (10 + difficulty)
    return -(-tenths // 100) * 10


def tool_rating(tool, path):
    """The (rounds, figure, difficulty) that `tessels-tool rate` prints for a file."""
    rc, text = run_tool(tool, ["rate", path])
    fields = dict(f.split("=", 1) for f in text.split()[:-1] if "=" in f)
    if rc != 0 or not fields:
        raise SystemExit(f"tessels-tool rate failed on {path} (exit {rc}): {text.strip()}")
    return int(fields["rounds"]), int(fields["figure"]), int(fields["difficulty"])


def show_partial(grid):
    return "\n".join("".join("#" if v == 1 else "." if v == 0 else "?" for v in r) for r in grid)


def write_png(path, cells, partial, scale=8):
    """Writes a picture of a grid; cells that line solving leaves undecided are drawn in red."""
    h, w = len(partial), len(partial[0])
    shade = {(1, True): (24, 32, 64), (0, True): (255, 255, 255), (1, False): (170, 0, 0), (0, False): (255, 170, 170)}
    raw = bytearray()
    for y in range(h * scale):
        raw.append(0)
        for x in range(w * scale):
            edge = (x % scale == 0) or (y % scale == 0)
            c = shade[(cells[y // scale][x // scale], partial[y // scale][x // scale] != -1)]
            raw.extend((200, 205, 220) if edge and c == (255, 255, 255) else c)

    def chunk(tag, data):
        return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w * scale, h * scale, 8, 2, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def gridbytes(cells):
    return bytes(v for r in cells for v in r)


def tsl_bytes(name, cells, difficulty, author, comment):
    h, w = len(cells), len(cells[0])
    head = (f"{name}\r\nGRIDSIZE= {w} x {h}\r\nDIFFICULTY= {difficulty}\r\n"
            f"{author}\r\n{comment}\r\nCOMPLETED= 0\r\n")
    return head.encode("latin-1") + gridbytes(cells) + b"\r\n"


def check_value(stage, title, seconds, w, h):
    """The check number of a level file (stage 0-based), as the game computes it."""
    first = title.encode("latin-1")[0] if title else 0
    if first > 127:
        first -= 256
    p = math.pow(stage + 10, 0.8) * first
    q = int(math.sqrt(seconds * 1000))
    r = int(math.sqrt(w * h))
    v = int((q * p) / r)
    v &= 0xFFFFFFFF
    return v - (1 << 32) if v >= 1 << 31 else v


def nch_bytes(stage, title, seconds, description, cells):
    h, w = len(cells), len(cells[0])
    head = (f"{title}\r\nGRIDSIZE= {w} x {h}\r\nTIME= {seconds}\r\n"
            f"CHECK= {check_value(stage, title, seconds, w, h)}\r\n{description}\r\n")
    return head.encode("latin-1") + gridbytes(cells) + b"\r\n"


def write_file(path, data):
    tmp = path + ".tmp"
    with open(tmp, "wb") as f:
        f.write(data)
    os.replace(tmp, path)


def run_tool(tool, args):
    res = subprocess.run([tool] + args, capture_output=True, text=True)
    return res.returncode, res.stdout + res.stderr


def has_command(tool, name):
    """True when the tool lists `name` among its commands."""
    rc, text = run_tool(tool, [])
    return any(line.strip().split(" ")[0] == name for line in text.splitlines())


def fixer_count(tool, path):
    """Runs the fixer with the removing method on a copy; returns the number of fixes reported,
    or None when the tool has no fix command."""
    if not has_command(tool, "fix"):
        return None
    with tempfile.TemporaryDirectory() as d:
        out = os.path.join(d, "out.tsl")
        rc, text = run_tool(tool, ["fix", "--method", "remove", "--seed", "1", path, out])
        for line in text.splitlines():
            if line.startswith("fixes:"):
                return int(line.split(":")[1])
        raise SystemExit(f"tessels-tool fix failed on {path} (exit {rc}): {text.strip()}")


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--tool", help="tessels-tool binary, to make and check the files with")
    ap.add_argument("--check-only", action="store_true", help="only analyse the art, write nothing")
    ap.add_argument("--show", help="print the line-solving result of one entry")
    ap.add_argument("--render", help="folder for PNG pictures of every entry (undecided cells red)")
    args = ap.parse_args()

    problems = 0
    ladder = []  # (stage, cells, figure, key) of each level
    puzzles = read_art(os.path.join(HERE, "puzzles.txt")) + read_art(os.path.join(HERE, "shapes.txt"))
    levels = read_art(os.path.join(HERE, "challenge.txt"))
    out_p = os.path.join(ROOT, "data", "Puzzles")
    out_c = os.path.join(ROOT, "data", "Challenge")
    os.makedirs(out_p, exist_ok=True)
    os.makedirs(out_c, exist_ok=True)

    for kind, entries in (("puzzle", puzzles), ("level", levels)):
        for e in entries:
            cells, cols, rows, state, partial = analyse(e["grid"])
            h, w = len(cells), len(cells[0])
            black = sum(map(sum, cells))
            rating = rate(cols, rows)
            print(f"{kind:6} {e['key']:14} {w:3} x {h:<3} black {100 * black // (w * h):3}%  {state}  "
                  f"rounds {rating[0]:2}  figure {rating[1]:4}  difficulty {rating[2]:2}")
            if args.show == e["key"] or state != "line":
                print(show_partial(partial))
            if args.render:
                os.makedirs(args.render, exist_ok=True)
                write_png(os.path.join(args.render, f"{kind}-{e['key']}.png"), cells, partial)
            if state == "ambiguous":
                problems += 1
            if max(w, h) > 100 or min(w, h) < 1:
                raise SystemExit(f"[{e['key']}] size {w} x {h} out of range")
            if args.check_only:
                continue
            if kind == "puzzle":
                if "difficulty" in e:
                    raise SystemExit(f"[{e['key']}] gives a difficulty; it is computed from the clues")
                path = os.path.join(out_p, e["key"] + ".tsl")
                write_file(path, tsl_bytes(e["name"], cells, rating[2], e.get("author", "Tessels"), e["comment"]))
                if args.tool:
                    if tool_rating(args.tool, path) != rating:
                        print(f"       note: tessels-tool rate gives {tool_rating(args.tool, path)}")
                        problems += 1
                    n = fixer_count(args.tool, path)
                    print(f"       fixer: fixes: {n}" if n is not None else "       fixer: not available")
                    if n:
                        problems += 1
            else:
                stage = int(e["stage"])
                if "seconds" in e:
                    raise SystemExit(f"[{e['key']}] gives a time limit; it is computed from the difficulty")
                title, seconds, desc = e["title"], allowance(w, h, rating[2]), e["description"]
                print(f"       time limit {seconds} s")
                ladder.append((stage, w * h, rating[1], e["key"]))
                if not 1 <= stage <= 16 or len(title) > 31 or len(desc) > 255 or title != title.upper():
                    raise SystemExit(f"[{e['key']}] bad stage, title or description")
                path = os.path.join(out_c, f"Puzzle{stage}.nch")
                mine = nch_bytes(stage - 1, title, seconds, desc, cells)
                if args.tool:
                    with tempfile.TemporaryDirectory() as d:
                        src = os.path.join(d, e["key"] + ".tsl")
                        write_file(src, tsl_bytes(title, cells, 5, "Tessels", desc))
                        n = fixer_count(args.tool, src)
                        print(f"       fixer: fixes: {n}" if n is not None else "       fixer: not available")
                        if n:
                            problems += 1
                        rc, text = run_tool(args.tool, ["level", "--stage", str(stage), "--title", title,
                                                        "--seconds", str(seconds), "--description", desc,
                                                        src, path])
                        if rc != 0:
                            raise SystemExit(f"tessels-tool level failed for [{e['key']}]: {text.strip()}")
                    with open(path, "rb") as f:
                        made = f.read()
                    if made != mine:
                        print(f"       note: the tool's file differs from this script's for stage {stage}")
                        problems += 1
                    if tool_rating(args.tool, path) != rating:
                        print(f"       note: tessels-tool rate gives {tool_rating(args.tool, path)}")
                        problems += 1
                    rc, text = run_tool(args.tool, ["check-level", path])
                    print(f"       check-level: {text.strip()}")
                    if text.strip() != "valid":
                        problems += 1
                else:
                    write_file(path, mine)
    ladder.sort()
    for (_, cells0, fig0, key0), (_, cells1, fig1, key1) in zip(ladder, ladder[1:]):
        if cells1 <= cells0 or fig1 < fig0:
            print(f"[{key1}] is not larger and at least as hard as [{key0}] before it")
            problems += 1
    stages = sorted(int(e["stage"]) for e in levels)
    if stages != list(range(1, 17)):
        print(f"stages present: {stages}; expected 1..16")
        problems += 1
    if problems:
        print(f"{problems} problem(s)")
        return 1
    print("all good")
    return 0


if __name__ == "__main__":
    sys.exit(main())
