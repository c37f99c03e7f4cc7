#!/usr/bin/env python3
"""Writes the game library document that the client ships with.

The document is a small but complete game: every one of the 33 libraries is filled, the ids
that the client looks up by constant exist, and every record refers only to records that exist
(characters, tiers, modifiers, bundles, bosses, elements, banners, dungeons, steps).

Output, in the streaming assets (data/StreamingAssets unless --out says otherwise), one
document per shipped language (en, de), the same game with that language's texts:
  Library_<locale>.txt  the document as plain JSON, for reading and review
  Library_<locale>.bin  the same bytes gzip-compressed: the shipped copy the client restores
  LibraryList.txt       the list of shipped documents per locale
  BundlesCacheInfo.txt  the bundles shipped in StreamingAssets (with --bundle-info)

The output is committed, so the build never runs this script. Run it again after a change:
  python3 tools/library/make_sample_library.py

Bundle records name the folders of data/bundles/ by title. --bundle-info takes the CRC and the
size of each packed bundle from the packer's output folder (bundles_<name>.bundle and
bundles_<name>.bundle.json) and writes BundlesCacheInfo.txt, the list of the shipped ones;
records without a packed bundle keep placeholder CRCs. --web-bundle-info does the same for the
bundles the development server hosts (data/devserver/static/bundles/, packed the same way),
which are not shipped. scripts/pack-library does all of it, and tests fail when the library and
the packed bundles disagree.
"""

import argparse
import gzip
import json
import os
import re
import sys

sys.dont_write_bytecode = True  # keeps the tools folder free of caches

import locale_texts  # noqa: E402
import locale_texts_de  # noqa: E402

VERSION = "sample-1.0"
DEFAULT_LOCALE = "en"
# The shipped languages in the order the language window lists them: code, the name its button
# shows, the texts.
LANGUAGES = [
    ("en", "English", locale_texts.LOCALE),
    ("de", "Deutsch", locale_texts_de.LOCALE),
]

# Targeting rules: the first passes for every player.
EVERYONE = [{"id": 1, "data": {"all": True}}]


def level_range(low, high):
    return [{"id": 1, "data": {"level": {"min": low, "max": high}}}]


# ---- Drops and prices ------------------------------------------------------------------------

def currency1(amount):
    return {"id": 1, "data": {"currency1": amount}}


def currency2(amount):
    return {"id": 2, "data": {"currency2": amount}}


def energy(amount):
    return {"id": 3, "data": {"energy": amount}}


def modifiers(*entries):
    return {"id": 4, "data": {"modifiers": [{"id": m, "count": c} for m, c in entries]}}


def user_xp(amount):
    return {"id": 5, "data": {"userXp": amount}}


def cards(*ids):
    return {"id": 6, "data": {"cards": [{"id": i, "image": "", "age": 0} for i in ids]}}


def parts(*entries):
    return {"id": 7, "data": {"parts": [{"id": m, "count": c} for m, c in entries]}}


def slot(count):
    return {"id": 9, "data": {"slot": count}}


def energy_full():
    return {"id": 12, "data": {}}


def bundle_currency(currency_id, low, high):
    return {"id": 13, "data": {"currency": [{"id": currency_id, "min": low, "max": high}]}}


def bundle_modifier_tier(tier, low, high):
    return {"id": 14, "data": {"modifierTiers": [{"id": tier, "min": low, "max": high}]}}


def bundle_char_tier(tier, low, high):
    return {"id": 15, "data": {"charTiers": [{"id": tier, "min": low, "max": high}]}}


def price(kind, amount):
    field = {1: "currency1", 2: "currency2", 3: "energy", 5: "count"}[kind]
    return {"_id": kind, "id": kind, "data": {field: amount}}


# ---- Bundles ---------------------------------------------------------------------------------

def bundle_file(name, crc, size):
    # The shipped copy of "<name>.bundle" is StreamingAssets/bundles_<name>.bundle; the static
    # host serves the same path.
    return {"version": 1, "crc": crc, "binary": name + ".bundle",
            "dependencies": [], "size": size, "type": ""}


def bundle(bundle_id, name, crc, size, in_build):
    return {"id": bundle_id, "title": name, "file": bundle_file(name, crc, size),
            "variant": [], "inBuild": in_build}


BUNDLES = [
    bundle(2, "fonts_eu", "1A2B3C4D", 412000, True),
    bundle(3, "game_ui", "2B3C4D5E", 2150000, True),
    bundle(6, "audio_shared", "3C4D5E6F", 860000, True),
    bundle(7, "fonts_ch", "4D5E6F70", 3900000, False),
    bundle(8, "fonts_jp", "5E6F7081", 3400000, False),
    bundle(9, "fonts_kr", "6F708192", 2800000, False),
    bundle(11, "dungeon_catacombs", "708192A3", 640000, False),
    bundle(12, "dungeon_citadel", "8192A3B4", 710000, False),
    bundle(13, "dungeon_winter", "92A3B4C5", 590000, False),
    bundle(21, "boss_gravekeeper", "A3B4C5D6", 220000, False),
    bundle(22, "boss_bone_queen", "B4C5D6E7", 230000, False),
    bundle(23, "boss_iron_warden", "C5D6E7F8", 240000, False),
    bundle(24, "boss_storm_tyrant", "D6E7F809", 250000, False),
    bundle(25, "boss_frost_maw", "E7F8091A", 210000, False),
    bundle(31, "modifiers", "F8091A2B", 330000, False),
]

# ---- Characters ------------------------------------------------------------------------------

COMMON, RARE, EPIC, LEGENDARY, ONBOARDING = 1, 2, 3, 4, 5

