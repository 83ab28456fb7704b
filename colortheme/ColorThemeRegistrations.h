// Every colour theme implementation with a registration record, one per line
// (included by the module's AnchorImplementationRegistrations).
IMPLEMENTATION_ANCHOR(ColorThemeAppData)
IMPLEMENTATION_ANCHOR(ColorThemeDropperSuite)
IMPLEMENTATION_ANCHOR(ColorThemeSwatchData)
IMPLEMENTATION_ANCHOR(ColorThemeToolPrefs)
IMPLEMENTATION_ANCHOR(SetColorThemeToolPrefsCmd)
IMPLEMENTATION_ANCHOR(SetColorThemeToolPrefsCmdData)
