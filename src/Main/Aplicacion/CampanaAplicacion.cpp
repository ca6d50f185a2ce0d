#include "Main/Aplicacion/CampanaAplicacion.h"

#include "Juego/Intendencia/LibreriaIntendencia.h"
#include "Juego/Mision/InstalacionJuego.h"
#include "Juego/Mision/ListaMisiones.h"

CampanaAplicacion::CampanaAplicacion() = default;

CampanaAplicacion::~CampanaAplicacion() { Libera(); }

void CampanaAplicacion::Carga(const char* ficheroExtra)
{
    Libera();
    listaMisiones = std::make_unique<ListaMisiones>();
    listaMisiones->Carga(ficheroExtra);
    InstalacionJuego::PublicaListaMisiones(listaMisiones.get());
    libreriaIntendencia = std::make_unique<LibreriaIntendencia>();
    libreriaIntendencia->Carga();
}

void CampanaAplicacion::Libera()
{
    if (listaMisiones) InstalacionJuego::RetiraListaMisiones(listaMisiones.get());
    listaMisiones.reset();
    libreriaIntendencia.reset();
}
