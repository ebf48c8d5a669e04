#!/usr/bin/env python3
"""Draw the twelve court card pictures (jacks, queens, kings of every suit).

Each picture is a flat, two-headed court figure: the top half is drawn once
and repeated turned by 180 degrees, so the card reads the same both ways.
The rank letter and suit symbol sit in the top-left corner and, turned, in
the bottom-right corner.  Suit symbols are vector paths, so the only font
needed is DejaVu Sans Bold for the rank letter.

Writes tools/court_svg/<RANK><SUIT>.svg and, when rsvg-convert and cwebp are
available, assets/images/<RANK><SUIT>.webp (340 x 530 px).

Usage:  python3 tools/make_court_cards.py [--svg-only]
"""

import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
SVG_DIR = os.path.join(HERE, "court_svg")
OUT_DIR = os.path.join(ROOT, "assets", "images")

W, H = 340, 530
CX, MID = W / 2, H / 2          # centre column and the line between halves

RED = "#DC3545"
INK = "#1A1A2E"
TEAL = "#088395"
GOLD = "#E0A526"
NAVY = "#0A4D68"
SKIN = "#F6D2AE"
CHEEK = "#F2A0A0"
PANEL = "#FBF7EE"
WHITE = "#FFFFFF"

LINE = 'stroke="%s" stroke-width="3" stroke-linejoin="round" stroke-linecap="round"' % INK

# Suit symbols in a 100 x 100 box centred on the origin.
SUIT_PATHS = {
    "H": "M0 44C-9 31-48 8-48-17C-48-37-33-47-19-47C-9-47-2-41 0-32"
         "C2-41 9-47 19-47C33-47 48-37 48-17C48 8 9 31 0 44Z",
    "D": "M0-50C9-33 22-16 38 0C22 16 9 33 0 50C-9 33-22 16-38 0"
         "C-22-16-9-33 0-50Z",
    "C": "M0-48A21 21 0 0 1 16-13A21 21 0 1 1 6 20Q8 36 18 48H-18"
         "Q-8 36-6 20A21 21 0 1 1-16-13A21 21 0 0 1 0-48Z",
    "S": "M0-50C10-32 48-14 48 11C48 28 35 36 22 36C13 36 6 31 3 25"
         "Q5 39 18 50H-18Q-5 39-3 25C-6 31-13 36-22 36C-35 36-48 28-48 11"
         "C-48-14-10-32 0-50Z",
}

# Clothing colours per suit: (robe, lining / undershirt, trim).
SUIT_CLOTHES = {
    "H": (RED, TEAL, GOLD),
    "D": (TEAL, RED, GOLD),
    "C": (NAVY, GOLD, TEAL),
    "S": ("#2E3350", TEAL, GOLD),
}

# Hair colour per suit, so that the four figures of a rank differ a little.
SUIT_HAIR = {
    "H": "#9A4A26",
    "D": "#D9A441",
    "C": "#5A3A22",
    "S": "#2B2B36",
}

RANK_LETTER = {"J": "J", "Q": "Q", "K": "K"}


def ink_for(suit):
    return RED if suit in "HD" else INK


def pip(suit, x, y, size, colour=None, extra=""):
    """A suit symbol centred at (x, y), `size` pixels tall."""
    s = size / 100.0
    return ('<path d="%s" fill="%s" transform="translate(%g %g) scale(%g)" %s/>'
            % (SUIT_PATHS[suit], colour or ink_for(suit), x, y, s, extra))


# ---------------------------------------------------------------- figure parts

