"""The match camera: court feet -> native-layout art units (origin top-left of 1386 x 768)."""

NATIVE_W = 1386.0
NATIVE_H = 768.0

# Rows of the fixed camera matrix (row 4 equals row 3, so only W is needed).
ROW_X = (4900.0, 0.0, 0.0, 0.0)
ROW_Y = (0.0, -1364.5968017578125, -4706.15283203125, -2865.673095703125)
ROW_W = (0.0, 0.9604393839836121, -0.2784891426563263, 289.2812805175781)


def project_centred(x, y, z=0.0):
    """Screen point relative to the centre of the stage (the match container's origin)."""
    X = ROW_X[0] * x + ROW_X[1] * y + ROW_X[2] * z + ROW_X[3]
    Y = ROW_Y[0] * x + ROW_Y[1] * y + ROW_Y[2] * z + ROW_Y[3]
    W = ROW_W[0] * x + ROW_W[1] * y + ROW_W[2] * z + ROW_W[3]
    return X / W, Y / W


def project(x, y, z=0.0):
    """Court point in court-art units (top-left origin of the native layout)."""
    sx, sy = project_centred(x, y, z)
    return sx + NATIVE_W / 2, sy + NATIVE_H / 2


def feet_per_pixel_x(y):
    """Size of one foot across the court at depth y, in art units."""
    W = ROW_W[1] * y + ROW_W[3]
    return ROW_X[0] / W
