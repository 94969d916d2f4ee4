"""Pictures that a player could take for one another, from play.

Each group is a list of pictures: code points of the emoji font and names of our drawings. A picture
may stand in more than one group. An item may not share a level with another picture of its group.
"""

GROUPS = {
    "clock faces": ["⌚", "⏱", "⏰", "🕰"],
    "brass horns": ["🎺", "📯", "🎷"],
    "octopus and squid": ["🐙", "🦑"],
    "shells": ["🐚", "🦪", "🐌"],
    "drums": ["🥁", "🪘", "drum", "tambourine"],
    "dolls": ["🪆", "🎎"],
    "glasses and binoculars": ["👓", "🕶", "🥽", "binoculars", "🔍", "🔎"],
    "worms": ["🪱", "🐛", "🐍", "🪢"],
    "onion and garlic": ["🧅", "🧄"],
    "milk": ["milk-bottle", "jug", "🍼", "🥛"],
    "bows and ribbons": ["🎀", "🎁"],
    "cups and mugs": ["☕", "🍵", "mug"],
    "teapot and kettle": ["🫖", "kettle"],
    "frying pans": ["🍳", "copper-pan", "frying-pan", "pan"],
    "keys": ["🔑", "🗝"],
    "umbrellas": ["☂", "🌂"],
    "boots": ["👢", "🥾", "wellies"],
    "helmets": ["⛑", "🪖", "diving-helmet"],
    "medals and coins": ["🏅", "🥇", "🪙"],
    "books": ["📖", "📕", "📗", "📘", "📙", "📒", "📓", "📚"],
    "scrolls": ["📜", "🗞", "rolled-charts"],
    "bread": ["🍞", "🥖", "loaf"],
    "barrels": ["🛢", "barrel"],
    "tins": ["🥫", "paint-tin"],
    "lanterns": ["🏮", "lantern"],
    "candles": ["🕯", "candlestick"],
    "cats": ["🐈", "sleeping-cat"],
    "beetles": ["🪲", "🐞"],
    "pencils and crayons": ["✏", "🖍", "🖋"],
    "gloves": ["🧤", "oven-glove"],
    "guitars and banjos": ["🎸", "🪕", "guitar"],
    "dolphin and shark": ["🐬", "🦈"],
    "prawn and lobster": ["🦐", "🦞"],
    "bottles": ["bottle", "message-bottle"],
    "heeled shoes": ["👠", "👢"],
    "bells": ["🔔", "🎐"],
    "globes": ["🔮", "🌍", "🌎", "🌏", "globe"],
    "bears": ["🧸", "🐻"],
    "skates": ["🛼", "⛸"],
    "dinosaurs": ["🦕", "🦖"],
    "striped little beasts": ["🦝", "🦡", "🦨"],
    "rulers and set squares": ["📏", "📐"],
    "axes and picks": ["🪓", "⛏"],
    "batteries": ["🔋", "🪫"],
    "hammers": ["🔨", "⚒", "🛠"],
    "spanners": ["🔧", "🛠"],
    "chains": ["🔗", "⛓"],
    "jars": ["🫙", "🍯"],
}


def groups_of(picture):
    return {name for name, pictures in GROUPS.items() if picture in pictures}