# id, rarity, type, prompt
CHARACTERS = [
    (101, ONBOARDING, "Tutorial", "A cheerful squire who polishes every helmet twice."),
    (102, ONBOARDING, "Tutorial", "A shy herbalist with a pocket full of thistles."),
    (103, ONBOARDING, "Tutorial", "A street juggler who never drops a torch."),
    (201, COMMON, "Basic", "A tavern bard with more songs than coins."),
    (202, COMMON, "Basic", "A gate guard who has seen everything twice."),
    (203, COMMON, "Basic", "A river smuggler who hates bridges."),
    (204, COMMON, "Basic", "A miller who wrestles oxen for fun."),
    (301, RARE, "Basic", "A masked duellist of the night markets."),
    (302, RARE, "Basic", "A storm-caller from the salt marshes."),
    (303, RARE, "Basic", "A clockwork knight with a borrowed heart."),
    (401, EPIC, "Basic", "A vampire countess who collects lullabies."),
    (402, EPIC, "Basic", "A lich scholar still finishing his thesis."),
    (501, LEGENDARY, "Basic", "The dragon empress of the ember peaks."),
    (502, LEGENDARY, "Basic", "The nameless king under the lake."),
]


def characters():
    return [{"id": i, "startSlots": 1, "type": t, "rarity": r, "bundle": 0, "prompt": p}
            for i, r, t, p in CHARACTERS]


def chars_of(rarity):
    return [i for i, r, _, _ in CHARACTERS if r == rarity]


def char_tiers():
    names = {ONBOARDING: "Apprentices", COMMON: "Townsfolk", RARE: "Adventurers",
             EPIC: "Nobles of the night", LEGENDARY: "Legends"}
    return [{"id": rarity, "title": names[rarity],
             "description": names[rarity] + " of the realm.", "rarity": rarity,
             "chars": [{"char": c} for c in chars_of(rarity)]}
            for rarity in (COMMON, RARE, EPIC, LEGENDARY, ONBOARDING)]


def char_levels():
    levels = []
    for level in range(1, 11):
        levels.append({
            "id": level,
            "xp": 0 if level == 1 else 50 * (level - 1) * level,
            "drop": [currency2(50 * level)],
            "battleWinnerDrop": [currency2(20 + 5 * level), user_xp(10)],
            "battleLoserDrop": [currency2(5 + level), user_xp(3)],
            "battleSendDrop": [user_xp(2)],
        })
    return levels


def char_rarities():
    # rarity: title, coins per modification step, burn duration, modification duration
    table = {
        COMMON: ("Common", (100, 150, 250), 259200, 1800),
        RARE: ("Rare", (200, 300, 450), 345600, 3600),
        EPIC: ("Epic", (400, 600, 900), 432000, 7200),
        LEGENDARY: ("Legendary", (800, 1200, 1800), 604800, 14400),
        ONBOARDING: ("Common", (50, 100, 150), 259200, 60),
    }
    rarities = []
    for rarity, (title, steps, burn, modify) in table.items():
        rarities.append({
            "id": rarity,
            "title": title,
            "modificationPrice": [{"price": [price(2, coins)]} for coins in steps],
            # slotsMaxCount is 4: the first slot opens at level 1, the other three here.
            "slotLevel": [3, 5, 8],
            "modificationDuration": modify,
            "duration": burn,
            "baseDrop": [currency2(10 * rarity)],
            "levelDrop": [user_xp(5 * rarity)],
        })
    return rarities


# ---- Modifiers -------------------------------------------------------------------------------

# id, title, rarity
MODIFIERS = [
    (1, "Rusty horseshoe", 1), (2, "Lucky feather", 1), (3, "Iron gauntlet", 1),
    (4, "Silver mirror", 2), (5, "Wolf pelt", 2),
    (6, "Phoenix ember", 3), (7, "Moonstone crown", 3),
    (8, "Dragon heart", 4),
    (9, "Winter rose", 5),
]


def modifier_records():
    return [{"id": i, "title": t, "description": "Fit it into a slot to change the card.",
             "parts": 5 * r, "rarity": r, "bundle": 31} for i, t, r in MODIFIERS]


def modifier_rarities():
    titles = {1: "Common", 2: "Rare", 3: "Epic", 4: "Legendary", 5: "Season"}
    return [{"id": r, "title": t, "drop": [currency2(15 * r)]} for r, t in titles.items()]


def modifier_tiers():
    return [
        {"id": 1, "modifiers": [{"modifier": m} for m in (1, 2, 3)]},
        {"id": 2, "modifiers": [{"modifier": m} for m in (4, 5)]},
        {"id": 3, "modifiers": [{"modifier": m} for m in (6, 7, 8)]},
    ]


# ---- Arenas, banners, events -----------------------------------------------------------------

def arenas():
    def arena(arena_id, title, kind, questions, enabled, order):
        return {"id": arena_id, "title": title, "type": kind,
                "questions": [{"question": q} for q in questions],
                "enabled": enabled, "order": order}
    return [
        arena(1, "Iron Ring", "Power", ["Who hits harder?", "Who lifts the anvil?"], True, 1),
        arena(2, "Mirror Hall", "Beauty", ["Who shines brighter?"], True, 2),
        arena(3, "Jester's Court", "Laughs", ["Who tells the better joke?"], True, 3),
        arena(4, "Haunted Crypt", "Fear", ["Who is scarier?", "Who would you run from?"],
              True, 4),
        arena(5, "Old Colosseum", "power", ["Who wins the crowd?"], False, 5),
    ]


