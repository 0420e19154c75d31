"""Art of the challenge history screen (friendhistory)."""


def write_all(out_dir):
    return []
