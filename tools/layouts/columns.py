"""The one colour code of the five BINGO columns, shared by every picture and layout that shows a
column: B red, I yellow, N green, G blue, O magenta (the number board lights its numbers in the
pure colours of core/views/CellNumber.cpp; everything else uses these shades of the same hues).
"""

LETTERS = "BINGO"
# Fills of headers, ball rims and letter badges.
COLUMN_COLOURS = ["#E53935", "#F5C518", "#2DB84D", "#2F5FE0", "#C93CC4"]
# Lighter tops of gradients and darker rims of the same hues.
COLUMN_LIGHT = ["#FF9E9A", "#FFF0A0", "#9BEFA9", "#A8C0FF", "#F3A6EE"]
COLUMN_DARK = ["#9E1F1C", "#A87F00", "#16782E", "#1B3A99", "#84207F"]
# The letter drawn on a column's fill: white, dark on the light yellow.
COLUMN_INK = ["#FFFFFF", "#5A4300", "#FFFFFF", "#FFFFFF", "#FFFFFF"]


def column_of(letter):
    return LETTERS.index(letter)
