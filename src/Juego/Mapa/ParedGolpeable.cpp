#include "Juego/Mapa/ParedGolpeable.h"

#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Mapa/Mampara.h"
#include "Juego/Mapa/ParedGolpeableDatos.h"
#include "Juego/Registros/Registros.h"
#include "data/GrabaCarga.h"
#include "data/TablaTextos.h"

#include <cmath>

namespace {

constexpr int32_t kCuartoVuelta = 0x40000000;

// The heading from a to b as a binary angle, plus a quarter turn: the way the face looks.
int32_t AnguloCara(const float a[3], const float b[3])
{
    const double radianes = std::atan2(double(b[1]) - a[1], double(b[0]) - a[0]);
    const int64_t binario = int64_t(radianes * 2147483648.0 / 3.14159265358979323846);
    return int32_t(uint32_t(uint64_t(binario) + uint32_t(kCuartoVuelta)));
}

}  // namespace

ParedGolpeable::~ParedGolpeable() { LiberaForma(); }

int32_t ParedGolpeable::CreaDesdeDatos(ParedGolpeableDatos* d)
{
    LiberaForma();
    if (d == nullptr || !d->IsValida()) return 1;
    if (Reinicia(d->escenario) != 0) return 1;
    FormaVolumen* f = RegistroFormasVolumen::CreaPorNombre("Mampara");
    auto* panel = dynamic_cast<Mampara*>(f);
    if (panel == nullptr) {
        delete f;
        LiberaForma();
        return 1;
    }
    if (panel->SetMampara(d->baseIzquierda, d->baseDerecha, d->altura, false) != 0) {
        delete panel;
        LiberaForma();
        return 1;
    }
    const char* n = d->GetNombre();
    for (int32_t i = 0; i < TAM_NOMBRE_AREA; ++i) nombre[i] = '\0';
    for (int32_t i = 0; n != nullptr && i + 1 < TAM_NOMBRE_AREA && n[i] != '\0'; ++i) nombre[i] = n[i];
    flags |= AREA_GOLPEABLE;
    escenario = d->escenario;
    numTipo = TIPO_AREA_PARED_GOLPEABLE;
    forma = panel;
    datos = d;
    angulo = AnguloCara(d->baseIzquierda, d->baseDerecha);
    return 0;
}

const char* ParedGolpeable::GetTextoTipo() const
{
    return g_TablaTextos != nullptr ? g_TablaTextos->GetTextoNombre("PAGO") : nullptr;
}

int32_t ParedGolpeable::GrabaCarga(int32_t guardando, FlujoGrabaCarga* flujo)
{
    if (!guardando) {
        datos = nullptr;
        angulo = 0;
    }
    const int32_t r = Area::GrabaCarga(guardando, flujo);
    if (r != 0 || !configurada) return r;
    if (GrabaCargaPunteroParedGolpeable(guardando, &datos, flujo) != 0) {
        if (!guardando) LiberaForma();
        return 1;
    }
    if (GrabaCargaValor(guardando, &angulo, flujo) != 0) {
        if (!guardando) LiberaForma();
        return 1;
    }
    return 0;
}
