#!/usr/bin/env python3
"""Turns the JSON catalogue tables of rolled and hollow sections into the
readable profile source data/profiles/profiles.csv.

Run once by hand when the catalogue changes:

    tools/catalogue_to_csv.py CATALOGUE_FOLDER > data/profiles/profiles.csv

The build never runs this script; it reads only the CSV (tools/make_profile_table.cpp).
The catalogue is in SI units with the strong axis called z; the CSV is in the
units of the profile table (mm for dimensions, cm units for section values)
with the strong axis called y, as EN 1993 names it. data/profiles/README.md
describes every column and every value that is derived rather than copied.
"""

import json
import math
import os
import re
import sys
from decimal import Decimal, getcontext

getcontext().prec = 28

COLUMNS = [
    "name", "manager_name", "kind", "type", "series",
    "h_mm", "b_mm", "tw_mm", "tf_mm", "r1_mm", "r2_mm", "q_mm", "slope_pct",
    "A_cm2", "G_kg_m", "zs_cm", "ys_cm", "tan_alpha",
    "Iy_cm4", "Iz_cm4", "I1_cm4", "I2_cm4",
    "W1neg_cm3", "W1pos_cm3", "W2neg_cm3", "W2pos_cm3",
    "Wply_cm3", "Wplz_cm3", "i1_cm", "i2_cm", "It_cm4", "Iw_cm6", "yM_cm",
    "source",
]

# Unit factors from SI to the table's units.
MM = Decimal(1000)        # m -> mm
CM = Decimal(100)         # m -> cm
CM2 = Decimal(10) ** 4    # m² -> cm²
CM3 = Decimal(10) ** 6    # m³ -> cm³
CM4 = Decimal(10) ** 8    # m⁴ -> cm⁴
CM6 = Decimal(10) ** 12   # m⁶ -> cm⁶


def text(x):
    """A value as short decimal text: copied values as the catalogue has them
    (at most 9 significant digits, which a 32-bit float cannot tell from
    more), computed ones to 7 significant digits."""
    if x is None:
        return "0"
    if isinstance(x, float):
        if x == 0:
            return "0"
        x = Decimal(f"{x:.7g}")
    elif x != 0:
        exp = x.adjusted() - 8
        if x.as_tuple().exponent < exp:
            x = x.quantize(Decimal(1).scaleb(exp))
    x = x.normalize()
    s = format(x, "f")
    if "." in s:
        s = s.rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def manager_name(name):
    """"HE200A" -> "HE 200 A", "L100X10" -> "L 100 X 10": blanks between the
    letter and number groups, as the profile manager shows its names."""
    return " ".join(re.findall(r"[0-9.]+|[^0-9.]+", name))


def row(**kw):
    r = {c: "0" for c in COLUMNS}
    for k, v in kw.items():
        r[k] = v if isinstance(v, str) else text(v)
    r["manager_name"] = manager_name(r["name"])
    return r


def load(folder, file):
    with open(os.path.join(folder, file)) as f:
        return json.load(f, parse_float=Decimal)


# ---- I and H sections ----

I_SERIES = [
    # (key pattern, name format, series, type number)
    (r"^IPE_A_(\d+)$", "IPEA{}", "IPE A", 2),
    (r"^IPE_O_(\d+)\+?$", "IPEO{}", "IPE O", 3),
    (r"^IPE_750x(\d+)\+?$", "IPE750X{}", "IPE 750", 4),
    (r"^IPE_(\d+)$", "IPE{}", "IPE", 1),
    (r"^HE_(\d+)_AAdot$", "HE{}AA", "HE AA", 8),
    (r"^HE_(\d+)_A$", "HE{}A", "HE A", 5),
    (r"^HE_(\d+)_B$", "HE{}B", "HE B", 6),
    (r"^HE_(\d+)_M$", "HE{}M", "HE M", 7),
    (r"^HE_(\d+_x_\d+)dot$", "HE{}", "HE x", 9),
    (r"^HL_(\d+_x_\d+)(?:w|dot)$", "HL{}", "HL", 10),
    (r"^HL_(\d+_(?:AA|A|B|M|R))dot$", "HL{}", "HL", 10),
    (r"^IPN_(\d+)$", "IPN{}", "IPN", 11),
]


