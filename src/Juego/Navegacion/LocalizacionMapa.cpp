#include "Juego/Navegacion/LocalizacionMapa.h"

void LocalizacionMapa::Inicializa() { *this = LocalizacionMapa(); }
