#!/usr/bin/env python3
"""Writes the game's three data tables under assets/DataFiles/, deterministically.

    python3 tools/make_data_tables.py            # writes the tables
    python3 tools/make_data_tables.py --check    # fails when the shipped tables differ

Every player is fictional: each team has a hand-picked list of given names and surnames, paired
in order (the i-th given name with the i-th surname), chosen so that no pair is a real
cricketer's name. Values come from the team's rating, the player's role and a hash of his name,
so a rerun writes the same bytes.
"""
import argparse
import hashlib
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "assets", "DataFiles")

COLUMNS = [
    "Player Name", "Player Display Name", "Team Name", "Short TName", "Wicket Keeper", "Batsman",
    "Bowler", "Captain", "Batting Order", "Bowler Type", "Min Speed", "Max Speed", "Min Swing",
    "Max Swing", "Min Bounce Factor", "Max Bounce Factor", "Batsman Type", "Batting Style",
    "Min Early Timing", "Max Early Timing", "Min Late Timing", "Max Late Timing", "Min Shot Power",
    "Max Shot Power", "Skin Tone", "Hair Type", "Facial Hair Type", "Bowling Action",
]

LIGHT = ["skin_light", "skin_light1", "skin_light", "skin_medium", "skin_light1"]
MEDIUM = ["skin_medium", "skin_medium1", "skin_medium", "skin_dark", "skin_medium1"]
DARK = ["skin_dark", "skin_dark1", "skin_dark", "skin_medium1", "skin_dark1"]
MIXED = ["skin_light", "skin_medium", "skin_dark", "skin_medium1", "skin_dark1", "skin_light1"]

