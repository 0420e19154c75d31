#!/usr/bin/env bash
# Remakes every sound class in assets/sounds from nothing but sox and espeak-ng.
# Development-time only: the build uses the committed .ogg files. Needs the Debian packages in
# tools/soundgen/debian-packages.txt. Usage: tools/soundgen/make-sounds.sh [output-dir]
# Ends by measuring the result (check-sounds.py): lengths, peaks, silence and loop seams.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
out=${1:-$here/../../assets/sounds}
mkdir -p "$out"
out=$(cd "$out" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

RATE=44100
# -R: repeatable noise, so a remake gives the same sounds.
sx() { sox -R -q -V1 "$@"; }
# A silent-free mono take at the project rate.
syn() { local f=$1; shift; sx -n -r $RATE -c 1 -b 16 "$f" "$@"; }
mix() { local f=$1; shift; sx -m "$@" "$f"; }
# Vorbis quality per kind: short hits need less than voices and crowds.
encode() { sx "$1" -C "${3:-3}" "$out/$2.ogg"; }

# Cuts to the first and last sound above the floor, then keeps a short tail.
tighten() { sx "$1" "$2" silence 1 0.005 0.3% reverse silence 1 0.005 0.3% reverse pad 0 "${3:-0.05}"; }

# Joins the end of a take to its start so it repeats without a click: the last `x` seconds are
# cross-faded (equal power) into the first `x`, leaving a loop of length-x seconds.
seamless() {
    local in=$1 outf=$2 x=$3 len
    len=$(soxi -D "$in")
    local body
    body=$(awk -v l="$len" -v x="$x" 'BEGIN { printf "%.6f", l - 2 * x }')
    sx "$in" head.wav trim 0 "$x"
    sx "$in" tail.wav trim "=$(awk -v l="$len" -v x="$x" 'BEGIN { printf "%.6f", l - x }')"
    sx "$in" mid.wav trim "$x" "$body"
    sx head.wav headin.wav fade q "$x"
    sx tail.wav tailout.wav fade q 0 "$x" "$x"
    mix seam.wav -v 1 headin.wav -v 1 tailout.wav
    sx seam.wav mid.wav "$outf"
}

# ---- ball and racquet -------------------------------------------------------------------------
syn b1.wav synth 0.16 sine 190:80 fade l 0.001 0.16 0.15
syn b2.wav synth 0.03 brownnoise lowpass 900 fade l 0 0.03 0.03
mix b.wav -v 0.9 b1.wav -v 0.5 b2.wav
sx b.wav bn.wav gain -n -3
encode bn.wav Bounce 2

syn n1.wav synth 0.45 brownnoise lowpass 500 fade l 0.003 0.45 0.42
syn n2.wav synth 0.35 pinknoise bandpass 2500 1.5q tremolo 38 80 fade l 0.01 0.35 0.3
syn n3.wav synth 0.2 sine 120:60 fade l 0.001 0.2 0.19
mix n.wav -v 0.8 n1.wav -v 0.35 n2.wav -v 0.6 n3.wav
sx n.wav nn.wav gain -n -3
encode nn.wav HitNet 2

syn h1.wav synth 0.11 sine 1150:650 fade l 0.0005 0.11 0.105
syn h2.wav synth 0.025 whitenoise highpass 1800 fade l 0 0.025 0.025
syn h3.wav synth 0.09 sine 420:300 fade l 0.0005 0.09 0.085
mix h.wav -v 0.8 h1.wav -v 0.55 h2.wav -v 0.5 h3.wav
sx h.wav hn.wav gain -n -1
encode hn.wav Hit 2

syn w.wav synth 0.38 pinknoise sinc 600-3500 fade h 0.2 0.38 0.17 phaser 0.6 0.66 3 0.6 2 -t
sx w.wav wn.wav gain -n -6
encode wn.wav Whoosh 2

# ---- grunts: a voiced "ah"/"uh" from a sawtooth through two formants, with breath ---------------
# grunt NAME seconds pitchStart pitchEnd formant1 formant2
grunt() {
    local name=$1 dur=$2 p0=$3 p1=$4 f1=$5 f2=$6
    syn gv.wav synth "$dur" sawtooth "$p0:$p1" synth "$dur" sine amod 5.5 8
    sx gv.wav gf.wav equalizer "$f1" 1.5q +14 equalizer "$f2" 2q +10 lowpass 3200 highpass 90 overdrive 6
    syn gb.wav synth "$dur" pinknoise bandpass "$f2" 1q
    mix gm.wav -v 0.85 gf.wav -v 0.15 gb.wav
    sx gm.wav ge.wav fade q 0.025 "$dur" "$(awk -v d="$dur" 'BEGIN { printf "%.3f", d * 0.6 }')" gain -n -2
    encode ge.wav "$name" 3
}
grunt MaleGruntServe 0.42 145 100 650 1100
grunt FemaleGruntServe 0.42 300 220 850 1400
grunt MaleGruntShort 0.22 135 110 600 1050
grunt FemaleGruntShort 0.22 280 235 800 1350
grunt MaleGruntLong 0.75 150 95 650 1100
grunt FemaleGruntLong 0.75 310 210 850 1400

# ---- crowd ------------------------------------------------------------------------------------
# Applause: noise gated by several unrelated clap rates, over a low murmur.
applause() {
    local f=$1 dur=$2 rates=(7.1 8.9 10.3 11.7 13.9 16.1) i=0 parts=()
    for r in "${rates[@]}"; do
        syn "ap$i.wav" synth "$dur" whitenoise bandpass "$((1400 + i * 300))" 0.8q tremolo "$r" 95
        parts+=(-v 0.3 "ap$i.wav")
        i=$((i + 1))
    done
    syn apm.wav synth "$dur" brownnoise bandpass 500 1q tremolo 0.7 30
    mix "$f" "${parts[@]}" -v 0.4 apm.wav
}
# Many voices on one vowel: a crowd's "ohh" or cheer. voices FILE seconds basePitch glide f1 f2
voices() {
    local f=$1 dur=$2 base=$3 glide=$4 f1=$5 f2=$6 parts=() i
    for i in 0 1 2 3 4 5 6 7; do
        local p0 p1
        p0=$(awk -v b="$base" -v i="$i" 'BEGIN { printf "%.1f", b * (1 + 0.09 * i - 0.3 * (i % 3)) }')
        p1=$(awk -v p="$p0" -v g="$glide" 'BEGIN { printf "%.1f", p * g }')
        syn "vo$i.wav" synth "$dur" sawtooth "$p0:$p1" synth "$dur" sine amod "$((4 + i))" 10
        parts+=(-v 0.25 "vo$i.wav")
    done
    mix vraw.wav "${parts[@]}"
    sx vraw.wav "$f" equalizer "$f1" 1.2q +16 equalizer "$f2" 1.5q +10 lowpass 2500 highpass 100 reverb 40 50 80
}

applause ci1.wav 4.5
voices ci2.wav 4.5 170 1.15 700 1200
mix ci.wav -v 0.9 ci1.wav -v 0.35 ci2.wav
sx ci.wav cin.wav fade q 0.6 4.5 1.8 gain -n -3
encode cin.wav CrowdIntro 2

voices oh.wav 1.7 190 0.78 480 850
sx oh.wav ohn.wav fade q 0.25 1.7 1.0 gain -n -3
encode ohn.wav Ohhh 2

applause po.wav 2.6
sx po.wav pon.wav fade q 0.08 2.6 1.6 gain -n -3
encode pon.wav PointOver 2

applause en1.wav 6
voices en2.wav 6 160 1.1 650 1150
mix en.wav -v 0.85 en1.wav -v 0.45 en2.wav
sx en.wav enn.wav fade q 0.15 6 2.5 gain -n -3
encode enn.wav Encourage 2

applause mo1.wav 7
voices mo2.wav 7 180 1.25 700 1250
mix mo.wav -v 0.8 mo1.wav -v 0.55 mo2.wav
sx mo.wav mon.wav fade q 0.1 7 3 gain -n -2
encode mon.wav MatchOver 2

# ---- ambient loops ----------------------------------------------------------------------------
# Hall air: a low rumble, ventilation hiss and a faint mains hum.
syn ta1a.wav synth 8.5 brownnoise lowpass 380 tremolo 0.23 20
syn ta1b.wav synth 8.5 sine 100 synth 8.5 sine amod 0.2 30
syn ta1c.wav synth 8.5 pinknoise highpass 1500 lowpass 7000
mix ta1.wav -v 0.9 ta1a.wav -v 0.06 ta1b.wav -v 0.05 ta1c.wav
seamless ta1.wav ta1s.wav 0.5
sx ta1s.wav ta1n.wav gain -n -14
encode ta1n.wav TrainingAmbient1 2

# Other courts: soft distant hits at uneven times over a quiet room.
syn ta2a.wav synth 10.5 brownnoise lowpass 300
parts=()
i=0
for t in 0.7 1.55 2.6 3.3 4.9 5.7 6.45 7.9 8.6 9.7; do
    syn "dh$i.wav" synth 0.09 sine 1000:700 fade l 0.0005 0.09 0.085 pad "$t"
    sx "dh$i.wav" "dhp$i.wav" pad 0 "$(awk -v t="$t" 'BEGIN { printf "%.3f", 10.5 - t - 0.09 }')"
    parts+=(-v 0.12 "dhp$i.wav")
    i=$((i + 1))
done
mix ta2h.wav "${parts[@]}"
sx ta2h.wav ta2hr.wav lowpass 2500 reverb 70 50 100
sx ta2hr.wav ta2hc.wav trim 0 10.5
mix ta2.wav -v 0.7 ta2a.wav -v 1 ta2hc.wav
seamless ta2.wav ta2s.wav 0.5
sx ta2s.wav ta2n.wav gain -n -12
encode ta2n.wav TrainingAmbient2 2

# Park: wind in the trees and birds.
syn pw.wav synth 12.5 pinknoise lowpass 1200 tremolo 0.17 60
parts=()
i=0
for t in 0.4 1.1 2.8 3.05 4.6 6.2 6.45 8.1 9.9 10.2 11.3; do
    f0=$((2800 + (i * 370) % 1600))
    syn "bd$i.wav" synth 0.11 sine "$f0:$((f0 + 900))" synth 0.11 sine amod 28 60 fade q 0.01 0.11 0.05 pad "$t"
    sx "bd$i.wav" "bdp$i.wav" pad 0 "$(awk -v t="$t" 'BEGIN { printf "%.3f", 12.5 - t - 0.11 }')"
    parts+=(-v 0.2 "bdp$i.wav")
    i=$((i + 1))
done
mix pb.wav "${parts[@]}"
sx pb.wav pbr.wav reverb 30 50 60 trim 0 12.5
mix pk.wav -v 0.6 pw.wav -v 1 pbr.wav
seamless pk.wav pks.wav 0.5
sx pks.wav pkn.wav gain -n -10
encode pkn.wav ParkAmbient 2

# ---- umpire -----------------------------------------------------------------------------------
# The chair umpire over a small public-address system.
say() {
    local voice=$1 name=$2 text=$3
    espeak-ng -v "$voice" -s 135 -p 38 -a 160 -w sp.wav "$text"
    sx sp.wav -r $RATE spr.wav highpass 180 lowpass 5500 equalizer 2500 1q +4
    tighten spr.wav spt.wav 0.02
    sx spt.wav spv.wav reverb 25 50 40 pad 0 0.15 gain -n -2
    tighten spv.wav spf.wav 0.03
    # Cutting at the first sound leaves a step at both ends: ease them in and out.
    sx spf.wav spe.wav fade q 0.006 -0 0.03
    encode spe.wav "$name" 3
}
while IFS='|' read -r cls en fr; do
    say en-gb+m3 "$cls" "$en"
    say fr+m3 "${cls}RolandGarros" "$fr"
done <<'CALLS'
AdvantageReceiver|Advantage receiver|Avantage relanceur
AdvantageServer|Advantage server|Avantage serveur
All|all|A
Deuce|Deuce|Égalité
Fault|Fault|Faute
Fifteen|Fifteen|Quinze
Forty|Forty|Quarante
Game|Game|Jeu
GameSetMatch|Game, set and match|Jeu, set et match
Love|Love|Zéro
Out|Out|Out
Quiet|Quiet please|Silence, s'il vous plaît
Thirty|Thirty|Trente
CALLS

# ---- line call and end-of-match stings ----------------------------------------------------------
syn cy1.wav synth 0.34 sine 2350 fade q 0.004 0.34 0.02
syn cy2.wav synth 0.34 sine 4700 fade q 0.004 0.34 0.02
mix cy.wav -v 0.8 cy1.wav -v 0.15 cy2.wav
sx cy.wav cyn.wav gain -n -4
encode cyn.wav Cyclops 2

# A bright rising arpeggio that rings out.
parts=()
i=0
for f in 523.25 659.25 783.99 1046.5; do
    d=$(awk -v i="$i" 'BEGIN { printf "%.2f", i * 0.11 }')
    syn "dm$i.wav" synth 1.3 pluck "$f" synth 1.3 sine amod 5 6 fade l 0 1.3 1.2 pad "$d"
    sx "dm$i.wav" "dmp$i.wav" trim 0 1.6
    parts+=(-v 0.35 "dmp$i.wav")
    i=$((i + 1))
done
mix dm.wav "${parts[@]}"
sx dm.wav dmn.wav reverb 40 50 70 trim 0 1.75 fade q 0 1.75 0.3 gain -n -2
encode dmn.wav Dominated 3

# A burst of flame: roaring noise with a rising tone.
syn fb1.wav synth 0.9 brownnoise sinc 150-2500 tremolo 23 40
syn fb2.wav synth 0.9 sine 300:1400 fade q 0.02 0.9 0.4
mix fb.wav -v 0.8 fb1.wav -v 0.3 fb2.wav
sx fb.wav fbn.wav fade h 0.08 0.9 0.55 gain -n -3
encode fbn.wav FlamingBall 2

echo "soundgen: wrote $(ls "$out"/*.ogg | wc -l) files to $out"
python3 "$here/check-sounds.py" "$out"
