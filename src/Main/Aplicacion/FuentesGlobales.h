// The nine global fonts the application object loads at initialisation and releases with itself
// (null until loaded; shared slots point to the same object).
#pragma once

class GEFuente;
class FuentesAplicacion;

extern GEFuente* Fuente14;
extern GEFuente* Fuente26;
extern GEFuente* Fuente26B;
extern GEFuente* Fuente8;
extern GEFuente* Fuente8Libreta;
extern GEFuente* Fuente6;
extern GEFuente* Fuente12Color;
extern GEFuente* Fuente19Color;
extern GEFuente* FuenteChat;

// Loads the nine through the font services (nothing without them); double-byte languages share
// one large and one small font between most slots.
void CargaFuentesGlobales(FuentesAplicacion* fuentes);
// Releases each loaded font once, through the services, and empties every slot.
void LiberaFuentesGlobales(FuentesAplicacion* fuentes);
