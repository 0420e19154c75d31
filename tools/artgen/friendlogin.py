"""Art of the friend challenges (friendlogin)."""


def write_all(out_dir):
    pass
