"""Art of the challenge result screen (friendresult)."""


def write_all(out_dir):
    return []
