"""The tag editor's fixtures: audio from ../id3v1/plain.mp3, tagged with mutagen."""
import shutil

from mutagen.id3 import ID3, TIT2, TPE1, TCON, POPM

# Both tags: the rich one rated 5, the simple one with genre 40 ("AlternRock" in our list).
shutil.copy("../id3v1/plain.mp3", "Artist - Song - Live.mp3")
tags = ID3()
tags.add(TIT2(encoding=1, text="Lied"))
tags.add(TPE1(encoding=1, text="Sänger"))
tags.add(TCON(encoding=1, text="(40)"))
tags.add(POPM(email="Windows Media Player 9 Series", rating=255, count=0))
tags.save("Artist - Song - Live.mp3", v1=2, v2_version=3)
