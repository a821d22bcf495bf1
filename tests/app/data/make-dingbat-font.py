#!/usr/bin/python3
"""Writes VekCalcTestDingbats.ttf beside this script: a font of a few shapes on the letters of
the font boxes' sample ("AaBb") and no digits, point or operators, as a dingbat font has.
The tests load it to check that such a face is refused for the calculator.
Needs fontTools (apt-get install python3-fonttools); the tests need only the file it writes."""
import os

from fontTools.fontBuilder import FontBuilder
from fontTools.pens.ttGlyphPen import TTGlyphPen


def shape(points):
    pen = TTGlyphPen(None)
    pen.moveTo(points[0])
    for point in points[1:]:
        pen.lineTo(point)
    pen.closePath()
    return pen.glyph()


square = [(100, 0), (100, 700), (700, 700), (700, 0)]
triangle = [(100, 0), (400, 700), (700, 0)]
glyphs = {".notdef": shape(square), "square": shape(square), "triangle": shape(triangle)}
characters = {ord("A"): "square", ord("a"): "square", ord("B"): "triangle", ord("b"): "triangle"}

font = FontBuilder(1000, isTTF=True)
font.setupGlyphOrder(list(glyphs))
font.setupCharacterMap(characters)
font.setupGlyf(glyphs)
font.setupHorizontalMetrics({name: (800, 100) for name in glyphs})
font.setupHorizontalHeader(ascent=800, descent=-200)
font.setupNameTable({"familyName": "VekCalc Test Dingbats", "styleName": "Regular"})
font.setupOS2(sTypoAscender=800, sTypoDescender=-200, usWinAscent=800, usWinDescent=200)
font.setupPost()
font.save(os.path.join(os.path.dirname(os.path.abspath(__file__)), "VekCalcTestDingbats.ttf"))
