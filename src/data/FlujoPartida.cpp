#include "data/FlujoPartida.h"

namespace {
constexpr uint32_t kTamInicial = 65536;
constexpr uint32_t kPaso = 65536;
}  // namespace

uint32_t FlujoPartida::Lee(void* destino, uint32_t n)
{
    return modo == LECTURA && lector ? lector->Lee(destino, n) : 0;
}

uint32_t FlujoPartida::Escribe(const void* origen, uint32_t n)
{
    return modo == ESCRITURA && escritor ? escritor->Escribe(origen, n) : 0;
}

int32_t FlujoPartida::Abre(int32_t nuevo)
{
    if (modo != CERRADO) return modo;
    if (nuevo == LECTURA) {
        if (guardado.empty()) return 0;
        lector = std::make_unique<FlujoLecturaMemoria>();
        lector->SetDatos(guardado.data(), static_cast<uint32_t>(guardado.size()));
        modo = LECTURA;
        return modo;
    }
    if (nuevo == ESCRITURA) {
        guardado = {};
        lector.reset();
        escritor = std::make_unique<FlujoEscrituraMemoria>(kTamInicial, kPaso);
        modo = ESCRITURA;
        return modo;
    }
    return 0;
}

void FlujoPartida::Cierra(int32_t cual)
{
    if (modo == CERRADO || modo != cual) return;
    if (modo == ESCRITURA && escritor) {
        uint32_t longitud = 0;
        const uint8_t* datos = escritor->GetDatos(longitud);
        guardado.assign(datos, datos + longitud);
    }
    lector.reset();
    escritor.reset();
    modo = CERRADO;
}

const uint8_t* FlujoPartida::GetDatos(uint32_t& longitud) const
{
    longitud = static_cast<uint32_t>(guardado.size());
    return guardado.empty() ? nullptr : guardado.data();
}
