#include "Juego/Bichos/ContadoresAcoso.h"

#include <new>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ServiciosGrabaBicho.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "data/GrabaCarga.h"

namespace {

constexpr const char* MARCA_BLOQUE = "ENCU";

}  // namespace

int32_t ContadoresAcoso::Inicializa()
{
    Reinicia();
    inicializado = true;
    return 0;
}

void ContadoresAcoso::Reinicia()
{
    flags = 0;
    for (int32_t& c : contadores) c = 0;
}

void ContadoresAcoso::Cambia(int32_t contador, bool suma)
{
    if (contador < 0 || contador >= NUM_CONTADORES) return;
    contadores[contador] += suma ? 1 : -1;
}

int32_t ContadoresAcoso::GetContador(int32_t contador) const
{
    return contador >= 0 && contador < NUM_CONTADORES ? contadores[contador] : 0;
}

int32_t ContadoresAcoso::GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (flujo == nullptr) return 1;
    uint32_t f = flags;
    Bicho* d = dueno;
    int32_t c[NUM_CONTADORES] = {contadores[0], contadores[1], contadores[2]};
    if (GrabaCargaMarcaBloque(direccion, MARCA_BLOQUE, flujo) || GrabaCargaValor(direccion, &f, flujo) ||
        GrabaCargaBicho(direccion, &d, flujo))
        return 1;
    for (int32_t& v : c)
        if (GrabaCargaValor(direccion, &v, flujo) || (!direccion && v < 0)) return 1;
    if (GrabaCargaMarcaBloque(direccion, MARCA_BLOQUE, flujo)) return 1;
    if (direccion) return 0;
    flags = f;
    if (d != nullptr) dueno = d;
    for (int32_t i = 0; i < NUM_CONTADORES; ++i) contadores[i] = c[i];
    inicializado = true;
    return 0;
}

ContadoresAcoso* CreaContadoresAcoso(Bicho* dueno)
{
    auto* contadores = new (std::nothrow) ContadoresAcoso;
    if (contadores == nullptr) return nullptr;
    contadores->Inicializa();
    contadores->SetDueno(dueno);
    return contadores;
}

void QuitaMarcaAcoso(Bicho* bicho)
{
    if (ContadoresAcoso* c = bicho != nullptr ? bicho->GetContadoresAcoso() : nullptr) c->QuitaMarca();
}

void PonFlagsAcoso(Bicho* bicho, uint32_t bits)
{
    if (ContadoresAcoso* c = bicho != nullptr ? bicho->GetContadoresAcoso() : nullptr) c->PonFlags(bits);
}