def banners():
    # id: description, action, show delay, show duration
    table = {
        1: ("{charName} won the battle!", "Collect your reward", 0, 5),
        2: ("{charName} lost the battle.", "Train and try again", 0, 5),
        3: ("Your bet won!", "See the result", 0, 5),
        4: ("Your bet lost.", "Better luck next time", 0, 5),
        5: ("{charName} has mutated!", "See the new look", 0, 5),
        6: ("{charName} reached a new level!", "See the card", 0, 5),
        7: ("You reached a new level!", "Collect your reward", 0, 5),
        8: ("{charName} switched generation.", "See the card", 0, 5),
        9: ("You have unread events.", "Open events", 300, 5),
        10: ("{charName} has rested.", "Send to battle", 0, 5),
        11: ("A chest is within your reach.", "Open the shop", 900, 5),
        12: ("A card is about to burn!", "Save it", 600, 5),
        13: ("Your energy is full.", "Place a bet", 1800, 5),
        14: ("A quest is waiting for you.", "Open quests", 1800, 5),
        17: ("The realm is quiet today.", "", 0, 0),
        18: ("A dungeon boss awaits.", "Enter the dungeon", 0, 0),
    }
    return [{"id": i, "description": d, "banner": {"type": "info", "showDelay": delay},
             "showDuration": duration, "actionInfo": a}
            for i, (d, a, delay, duration) in table.items()]


def in_game_events():
    table = {
        1: ("Mutation", "A card mutated.", 5),
        2: ("Bet won", "A bet won.", 3),
        3: ("Bet lost", "A bet lost.", 4),
        4: ("Battle won", "A card won its battle.", 1),
        5: ("Battle lost", "A card lost its battle.", 2),
        6: ("Card level up", "A card gained a level.", 6),
        7: ("Player level up", "You gained a level.", 7),
        8: ("Generation switch", "A card switched generation.", 8),
    }
    return [{"id": i, "title": t, "description": d, "banner": b}
            for i, (t, d, b) in table.items()]


# ---- Bank and shop ---------------------------------------------------------------------------

SIMPLE_BANK, BANK_CHEST, SPECIAL_OFFER, SAVE_BURNING_CARD, STYLE_OFFER, READY_CHAR_OFFER = (
    1, 4, 6, 7, 8, 9)


def old_price_factor(percent_off):
    """The factor from a sale price back to the price before a discount of that percentage."""
    return round(100.0 / (100 - percent_off), 2)


def bank_item(item_id, title, kind, usd, drop, sequence, **extra):
    item = {
        "id": item_id, "title": title, "targeting": EVERYONE, "price": usd, "priceFactor": 0.0,
        "usdPrice": usd, "priceTargeting": usd, "discount": 0, "drop": drop, "randomDrop": [],
        "dailyDrop": [], "countDays": 0, "slotPosition": 0, "limitShop": 0,
        "limitShow": 0, "duration": 0, "cdShop": 0, "cdTimeout": 0, "textLocales": [],
        "firstColor": "#6B430E", "secondColor": "#4A2D08", "thirdColor": "#2E1B05",
        "minCurrency": 0, "maxCurrency": 0, "coef": 1, "sequence": sequence, "type": kind,
        "bundle": 0, "identificator": "ravelmoor.bank." + str(item_id), "showRanges": [],
        "linkBattlePass": 0, "linkBattlePassSecond": 0, "availablePB": False,
        "adShowsPrice": 0, "artName": 1, "preview": "", "description": "", "offer": 0,
    }
    item.update(extra)
    # An offer on sale shows its old price beside the new one: the price before the discount.
    if item["discount"] > 0 and "priceFactor" not in extra:
        item["priceFactor"] = old_price_factor(item["discount"])
    return item


def bank():
    return [
        bank_item(1, "Handful of diamonds", SIMPLE_BANK, 0.99, [currency1(80)], 1,
                  slotPosition=1),
        bank_item(2, "Pouch of diamonds", SIMPLE_BANK, 4.99, [currency1(450)], 2, discount=10,
                  slotPosition=2),
        bank_item(3, "Chest of diamonds", SIMPLE_BANK, 19.99, [currency1(2000)], 3,
                  discount=25, slotPosition=3),
        bank_item(4, "Royal chest", BANK_CHEST, 2.99,
                  [bundle_char_tier(2, 1, 1), bundle_modifier_tier(2, 1, 2)], 4, artName=3,
                  randomDrop=[{"drop": [cards(301)]}, {"drop": [cards(302)]},
                              {"drop": [cards(303)]}]),
        bank_item(5, "Starter offer", SPECIAL_OFFER, 1.99,
                  [currency1(200), currency2(2000), modifiers((4, 1))], 5, discount=50,
                  targeting=level_range(1, 10), duration=86400),
        bank_item(6, "Save the burning card", SAVE_BURNING_CARD, 0.99, [slot(1)], 6,
                  description="Keep the card that is about to burn."),
        bank_item(7, "Night style", STYLE_OFFER, 2.99, [modifiers((7, 1)), currency1(100)], 7,
                  textLocales=["Style ends in"], duration=172800,
                  dailyDrop=[currency2(300)], countDays=7),
        bank_item(8, "Ready legend", READY_CHAR_OFFER, 9.99, [cards(501)], 8, offer=1,
                  preview="ready_legend.png"),
    ]


def bank_types():
    return [{"id": t, "targeting": EVERYONE, "slotCount": n, "slotUpdate": u,
             "slotUpdateInterval": i}
            for t, n, u, i in ((SIMPLE_BANK, 3, False, 0), (BANK_CHEST, 1, False, 0),
                               (SPECIAL_OFFER, 1, True, 86400),
                               (SAVE_BURNING_CARD, 1, False, 0),
                               (STYLE_OFFER, 1, True, 172800),
                               (READY_CHAR_OFFER, 1, True, 86400))]