def robe(suit, rank):
    main, inner, trim = SUIT_CLOTHES[suit]
    out = []
    # shoulders and chest, running into the middle line
    out.append('<path d="M18 %g V232C18 202 54 186 96 180L136 172H204L244 180C286 186 322 202 322 232V%g Z" '
               'fill="%s" %s/>' % (MID, MID, main, LINE))
    # V-shaped neckline with the undershirt showing
    out.append('<path d="M134 172L170 236L206 172Z" fill="%s" %s/>' % (inner, LINE))
    # gold edging on the lapels
    out.append('<path d="M122 173L170 250L218 173" fill="none" stroke="%s" stroke-width="9" '
               'stroke-linejoin="round"/>' % trim)
    out.append('<path d="M116 173L170 258L224 173" fill="none" stroke="%s" stroke-width="2"/>' % INK)
    out.append('<path d="M128 173L170 242L212 173" fill="none" stroke="%s" stroke-width="2"/>' % INK)
    if rank == "K":
        # ermine cape collar: white with small black tails
        wing = "M34 228C48 206 80 194 112 186L140 180L152 200C120 206 84 220 58 246Z"
        out.append('<path d="%s" fill="%s" %s/>' % (wing, WHITE, LINE))
        out.append('<path d="%s" fill="%s" %s transform="translate(340 0) scale(-1 1)"/>'
                   % (wing, WHITE, LINE))
        for (x, y) in ((66, 220), (96, 204), (126, 194), (86, 222)):
            for xx in (x, 340 - x):
                out.append('<path d="M%g %gl-3.5 8h7z" fill="%s"/>' % (xx, y, INK))
    elif rank == "Q":
        # a string of gold beads around the neckline
        for i in range(9):
            t = i / 8.0
            x = 136 + 68 * t
            y = 184 + 34 * (1 - (2 * t - 1) ** 2)
            out.append('<circle cx="%g" cy="%g" r="5.5" fill="%s" stroke="%s" stroke-width="2"/>'
                       % (x, y, GOLD, INK))
    else:
        # jack: buttoned doublet
        for y in (200, 222, 244):
            out.append('<circle cx="96" cy="%g" r="6" fill="%s" stroke="%s" stroke-width="2"/>'
                       % (y, trim, INK))
            out.append('<circle cx="244" cy="%g" r="6" fill="%s" stroke="%s" stroke-width="2"/>'
                       % (y, trim, INK))
    return "\n".join(out)


def neck_and_head():
    out = []
    out.append('<path d="M153 146V184Q170 194 187 184V146Z" fill="%s" %s/>' % (SKIN, LINE))
    out.append('<ellipse cx="170" cy="118" rx="37" ry="43" fill="%s" %s/>' % (SKIN, LINE))
    return "\n".join(out)


def ears():
    return ('<ellipse cx="133" cy="122" rx="7" ry="11" fill="%s" %s/>'
            '<ellipse cx="207" cy="122" rx="7" ry="11" fill="%s" %s/>' % (SKIN, LINE, SKIN, LINE))


def face(rank):
    out = []
    # cheeks
    out.append('<circle cx="150" cy="134" r="8" fill="%s" opacity="0.55"/>' % CHEEK)
    out.append('<circle cx="190" cy="134" r="8" fill="%s" opacity="0.55"/>' % CHEEK)
    # eyes
    for x in (156, 184):
        out.append('<ellipse cx="%g" cy="117" rx="4.5" ry="5.5" fill="%s"/>' % (x, INK))
        out.append('<circle cx="%g" cy="115" r="1.5" fill="%s"/>' % (x + 1.5, WHITE))
    # brows
    if rank == "K":
        out.append('<path d="M145 104Q155 98 164 104M176 104Q185 98 195 104" fill="none" '
                   'stroke="%s" stroke-width="4" stroke-linecap="round"/>' % INK)
    else:
        out.append('<path d="M147 105Q155 100 163 104M177 104Q185 100 193 105" fill="none" '
                   'stroke="%s" stroke-width="3" stroke-linecap="round"/>' % INK)
    if rank == "Q":
        # lashes
        out.append('<path d="M150 113l-4-3M190 113l4-3" stroke="%s" stroke-width="2.5" '
                   'stroke-linecap="round"/>' % INK)
    # nose
    out.append('<path d="M165 131Q170 136 175 131" fill="none" '
               'stroke="%s" stroke-width="2.5" stroke-linecap="round"/>' % INK)
    # mouth
    if rank == "Q":
        out.append('<path d="M160 146Q170 154 180 146Q170 149 160 146Z" fill="%s" '
                   'stroke="%s" stroke-width="2" stroke-linejoin="round"/>' % (RED, INK))
    elif rank == "J":
        out.append('<path d="M159 145Q170 154 181 145" fill="none" stroke="%s" '
                   'stroke-width="3" stroke-linecap="round"/>' % INK)
    return "\n".join(out)


