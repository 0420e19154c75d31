"""Art of the opponent picker (quickopponents)."""


def write_all(out_dir):
    return []