SHOP_TYPES = {
    1: "Chest", 2: "Energy", 3: "CharSlot", 4: "EnergyFull", 5: "BuyMod", 6: "BestChoice",
    7: "GiftFree", 8: "GiftAds", 9: "Coins", 10: "TempOffer", 11: "DungeonCardRecovery",
    12: "DungeonRestart",
}


def shop_item(item_id, title, kind, cost, drop, order, **extra):
    item = {
        "id": item_id, "title": title, "type": kind, "price": cost, "drop": drop,
        "randomDrop": [], "order": order, "cooldown": 0, "artName": 1, "targeting": EVERYONE,
        "slotPosition": 0, "sale": 0, "priceFactor": 0.0, "dayLimit": 0, "timer": 0,
        "firstColor": "#3E3757", "secondColor": "#2E2943", "thirdColor": "#221E33",
        "limitShop": 0, "limitShow": 0,
    }
    item.update(extra)
    if item["sale"] > 0 and "priceFactor" not in extra:
        item["priceFactor"] = old_price_factor(item["sale"])
    return item


def shop():
    return [
        shop_item(1, "Bronze chest", 1, [price(2, 500)],
                  [bundle_char_tier(1, 1, 1), bundle_currency(2, 100, 300)], 1, artName=1,
                  slotPosition=1),
        shop_item(2, "Silver chest", 1, [price(1, 60)],
                  [bundle_char_tier(2, 1, 1), bundle_modifier_tier(1, 1, 3)], 2, artName=2,
                  slotPosition=2),
        shop_item(3, "Gold chest", 1, [price(1, 180)],
                  [bundle_char_tier(3, 1, 1), bundle_modifier_tier(3, 1, 1)], 3, artName=3,
                  slotPosition=3, randomDrop=[{"drop": [cards(501)]}, {"drop": [cards(502)]}]),
        shop_item(4, "Energy flask", 2, [price(1, 20)], [energy(20)], 4),
        shop_item(5, "Card slot", 3, [price(1, 50)], [slot(1)], 5),
        shop_item(6, "Full energy", 4, [price(1, 40)], [energy_full()], 6),
        shop_item(7, "Lucky feather", 5, [price(2, 300)], [modifiers((2, 1))], 7),
        shop_item(8, "Phoenix ember parts", 5, [price(1, 30)], [parts((6, 5))], 8),
        shop_item(9, "Best choice", 6, [price(1, 120)], [currency2(5000), energy(30)], 9,
                  sale=30),
        shop_item(10, "Daily gift", 7, [], [currency2(100)], 10, dayLimit=1),
        shop_item(11, "Advert gift", 8, [price(5, 1)], [currency2(250)], 11, dayLimit=3),
        shop_item(12, "Sack of coins", 9, [price(1, 25)], [currency2(1500)], 12),
        shop_item(13, "Timed offer", 10, [price(1, 90)], [cards(402), modifiers((6, 1))], 13,
                  timer=21600, sale=50, targeting=level_range(2, 30)),
        shop_item(14, "Card recovery", 11, [price(1, 10)], [], 14),
        shop_item(15, "Dungeon replay", 12, [price(1, 15)], [], 15),
    ]


def shop_types():
    return [{"id": t, "targeting": EVERYONE, "slotCount": 3 if t == 1 else 1,
             "slotUpdate": t in (6, 10), "slotUpdateInterval": 86400 if t in (6, 10) else 0}
            for t in SHOP_TYPES]


def card_offers():
    return [{"id": 1, "systemName": "ready_legend", "duration": 86400, "cooldown": 604800,
             "characters": chars_of(LEGENDARY)}]


def bet_rewards():
    # The first chest wants more bets than the first-run tutorial's two votes of two: it comes
    # with the player's first bet of their own, not over the tutorial's screens.
    return [{"id": 1, "tasks": [
        {"count": 5, "drop": [currency2(200)], "randomDrop": []},
        {"count": 10, "drop": [energy(10)],
         "randomDrop": [{"drop": [modifiers((1, 1))]}, {"drop": [modifiers((2, 1))]}]},
        {"count": 25, "drop": [bundle_char_tier(2, 1, 1)], "randomDrop": []},
    ]}]


def hack_drops():
    return [
        {"id": 9, "drop": [currency2(100)]},
        {"id": 10, "drop": [currency2(200)]},
        {"id": 17, "drop": [energy_full()]},
    ]


def user_levels():
    levels = []
    for level in range(1, 21):
        levels.append({
            "id": level, "xp": 0 if level == 1 else 40 * (level - 1) * level,
            "drop": [currency1(5 * level), currency2(100 * level)],
            "energyAutoIncrementPeriod": 300, "energyAutoIncrementCount": 1,
            "maxEnergy": 30 + 2 * level, "artName": 1 + (level - 1) // 5,
            "maxBet": 2 + level // 4,
        })
    return levels


# ---- Dungeons --------------------------------------------------------------------------------

TEMPTATION, INTRIGUE, DOMINATION, SUBMISSION = 1, 2, 3, 4


def dungeon_elements():
    # Each element is strong against the next one and weak against the one before it.
    beats = {TEMPTATION: INTRIGUE, INTRIGUE: DOMINATION, DOMINATION: SUBMISSION,
             SUBMISSION: TEMPTATION}
    members = {
        TEMPTATION: [101, 201, 301, 401],
        INTRIGUE: [102, 202, 302, 501],
        DOMINATION: [103, 203, 303, 402],
        SUBMISSION: [204, 502],
    }
    titles = {TEMPTATION: "Temptation", INTRIGUE: "Intrigue", DOMINATION: "Domination",
              SUBMISSION: "Submission"}
    elements = []
    for element, title in titles.items():
        multipliers = []
        for target in titles:
            if beats[element] == target:
                factor = 1.5
            elif beats[target] == element:
                factor = 0.5
            else:
                factor = 1.0
            multipliers.append({"value": factor, "target": target})
        elements.append({"id": element, "title": title,
                         "description": title + " bends the will of its foes.",
                         "multipliers": multipliers,
                         "chars": [{"char": c} for c in members[element]]})
    return elements


