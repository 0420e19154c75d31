"""Art of the daily challenge (dailymenu)."""


def write_all(out_dir):
    pass
