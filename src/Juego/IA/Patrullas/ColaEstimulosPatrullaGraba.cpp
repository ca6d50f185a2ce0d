// The save block of the patrol's stimulus queue and of its records.
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/Dummy.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/IA/Patrullas/ColaEstimulosPatrulla.h"
#include "data/FlujoGrabaCarga.h"
#include "data/GrabaCarga.h"

namespace {

// A count read from a save: refused when even one byte per element would run past the bytes
// left, before anything is made for it.
bool CuentaImposible(uint32_t cuenta, const FlujoGrabaCarga* flujo) { return cuenta > flujo->GetRestantes(); }

int32_t GrabaCargaEnlaceDummy(int32_t direccion, Enlace<Dummy>& enlace, FlujoGrabaCarga* flujo)
{
    Dummy* dummy = enlace.Get();
    if (GrabaCargaPunteroDummy(direccion, &dummy, flujo) != 0) return 1;
    if (direccion == CARGA) enlace.Enlaza(dummy);
    return 0;
}

// A list of tracked characters: its count, then each by name. A loaded name no character has
// leaves no entry.
int32_t GrabaCargaListaBichos(int32_t direccion, std::vector<Enlace<Bicho>>& lista, FlujoGrabaCarga* flujo)
{
    uint32_t cuenta = static_cast<uint32_t>(lista.size());
    if (GrabaCargaValor(direccion, &cuenta, flujo) != 0) return 1;
    if (direccion == GRABA) {
        for (Enlace<Bicho>& e : lista) {
            Bicho* bicho = e.Get();
            if (GrabaCargaBicho(GRABA, &bicho, flujo) != 0) return 1;
        }
        return 0;
    }
    if (CuentaImposible(cuenta, flujo)) return 1;
    lista.clear();
    for (uint32_t i = 0; i < cuenta; ++i) {
        Bicho* bicho = nullptr;
        if (GrabaCargaBicho(CARGA, &bicho, flujo) != 0) return 1;
        if (bicho != nullptr) lista.emplace_back(bicho);
    }
    return 0;
}

// A list of records: its count, then each record.
int32_t GrabaCargaListaEstimulos(int32_t direccion, std::list<EstimuloPatrulla>& lista, FlujoGrabaCarga* flujo)
{
    uint32_t cuenta = static_cast<uint32_t>(lista.size());
    if (GrabaCargaValor(direccion, &cuenta, flujo) != 0) return 1;
    if (direccion == GRABA) {
        for (EstimuloPatrulla& e : lista)
            if (e.GrabaCarga(GRABA, flujo) != 0) return 1;
        return 0;
    }
    if (CuentaImposible(cuenta, flujo)) return 1;
    lista.clear();
    for (uint32_t i = 0; i < cuenta; ++i) {
        EstimuloPatrulla e;
        if (e.GrabaCarga(CARGA, flujo) != 0) return 1;
        lista.push_back(e);
    }
    return 0;
}

}  // namespace

int32_t EstimuloPatrulla::GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (direccion == CARGA) Limpia();
    if (GrabaCargaValor(direccion, &valido, flujo) != 0 || valido > 1) {
        valido = 0;
        return 1;
    }
    if (!valido) return 0;
    Bicho* bicho = fuente.Get();
    PosicionObjetivo pos{{posicion.x, posicion.y, posicion.z}, posicion.poligono};
    const bool fallo =
        GrabaCargaValor(direccion, &valor, flujo) != 0 || GrabaCargaValor(direccion, &tipo, flujo) != 0 ||
        GrabaCargaValor(direccion, &dato, flujo) != 0 || GrabaCargaValor(direccion, &vida, flujo) != 0 ||
        GrabaCargaValor(direccion, &valido, flujo) != 0 || GrabaCargaBicho(direccion, &bicho, flujo) != 0 ||
        GrabaCargaEnlaceDummy(direccion, fuente2, flujo) != 0 ||
        GrabaCargaPosMundo(direccion, &pos.posicion, &pos.poligono, flujo) != 0;
    if (fallo || tipo < 0 || tipo > ESTIMULO_PATRULLA_NINGUNO || valido != 1) {
        valido = 0;
        return 1;
    }
    if (direccion == CARGA) {
        fuente.Enlaza(bicho);
        posicion = {pos.posicion.x, pos.posicion.y, pos.posicion.z, pos.poligono};
    }
    return 0;
}

int32_t ColaEstimulosPatrulla::GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (direccion == CARGA) {
        Libera();
        configurado = 0;
    }
    if (GrabaCargaValor(direccion, &configurado, flujo) != 0 || configurado > 1) {
        Libera();
        return 1;
    }
    if (!configurado) return 0;
    bool fallo = GrabaCargaListaEstimulos(direccion, cola, flujo) != 0 ||
                 GrabaCargaListaEstimulos(direccion, memoria, flujo) != 0;
    // This tick's targets.
    uint32_t cuenta = static_cast<uint32_t>(objetivos.size());
    fallo = fallo || GrabaCargaValor(direccion, &cuenta, flujo) != 0;
    if (!fallo && direccion == GRABA) {
        for (ReferenciaObjetivo& r : objetivos) fallo = fallo || r.GrabaCarga(GRABA, flujo) != 0;
    } else if (!fallo) {
        fallo = CuentaImposible(cuenta, flujo);
        for (uint32_t i = 0; i < cuenta && !fallo; ++i) {
            ReferenciaObjetivo r;
            fallo = r.GrabaCarga(CARGA, flujo) != 0;
            if (!fallo) objetivos.push_back(r);
        }
    }
    fallo = fallo || GrabaCargaListaBichos(direccion, bichosIgnorados, flujo) != 0 ||
            GrabaCargaListaBichos(direccion, cuerposAvisados, flujo) != 0;
    // The object memory: its own block, then the object it remembers.
    fallo = fallo || recuerdo.GrabaCarga(direccion, flujo) != 0 ||
            GrabaCargaReferenciaBicho(direccion, &objetoRecordado, flujo) != 0;
    fallo = fallo || GrabaCargaValor(direccion, &umbral, flujo) != 0 || umbral > UMBRAL_PATRULLA_MAXIMO ||
            GrabaCargaBytes(flujo, direccion, ignorados, sizeof ignorados) != 0;
    uint8_t configuradoFinal = configurado;
    fallo = fallo || GrabaCargaValor(direccion, &configuradoFinal, flujo) != 0 || configuradoFinal != 1;
    if (fallo) {
        Libera();
        return 1;
    }
    return 0;
}