def i_name(key):
    for pat, fmt, series, typ in I_SERIES:
        m = re.match(pat, key)
        if m:
            core = m.group(1).replace("_x_", "X").replace("_", "")
            return fmt.format(core), series, typ
    raise ValueError("no series for " + key)


def i_sections(folder, file, source):
    rows = []
    for key, v in load(folder, file).items():
        name, series, typ = i_name(key)
        h, b = Decimal(v["h"]), Decimal(v["b"])
        tw, tf = Decimal(v["tw"]), Decimal(v["tf"])
        r1 = Decimal(v["r"] if "r" in v else v["r1"])
        r2 = Decimal(v.get("r2", 0))
        # Narrow-flange I beams have flanges sloped by 14 % (DIN 1025-1).
        slope = Decimal(14) if series == "IPN" else Decimal(0)
        q = (h - Decimal(v["d"])) / 2 if v.get("d") else tf + r1
        I1, I2 = Decimal(v["Iz"]), Decimal(v["Iy"])
        rows.append(row(
            name=name, kind="D", type=str(typ), series=series,
            h_mm=h * MM, b_mm=b * MM, tw_mm=tw * MM, tf_mm=tf * MM,
            r1_mm=r1 * MM, r2_mm=r2 * MM, q_mm=q * MM, slope_pct=slope,
            A_cm2=Decimal(v["A"]) * CM2, G_kg_m=Decimal(v["P"]),
            zs_cm=h * CM / 2, ys_cm=b * CM / 2, tan_alpha=Decimal(0),
            Iy_cm4=I1 * CM4, Iz_cm4=I2 * CM4, I1_cm4=I1 * CM4, I2_cm4=I2 * CM4,
            W1neg_cm3=Decimal(v["Wzel"]) * CM3, W1pos_cm3=Decimal(v["Wzel"]) * CM3,
            W2neg_cm3=Decimal(v["Wyel"]) * CM3, W2pos_cm3=Decimal(v["Wyel"]) * CM3,
            Wply_cm3=Decimal(v["Wzpl"]) * CM3, Wplz_cm3=Decimal(v["Wypl"]) * CM3,
            i1_cm=Decimal(v["iz"]) * CM, i2_cm=Decimal(v["iy"]) * CM,
            It_cm4=Decimal(v["It"]) * CM4, Iw_cm6=Decimal(0), yM_cm=Decimal(0),
            source=source))
    return rows


# The factor that brings the catalogue's channel warping constants to m⁶.
CHANNEL_IW_SCALE = Decimal(10) ** 7


