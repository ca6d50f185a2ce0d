#include "Juego/Mundo/ZonaOcupacion.h"

#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Mundo/Mundo.h"
#include "data/GrabaCarga.h"

int32_t ZonaOcupacion::Inicia(int32_t escenarioDado, const float posicionDada[3], float radio, float altura,
                              int32_t idDado)
{
    escenario = escenarioDado;
    for (int32_t i = 0; i < 3; ++i) posicion[i] = posicionDada[i];
    id = idDado;
    const GeometriaEscenario* g = g_Mundo ? g_Mundo->GetGeometriaEscenario(escenario) : nullptr;
    poligono = g ? g->GetPoligonoBajoPunto(posicion[0], posicion[1], posicion[2]) : nullptr;
    if (volumen.SetCilindro(altura, radio) != 0) return 1;
    valida = 1;
    return 0;
}

void ZonaOcupacion::AnadeOcupante(Bicho* criatura)
{
    if (!criatura || ocupantes.GetIteradores() != 0 || ocupantes.Contiene(criatura)) return;
    ocupantes.Anade(criatura);
}

namespace {
// More occupants than this in one zone is a damaged save.
constexpr int32_t MAX_OCUPANTES = 1024;
}  // namespace

int32_t ZonaOcupacion::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    uint8_t relleno[3] = {};
    if (GrabaCargaValor(direccion, &valida, flujo) != 0 || GrabaCargaBytes(flujo, direccion, relleno, 3) != 0 ||
        GrabaCargaValor(direccion, &id, flujo) != 0)
        return 1;
    for (float& v : posicion)
        if (GrabaCargaValor(direccion, &v, flujo) != 0) return 1;
    if (GrabaCargaValor(direccion, &escenario, flujo) != 0 || volumen.GrabaCarga(direccion, flujo) != 0) return 1;
    int32_t cuenta = ocupantes.GetCuenta();
    if (GrabaCargaValor(direccion, &cuenta, flujo) != 0 || cuenta < 0 || cuenta > MAX_OCUPANTES) return 1;
    if (direccion == GRABA) {
        CIteradorLista<Bicho*> it;
        int32_t error = 0;
        for (it.Inicia(&ocupantes, true); !it.IsFinal() && !error; it.Avanza()) {
            Bicho* b = it.Actual();
            error = GrabaCargaBicho(direccion, &b, flujo);
        }
        it.Termina();
        if (error) return 1;
    } else {
        ocupantes.Vacia();
        for (int32_t i = 0; i < cuenta; ++i) {
            Bicho* b = nullptr;
            if (GrabaCargaBicho(direccion, &b, flujo) != 0) return 1;
            if (b) AnadeOcupante(b);
        }
    }
    return GrabaCargaPoligono(direccion, &poligono, flujo) != 0 ? 1 : 0;
}
