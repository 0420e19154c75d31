"""Art of the friend picker (friendselect)."""


def write_all(out_dir):
    return []
