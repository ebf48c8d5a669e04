#!/usr/bin/env bash
# Synthesises the game's sound effects and background music with sox and
# encodes them to MP3 with lame.  Nothing is sampled: every sound is built
# from sine/triangle tones and filtered noise.  SoX runs in repeatable mode
# (-R), so the noise and dither are the same on every run.
#
# Usage: tools/make_audio.sh            (writes assets/audio/*.mp3)
# Needs: sox, lame   (apt-get install sox libsox-fmt-mp3 lame)
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
out="$here/../assets/audio"
mkdir -p "$out"
out="$(cd "$out" && pwd)"

for tool in sox lame; do
    command -v "$tool" >/dev/null || { echo "missing tool: $tool" >&2; exit 1; }
done

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# Intermediate files are 32-bit float so that mixing never clips or dithers.
SR=44100
MUSIC_SR=22050
FLOAT=(-e floating-point -b 32)
sx() { sox -R -V1 "$@"; }

# note FILE RATE DUR FREQ WAVE ATTACK RELEASE OFFSET GAIN_DB
# One enveloped tone, delayed by OFFSET seconds.
note() {
    local file=$1 rate=$2 dur=$3 freq=$4 wave=$5 att=$6 rel=$7 off=$8 gain=$9
    sx -n -r "$rate" -c 1 "${FLOAT[@]}" "$file" \
        synth "$dur" "$wave" "$freq" fade h "$att" "$dur" "$rel" gain "$gain" pad "$off" 0
}

# bell FILE RATE FREQ OFFSET GAIN_DB DECAY
# A struck bell: fundamental plus a quieter octave and an inharmonic partial,
# each dying away at its own pace.
bell() {
    local file=$1 rate=$2 freq=$3 off=$4 gain=$5 decay=$6
    local p2 p3
    p2=$(awk -v f="$freq" 'BEGIN{printf "%.2f", f*2.0}')
    p3=$(awk -v f="$freq" 'BEGIN{printf "%.2f", f*2.76}')
    local d2 d3
    d2=$(awk -v d="$decay" 'BEGIN{printf "%.3f", d*0.6}')
    d3=$(awk -v d="$decay" 'BEGIN{printf "%.3f", d*0.3}')
    sx -n -r "$rate" -c 1 "${FLOAT[@]}" "$work/b1.wav" synth "$decay" sine "$freq" fade h 0.006 fade l 0 "$decay" "$decay"
    sx -n -r "$rate" -c 1 "${FLOAT[@]}" "$work/b2.wav" synth "$d2" sine "$p2" fade h 0.006 fade l 0 "$d2" "$d2" gain -9
    sx -n -r "$rate" -c 1 "${FLOAT[@]}" "$work/b3.wav" synth "$d3" sine "$p3" fade h 0.006 fade l 0 "$d3" "$d3" gain -16
    sx -m -v 0.6 "$work/b1.wav" -v 0.6 "$work/b2.wav" -v 0.6 "$work/b3.wav" "${FLOAT[@]}" "$file" \
        gain "$gain" pad "$off" 0
}

# mixdown OUT FILES... : sum the inputs (scaled by 1/n, as `sox -m` does, to
# keep headroom; every file is normalised at the very end anyway)
mixdown() {
    local outfile=$1; shift
    if [ "$#" -eq 1 ]; then
        sx "$1" "${FLOAT[@]}" "$outfile"
    else
        sx -m "$@" "${FLOAT[@]}" "$outfile"
    fi
}

# encode WAV NAME BITRATE RATE PEAK_DB
encode() {
    local wav=$1 name=$2 kbps=$3 rate=$4 peak=$5
    sx "$wav" -b 16 "$work/final.wav" norm "$peak" rate -v "$rate"
    lame --quiet --noreplaygain -m m -b "$kbps" "$work/final.wav" "$out/$name"
    echo "wrote $out/$name ($(stat -c %s "$out/$name") bytes)"
}

# ------------------------------------------------------------ card_move
# A soft slide: pink noise through a band-pass, swelling and dying away,
# with a second, brighter layer that starts a little later for movement.
sx -n -r $SR -c 1 "${FLOAT[@]}" "$work/move_a.wav" \
    synth 0.22 pinknoise sinc 900-5200 band 2200 1800 fade q 0.06 0.22 0.15
sx -n -r $SR -c 1 "${FLOAT[@]}" "$work/move_b.wav" \
    synth 0.16 pinknoise sinc 2000-7000 band 3600 2000 fade q 0.05 0.16 0.11 gain -6 pad 0.04 0
mixdown "$work/move.wav" "$work/move_a.wav" "$work/move_b.wav"
sx "$work/move.wav" "${FLOAT[@]}" "$work/move2.wav" highpass 400 fade t 0.002 0 0.01
encode "$work/move2.wav" card_move.mp3 96 $SR -6

