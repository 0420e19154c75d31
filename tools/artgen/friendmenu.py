"""Art of the friend challenges (friendmenu)."""


def write_all(out_dir):
    pass
