#include "Main/Input/CabeceraGrabacion.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "Main/Input/ReproductorInputLector.h"
#include "data/Fichero.h"

namespace {

void CopiaNombre(char* destino, const char* origen)
{
    std::snprintf(destino, CabeceraGrabacion::LONGITUD_NOMBRE + 1, "%s", origen != nullptr ? origen : "");
}

bool EscribeTexto(Fichero& fichero, const char* texto)
{
    const int32_t largo = static_cast<int32_t>(std::strlen(texto));
    return fichero.Escribe(texto, largo) == largo;
}

}  // namespace

void CabeceraGrabacion::Toma(const char* carpeta, const char* fichero, bool scroll, bool terminalControl)
{
    CopiaNombre(carpetaMision, carpeta);
    CopiaNombre(ficheroMision, fichero);
    scrollEnMargenes = scroll;
    terminal = terminalControl;
    if (g_ServiciosEntrada != nullptr) g_ServiciosEntrada->GetOpcionesPantalla(pantalla);
}

void CabeceraGrabacion::Aplica() const
{
    if (g_ServiciosEntrada != nullptr) g_ServiciosEntrada->SetOpcionesPantalla(pantalla);
}

bool CabeceraGrabacion::Escribe(Fichero& fichero) const
{
    char linea[700];
    bool bien = true;
    std::snprintf(linea, sizeof linea, "%s\r\n", carpetaMision);
    bien &= EscribeTexto(fichero, linea);
    std::snprintf(linea, sizeof linea, "%s\r\n", ficheroMision);
    bien &= EscribeTexto(fichero, linea);
    std::snprintf(linea, sizeof linea, "%ld %ld\r\n", static_cast<long>(pantalla.ancho),
                  static_cast<long>(pantalla.alto));
    bien &= EscribeTexto(fichero, linea);
    const uint8_t* o = pantalla.opciones;
    std::snprintf(linea, sizeof linea, "%d %d %d %d %d\r\n", o[0], o[1], o[2], o[3], o[4]);
    bien &= EscribeTexto(fichero, linea);
    std::snprintf(linea, sizeof linea, "%d %d\r\n", scrollEnMargenes ? 1 : 0, terminal ? 1 : 0);
    bien &= EscribeTexto(fichero, linea);
    return bien;
}

void CabeceraGrabacion::Lee(LectorLineas& lector)
{
    std::string linea;
    if (lector.Lee(linea) && !linea.empty()) CopiaNombre(carpetaMision, linea.c_str());
    if (lector.Lee(linea) && !linea.empty()) CopiaNombre(ficheroMision, linea.c_str());
    int32_t v[5] = {};
    // A display size from a file is only taken when it is one a display could have.
    if (lector.Lee(linea) && !linea.empty() && LeeEnteros(linea.c_str(), v, 2) == 2 && v[0] > 0 &&
        v[0] <= ANCHO_MAXIMO && v[1] > 0 && v[1] <= ANCHO_MAXIMO) {
        pantalla.ancho = v[0];
        pantalla.alto = v[1];
    }
    if (lector.Lee(linea) && !linea.empty()) {
        const int32_t n = LeeEnteros(linea.c_str(), v, 5);
        for (int32_t i = 0; i < n; ++i) pantalla.opciones[i] = v[i] != 0 ? 1 : 0;
    }
    if (lector.Lee(linea) && !linea.empty() && LeeEnteros(linea.c_str(), v, 2) == 2) {
        scrollEnMargenes = v[0] != 0;
        terminal = v[1] != 0;
    }
}