# ------------------------------------------------------------ card_place
# A woody tap: a short plucked tone, a hollow low body and a tiny click of
# filtered noise, all gone within a tenth of a second.
sx -n -r $SR -c 1 "${FLOAT[@]}" "$work/tap_body.wav" \
    synth 0.11 sine 190 fade l 0.001 0.11 0.105 gain -2
sx -n -r $SR -c 1 "${FLOAT[@]}" "$work/tap_wood.wav" \
    synth 0.07 triangle 620 lowpass 1800 fade l 0.001 0.07 0.068 gain -6
sx -n -r $SR -c 1 "${FLOAT[@]}" "$work/tap_click.wav" \
    synth 0.012 brownnoise band 2500 1500 fade l 0.0005 0.012 0.011 gain 4
mixdown "$work/tap.wav" "$work/tap_body.wav" "$work/tap_wood.wav" "$work/tap_click.wav"
sx "$work/tap.wav" "${FLOAT[@]}" "$work/tap2.wav" highpass 90 lowpass 5000 fade t 0 0 0.01
encode "$work/tap2.wav" card_place.mp3 96 $SR -3

# ------------------------------------------------------------ foundation_complete
# A rising four-note bell arpeggio (C6 E6 G6 C7) with a little room.
bell "$work/fc1.wav" $SR 1046.50 0.00 -2 0.55
bell "$work/fc2.wav" $SR 1318.51 0.09 -3 0.55
bell "$work/fc3.wav" $SR 1567.98 0.18 -4 0.55
bell "$work/fc4.wav" $SR 2093.00 0.27 -4 0.52
mixdown "$work/fc.wav" "$work"/fc[1-4].wav
sx "$work/fc.wav" "${FLOAT[@]}" "$work/fc2r.wav" pad 0 0.1 reverb 30 50 60 100 10 \
    trim 0 0.85 fade t 0 0.85 0.12
encode "$work/fc2r.wav" foundation_complete.mp3 96 $SR -3

# ------------------------------------------------------------ win
# A bright fanfare: a quick rising C-major arpeggio that lands on a full,
# held C-major chord with a bell on top.
fan=()
i=0
for step in "261.63 0.00" "329.63 0.10" "392.00 0.20" "523.25 0.30"; do
    set -- $step
    note "$work/wa$i.wav" $SR 0.32 "$1" triangle 0.01 0.2 "$2" -4
    o=$(awk -v f="$1" 'BEGIN{printf "%.2f", f*2}')
    bell "$work/wab$i.wav" $SR "$o" "$2" -3 0.5
    fan+=("$work/wa$i.wav" "$work/wab$i.wav")
    i=$((i + 1))
done
# the held chord, each voice a triangle with a soft octave sine above it
for f in 130.81 261.63 329.63 392.00 523.25; do
    note "$work/wc$i.wav" $SR 1.35 "$f" triangle 0.03 0.9 0.42 -6
    fan+=("$work/wc$i.wav")
    o=$(awk -v f="$f" 'BEGIN{printf "%.2f", f*2}')
    note "$work/wo$i.wav" $SR 1.25 "$o" sine 0.03 0.9 0.44 -14
    fan+=("$work/wo$i.wav")
    i=$((i + 1))
done
bell "$work/wbell1.wav" $SR 1046.50 0.42 -2 1.3
bell "$work/wbell2.wav" $SR 1318.51 0.42 -5 1.2
bell "$work/wbell3.wav" $SR 1567.98 0.42 -5 1.2
fan+=("$work/wbell1.wav" "$work/wbell2.wav" "$work/wbell3.wav")
mixdown "$work/win.wav" "${fan[@]}"
sx "$work/win.wav" "${FLOAT[@]}" "$work/win2.wav" lowpass 5500 pad 0 0.3 \
    reverb 40 50 70 100 15 trim 0 1.8 fade t 0 1.8 0.35
encode "$work/win2.wav" win.mp3 96 $SR -3

# ------------------------------------------------------------ invalid_move
# A gentle, low "nuh-uh": two soft buzzy tones stepping down, rounded off by
# a low-pass so the edges never turn harsh.
note "$work/inv1.wav" $SR 0.12 196.00 triangle 0.01 0.05 0.00 0
note "$work/inv2.wav" $SR 0.15 164.81 triangle 0.01 0.1 0.11 0
note "$work/inv3.wav" $SR 0.12 98.00 square 0.01 0.05 0.00 -18
note "$work/inv4.wav" $SR 0.15 82.41 square 0.01 0.1 0.11 -18
mixdown "$work/inv.wav" "$work"/inv[1-4].wav
sx "$work/inv.wav" "${FLOAT[@]}" "$work/inv2w.wav" lowpass 900 lowpass 1400 highpass 60 \
    fade t 0.005 0.26 0.03
