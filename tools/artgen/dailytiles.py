"""Art of the daily challenge (dailytiles)."""


def write_all(out_dir):
    pass
