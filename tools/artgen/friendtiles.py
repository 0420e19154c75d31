"""Art of the friend challenges (friendtiles)."""


def write_all(out_dir):
    pass