encode "$work/inv2w.wav" invalid_move.mp3 96 $SR -7

# ------------------------------------------------------------ background_music
# Sixty seconds of slow pad chords (five seconds each) over a soft bass, with
# a few sparse bell notes.  The piece is rendered a little longer than the
# loop and the overhanging tail is mixed back onto the start, so the chord
# releasing at the end flows straight into the first one; the outermost
# milliseconds are faded so the loop seam cannot click.
LOOP=60
CHORD=5
# bass | pad voices | bell notes (offsets within the chord in seconds:freq)
progression=(
    "65.41|196.00 261.63 329.63 493.88|0.6:659.25 2.5:783.99"
    "55.00|220.00 261.63 329.63 392.00|1.25:523.25 3.75:659.25"
    "87.31|174.61 220.00 261.63 329.63|0.0:698.46 2.5:659.25"
    "98.00|196.00 246.94 293.66 392.00|1.25:587.33"
    "65.41|196.00 261.63 329.63 392.00|0.0:783.99 2.5:659.25 3.75:523.25"
    "82.41|196.00 246.94 293.66 329.63|1.25:493.88"
    "87.31|174.61 220.00 261.63 349.23|0.0:523.25 2.5:698.46"
    "98.00|196.00 246.94 293.66 349.23|1.25:587.33 3.75:493.88"
    "55.00|220.00 261.63 329.63 440.00|0.0:659.25 2.5:880.00"
    "82.41|164.81 246.94 329.63 392.00|1.25:783.99 3.75:659.25"
    "87.31|174.61 220.00 261.63 329.63|0.0:523.25 2.5:587.33"
    "98.00|196.00 246.94 293.66 392.00|0.0:493.88 2.5:587.33"
)
pads=()
bells=()
n=0
for idx in "${!progression[@]}"; do
    IFS='|' read -r bass voices tune <<<"${progression[$idx]}"
    start=$((idx * CHORD))
    # pads overlap the next chord by two seconds; the last chord dies away
    # by the loop point, so the seam falls in a quiet breath
    len=7 rel=3.2
    [ "$idx" -eq $((${#progression[@]} - 1)) ] && len=$CHORD rel=2.8
    note "$work/mb$n.wav" $MUSIC_SR $len "$bass" sine 1.5 "$rel" "$start" -6
    pads+=("$work/mb$n.wav")
    n=$((n + 1))
    for v in $voices; do
        note "$work/mp$n.wav" $MUSIC_SR $len "$v" triangle 2 "$rel" "$start" -9
        pads+=("$work/mp$n.wav")
        n=$((n + 1))
    done
    for t in $tune; do
        off=$(awk -v s="$start" -v t="${t%%:*}" 'BEGIN{printf "%.3f", s+t}')
        bell "$work/mt$n.wav" $MUSIC_SR "${t##*:}" "$off" -10 2.2
        bells+=("$work/mt$n.wav")
        n=$((n + 1))
    done
done
mixdown "$work/music_pad.wav" "${pads[@]}"
mixdown "$work/music_bell.wav" "${bells[@]}"
sx "$work/music_pad.wav" "${FLOAT[@]}" "$work/music_pad2.wav" lowpass 1500 chorus 0.7 0.9 55 0.4 0.25 2 -t
sx -m -v 1 "$work/music_pad2.wav" -v 1.5 "$work/music_bell.wav" "${FLOAT[@]}" "$work/music_raw.wav"
sx "$work/music_raw.wav" "${FLOAT[@]}" "$work/music_rev.wav" pad 0 3 reverb 50 50 90 100 20
# fold everything past the loop point back onto the start
sx "$work/music_rev.wav" "${FLOAT[@]}" "$work/music_head.wav" trim 0 $LOOP
sx "$work/music_rev.wav" "${FLOAT[@]}" "$work/music_tail.wav" trim $LOOP
sx -m -v 1 "$work/music_head.wav" -v 1 "$work/music_tail.wav" "${FLOAT[@]}" "$work/music_loop.wav"
# The very ends are faded, and a few milliseconds of silence close the file
# so that decoders which drop the last MP3 frame never cut into the fade.
sx "$work/music_loop.wav" "${FLOAT[@]}" "$work/music_final.wav" trim 0 $LOOP \
    fade h 0.02 $LOOP 0.02 pad 0 0.03
encode "$work/music_final.wav" background_music.mp3 48 $MUSIC_SR -9

echo "total: $(du -cb "$out"/*.mp3 | tail -1 | cut -f1) bytes"
