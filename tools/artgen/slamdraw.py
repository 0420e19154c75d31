"""The slam draw screen: the twelve draw backgrounds with their brackets, the name tags and the save button."""


def write_all(out_dir):
    pass