def channels(folder, source):
    rows = []
    for key, v in load(folder, "arcelor_upn.json").items():
        size = re.match(r"^UPN_(\d+)$", key).group(1)
        h, b = Decimal(v["h"]), Decimal(v["b"])
        tw, tf = Decimal(v["tw"]), Decimal(v["tf"])
        r1, r2 = Decimal(v["r1"]), Decimal(v["r2"])
        ys = Decimal(v["zs"])  # centroid from the back of the web
        I1, I2 = Decimal(v["Iz"]), Decimal(v["Iy"])
        # Channel flanges slope by 8 %, above a height of 300 mm by 5 % (DIN 1026-1).
        slope = Decimal(8) if h <= Decimal("0.3") else Decimal(5)
        rows.append(row(
            name="UPN" + size, kind="U", type="15", series="UPN",
            h_mm=h * MM, b_mm=b * MM, tw_mm=tw * MM, tf_mm=tf * MM,
            r1_mm=r1 * MM, r2_mm=r2 * MM, q_mm=(h - Decimal(v["d"])) / 2 * MM,
            slope_pct=slope,
            A_cm2=Decimal(v["A"]) * CM2, G_kg_m=Decimal(v["P"]),
            zs_cm=h * CM / 2, ys_cm=ys * CM, tan_alpha=Decimal(0),
            Iy_cm4=I1 * CM4, Iz_cm4=I2 * CM4, I1_cm4=I1 * CM4, I2_cm4=I2 * CM4,
            W1neg_cm3=Decimal(v["Wzel"]) * CM3, W1pos_cm3=Decimal(v["Wzel"]) * CM3,
            # The catalogue's weak-axis modulus is the one at the flange tips;
            # at the back of the web it is I_z / y_s.
            W2neg_cm3=Decimal(v["Wyel"]) * CM3,
            W2pos_cm3=float(I2 * CM4 / (ys * CM)),
            Wply_cm3=Decimal(v["Wzpl"]) * CM3, Wplz_cm3=Decimal(v["Wypl"]) * CM3,
            i1_cm=Decimal(v["iz"]) * CM, i2_cm=Decimal(v["iy"]) * CM,
            # The catalogue's Iw of channels carries a factor 1e-7 against the
            # m⁶ of its other values (UPN 200: 9.07e-16 for the published
            # 9.07e3 cm⁶, the same factor for every size), see README.
            It_cm4=Decimal(v["It"]) * CM4, Iw_cm6=Decimal(v["Iw"]) * CHANNEL_IW_SCALE * CM6,
            yM_cm=Decimal(v["zm"]) * CM,
            source=source))
    return rows


def angles(folder, source):
    rows = []
    for key, v in load(folder, "arcelor_l.json").items():
        h, b, t = Decimal(v["h"]), Decimal(v["b"]), Decimal(v["t"])
        if h != b:
            raise ValueError("unequal angle " + key)
        # The catalogue gives the centroid distances ys, zs at a tenth of
        # their value (its W_el = I / (h - z_s) and u1 = sqrt(2) z_s of the
        # same row hold with ten times the value): corrected here.
        zs = Decimal(v["zs"]) * 10
        ys = Decimal(v["ys"]) * 10
        Iu, Iv = Decimal(v["Iu"]) * CM4, Decimal(v["Iv"]) * CM4
        vdist, u1, u2 = Decimal(v["v"]) * CM, Decimal(v["u1"]) * CM, Decimal(v["u2"]) * CM
        size = f"{text(h * MM)}X{text(t * MM)}"
        rows.append(row(
            name="L" + size, kind="L", type="32", series="L",
            h_mm=h * MM, b_mm=b * MM, tw_mm=t * MM, tf_mm=t * MM,
            r1_mm=Decimal(v["r1"]) * MM, r2_mm=Decimal(v["r2"]) * MM,
            A_cm2=Decimal(v["A"]) * CM2, G_kg_m=Decimal(v["P"]),
            zs_cm=zs * CM, ys_cm=ys * CM,
            # Principal axis 1 (u, the axis of symmetry) at 45 degrees.
            tan_alpha=Decimal(1),
            Iy_cm4=Decimal(v["Iz"]) * CM4, Iz_cm4=Decimal(v["Iy"]) * CM4,
            I1_cm4=Iu, I2_cm4=Iv,
            # About u both leg tips lie at v; about v the heel lies at u1, the tips at u2.
            W1neg_cm3=float(Iu / vdist), W1pos_cm3=float(Iu / vdist),
            W2neg_cm3=float(Iv / u2), W2pos_cm3=float(Iv / u1),
            i1_cm=Decimal(v["iu"]) * CM, i2_cm=Decimal(v["iv"]) * CM,
            # Shear centre at the crossing of the leg mid-lines.
            yM_cm=(ys - t / 2) * CM,
            source=source))
    return rows


