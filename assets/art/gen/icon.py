"""The application icon: 武 in heavy brush ink on rice paper, with a red seal, in a rounded
square that stays legible down to 16 pixels."""
from glyphs import text_path
from ink import INK, PAPER, PAPER_SHADE, SEAL_BRIGHT, doc, f, f_brush, radial

SIZE = 512


def svg():
    s = SIZE
    defs = (radial("p", [(0, PAPER, 1), (0.8, PAPER, 1), (1, PAPER_SHADE, 1)], r="70%")
            + f'<filter id="ink" x="-10%" y="-10%" width="120%" height="120%">'
              f'<feMorphology in="SourceAlpha" operator="dilate" radius="{f(s*0.012)}" result="fat"/>'
              f'<feTurbulence type="fractalNoise" baseFrequency="0.03" numOctaves="2" seed="4" result="n"/>'
              f'<feDisplacementMap in="fat" in2="n" scale="{f(s*0.03)}" xChannelSelector="R" yChannelSelector="G" result="rag"/>'
              f'<feFlood flood-color="{INK}"/><feComposite in2="rag" operator="in"/></filter>'
            + f_brush("b", scale=s * 0.01, freq=0.03))
    body = (f'<rect x="{f(s*0.03)}" y="{f(s*0.03)}" width="{f(s*0.94)}" height="{f(s*0.94)}" rx="{f(s*0.2)}" fill="url(#p)" '
            f'stroke="{INK}" stroke-width="{f(s*0.03)}" filter="url(#b)"/>'
            f'<path d="{text_path("武", s*0.47, s*0.8, s*0.74)}" filter="url(#ink)"/>'
            f'<rect x="{f(s*0.68)}" y="{f(s*0.66)}" width="{f(s*0.2)}" height="{f(s*0.2)}" rx="{f(s*0.03)}" fill="{SEAL_BRIGHT}" '
            f'transform="rotate(6 {f(s*0.78)} {f(s*0.76)})"/>')
    return doc(s, s, body, defs)