def bosses():
    def boss(boss_id, title, hp, boss_type, attacks, bundle_id):
        return {"id": boss_id, "title": title, "description": title + " guards the way.",
                "hp": hp, "bossType": boss_type,
                "attacks": [{"power": p, "element": e} for p, e in attacks],
                "bundle": bundle_id}
    return [
        boss(1, "The Gravekeeper", 1200, 1, [(60, TEMPTATION), (80, INTRIGUE)], 21),
        boss(2, "The Bone Queen", 2000, 2, [(90, DOMINATION), (70, SUBMISSION),
                                            (110, TEMPTATION)], 22),
        boss(3, "The Iron Warden", 3500, 1, [(120, INTRIGUE), (150, DOMINATION)], 23),
        boss(4, "The Storm Tyrant", 6000, 3, [(180, SUBMISSION), (200, TEMPTATION),
                                              (160, INTRIGUE)], 24),
        boss(5, "The Frost Maw", 2500, 2, [(100, SUBMISSION), (130, DOMINATION)], 25),
    ]


def boss_types():
    return [{"id": 1}, {"id": 2}, {"id": 3}]


def char_rarity_scales(scale):
    return [{"value": scale * f, "charRarity": r}
            for r, f in ((ONBOARDING, 0.8), (COMMON, 1.0), (RARE, 1.5), (EPIC, 2.25),
                         (LEGENDARY, 3.5))]


def modifier_rarity_scales():
    return [{"value": f, "modifierRarity": r}
            for r, f in ((1, 1.0), (2, 1.25), (3, 1.5), (4, 2.0), (5, 1.75))]


# 2026-01-01 to 2026-03-01 UTC: the seasonal league runs for two months.
WINTER_START = 1767225600
WINTER_END = 1772323200
# The main event (Catacombs, then Iron Citadel) is open from the start and ends 2036-01-01 UTC:
# the collections page shows its dungeon button only while the first league has an end to
# count down to.
MAIN_EVENT_END = 2082758400


def dungeons():
    def dungeon(dungeon_id, title, boss_ids, final, previous, start, end, bundle_id,
                targeting, scale):
        return {"id": dungeon_id, "title": title, "targeting": targeting,
                "bosses": [{"boss": b, "winDrop": [currency2(300 * (n + 1))]}
                           for n, b in enumerate(boss_ids)],
                "duration": 72, "finalDrop": final,
                "modifierRarityScales": modifier_rarity_scales(),
                "charRarityScales": char_rarity_scales(scale),
                "previousDungeon": previous, "startDate": start, "endDate": end,
                "bundle": bundle_id}
    return [
        dungeon(1, "Catacombs", [1, 2], [currency1(50), modifiers((5, 1))], 0, 0,
                MAIN_EVENT_END, 11, EVERYONE, 10),
        dungeon(2, "Iron Citadel", [3, 4], [currency1(150), cards(402)], 1, 0, MAIN_EVENT_END,
                12, level_range(3, 100), 12),
        dungeon(3, "Winter Hollow", [5], [modifiers((9, 1))], 0, WINTER_START, WINTER_END,
                13, EVERYONE, 10),
    ]


# ---- Quests ----------------------------------------------------------------------------------

QUESTS = [
    (1, "Send {count} cards to battle", "Pick a card and send it to an arena.", 1),
    (2, "Win {count} battles", "Your cards must win their battles.", 2),
    (3, "Place {count} bets", "Vote for a fighter on the bet screen.", 3),
    (4, "Win {count} bets", "Pick the winner of a battle.", 4),
    (5, "Spend {count} energy", "Bets cost energy.", 5),
    (6, "Spend {count} diamonds", "Diamonds buy chests and offers.", 6),
    (7, "Spend {count} coins", "Coins pay for modifications.", 7),
    (8, "Open {count} chests", "Chests hold cards and modifiers.", 8),
    (9, "Buy {count} chests", "Buy chests in the shop.", 9),
    (10, "Get {count} modifiers", "Modifiers come from chests and quests.", 10),
    (11, "Destroy {count} modifiers", "Destroy modifiers you do not need.", 11),
    (12, "Collect {count} modifier parts", "Parts combine into modifiers.", 12),
    (13, "Modify {count} cards", "Fit modifiers and mutate a card.", 13),
    (14, "Reach player level {count}", "Experience comes from everything you do.", 14),
    (15, "Level up {count} cards", "Cards level up in battles.", 15),
    (16, "Share {count} times", "Show your cards to your friends.", 16),
    (17, "Take {count} free gifts", "The shop has a free gift every day.", 17),
    (18, "Get {count} card slots", "More slots hold more cards.", 18),
    (19, "Get {count} new cards", "New cards come from chests.", 19),
]


def quests():
    return [{"id": i, "title": t, "description": d, "type": k, "enableGlow": k <= 3,
             "enableHand": k == 1} for i, t, d, k in QUESTS]


