"""Placeholder until its screen's art lands."""


def write_all(out_dir):
    return []