def jack(suit):
    main, inner, trim = SUIT_CLOTHES[suit]
    hair = SUIT_HAIR[suit]
    out = [robe(suit, "J")]
    # pageboy hair behind the head
    out.append('<path d="M126 96C122 130 124 152 136 162H204C216 152 218 130 214 96Z" '
               'fill="%s" %s/>' % (hair, LINE))
    out.append(neck_and_head())
    out.append(face("J"))
    # fringe
    out.append('<path d="M133 104C136 86 150 78 170 78C190 78 204 86 207 104'
               'C198 96 190 100 184 94C178 100 166 98 160 93C154 100 144 98 133 104Z" '
               'fill="%s" %s/>' % (hair, LINE))
    # feather sweeping up from the cap
    out.append('<path d="M198 70C204 44 224 24 252 14C244 32 236 50 222 64'
               'C214 72 206 74 198 70Z" fill="%s" %s/>' % (trim, LINE))
    out.append('<path d="M202 68C214 48 230 30 248 18" fill="none" stroke="%s" '
               'stroke-width="2"/>' % INK)
    # cap: a soft beret tilted to one side, with a band
    out.append('<path d="M124 86C118 62 144 44 176 44C206 44 226 58 220 84'
               'C196 74 150 74 124 86Z" fill="%s" %s/>' % (inner, LINE))
    out.append('<path d="M124 86C150 74 196 74 220 84L218 94C196 84 150 84 126 96Z" '
               'fill="%s" %s/>' % (main, LINE))
    out.append(pip(suit, 150, 62, 16, WHITE))
    return "\n".join(out)


def queen(suit):
    main, inner, trim = SUIT_CLOTHES[suit]
    hair = SUIT_HAIR[suit]
    out = []
    # long hair falling behind the shoulders
    out.append('<path d="M126 90C110 126 116 170 106 204C120 210 134 204 142 192'
               'L198 192C206 204 220 210 234 204C224 170 230 126 214 90Z" '
               'fill="%s" %s/>' % (hair, LINE))
    out.append(robe(suit, "Q"))
    # locks of hair lying over the shoulders, in front of the robe
    out.append('<path d="M132 150C130 172 124 192 114 210C130 212 142 198 146 178Z" '
               'fill="%s" %s/>' % (hair, LINE))
    out.append('<path d="M208 150C210 172 216 192 226 210C210 212 198 198 194 178Z" '
               'fill="%s" %s/>' % (hair, LINE))
    out.append(neck_and_head())
    out.append(face("Q"))
    # hair parted in the middle, framing the face
    out.append('<path d="M170 80C146 78 128 94 128 122C128 138 132 150 136 158'
               'C138 130 146 104 170 92C194 104 202 130 204 158C208 150 212 138 212 122'
               'C212 94 194 78 170 80Z" fill="%s" %s/>' % (hair, LINE))
    # earrings
    out.append('<circle cx="134" cy="146" r="5" fill="%s" stroke="%s" stroke-width="2"/>' % (GOLD, INK))
    out.append('<circle cx="206" cy="146" r="5" fill="%s" stroke="%s" stroke-width="2"/>' % (GOLD, INK))
    # tiara: three points and a jewel
    out.append('<path d="M134 86L140 60L154 76L170 46L186 76L200 60L206 86Q170 76 134 86Z" '
               'fill="%s" %s/>' % (GOLD, LINE))
    out.append('<circle cx="170" cy="46" r="5" fill="%s" stroke="%s" stroke-width="2"/>' % (WHITE, INK))
    out.append('<circle cx="140" cy="60" r="4" fill="%s" stroke="%s" stroke-width="2"/>' % (WHITE, INK))
    out.append('<circle cx="200" cy="60" r="4" fill="%s" stroke="%s" stroke-width="2"/>' % (WHITE, INK))
    out.append('<ellipse cx="170" cy="73" rx="6" ry="7" fill="%s" stroke="%s" stroke-width="2"/>'
               % (inner if inner != GOLD else RED, INK))
    return "\n".join(out)


