"""Reads an extended XYZ trajectory with ASE, as a user's analysis would, and prints what ASE
understood: the frame count, each frame's number, lattice and sphere count, then the last
frame's spheres as symbol, position, momentum and charge, floats as exact hexadecimal."""
import sys

import ase.io
import numpy as np

frames = ase.io.read(sys.argv[1], index=":")
print("frames", len(frames))
for atoms in frames:
    lattice = " ".join(f"{v:g}" for v in np.diag(atoms.cell.array))
    print("frame", atoms.info["frame"], "spheres", len(atoms), "lattice", lattice)
last = frames[-1]
for symbol, position, momentum, charge in zip(last.get_chemical_symbols(), last.positions,
                                              last.get_momenta(), last.get_initial_charges()):
    numbers = [float(v).hex() for v in (*position, *momentum)]
    print(symbol, *numbers, int(charge))
