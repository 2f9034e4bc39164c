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
    """Green start: the first enemies to stomp, the blocks and their power-ups, a trampoline
    to a high ledge, a bridge that crumbles underfoot."""
    c = Canvas(150)
    c.ground(0, 28)
    c.put("P", 3, 16)
    c.coins(6, 8, 16)             # walk through the first coins
    for x, ch in ((10, "?"), (11, "b"), (12, "M"), (13, "b")):
        c.put(ch, x, 13)          # the first blocks, three tiles up: hit them from below
    c.put("W", 26, 16)            # a worm: stomp it
    c.ground(29, 34, 16)          # a first step up
    c.ground(35, 44)
    c.coins(37, 41, 16)
    c.put("N", 42, 16)            # a snail: stomp it into its shell, kick the shell
    for x, r in ((45, 14), (46, 13), (47, 14)):
        c.put("o", x, r)          # an arc over the first gap (45..47)
    c.ground(48, 66)
    c.put("L", 52, 14)            # the flower stays on its block: a step beside it leads up
    c.ground(54, 54, 16)
    c.ground(55, 59, 15)          # two tiles up
    c.coins(55, 59, 13)
    c.put("C", 62, 16)
    c.put("T", 65, 16)            # a trampoline up to the ledge
    c.ledge(67, 72, 11)
    c.coins(67, 72, 10)
    c.ground(67, 84)
    c.coins(74, 78, 16)
    for x in (74, 75, 77, 78):
        c.put("b", x, 13)
    c.put("*", 76, 13)            # the star among bricks
    c.put("R", 82, 16)            # a crab takes two stomps
    for x, r in ((85, 16), (86, 15), (87, 14), (88, 14), (89, 14)):
        c.put("o", x, r)          # a wider gap (85..89), jumped from its edge
    c.ground(90, 112)
    c.put("/", 97, 16)            # a small hill
    c.ground(98, 104, 16)
    c.put("\\", 105, 16)
    c.coins(98, 104, 14)
    c.put("W", 109, 16)
    for x in range(113, 118):
        c.put("d", x, 17)         # a bridge of blocks that crumble once stood on
    c.ground(118, 149)
    c.put("?", 122, 13)
    c.coins(124, 128, 16)
    c.put("F", 134, 16)
    c.ground(146, 149, 10)        # the end wall, behind the castle
    return {"number": 1, "tileset": "Tileset_2.png", "seed": 11, "rows": c.rows()}


def level2():
    """Dusty bridges: moving platforms over pits, a skeleton throwing bones from a shelf,
    a hedgehog to jump, a saw, and a hidden bonus room."""
    c = Canvas(168)
    c.ground(0, 20)
    c.put("P", 3, 16)
    c.coins(6, 8, 16)
    for x, ch in ((10, "?"), (11, "b"), (12, "b")):
        c.put(ch, x, 13)
    c.put("L", 14, 14)            # the flower first, with a step up to its block
    c.ground(15, 17, 16)
    c.put("G", 19, 16)            # a frog hops at the pit's edge
    c.put("H", 26, 16)            # a platform over the first pit (21..32)
    c.coins(24, 28, 14)
    c.ground(33, 50)
    c.put("C", 36, 16)
    c.put("U", 40, 16)            # a turtle: its shell slides far
    c.put("S", 42, 16)
    c.put("E", 45, 16)            # the way into the bonus room: stand on it, press down
    c.put("s", 49, 16)            # where the player comes back
    c.ground(51, 53, 15)
    c.ground(56, 64, 13)          # a high shelf
    c.coins(57, 60, 11)
    c.put("B", 60, 10)            # a bird flies to and fro over the shelf
    c.put("Z", 63, 12)            # a skeleton throws bones from the shelf's end
    c.put("V", 70, 16)            # a platform in the second pit (65..74)
    c.coins(68, 72, 14)
    c.ground(75, 90)
    c.put("h", 79, 16)            # a hedgehog: spiky, jump it
    c.ground(82, 90, 16)          # a step it cannot walk up
    for x, ch in ((83, "b"), (84, "M"), (85, "b"), (86, "*"), (87, "b")):
        c.put(ch, x, 13)
    c.put("T", 76, 16)            # a trampoline to the coins above
    c.coins(74, 78, 10)
    for x in range(91, 94):
        c.put("d", x, 17)         # blocks that crumble under the player
    c.ground(94, 114)
    c.put("A", 95, 16)            # a saw to jump
    c.put("F", 101, 16)
    c.ground(112, 114, 10)        # the end wall, behind the castle
    # The bonus room, far to the right, out of sight of the level.
    c.ground(130, 131, 9)         # left wall
    c.ground(132, 167)
    c.put("f", 135, 16)
    c.coins(137, 143, 16)
    c.ledge(145, 149, 15)
    c.coins(145, 149, 13)
    c.coins(151, 157, 16)
    c.coins(151, 157, 14)
    c.put("X", 161, 16)
    c.ground(165, 167, 9)         # right wall
    return {"number": 2, "tileset": "Tileset_3.png", "seed": 23, "rows": c.rows()}


