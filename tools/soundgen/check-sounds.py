#!/usr/bin/env python3
"""Measures the sound set with sox: length, peak and loudness of every file, and for the ambient
loops the jump at the seam compared with the loop's own larger sample-to-sample steps
(the 99.9th percentile).
Fails (exit 1) on a silent file, a clipped one, or a loop whose seam would click.
Usage: tools/soundgen/check-sounds.py [sounds-dir]"""
import array
import math
import pathlib
import subprocess
import sys

LOOPS = {"TrainingAmbient1", "TrainingAmbient2", "ParkAmbient"}


def samples(path):
    raw = subprocess.run(["sox", str(path), "-t", "raw", "-e", "signed", "-b", "16", "-c", "1", "-"],
                         check=True, capture_output=True).stdout
    a = array.array("h")
    a.frombytes(raw)
    return a


def main():
    here = pathlib.Path(__file__).resolve().parent
    folder = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else here.parent.parent / "assets" / "sounds"
    files = sorted(folder.glob("*.ogg"))
    bad = []
    total = 0
    print(f"{'class':32} {'secs':>6} {'peak dB':>8} {'rms dB':>7} {'seam':>6} {'KiB':>5}")
    for f in files:
        s = samples(f)
        rate = int(subprocess.run(["soxi", "-r", str(f)], check=True, capture_output=True, text=True).stdout)
        secs = len(s) / rate
        peak = max(abs(v) for v in s) / 32768 if s else 0
        rms = math.sqrt(sum(v * v for v in s) / len(s)) / 32768 if s else 0
        db = lambda x: 20 * math.log10(x) if x > 0 else -999
        seam = ""
        if f.stem in LOOPS:
            steps = sorted(abs(s[i + 1] - s[i]) for i in range(len(s) - 1))
            typical = steps[int(len(steps) * 0.999)] or 1
            jump = abs(s[0] - s[-1]) / typical
            seam = f"{jump:.2f}"
            if jump > 1:
                bad.append(f"{f.stem}: seam jump {jump:.2f} of the loop's 99.9th-percentile step")
        if peak < 0.05:
            bad.append(f"{f.stem}: nearly silent (peak {db(peak):.1f} dB)")
        if peak >= 0.999:
            bad.append(f"{f.stem}: clipped")
        size = f.stat().st_size
        total += size
        print(f"{f.stem:32} {secs:6.3f} {db(peak):8.1f} {db(rms):7.1f} {seam:>6} {size / 1024:5.1f}")
    print(f"{len(files)} files, {total / 1024:.0f} KiB in all")
    for b in bad:
        print("BAD", b)
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