def fixed_quests():
    table = [
        (1, "Sign in", "Sign in to keep your progress.", 1, 1, [currency1(20)]),
        (2, "Show me how: bets", "Place three bets with a little help.", 3, 2,
         [currency2(300)]),
        (3, "Show me how: battles", "Send a card to battle with a little help.", 1, 3,
         [energy(10)]),
        (4, "Show me how: modification", "Modify a card with a little help.", 1, 4,
         [modifiers((1, 1))]),
        (5, "Show me how: dungeons", "Fight a dungeon boss with a little help.", 1, 5,
         [currency1(30)]),
    ]
    return [{"id": i, "title": t, "description": d, "condition": c, "type": k, "drop": drop,
             "enableGlow": True, "enableHand": k != 1, "targeting": EVERYONE}
            for i, t, d, c, k, drop in table]


def quest_weeks():
    return [{"id": 1, "pointsDrop": [
        {"drop": [currency2(500)], "type": 1, "points": 20},
        {"drop": [bundle_modifier_tier(1, 1, 2)], "type": 2, "points": 50},
        {"drop": [bundle_char_tier(2, 1, 1), currency1(50)], "type": 3, "points": 100},
    ]}]


# ---- Messages --------------------------------------------------------------------------------

def news():
    return [
        {"id": 1, "text": "Welcome to Ravelmoor! Collect cards, win battles and bets.",
         "titlePopup": "Welcome", "newsImage": "news_welcome.png", "popupEnterGame": True,
         "cooldown": 86400, "dateActive": 2145916800, "showLimit": 1},
        {"id": 2, "text": "The Winter Hollow league opens its gates in January.",
         "titlePopup": "Winter league", "newsImage": "news_winter.png", "popupEnterGame": False,
         "cooldown": 43200, "dateActive": WINTER_END, "showLimit": 3},
        {"id": 3, "text": "Modify your cards to climb the dungeon leagues.",
         "titlePopup": "Tip", "newsImage": "news_tip.png", "popupEnterGame": False,
         "cooldown": 0, "dateActive": 2145916800, "showLimit": 0},
    ]


def notifications():
    table = [
        ("burn.popup", 1, [("A card is burning!", "One of your cards burns within the hour."),
                           ("Hurry up!", "Save your card before it burns.")]),
        ("mutation.done", 2, [("Mutation complete", "{CharacterName} has a new look!")]),
        ("resting.done", 3, [("Rested", "Your cards are ready for battle again.")]),
        ("energy.full", 4, [("Energy full", "Your energy is full. Time to bet!")]),
        ("battle.done", 3, [("Battle over", "A battle has ended. See who won!")]),
        ("bet.complete", 3, [("Bet settled", "Your bet is settled. Come and see.")]),
        ("quests.hasDrop", 2, [("Reward waiting", "A quest reward waits for you.")]),
        ("chest.canBuy", 5, [("Chest ready", "You can open a chest right now.")]),
        ("bank.free", 5, [("Free gift", "Your free gift in the shop is ready.")]),
        ("quests.weekUpdate", 6, [("New week", "New weekly quests have arrived.")]),
        ("offline.3d", 7, [("We miss you", "Your cards have been waiting for three days.")]),
        ("offline.7d", 7, [("A week away", "The arenas are loud without you.")]),
        ("offline.14d", 7, [("Two weeks", "Your rivals grow stronger every day.")]),
        ("offline.21d", 7, [("Three weeks", "A gift waits for you in the shop.")]),
        ("offline.30d", 7, [("A month away", "The realm still remembers your name.")]),
        ("offline.31d+", 8, [("Come back", "Your collection is waiting for you."),
                             ("Ravelmoor calls", "New cards have joined the realm.")]),
    ]
    records = []
    uniq = 100
    for record_id, (name, priority, texts) in enumerate(table, start=1):
        variants = []
        for title, message in texts:
            uniq += 1
            variants.append({"uniqId": uniq, "title": title, "message": message})
        records.append({"id": record_id, "name": name, "text": variants,
                        "priority": priority, "clearFlag": name.startswith("offline.")})
    return records


def rate_windows():
    def window(window_id, kind, drops, triggers, good, bad, order, minimum):
        return {"id": window_id, "windowType": kind, "drops": drops,
                "showTargeting": [{"targeting": level_range(3, 100)}],
                "showTrigger": [{"triggerType": t, "value": v} for t, v in triggers],
                "goodRatingAction": good, "badRatingAction": bad, "order": order,
                "goodRatingMinValue": minimum,
                "positiveLink": "https://ravelmoor.invalid/store",
                "negativeLink": "https://ravelmoor.invalid/support"}
    return [
        window(1, "stars", [], [("levelUp", "5")], "store", "supportWindow", 1, 4),
        window(2, "starsAndDrops", [currency1(10)], [("winBattle", "3")], "native", "thx",
               2, 4),
        window(3, "thumbsUp", [], [("getLegendaryCard", "1")], "store", "support", 3, 1),
        window(4, "giftBefore", [currency2(200)], [("cardModification", "2"),
                                                   ("getModification", "1")],
               "native", "inGameReview", 4, 5),
        window(5, "starless", [], [("levelUp", "10")], "store", "store", 5, 1),
        window(6, "native", [], [("winBattle", "10")], "native", "thx", 6, 1),
    ]


# ---- Tutorial --------------------------------------------------------------------------------

def step(step_id, trigger, params, obj, text, action=True, hider=True, h_align=2, v_align=1,
         tail=1):
    bubbles = []
    if text:
        bubbles.append({"text": text,
                        "vLayout": {"hAlign": h_align, "vAlign": v_align,
                                    "padding": {"x": 0, "y": 40}},
                        "bubbleTail": tail})
    return {"id": step_id, "trigger": {"typeId": trigger, "params": params}, "bubble": bubbles,
            "object": {"typeId": obj, "params": ""}, "actionMode": action,
            "hiderEnabled": hider}


