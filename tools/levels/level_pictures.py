"""The pictures of the first levels, drawn with a few strokes each.

Rows are map rows 0..19; the camera shows rows 9 to 19, so everything playable lies
there. The ground's surface is usually row 17 (world y = -17).
"""

ROWS = 20


class Canvas:
    def __init__(self, width):
        self.cells = [[" "] * width for _ in range(ROWS)]
        self.width = width

    def put(self, ch, x, row):
        self.cells[row][x] = ch

    def ground(self, x0, x1, top=17):
        """Solid ground from column x0 to x1 (inclusive), surface at row `top`."""
        for x in range(x0, x1 + 1):
            for r in range(top, ROWS):
                self.cells[r][x] = "#"

    def ledge(self, x0, x1, row):
        for x in range(x0, x1 + 1):
            self.cells[row][x] = "="

    def coins(self, x0, x1, row, step=1):
        for x in range(x0, x1 + 1, step):
            self.cells[row][x] = "o"

    def spikes(self, x0, x1, row):
        for x in range(x0, x1 + 1):
            self.cells[row][x] = "^"

    def rows(self):
        return ["".join(r).rstrip() for r in self.cells]


def level1():
    """Green start: run, jump, a checkpoint, coins, a little hill."""
    c = Canvas(146)
    c.ground(0, 24)
    c.put("P", 3, 16)
    c.put("S", 6, 16)
    c.coins(9, 13, 16)          # walk through the first coins
    c.ground(25, 30, 16)          # a first step up
    c.ground(31, 40)
    c.coins(34, 38, 16)
    for x, r in ((40, 14), (41, 13), (42, 13), (43, 13), (44, 14)):
        c.put("o", x, r)          # an arc over the first gap (41..43)
    c.ground(44, 60)
    c.ground(51, 56, 15)          # two tiles up
    c.coins(51, 56, 13)
    c.ground(57, 80)
    c.put("C", 62, 16)
    c.ledge(66, 70, 14)
    c.coins(66, 70, 12)
    c.coins(74, 78, 15)
    c.ground(86, 110)             # a wider gap (81..85)
    for x, r in ((81, 14), (82, 13), (83, 13), (84, 13), (85, 14)):
        c.put("o", x, r)
    c.put("/", 95, 16)            # a small hill
    c.ground(96, 102, 16)
    c.put("\\", 103, 16)
    c.coins(96, 102, 14)
    c.coins(104, 110, 15)
    c.ground(115, 145)            # the last gap (111..114), then the finish
    c.coins(117, 123, 15)
    c.put("F", 130, 16)
    c.ground(143, 145, 10)        # the end wall, behind the castle
    return {"number": 1, "tileset": "Tileset_2.png", "seed": 11, "rows": c.rows()}


def level2():
    """Dusty bridges: moving platforms over pits, and a hidden bonus room."""
    c = Canvas(162)
    c.ground(0, 20)
    c.put("P", 3, 16)
    c.coins(8, 12, 16)
    c.put("H", 26, 16)            # a platform over the first pit (21..32)
    c.coins(24, 28, 14)
    c.ground(33, 50)
    c.put("C", 36, 16)
    c.put("S", 42, 16)
    c.put("E", 45, 16)            # the way into the bonus room: stand on it, press down
    c.put("s", 49, 16)            # where the player comes back
    c.ground(51, 53, 15)
    c.ground(56, 64, 13)          # a high shelf
    c.coins(57, 63, 11)
    c.put("V", 70, 16)            # a platform in the second pit (65..74)
    c.coins(68, 72, 14)
    c.ground(75, 100)
    c.coins(78, 84, 15)
    c.ledge(86, 88, 14)
    c.ground(101, 106)
    c.put("F", 93, 16)
    c.ground(104, 106, 10)        # the end wall, behind the castle
    # The bonus room, far to the right, out of sight of the level.
    c.ground(124, 125, 9)         # left wall
    c.ground(126, 161)
    c.put("f", 129, 16)
    c.coins(131, 137, 16)
    c.ledge(139, 143, 14)
    c.coins(139, 143, 12)
    c.coins(145, 151, 16)
    c.coins(145, 151, 13)
    c.put("X", 155, 16)
    c.ground(159, 161, 9)         # right wall
    return {"number": 2, "tileset": "Tileset_3.png", "seed": 23, "rows": c.rows()}


def level3():
    """Seaside: spikes to jump, a checkpoint, and a dive into the sea for coins."""
    c = Canvas(162)
    c.ground(0, 18)
    c.put("P", 3, 16)
    c.coins(7, 11, 16)
    c.ground(19, 21, 18)          # a sunken bed of spikes
    c.spikes(19, 21, 17)
    c.ground(22, 40)
    c.ground(28, 31, 15)
    c.coins(28, 31, 13)
    c.ground(44, 66)              # gap 41..43
    c.put("C", 46, 16)
    c.put("S", 49, 16)
    c.put("E", 53, 16)            # down into the sea
    c.put("s", 57, 16)
    c.ground(60, 66, 15)
    c.ground(67, 69, 18)
    c.spikes(67, 69, 17)
    c.ground(70, 100)
    c.ledge(73, 75, 14)
    c.coins(73, 75, 12)
    c.coins(78, 84, 15)
    c.ground(101, 106)
    c.put("F", 92, 16)
    c.ground(104, 106, 10)        # the end wall, behind the castle
    # The sea, far to the right: a sandy floor, coins in the water, fish.
    c.ground(122, 123, 9)
    c.ground(124, 161, 18)
    c.put("f", 127, 17)
    c.coins(130, 136, 14)
    c.coins(139, 145, 11)
    c.coins(147, 152, 17)
    c.ground(137, 138, 16)
    c.put("k", 134, 12)
    c.put("k", 146, 13)
    c.put("X", 155, 17)
    c.ground(159, 161, 9)
    return {"number": 3, "tileset": "Tileset_1.png", "seed": 37, "rows": c.rows()}


LEVELS = [level1(), level2(), level3()]