def hollow(folder, file, source):
    rows = []
    for key, v in load(folder, file).items():
        h, b, t = Decimal(v["h"]), Decimal(v["b"]), Decimal(v["e"])
        name = f"MSH{text(h * MM)}X{text(b * MM)}X{text(t * MM)}"
        I1, I2 = Decimal(v["Iz"]), Decimal(v["Iy"])
        rows.append(row(
            name=name, kind="R", type="26" if h != b else "27",
            series="RHS" if h != b else "SHS",
            h_mm=h * MM, b_mm=b * MM, tw_mm=t * MM, tf_mm=t * MM,
            # EN 10210-2 computes with the corner radii 1.5 t outside and t inside.
            r1_mm=Decimal("1.5") * t * MM, r2_mm=t * MM,
            A_cm2=Decimal(v["A"]) * CM2, G_kg_m=Decimal(v["P"]),
            zs_cm=h * CM / 2, ys_cm=b * CM / 2, tan_alpha=Decimal(0),
            Iy_cm4=I1 * CM4, Iz_cm4=I2 * CM4, I1_cm4=I1 * CM4, I2_cm4=I2 * CM4,
            W1neg_cm3=Decimal(v["Wzel"]) * CM3, W1pos_cm3=Decimal(v["Wzel"]) * CM3,
            W2neg_cm3=Decimal(v["Wyel"]) * CM3, W2pos_cm3=Decimal(v["Wyel"]) * CM3,
            Wply_cm3=Decimal(v["Wzpl"]) * CM3, Wplz_cm3=Decimal(v["Wypl"]) * CM3,
            i1_cm=Decimal(v["iz"]) * CM, i2_cm=Decimal(v["iy"]) * CM,
            It_cm4=Decimal(v["It"]) * CM4,
            source=source))
    return rows


def tube_row(D_mm, t_mm, source, copied=None):
    D, t = float(D_mm) / 10, float(t_mm) / 10  # cm
    d = D - 2 * t
    A = math.pi / 4 * (D * D - d * d)
    I = math.pi / 64 * (D ** 4 - d ** 4)
    W = 2 * I / D
    Wpl = (D ** 3 - d ** 3) / 6
    i = math.sqrt(I / A)
    vals = dict(A_cm2=A, G_kg_m=A * 0.785, Iy_cm4=I, Iz_cm4=I, I1_cm4=I, I2_cm4=I,
                W1neg_cm3=W, W1pos_cm3=W, W2neg_cm3=W, W2pos_cm3=W,
                Wply_cm3=Wpl, Wplz_cm3=Wpl, i1_cm=i, i2_cm=i, It_cm4=2 * I)
    if copied:
        vals = copied
    return row(name=f"R{text(D_mm)}X{text(t_mm)}", kind="K", type="24", series="CHS",
               h_mm=D_mm, b_mm=D_mm, tw_mm=t_mm, tf_mm=t_mm,
               zs_cm=Decimal(str(D_mm)) / 20, ys_cm=Decimal(str(D_mm)) / 20,
               tan_alpha=Decimal(0), source=source, **vals)


# The round-tube lists of the program: diameters (mm) with their ranges of
# wall thicknesses; must agree with src/profiles/profile_table.cpp.
TUBE_THICKNESSES = ["1.0", "1.2", "1.4", "1.6", "1.8", "2.0", "2.3", "2.6", "2.9", "3.2", "3.6",
                    "4.0", "4.5", "5.0", "5.6", "6.3", "7.1", "8.0", "8.8", "10.0", "11.0", "12.5",
                    "14.2", "16.0", "17.5", "20.0", "22.2", "25.0", "28.0", "30.0", "32.0", "36.0",
                    "40.0", "45.0", "50.0", "55.0", "60.0", "65.0"]