# name, short name, rating (0..1), skin tones, squad size, given names, surnames.
TEAMS = [
    ("Australia", "AUS", 0.92, LIGHT, 18,
     "Callum Brody Lachlan Hamish Declan Jarrah Fletcher Toby Angus Riley Corey Kieran Bailey Flynn Darcy Jonah Mitchell Harvey",
     "Whitcombe Pellingham Ardley Korrigan Tremayne Bexley Marrowby Quinlivan Straddock Hollenby Carrabine Dunmore Brackenridge Fennimore Oakhurst Wexcombe Tillbrook Garrabrant"),
    ("India", "IND", 0.93, MEDIUM, 18,
     "Aarav Vihaan Ishaan Kabir Reyansh Advait Dhruv Arnav Vivaan Shaurya Atharv Ayaan Pranav Tejas Nikhil Siddhant Omkar Yash",
     "Kelkar Bhatkhande Ranade Karnik Athavale Mhatre Sabnis Ghanekar Tamhane Parulekar Inamdar Moghe Joglekar Marathe Sathaye Godbole Dandekar Karandikar"),
    ("England", "ENG", 0.88, LIGHT, 17,
     "Oliver Harry Jack George Freddie Alfie Archie Theo Rory Barnaby Rupert Felix Edmund Jasper Miles Hugo Tobias",
     "Ashcombe Thornbury Pemberley Hartwell Kingswood Blakemore Cheverton Fairbourne Lydgate Ravenhill Marchbank Stanbridge Ellerby Coldharbour Penhallow Draycott Winterbourne"),
    ("New Zealand", "NZ", 0.84, LIGHT, 16,
     "Nikau Tane Hemi Wiremu Liam Cooper Blake Finn Ethan Caleb Logan Isaac Keegan Matiu Rawiri Sione",
     "Kereama Tautahi Rangiwai Hollister McTavish Dunleavy Calloway Brightwater Kaihau Pohatu Wainui Arkwright Strathmore Teariki Matenga Faleolo"),
    ("South Africa", "SA", 0.86, MIXED, 17,
     "Pieter Johan Thabo Sipho Ruan Dewald Lwazi Wian Jandre Mpho Tebogo Francois Lungelo Ettienne Bongani Riaan Heinrich",
     "Vermaak Bezuidenhoudt Mabaso Ntuli Lategan Coetsee Mokoena Schalkwyk Opperman Mahlangu Zungu Hattingh Sithole Badenhorst Msimang Greyling Malherbe"),
    ("Pakistan", "PAK", 0.83, MEDIUM, 18,
     "Ahsan Zohaib Hamza Ubaid Talha Arsalan Muneeb Saad Farhan Shayan Raheel Waleed Owais Huzaifa Anas Sameer Kamil Zain",
     "Siddiqui Kazmi Naqvi Lodhi Bukhari Gilani Tarar Warraich Khattak Mirza Baig Soomro Memon Jafri Abbasi Kiyani Rajput Qureshi"),
    ("West Indies", "WI", 0.76, DARK, 16,
     "Jermaine Rashawn Devonte Tariq Akeem Jaden Keon Rohan Leroy Andre Kirk Jamal Shane Orville Kemar Desmond",
     "Fontaine Beckford Mottley Grantham Lashley Pilgrim Inniss Trotman Babb Quashie Skeete Harewood Callender Layne Stoute Oxley"),
    ("Sri Lanka", "SL", 0.77, MEDIUM, 16,
     "Kavindu Sahan Pasindu Chamod Nipun Dulaj Ravindu Hasitha Sanjula Yasiru Dinesh Kasun Shehan Malith Gihan Lakshan",
     "Abeysekera Gunasinghe Wijesooriya Amarasekara Kodituwakku Ekanayake Jayatilleke Rathnasiri Palihawadana Wanigasekara Kariyawasam Edirisinghe Rupasinghe Pathiraja Siriwardena Ilangakoon"),
    ("Bangladesh", "BAN", 0.72, MEDIUM, 16,
     "Arif Rakib Sajid Fahim Tanvir Shoaib Rifat Jubayer Mahin Ashik Zubair Raihan Mehrab Ornob Ridoy Imtiaz",
     "Talukder Bhuiyan Majumder Sikder Mridha Howlader Khondoker Mollah Patwary Munshi Pramanik Biswas Dewan Akand Sarder Chakladar"),
    ("Afghanistan", "AFG", 0.74, MEDIUM, 16,
     "Bilal Jawed Mansoor Nasir Qadeer Tariq Wahid Yama Zabihullah Habib Ajmal Baryalai Emal Hikmat Khalid Lutfullah",
     "Popalzai Hotak Tokhi Mohmand Waziri Niazai Tarakai Andar Kharoti Ludin Sahak Amiri Sulaimankhel Achakzai Taniwal Zarifi"),
    ("Zimbabwe", "ZIM", 0.62, DARK, 15,
     "Farai Kudzai Tapiwa Nyasha Simbarashe Takudzwa Tonderai Munyaradzi Tawanda Tinashe Tafadzwa Rutendo Clive Gareth Anesu",
     "Chikwanha Makoni Nyathi Chiweshe Mawere Gumbo Ncube Mhlanga Zvobgo Chinyama Mutendi Mafukidze Musekiwa Maposa Mukuhwa"),
    ("Canada", "CAN", 0.50, MIXED, 15,
     "Connor Mathieu Gavin Raj Dev Jaskaran Owen Ryan Amrit Keshav Colin Nolan Devin Harjot Evan",
     "Beaulieu Ouellette Threlkeld Malhi Grewal Aujla MacInnis Desrosiers Bains Rampersad Larocque Fairweather Soobrian Mangat Kowalczyk"),
    ("Ireland", "IRE", 0.60, LIGHT, 16,
     "Cathal Eoin Darragh Ronan Padraig Cian Tadhg Oisin Niall Diarmuid Colm Shane Kieran Conor Aidan Declan",
     "Brannigan Fitzmaurice Kinsella Dunphy Mulqueen Gallagher Quirke Hennessy Corcoran Lenihan Tierney Donnellan Brosnan Rafferty Mulcahy Costigan"),
    ("Netherlands", "NED", 0.56, LIGHT, 15,
     "Daan Sem Thijs Lars Ruben Niels Stijn Koen Milan Jorrit Wouter Ruud Sander Gijs Tijmen",
     "Hoogendijk Verhoeven Bakkerveld Dijkstra Oosterhout Vlaskamp Haverkort Wijnberg Brouwers Steenbergen Pijnacker Kalverda Blankenstein van_Rossum Brinkhorst"),
    ("Scotland", "SCO", 0.55, LIGHT, 15,
     "Euan Ruaridh Fergus Alasdair Struan Lewis Murdo Innes Gregor Finlay Hamish Blair Duncan Kenneth Iain",
     "Strachan Cairncross Buchanan Menzies Kilbride Abernethy Galbraith Rutherford Balfour Carmichael Dalgleish Ogilvie Kinloch Urquhart Pitcairn"),
]