def level3():
    """Seaside: spikes and fire in the pits, a cactus shooting, a spider and a swinging
    chain to time, a flying fish, and a dive into the sea for coins."""
    c = Canvas(190)
    c.ground(0, 18)
    c.put("P", 3, 16)
    c.coins(6, 8, 16)
    for x, ch in ((10, "?"), (11, "M"), (12, "b"), (13, "b")):
        c.put(ch, x, 13)
    c.ground(19, 21, 18)          # a sunken bed of spikes
    c.spikes(19, 21, 17)
    c.ground(22, 40)
    c.put("Y", 25, 13)            # a bird going up and down
    c.ground(28, 31, 15)
    c.coins(28, 31, 13)
    c.put("K", 37, 16)            # a cactus shoots spikes
    c.put("I", 42, 19)            # fire jumps out of the gap (41..43)
    c.ground(44, 66)
    c.put("C", 46, 16)
    c.put("S", 49, 16)
    c.put("E", 53, 16)            # down into the sea
    c.put("s", 57, 16)
    c.ground(60, 66, 15)
    c.put("x", 63, 14)            # a spider on its thread over the step
    c.ground(67, 69, 18)
    c.spikes(67, 69, 17)
    c.ground(70, 106)
    c.put("Z", 74, 16)            # a skeleton paces and throws
    c.put("Q", 81, 12)            # a spiked ball swings over the path
    for x, ch in ((84, "b"), (85, "b"), (88, "*"), (89, "b")):
        c.put(ch, x, 13)
    c.put("L", 86, 14)            # the flower, with a step up to its block
    c.ground(88, 91, 16)
    c.put("T", 93, 16)            # a trampoline to the ledge
    c.ledge(95, 99, 11)
    c.coins(95, 99, 10)
    c.put("N", 102, 16)
    for x in range(107, 110):
        c.put("d", x, 17)         # blocks that crumble over the pit
    c.put("J", 111, 19)           # a flying fish leaps out of the next pit (110..112)
    c.ground(113, 134)
    c.put("W", 116, 16)
    c.put("F", 121, 16)
    c.ground(131, 134, 10)        # the end wall, behind the castle
    # The sea, far to the right: a sandy floor, coins in the water, fish.
    c.ground(150, 151, 9)
    c.ground(152, 189, 18)
    c.put("f", 155, 17)
    c.coins(158, 164, 14)
    c.coins(167, 173, 12)
    c.coins(175, 180, 17)
    c.ground(165, 166, 17)        # a rock on the sea floor
    c.put("k", 162, 12)
    c.put("O", 170, 16)
    c.put("k", 174, 13)
    c.put("X", 183, 17)
    c.ground(187, 189, 9)
    return {"number": 3, "tileset": "Tileset_1.png", "seed": 37, "rows": c.rows()}


LEVELS = [level1(), level2(), level3()]