def king(suit):
    main, inner, trim = SUIT_CLOTHES[suit]
    hair = SUIT_HAIR[suit]
    out = [robe(suit, "K")]
    # hair at the sides, under the crown
    out.append('<path d="M128 92C118 112 120 134 128 146H212C220 134 222 112 212 92Z" '
               'fill="%s" %s/>' % (hair, LINE))
    out.append(neck_and_head())
    out.append(ears())
    out.append(face("K"))
    # full beard from ear to ear, down to a point on the chest
    out.append('<path d="M133 118C132 150 142 184 170 198C198 184 208 150 207 118'
               'C202 136 196 146 186 148C180 140 160 140 154 148C144 146 138 136 133 118Z" '
               'fill="%s" %s/>' % (hair, LINE))
    # moustache
    out.append('<path d="M170 138C162 132 150 136 144 146C154 144 162 146 170 142'
               'C178 146 186 144 196 146C190 136 178 132 170 138Z" fill="%s" %s/>' % (hair, LINE))
    out.append('<path d="M162 156Q170 160 178 156" fill="none" stroke="%s" stroke-width="2.5" '
               'stroke-linecap="round"/>' % INK)
    # big crown: five points tipped with balls, jewelled band
    out.append('<path d="M124 92L118 40L142 62L156 26L170 52L184 26L198 62L222 40L216 92Z" '
               'fill="%s" %s/>' % (GOLD, LINE))
    for (x, y) in ((118, 38), (156, 24), (184, 24), (222, 38)):
        out.append('<circle cx="%g" cy="%g" r="6" fill="%s" stroke="%s" stroke-width="2"/>'
                   % (x, y, GOLD, INK))
    out.append(pip(suit, 170, 40, 22, WHITE, 'stroke="%s" stroke-width="9"' % INK))
    out.append(pip(suit, 170, 40, 22, ink_for(suit)))
    out.append('<path d="M122 78Q170 68 218 78V94Q170 84 122 94Z" fill="%s" %s/>' % (main, LINE))
    for x, c in ((140, WHITE), (170, inner if inner != main else GOLD), (200, WHITE)):
        out.append('<circle cx="%g" cy="84" r="5" fill="%s" stroke="%s" stroke-width="2"/>'
                   % (x, c, INK))
    return "\n".join(out)


def held_item(rank, suit):
    """What the figure holds in its raised hand, left of the head."""
    main, inner, trim = SUIT_CLOTHES[suit]
    out = []
    if rank == "K":
        # sceptre topped with an orb and the suit symbol
        out.append('<path d="M84 %g L98 150" stroke="%s" stroke-width="11" stroke-linecap="round"/>'
                   % (MID, INK))
        out.append('<path d="M84 %g L98 150" stroke="%s" stroke-width="6" stroke-linecap="round"/>'
                   % (MID, GOLD))
        out.append('<circle cx="98" cy="144" r="9" fill="%s" stroke="%s" stroke-width="2.5"/>'
                   % (GOLD, INK))
        out.append(pip(suit, 98, 124, 22, WHITE, 'stroke="%s" stroke-width="9"' % INK))
        out.append(pip(suit, 98, 124, 22))
    elif rank == "Q":
        # a tulip on a curved stem
        flower = RED if suit in "HD" else trim
        out.append('<path d="M86 %g C88 210 104 180 100 146" fill="none" stroke="%s" '
                   'stroke-width="8" stroke-linecap="round"/>' % (MID, INK))
        out.append('<path d="M86 %g C88 210 104 180 100 146" fill="none" stroke="%s" '
                   'stroke-width="4" stroke-linecap="round"/>' % (MID, TEAL))
        out.append('<path d="M100 190C84 186 74 174 72 164C86 166 96 176 100 190Z" fill="%s" %s/>'
                   % (TEAL, LINE))
        out.append('<path d="M100 150C86 146 84 126 88 114L94 122L100 110L106 122L112 114'
                   'C116 126 114 146 100 150Z" fill="%s" %s/>' % (flower, LINE))
    else:
        # a short spear
        out.append('<path d="M84 %g L100 134" stroke="%s" stroke-width="10" stroke-linecap="round"/>'
                   % (MID, INK))
        out.append('<path d="M84 %g L100 134" stroke="%s" stroke-width="5" stroke-linecap="round"/>'
                   % (MID, "#A0673A"))
        out.append('<path d="M101 98L110 122L101 136L92 122Z" fill="#DDE3E8" %s/>' % LINE)
        out.append('<path d="M101 104V130" stroke="%s" stroke-width="1.5"/>' % INK)
        out.append('<path d="M90 138H112" stroke="%s" stroke-width="7" stroke-linecap="round"/>' % INK)
        out.append('<path d="M90 138H112" stroke="%s" stroke-width="3" stroke-linecap="round"/>' % GOLD)
    # arm raised from the shoulder, cuff and hand gripping the item
    out.append('<path d="M28 %g C32 244 52 222 76 212L106 224C92 234 80 250 76 %gZ" fill="%s" %s/>'
               % (MID, MID, main, LINE))
    out.append('<path d="M68 218L78 210C88 214 98 220 108 228L100 236C90 228 80 222 68 218Z" fill="%s" %s/>'
               % (trim, LINE))
    out.append('<ellipse cx="90" cy="208" rx="13" ry="11" fill="%s" %s/>' % (SKIN, LINE))
    out.append('<path d="M82 204H97M81 211H96" stroke="%s" stroke-width="1.8" stroke-linecap="round"/>'
               % INK)
    return "\n".join(out)