# The default eleven by batting order, then the reserves. Roles: BAT batsman, AR all-rounder,
# WK keeper who bats, FAST and MED pace bowlers, SPIN spinner. The captain bats at three.
ELEVEN = ["BAT", "BAT", "BAT", "BAT", "AR_MED", "WK", "AR_SPIN", "FAST", "MED", "SPIN", "FAST"]
RESERVES = ["BAT", "FAST", "SPIN", "AR_MED", "WK", "BAT", "MED"]
CAPTAIN_ORDER = 2


def unit(name, salt):
    """A stable value in [0, 1) from the player's name."""
    digest = hashlib.sha256((salt + ":" + name).encode()).digest()
    return int.from_bytes(digest[:4], "big") / 2**32


def pick(name, salt, options):
    return options[int(unit(name, salt) * len(options))]


def span(low, width, quality, name, salt):
    """A (min, max) range within [0, 1] whose level rises with quality."""
    lo = low + 0.30 * quality + 0.06 * (unit(name, salt) - 0.5)
    hi = lo + width + 0.05 * unit(name, salt + "+")
    lo, hi = max(0.05, min(lo, 0.90)), max(0.10, min(hi, 0.99))
    return round(lo, 2), round(max(hi, lo + 0.05), 2)


def batting(role, quality, name):
    base = {"BAT": 0.42, "WK": 0.36, "AR_MED": 0.32, "AR_SPIN": 0.30}.get(role, 0.12)
    early = span(base, 0.22, quality, name, "early")
    late = span(base, 0.22, quality, name, "late")
    # Power below timing: the outcome model's target rate follows the side's rating, and strokes
    # at full power carry too many planned singles to the rope.
    power = span(max(0.12, base - 0.20), 0.20, quality, name, "power")
    hand = "LHB" if unit(name, "hand") < 0.3 else "RHB"
    if role == "BAT" or role == "WK":
        style = pick(name, "style", ["Aggressive", "Moderate", "Aggressive", "Defensive"])
    elif role.startswith("AR"):
        style = pick(name, "style", ["Aggressive", "Moderate"])
    else:
        style = pick(name, "style", ["Defensive", "Moderate"])
    return early, late, power, hand, style


def bowling(role, quality, name):
    kind = {"FAST": "FAST", "MED": "MED", "AR_MED": "MED", "SPIN": "SPIN", "AR_SPIN": "SPIN"}.get(role)
    left = unit(name, "arm") < 0.25
    if kind == "FAST":
        btype, action = ("LAF" if left else "RAF"), pick(name, "action", ["fast_0", "fast_1"])
        speed, swing, bounce = (0.55, 0.10), (0.30, 0.20), (0.42, 0.20)
    elif kind == "MED":
        btype, action = ("LAMF" if left else "RAMF"), pick(name, "action", ["medium_0", "medium_1"])
        speed, swing, bounce = (0.40, 0.12), (0.38, 0.20), (0.36, 0.20)
    elif kind == "SPIN":
        btype = pick(name, "spin", ["RAOS", "LAOS", "RALS", "LALS"])
        action = pick(name, "action", ["spin_0", "spin_1", "spin_2"])
        speed, swing, bounce = (0.00, 0.10), (0.45, 0.20), (0.30, 0.18)
    else:  # a batsman or keeper who turns his arm over now and then
        btype, action = pick(name, "part", ["RAOS", "RAMF"]), "medium_0"
        speed, swing, bounce = (0.30, 0.10), (0.10, 0.10), (0.10, 0.10)
        quality *= 0.5
        if btype == "RAOS":
            action = "spin_0"
            speed = (0.00, 0.10)
    if role.startswith("AR"):
        quality *= 0.9
    return (btype, action, span(speed[0], speed[1], quality, name, "speed"),
            span(swing[0], swing[1], quality, name, "swing"), span(bounce[0], bounce[1], quality, name, "bounce"))


def number(value):
    return "%.2f" % value