TUBE_DIAMETERS = [
    ("10.2", 0, 7), ("13.5", 0, 10), ("16.0", 0, 11), ("17.2", 0, 12), ("19.0", 0, 13),
    ("20.0", 0, 13), ("21.3", 0, 13), ("25.0", 0, 15), ("26.9", 0, 16), ("30.0", 0, 16),
    ("31.8", 0, 17), ("33.7", 0, 17), ("38.0", 0, 18), ("42.4", 1, 19), ("44.5", 1, 20),
    ("48.3", 1, 21), ("51.0", 1, 22), ("54.0", 1, 22), ("57.0", 1, 23), ("60.3", 1, 23),
    ("63.5", 2, 23), ("70.0", 3, 24), ("73.0", 3, 24), ("76.1", 3, 25), ("82.5", 3, 26),
    ("88.9", 3, 27), ("101.6", 5, 28), ("108.0", 5, 29), ("114.3", 5, 30), ("127.0", 5, 31),
    ("133.0", 5, 31), ("139.7", 5, 32), ("152.4", 5, 33), ("159.0", 5, 33), ("168.3", 8, 34),
    ("177.8", 8, 35), ("193.7", 8, 36), ("219.1", 9, 37), ("244.5", 9, 37), ("273.0", 9, 37),
    ("298.5", 9, 37), ("323.9", 9, 37), ("355.6", 9, 37), ("406.4", 10, 37), ("457.0", 10, 37),
    ("508.0", 10, 37), ("559.0", 12, 37), ("610.0", 12, 37), ("660.0", 12, 37), ("711.0", 12, 30),
    ("762.0", 12, 31), ("813.0", 12, 32), ("864.0", 12, 32), ("914.0", 12, 32), ("1016.0", 12, 32),
]


def tubes(folder, source, computed_source):
    catalogue = {}
    for key, v in load(folder, "en_10210_chs.json").items():
        D, t = Decimal(v["D"]) * MM, Decimal(text(Decimal(v["t"]) * MM))
        catalogue[(text(D), text(t))] = dict(
            A_cm2=Decimal(v["A"]) * CM2, G_kg_m=Decimal(v["P"]),
            Iy_cm4=Decimal(v["Iz"]) * CM4, Iz_cm4=Decimal(v["Iy"]) * CM4,
            I1_cm4=Decimal(v["Iz"]) * CM4, I2_cm4=Decimal(v["Iy"]) * CM4,
            W1neg_cm3=Decimal(v["Wzel"]) * CM3, W1pos_cm3=Decimal(v["Wzel"]) * CM3,
            W2neg_cm3=Decimal(v["Wyel"]) * CM3, W2pos_cm3=Decimal(v["Wyel"]) * CM3,
            Wply_cm3=Decimal(v["Wzpl"]) * CM3, Wplz_cm3=Decimal(v["Wypl"]) * CM3,
            i1_cm=Decimal(v["iz"]) * CM, i2_cm=Decimal(v["iy"]) * CM,
            It_cm4=Decimal(v["It"]) * CM4)
    rows, seen = [], set()
    for (D, t), vals in catalogue.items():
        rows.append(tube_row(Decimal(D), Decimal(t), source, vals))
        seen.add((D, t))
    for D, first, last in TUBE_DIAMETERS:
        for t in TUBE_THICKNESSES[first:last + 1]:
            key = (text(Decimal(D)), text(Decimal(t)))
            if key in seen:
                continue
            seen.add(key)
            rows.append(tube_row(Decimal(D), Decimal(t), computed_source))
    return rows


def main():
    folder = sys.argv[1]
    # Source codes of the rows; data/profiles/README.md explains them.
    arcelor = "catalogue"
    en10210 = "EN10210"
    computed = "ring"
    rows = []
    rows += i_sections(folder, "arcelor_ipe.json", arcelor)
    rows += i_sections(folder, "arcelor_he.json", arcelor)
    rows += i_sections(folder, "arcelor_hl.json", arcelor)
    rows += i_sections(folder, "arcelor_ipn.json", arcelor)
    rows += channels(folder, arcelor)
    rows += angles(folder, arcelor)
    rows += hollow(folder, "en_10210_rhs.json", en10210)
    rows += hollow(folder, "en_10210_shs.json", en10210)
    rows += tubes(folder, en10210, computed)
    names = [r["name"] for r in rows]
    dup = {n for n in names if names.count(n) > 1}
    if dup:
        raise ValueError("duplicate names " + ", ".join(sorted(dup)))
    rows.sort(key=lambda r: r["name"].encode())
    print(",".join(COLUMNS))
    for r in rows:
        print(",".join(r[c] for c in COLUMNS))


if __name__ == "__main__":
    main()
