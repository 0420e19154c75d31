"""Art of the character picker (quickplayer)."""


def write_all(out_dir):
    return []