def player_rows(team, short, rating, tones, size, given, surnames):
    givens, families = given.split(), [s.replace("_", " ") for s in surnames.split()]
    assert len(givens) >= size and len(families) >= size, team
    roles = (ELEVEN + RESERVES)[:size]
    rows = []
    for order, role in enumerate(roles):
        name = givens[order] + " " + families[order]
        display = givens[order][0] + ". " + families[order]
        quality = max(0.0, min(1.0, rating * (0.88 + 0.2 * unit(name, "form")) - (0.08 if order > 10 else 0.0)))
        early, late, power, hand, style = batting(role, quality, name)
        btype, action, speed, swing, bounce = bowling(role, quality, name)
        bats = role in ("BAT", "WK") or role.startswith("AR")
        bowls = role in ("FAST", "MED", "SPIN") or role.startswith("AR")
        rows.append([
            name, display, team, short, "1" if role == "WK" else "0", "1" if bats else "0",
            "1" if bowls else "0", "1" if order == CAPTAIN_ORDER else "0", str(order), btype,
            number(speed[0]), number(speed[1]), number(swing[0]), number(swing[1]),
            number(bounce[0]), number(bounce[1]), hand, style,
            number(early[0]), number(early[1]), number(late[0]), number(late[1]),
            number(power[0]), number(power[1]),
            pick(name, "skin", tones), pick(name, "hair", ["none", "hair_1", "hair_2", "hair_3"]),
            pick(name, "face", ["facial_0", "facial_1", "facial_2", "facial_3"]), action,
        ])
    return rows


def teams_table():
    lines = [",".join(COLUMNS)]
    for team in TEAMS:
        lines += [",".join(row) for row in player_rows(*team)]
    return "\n".join(lines) + "\n"


def configurations_table():
    header = ["shotPowerPercentageAtAnimationSpeed1X", "shotMaxPowerAtFastFramePercentage", "maxAnimSpeed",
              "earlyTimingPercentage", "lateTimingPercentage", "powerMultiplier", "versionNumber",
              "maxSkillLevel", "minBounce", "maxBounce", "minSpeed", "maxSpeed", "minSwing", "maxSwing",
              "maxShotHeight", "availableTeams", "shortTeamNames"]
    # The highest card level is 3. Speeds are path points to the stumps at 0.02 s each, a bowler's
    # speed value v giving maxSpeed - v x (maxSpeed - minSpeed) points, which the speed read-out
    # shows as 116.75 - 0.662 x points mph: a fast bowler's quickest ball (v about 0.92) takes 45
    # points, 87 mph, a medium pacer's 55, 80 mph, a spinner's 80 to 87, 59 to 64 mph.
    # Timing: a stroke meets the ball half a second into its clip, so a fast ball is perfectly
    # timed by a swipe about a third of a second after the release. A stroke up to about 1.5 times
    # sped up still connects (late: the batsman's late share, about two thirds, of 34 % of
    # maxAnimSpeed 7), and maxAnimSpeed grades it: near perfect, then late at that limit. Early,
    # the grade falls with the share of the time already gone: with the early share at 250 %
    # (about 1.6 for a top-order batsman) a fast ball swiped 0.13 s early reads early. Exact timing
    # reads 0.5 (the power share at speed 1 is 100), and a sped-up stroke keeps its power.
    row = ["100", "100", "7", "250", "34", "40", "1", "3", "0", "1", "40", "100", "1", "5", "0.7",
           "+".join(t[0] for t in TEAMS), "+".join(t[1] for t in TEAMS)]
    return ",".join(header) + "\n" + ",".join(row) + "\n"


def pitches_table():
    return "Pitch Type,Bounce,Swing Factor\nDry,0.85,0.70\nGreen,0.95,1.00\nDusty,0.70,0.55\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="compare with the shipped tables instead of writing")
    args = parser.parse_args()
    tables = {
        "Cricket Data - Teams.csv": teams_table(),
        "Cricket Data - Game Configurations.csv": configurations_table(),
        "Cricket Data - Pitches.csv": pitches_table(),
    }
    os.makedirs(OUT, exist_ok=True)
    stale = []
    for name, text in tables.items():
        path = os.path.join(OUT, name)
        if args.check:
            with open(path, encoding="utf-8", newline="") as shipped:
                if shipped.read() != text:
                    stale.append(name)
        else:
            with open(path, "w", encoding="utf-8", newline="") as out:
                out.write(text)
    if stale:
        sys.exit("differ from the generator: " + ", ".join(stale))


if __name__ == "__main__":
    main()
