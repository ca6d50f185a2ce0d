#include "Juego/Mapa/VolumenEspecial.h"

#include <cstdio>

#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Mapa/VolumenColision.h"
#include "Juego/Registros/Registros.h"
#include "data/GrabaCarga.h"

VolumenEspecial::VolumenEspecial() = default;
VolumenEspecial::~VolumenEspecial() = default;

int32_t VolumenEspecial::GrabaCarga(int32_t guardando, FlujoGrabaCarga* flujo)
{
    if (GrabaCargaValor(guardando, &flags, flujo) || GrabaCargaVector(guardando, &posicion, flujo) ||
        GrabaCargaValor(guardando, &angulo, flujo))
        return 1;
    for (float& t : tamanos)
        if (GrabaCargaValor(guardando, &t, flujo)) return 1;
    for (PoligonoMapa*& p : poligonos)
        if (GrabaCargaPoligono(guardando, &p, flujo)) return 1;
    char clase[kTamNombreClase] = {};
    if (guardando && volumen != nullptr)
        if (const char* nombre = RegistroVolumenesColision::GetNombreDeObjeto(volumen.get()))
            std::snprintf(clase, sizeof clase, "%s", nombre);
    if (GrabaCargaCadena(guardando, clase, kTamNombreClase, flujo)) return 1;
    if (guardando) return volumen != nullptr && clase[0] != '\0' ? volumen->GrabaCarga(guardando, flujo) : 0;
    volumen.reset();
    if (clase[0] != '\0') {
        volumen.reset(RegistroVolumenesColision::CreaPorNombre(clase));
        if (volumen == nullptr || volumen->GrabaCarga(guardando, flujo) != 0) {
            volumen.reset();
            return 1;
        }
    }
    AnadeVolumenEspecialMundo(this);
    return 0;
}
