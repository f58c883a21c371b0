"""What every painted backdrop shares: rice paper with its grain, the filters the landscape
helpers name (soft mist, wash, brush line), far ranges, and the frame of the 9:16 screen
inside a picture painted taller, so that a taller phone shows more sky and ground."""
from ink import PAPER, PAPER_SHADE, doc, f, f_blur, f_brush, f_grain, f_wash, fibres, radial
from landscape import crest_line, ridge


class Frame:
    """The 9:16 screen inside a picture of any height, centred. u and v run 0..1 across the
    screen a 9:16 phone shows; v below 0 or above 1 is the room taller phones see."""

    def __init__(self, w, h):
        self.w, self.h = w, h
        self.fh = w * 16 / 9
        self.top = (h - self.fh) / 2
        # the ink line of near things: about 2 screen pixels (pictures are listed at half size)
        self.lw = w / 360 * 1.1

    def x(self, u):
        return u * self.w

    def y(self, v):
        return self.top + v * self.fh

    def p(self, u, v):
        return self.x(u), self.y(v)

    def pts(self, uvs):
        return [self.p(u, v) for u, v in uvs]


def paper_defs(w, h, tone=PAPER, edge=PAPER_SHADE):
    return (radial("paper", [(0, tone, 1), (0.75, tone, 1), (1, edge, 1)], r="75%")
            + f_grain("grain", freq=4.0 / max(w, h), amount=0.06)
            + f_blur("soft", sd=max(w, h) * 0.012)
            + f_wash("wash", freq=3.0 / max(w, h), seed=3, strength=0.45, scale=max(w, h) * 0.015)
            + f_brush("brush", scale=max(w, h) * 0.003, freq=0.05, seed=4))


def painted(w, h, layers, defs, tone=PAPER, edge=PAPER_SHADE):
    """Paper, then the layers, all under the paper's grain."""
    return doc(w, h, f'<g filter="url(#grain)"><rect width="{f(w)}" height="{f(h)}" fill="url(#paper)"/>{fibres(w, h)}{layers}</g>',
               paper_defs(w, h, tone, edge) + defs)


def ranges(w, base_y, ridge_list, crest=0.0):
    """Ridges, back to front: ridge_list of (id, base offset, height, seed, colour, alpha).
    With `crest` (a line width), the nearest ridge carries an ink line along its crest."""
    defs, body = "", ""
    for i, (gid, dy, hgt, seed, col, alpha) in enumerate(ridge_list):
        g, d, top = ridge(gid, -w * 0.05, w * 1.05, base_y + dy, hgt, seed, col, alpha)
        defs += g
        line = crest_line(top, crest) if crest and i == len(ridge_list) - 1 else ""
        body += f'<g filter="url(#wash)"><path d="{d}" fill="url(#{gid})"/>{line}</g>'
    return defs, body