FIGURES = {"J": jack, "Q": queen, "K": king}


# ---------------------------------------------------------------- whole card

def card_svg(rank, suit):
    ink = ink_for(suit)
    main, inner, trim = SUIT_CLOTHES[suit]
    # picture panel: the full face, notched at the two index corners
    panel = "M76 6H334V406H264V524H6V124H76Z"
    half = []
    half.append('<g clip-path="url(#panel)"><g transform="translate(%g 20) scale(1.1) '
                'translate(%g -20)">' % (CX, -CX))
    half.append(FIGURES[rank](suit))
    half.append(held_item(rank, suit))
    half.append('</g></g>')
    # a suit symbol beside the head, opposite the index corner
    half.append(pip(suit, 292, 74, 46))
    # index: rank letter over a small suit symbol
    half.append('<text x="38" y="62" text-anchor="middle" font-family="DejaVu Sans" '
                'font-weight="bold" font-size="64" fill="%s">%s</text>' % (ink, RANK_LETTER[rank]))
    half.append(pip(suit, 38, 96, 34))
    half_svg = "\n".join(half)

    parts = []
    parts.append('<svg xmlns="http://www.w3.org/2000/svg" '
                 'xmlns:xlink="http://www.w3.org/1999/xlink" '
                 'width="%d" height="%d" viewBox="0 0 %d %d">' % (W, H, W, H))
    parts.append('<defs><clipPath id="top"><rect x="0" y="0" width="%d" height="%g"/></clipPath>'
                 '<clipPath id="panel"><path d="%s"/></clipPath>'
                 '<g id="half">%s</g></defs>' % (W, MID, panel, half_svg))
    parts.append('<path d="%s" fill="%s"/>' % (panel, PANEL))
    # the figure is clipped to the panel; the index corners are outside it
    parts.append('<g clip-path="url(#top)"><use xlink:href="#half"/></g>')
    parts.append('<g clip-path="url(#top)" transform="rotate(180 %g %g)"><use xlink:href="#half"/></g>'
                 % (CX, MID))
    # frame of the panel and the band between the halves
    parts.append('<path d="%s" fill="none" stroke="%s" stroke-width="4" stroke-linejoin="round"/>'
                 % (panel, ink))
    parts.append('<path d="M6 %g H334" stroke="%s" stroke-width="8"/>' % (MID, trim))
    parts.append('<path d="M6 %g H334 M6 %g H334" stroke="%s" stroke-width="2"/>'
                 % (MID - 5, MID + 5, INK))
    # medallion in the centre carrying the suit
    parts.append('<circle cx="%g" cy="%g" r="30" fill="%s" stroke="%s" stroke-width="3"/>'
                 % (CX, MID, WHITE, INK))
    parts.append('<circle cx="%g" cy="%g" r="25" fill="none" stroke="%s" stroke-width="4"/>'
                 % (CX, MID, trim))
    parts.append(pip(suit, CX, MID, 30))
    parts.append('</svg>')
    return "\n".join(parts) + "\n"


def main():
    svg_only = "--svg-only" in sys.argv[1:]
    os.makedirs(SVG_DIR, exist_ok=True)
    os.makedirs(OUT_DIR, exist_ok=True)
    have_tools = shutil.which("rsvg-convert") and shutil.which("cwebp")
    if not svg_only and not have_tools:
        sys.exit("rsvg-convert and cwebp are needed (apt-get install librsvg2-bin webp)")
    with tempfile.TemporaryDirectory() as tmp:
        for rank in "JQK":
            for suit in "HDCS":
                name = rank + suit
                svg_path = os.path.join(SVG_DIR, name + ".svg")
                with open(svg_path, "w", encoding="utf-8") as f:
                    f.write(card_svg(rank, suit))
                if svg_only:
                    continue
                png = os.path.join(tmp, name + ".png")
                webp = os.path.join(OUT_DIR, name + ".webp")
                subprocess.run(["rsvg-convert", "-w", str(W), "-h", str(H),
                                "-o", png, svg_path], check=True)
                subprocess.run(["cwebp", "-quiet", "-q", "85", "-m", "6", "-alpha_q", "100",
                                png, "-o", webp], check=True)
                print("%s  %6d bytes" % (webp, os.path.getsize(webp)))


if __name__ == "__main__":
    main()
