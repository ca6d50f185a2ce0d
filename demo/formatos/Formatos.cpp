// Writers of the game's file formats, used by the demo data set and by test fixtures.