def tutorial_steps():
    return [
        # The first-run chain, after the scripted first choice and the first mutation.
        step(101, 2, "", 15, "This is your first card. Tap it!"),
        step(102, 15, "101", 1, "Send it to the arena."),
        step(103, 16, "", 16, "Choose an arena for the battle."),
        step(104, 7, "", 7, "Now vote for the fighter you believe in."),
        step(105, 10, "", 10, "Your bet won! Tap the banner."),
        step(106, 12, "", 12, "Your card won its first battle. See the result."),
        # Any tap ends it: the reward window's step has no action to watch.
        step(107, 13, "", 13, "Here is your reward.", action=False, v_align=0, tail=4),
        step(108, 14, "", 14, "You reached a new level!"),
        step(109, 19, "", 19, "Open your level reward."),
        step(110, 25, "", 25, "Quests bring even more rewards. Open them!", v_align=0, tail=4),
        # Show me how: modify a card.
        step(201, 20, "", 20, "Pick a card to modify."),
        step(202, 21, "", 21, "Tap the modify button."),
        step(203, 22, "", 22, "Choose modifiers and start the modification."),
        step(204, 23, "", 23, "The card is changing. Close this window for now."),
        step(205, 24, "", 24, "Claim the quest reward."),
        # Show me how: send a card to battle.
        step(211, 26, "", 26, "Pick a card for the battle."),
        step(212, 27, "", 27, "Tap the arena button."),
        step(213, 28, "", 28, "Choose an arena."),
        step(214, 29, "", 24, "Claim the quest reward."),
        # Show me how: bets.
        step(221, 30, "", 29, "Vote for a fighter three times."),
        step(222, 31, "", 24, "Claim the quest reward."),
        # Show me how: dungeons.
        step(231, 32, "", 30, "Tap the dungeon button."),
        step(232, 33, "", 31, "Choose the league."),
        step(233, 34, "", 32, "Pick the boss to fight."),
        # Above the deck chooser, which fills the lower part of the screen with the fight button
        # on its bottom edge.
        step(234, 35, "", 33, "Choose your cards and fight!", v_align=0),
    ]


# ---- Client settings -------------------------------------------------------------------------

def control():
    return {"client": {
        "languages": [{"key": code, "value": name} for code, name, _ in LANGUAGES],
        "slotsMaxCount": 4,
        "notificationShowTime": 5,
        "staticUrl": "",
        "autoSyncTime": 10,
        "yandexmobile": {"adUnitIdRewarded": "", "adUnitIdInterstitial": "",
                         "adUnitIdBanner": "", "testDevices": []},
        "applovin": {"adUnitIdRewarded": "", "adUnitIdInterstitial": "", "adUnitIdBanner": ""},
        "admob": {"adUnitIdRewarded": "", "adUnitIdInterstitial": "", "adUnitIdBanner": "",
                  "testDevices": []},
        "ads": {"loadAdFailedCooldown": 30.0},
        "iap": {"initLimit": 3, "initDelay": 2.0},
        "adsEnergyRefillCount": 3,
        "rateUs": {"revoteSupported": True, "interval": 259200, "sessionInterval": 3,
                   "showsLimit": 2},
        "charBattleDuration": 600,
        "charBattleTutorialDuration": 20,
        "charRecoveryDuration": 900,
        "getActiveBattleCount": 20,
        "betPrice": [price(3, 2)],
        "minTimeUntilBattleEnd": 30,
        "timeForBet": 15,
        "getBattleCount": 3,
        "getBattleTimeout": 2,
        "tutorialModificationDuration": 60,
        "tutorialSpeedupModificationPrice": 0,
        "cardSpeedupPrice": [price(1, 10)],
        "showWelcomeWindow": True,
        "bubbleDelay": 4,
        "timeLeftForShowEndModify": 30,
        "enableAds": [],
        "enableYandexMobileMediation": [],
        "maxBattlesCount": 10,
        "maxJsonItemCountForSend": 50,
        "netMarketRevenue": 0.7,
        "kibanaSyncTime": 40,
        "burnPopupTime": ["86400", "3600", "600"],
        "maxEventsCount": 100,
        "betFakeLikesDelayTime": {"minValue": 0.2, "maxValue": 1.2},
        "tutorialBetsCountRequest": 10,
        "tutorialBetsArenaSettings": [{"key": 1, "value": 0}, {"key": 2, "value": 0},
                                      {"key": 4, "value": 1}],
        "shareDropCountPerDay": 2,
        "notification": {"scheduleRange": [10, 22], "dummyDelay": 30},
        "shareOneUrl": "https://ravelmoor.invalid/share",
        "shareConfrontationUrl": "https://ravelmoor.invalid/share",
        "charInfoAvailable": ["en"],
        "supportUrl": "https://ravelmoor.invalid/support",
        "discordUrl": "https://ravelmoor.invalid/community",
        "consentTestDevices": [],
        "showPrivacyPolicy": True,
        "switchModPrice": [price(2, 200)],
        "privacyPolicyContent": {"termOfUseText": "https://ravelmoor.invalid/terms",
                                 "privacyPolicyText": "https://ravelmoor.invalid/privacy"},
        "showMaxCountModifier": False,
        "requestTimeout": 10,
        "battleStreaksBeforeModification": {"firstStreak": 5, "secondStreak": 10},
        "showWhiningBubbles": True,
        "parallax": {"enable": True, "defaultEnable": True, "effectMultiplier": ["0.5", "0.5"],
                     "maxOffset": ["12", "12"]},
        "timeoutShowHandQuestDuration": 5,
        "notVerifiedRequests": [],
        "firstRegenerationPrice": [price(2, 150)],
        "regenerationPriceStep": [price(2, 50)],
        "regenerationEnable": True,
        "dungeon": {"charRecoveryDuration": 120, "modsFactor": 1, "cardHpMultiplier": 100},
        "destroyModifierMaxCount": 10,
        "showAllFightBtn": True,
    }}


