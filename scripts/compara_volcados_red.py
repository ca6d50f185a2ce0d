#!/usr/bin/env python3
"""Compares the network dumps of two peers of one game (INFDBR.TXT of each).

Each dump holds, for every turn run ("VUELTA <turn>"), the orders it ran as text
("ORDEN <player> <order>"), the check words the peer computed ("CRC <turn> <w1> <w2>") and, from
the first mismatch the peer saw, the words of every object of its last turns
("OBJETO <turn> <name> <x> <y> <z> <state>"). Prints the first turn whose orders differ, the
first turn whose check words differ and the objects whose words differ at the earliest turn both
reports tell apart, then exits with 1; exits with 0 when every turn both dumps hold agrees, and
with 2 on a file that cannot be read.

    compara_volcados_red.py <dump of one peer> <dump of the other>
"""
import sys


def lee(ruta):
    """The check words and object reports by (run, turn): a load or a restart numbers the turns
    from 0 again, and starts the next run of turns."""
    crc, objetos, ordenes = {}, {}, {}
    tramo, anterior = 0, -1
    tramo_vuelta, vuelta = 0, None
    with open(ruta, "rb") as f:
        for linea in f.read().decode("latin-1").splitlines():
            p = linea.split()
            if len(p) == 2 and p[0] == "VUELTA" and p[1].isdigit():
                if vuelta is not None and int(p[1]) < vuelta[1]:
                    tramo_vuelta += 1
                vuelta = (tramo_vuelta, int(p[1]))
                ordenes[vuelta] = []
            elif len(p) >= 3 and p[0] == "ORDEN" and vuelta is not None:
                ordenes[vuelta].append(" ".join(p[1:]))
            elif len(p) == 4 and p[0] == "CRC":
                if int(p[1]) < anterior:
                    tramo += 1
                anterior = int(p[1])
                crc[(tramo, anterior)] = (p[2], p[3])
            elif len(p) == 7 and p[0] == "OBJETO":
                objetos.setdefault((tramo, int(p[1])), []).append((p[2], tuple(p[3:])))
    return crc, objetos, ordenes


def nombre(clave):
    return f"{clave[1]} (run {clave[0] + 1})" if clave[0] else str(clave[1])


def main(argv):
    if len(argv) != 3:
        print(__doc__.strip().splitlines()[-1].strip(), file=sys.stderr)
        return 2
    try:
        (crc_a, obj_a, ord_a), (crc_b, obj_b, ord_b) = lee(argv[1]), lee(argv[2])
    except OSError as e:
        print(f"cannot read a dump: {e}", file=sys.stderr)
        return 2
    vueltas = sorted(set(ord_a) & set(ord_b))
    otras = next((t for t in vueltas if ord_a[t] != ord_b[t]), None)
    if otras is not None:
        texto = lambda o: "; ".join(o) if o else "none"
        print(f"first turn with differing orders: {nombre(otras)} ({texto(ord_a[otras])} / {texto(ord_b[otras])})")
    comunes = sorted(set(crc_a) & set(crc_b))
    distinta = next((t for t in comunes if crc_a[t] != crc_b[t]), None)
    if distinta is None:
        if otras is not None:
            return 1
        print(f"the {len(comunes)} turns both dumps hold agree")
        return 0
    print(f"first differing turn: {nombre(distinta)} ({' '.join(crc_a[distinta])} / {' '.join(crc_b[distinta])})")
    for t in sorted(set(obj_a) & set(obj_b)):
        distintos = [(i, a, b) for i, (a, b) in enumerate(zip(obj_a[t], obj_b[t])) if a != b]
        for i, a, b in distintos:
            print(f"differing object at turn {nombre(t)}: #{i} {a[0]} ({' '.join(a[1])} / {' '.join(b[1])})")
        if distintos:
            return 1
    print("no object report tells the objects apart")
    return 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))
