// Placeholder; the SDL and headless backends replace it.
