// Immediate changes of the application's current screen that carry data for the new screen: the
// deferred commands and the start of a mission use them. Each takes the steps of
// `GestorAplicacion::CambiaPantalla`.
#pragma once

#include <cstdint>

class GestorAplicacion;

// To the end of a mission (kind 9) with its result and text; with the nine score values a running
// input recording ends first. A running playback goes on: its recorded input walks the end windows
// (mission complete, collection, score) as a player would, with the mission still loaded for the
// score window, and the playback ends as every playback does, when its recording runs out or Esc
// stops it, which closes the game.
void CambiaPantallaFinMision(GestorAplicacion& app, int32_t resultado, const char* texto);
void CambiaPantallaFinMisionPuntuacion(GestorAplicacion& app, int32_t resultado, const char* texto,
                                       const int32_t valores[9]);
// To the file screen (kind 11 in a network game, else 10) with the file, the next kind and, for
// kind 10, whether only the briefing is shown.
void CambiaPantallaFichero(GestorAplicacion& app, bool red, const char* fichero, int32_t tipoSiguiente, bool briefing);
// To the tutorial (kind 12) or the interlude (kind 14); false when it did not load, and the
// application then stays where it is.
bool CambiaPantallaTutorial(GestorAplicacion& app, const char* fichero);
bool CambiaPantallaInterludio(GestorAplicacion& app, const char* fichero, int32_t par0, int32_t par1);