# ---- The document ----------------------------------------------------------------------------

def document(texts):
    # Keys in the document's declaration order.
    return {
        "version": VERSION,
        "checksum": "sample",
        "arena": arenas(),
        "banner": banners(),
        "bank": bank(),
        "bankType": bank_types(),
        "betRewards": bet_rewards(),
        "boss": bosses(),
        "bossType": boss_types(),
        "bundle": BUNDLES,
        "char": characters(),
        "cardOffer": card_offers(),
        "charTier": char_tiers(),
        "charLevel": char_levels(),
        "charRarity": char_rarities(),
        "control": control(),
        "currency": [{"id": 1}, {"id": 2}],
        "dungeon": dungeons(),
        "dungeonElement": dungeon_elements(),
        "fixedQuest": fixed_quests(),
        "hackDrops": hack_drops(),
        "inGameEvent": in_game_events(),
        "locale": texts,
        "modifier": modifier_records(),
        "modifierRarity": modifier_rarities(),
        "modifierTier": modifier_tiers(),
        "news": news(),
        "notificationMobile": notifications(),
        "quest": quests(),
        "questWeek": quest_weeks(),
        "rateWindow": rate_windows(),
        "shop": shop(),
        "tutorialStep": tutorial_steps(),
        "userLevel": user_levels(),
        "shopType": shop_types(),
        "abId": 0,
        "overrideLibrary": "",
        "abTrack": "",
    }


def library_list():
    return {"response": {"files": [{"locale": code, "fileName": "Library_" + code + ".bin"}
                                   for code, _, _ in LANGUAGES],
                         "localeDefault": DEFAULT_LOCALE}}


def text_leaves(texts, prefix=""):
    """The texts by dotted key."""
    leaves = {}
    for key, value in texts.items():
        if isinstance(value, dict):
            leaves.update(text_leaves(value, prefix + key + "."))
        else:
            leaves[prefix + key] = value
    return leaves


def check_translations():
    """Every language has every key of the default one, no other, and the same tokens in each
    text (the code replaces them by name), so that no screen shows a raw key or a lost value."""
    tokens = re.compile(r"\{[A-Za-z]+\}")
    default = text_leaves(LANGUAGES[0][2])
    for code, _, texts in LANGUAGES[1:]:
        leaves = text_leaves(texts)
        if set(leaves) != set(default):
            sys.exit("locale '%s': keys differ from '%s': %s" % (
                code, DEFAULT_LOCALE, sorted(set(leaves) ^ set(default))))
        for key, text in leaves.items():
            if sorted(tokens.findall(text)) != sorted(tokens.findall(default[key])):
                sys.exit("locale '%s': '%s' has other tokens than '%s'" % (code, key, DEFAULT_LOCALE))


def packed_info(folder, name):
    """The packer's record of bundle `name` in `folder` ({"name", "crc"}), or None."""
    info_path = os.path.join(folder, "bundles_" + name + ".bundle.json")
    if not os.path.exists(info_path):
        return None
    with open(info_path, encoding="utf-8") as file:
        return json.load(file)


def apply_packed_bundles(bundles, folder, shipping=True):
    """Gives the records of the bundles packed in `folder` their real CRC and size; returns the
    shipped-bundle list ({"bundles": [{"id", "fileName"}]}) of the packed records in the build
    (none for the development server's bundles, `shipping` False, which are downloaded)."""
    shipped = []
    for record in bundles:
        name = record["title"]
        info = packed_info(folder, name)
        if info is None:
            continue
        record["file"]["crc"] = "%08X" % info["crc"]
        record["file"]["size"] = os.path.getsize(
            os.path.join(folder, "bundles_" + name + ".bundle"))
        if shipping and record["inBuild"]:
            shipped.append({"id": record["id"], "fileName": record["file"]["binary"]})
    return {"bundles": shipped}


def write(path, data):
    with open(path, "wb") as file:
        file.write(data)


def main():
    root = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=os.path.join(root, "data", "StreamingAssets"))
    parser.add_argument("--bundle-info", help="folder of packed bundles to take CRCs from")
    parser.add_argument("--web-bundle-info",
                        help="folder of the development server's packed bundles to take CRCs from")
    arguments = parser.parse_args()
    out = arguments.out
    os.makedirs(out, exist_ok=True)
    if arguments.bundle_info:
        shipped = apply_packed_bundles(BUNDLES, arguments.bundle_info)
        listing = json.dumps(shipped, indent=2) + "\n"
        write(os.path.join(out, "BundlesCacheInfo.txt"), listing.encode("utf-8"))
    if arguments.web_bundle_info:
        apply_packed_bundles(BUNDLES, arguments.web_bundle_info, shipping=False)

    check_translations()
    for code, _, texts in LANGUAGES:
        text = (json.dumps(document(texts), ensure_ascii=False, indent=2) + "\n").encode("utf-8")
        write(os.path.join(out, "Library_" + code + ".txt"), text)
        # mtime 0 and no file name keep the compressed copy the same from run to run.
        write(os.path.join(out, "Library_" + code + ".bin"), gzip.compress(text, 9, mtime=0))
    listing = json.dumps(library_list(), indent=2) + "\n"
    write(os.path.join(out, "LibraryList.txt"), listing.encode("utf-8"))


if __name__ == "__main__":
    main()
