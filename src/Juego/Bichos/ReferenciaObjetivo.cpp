#include "Juego/Bichos/ReferenciaObjetivo.h"

#include <cstring>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ConsultasBicho.h"
#include "Juego/Bichos/Dummy.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "data/GrabaCarga.h"

Bicho* BichoDeEnlace(const EnlaceLista& enlace) { return dynamic_cast<Bicho*>(enlace.GetObjetivo()); }

Dummy* DummyDeEnlace(const EnlaceLista& enlace)
{
    Referenciable* objetivo = enlace.GetObjetivo();
    if (objetivo == nullptr || dynamic_cast<Bicho*>(objetivo) != nullptr) return nullptr;
    return dynamic_cast<Dummy*>(objetivo);
}

void EnlazaDummy(EnlaceLista& enlace, Dummy* dummy) { enlace.Enlaza(dummy); }

namespace {

PosicionObjetivo PosicionDeBicho(const Bicho* bicho) { return {bicho->GetPosicion(), bicho->GetPoligono()}; }

PosicionObjetivo PosicionDeDummy(const Dummy* dummy)
{
    PosicionObjetivo p;
    if (dummy == nullptr || !dummy->GetPosicion(p.posicion, p.poligono)) p = {};
    return p;
}

}  // namespace

int32_t ReferenciaObjetivo::Limpia()
{
    enlaceBicho.Desenlaza();
    enlacePunto.Desenlaza();
    posBicho = posPunto = posDueno = {};
    etiqueta = 0;
    haciaBicho = false;
    return 0;
}

bool ReferenciaObjetivo::EnlazaBicho(Bicho* bicho)
{
    if (bicho == nullptr) return false;
    enlaceBicho.Enlaza(bicho);
    haciaBicho = true;
    return true;
}

bool ReferenciaObjetivo::EnlazaPunto(Dummy* dummy)
{
    if (dummy == nullptr) return false;
    EnlazaDummy(enlacePunto, dummy);
    return enlacePunto.IsEnlazado();
}

void ReferenciaObjetivo::CopiaPosDueno(Dummy* dummy)
{
    const Bicho* dueno = dummy != nullptr ? dummy->dueno : nullptr;
    posDueno = dueno != nullptr ? PosicionDeBicho(dueno) : PosicionObjetivo{};
}

void ReferenciaObjetivo::SetBicho(Bicho* bicho)
{
    Limpia();
    if (EnlazaBicho(bicho)) posBicho = PosicionDeBicho(bicho);
}

void ReferenciaObjetivo::SetBichoEnPosicion(Bicho* bicho, const PosicionObjetivo& posicion)
{
    Limpia();
    if (EnlazaBicho(bicho)) posBicho = posicion;
}

void ReferenciaObjetivo::SetPunto(Dummy* dummy)
{
    Limpia();
    if (!EnlazaPunto(dummy)) return;
    posPunto = PosicionDeDummy(dummy);
    CopiaPosDueno(dummy);
}

void ReferenciaObjetivo::SetBichoYPunto(Dummy* dummy, const PosicionObjetivo& posicion)
{
    Limpia();
    if (!EnlazaPunto(dummy)) return;
    posPunto = posicion;
    CopiaPosDueno(dummy);
}

void ReferenciaObjetivo::Asigna(const ReferenciaObjetivo& otra)
{
    if (&otra == this) return;
    Limpia();
    if (otra.haciaBicho) {
        enlaceBicho = otra.enlaceBicho;
        posBicho = otra.posBicho;
        haciaBicho = true;
    } else {
        enlacePunto = otra.enlacePunto;
        posPunto = otra.posPunto;
        posDueno = otra.posDueno;
    }
    etiqueta = otra.etiqueta;
}

void ReferenciaObjetivo::Copia(const ReferenciaObjetivo& otra)
{
    if (&otra == this) return;
    Limpia();
    enlaceBicho = otra.enlaceBicho;
    posBicho = otra.posBicho;
    haciaBicho = otra.haciaBicho;
}

void ReferenciaObjetivo::AsignaDesdeRegistro(const RegistroObjetivo& registro)
{
    Limpia();
    if (!EnlazaBicho(BichoDeEnlace(registro.enlace))) return;
    posBicho = registro.posicion;
    etiqueta = registro.etiqueta;
}

void ReferenciaObjetivo::AsignaPuntoDesdeRegistro(const RegistroObjetivo& registro)
{
    Limpia();
    Dummy* dummy = DummyDeEnlace(registro.enlace);
    if (!EnlazaPunto(dummy)) return;
    posPunto = registro.posicion;
    CopiaPosDueno(dummy);
    etiqueta = registro.etiqueta;
}

void ReferenciaObjetivo::AsignaPunto(const RegistroPuntoObjetivo& registro)
{
    Limpia();
    enlacePunto = registro.enlaceDummy;
    posPunto = registro.punto;
    posDueno = registro.dueno;
}

void ReferenciaObjetivo::ActualizaPosiciones()
{
    if (const Bicho* bicho = BichoDeEnlace(enlaceBicho)) {
        posBicho = PosicionDeBicho(bicho);
    } else if (Dummy* dummy = DummyDeEnlace(enlacePunto)) {
        posPunto = PosicionDeDummy(dummy);
        CopiaPosDueno(dummy);
    }
}

Bicho* ReferenciaObjetivo::GetBicho() const
{
    if (Bicho* bicho = BichoDeEnlace(enlaceBicho)) return bicho;
    if (const Dummy* dummy = DummyDeEnlace(enlacePunto)) return dummy->dueno;
    return nullptr;
}

const PosicionObjetivo& ReferenciaObjetivo::GetPosPunto() const { return haciaBicho ? posBicho : posPunto; }

const PosicionObjetivo& ReferenciaObjetivo::GetPosicion() const { return haciaBicho ? posBicho : posDueno; }

int32_t ReferenciaObjetivo::GetEscenario() const
{
    if (enlaceBicho.IsEnlazado()) return GetIndiceEscenarioPoligono(posBicho.poligono);
    if (enlacePunto.IsEnlazado()) return GetIndiceEscenarioPoligono(posPunto.poligono);
    return -1;
}

bool ReferenciaObjetivo::IsIgual(const ReferenciaObjetivo& otra) const
{
    return enlaceBicho.GetObjetivo() == otra.enlaceBicho.GetObjetivo() &&
           enlacePunto.GetObjetivo() == otra.enlacePunto.GetObjetivo();
}

bool ReferenciaObjetivo::IsDistintoDeRegistro(const RegistroObjetivo& registro) const
{
    if (enlaceBicho.IsEnlazado()) return enlaceBicho.GetObjetivo() != registro.enlace.GetObjetivo();
    if (enlacePunto.IsEnlazado()) return enlacePunto.GetObjetivo() != registro.enlace.GetObjetivo();
    return registro.enlace.IsEnlazado();
}

// ---- RecuerdoObjeto --------------------------------------------------------------------------

void RecuerdoObjeto::Reinicia()
{
    estado.etiqueta = 0;
    filtro = 0;
    posicion.poligono = nullptr;
    cambiado = 0;
    recordado = 0;
    ultimoContador = 0;
}

void RecuerdoObjeto::Inicializa()
{
    Reinicia();
    inicializado = 1;
}

void RecuerdoObjeto::Actualiza(const Bicho* objeto)
{
    // An object that publishes no kind data has no state to show.
    if (objeto == nullptr || objeto->GetDatosTipo() == nullptr) return;
    EstadoRecordado visto;
    int32_t palabras[4];
    std::memcpy(palabras, objeto->GetDatosTipo(), sizeof palabras);
    visto = {palabras[0], palabras[1], palabras[2], palabras[3]};
    if (filtro != 0 && filtro != visto.etiqueta) return;
    if (recordado && visto.contador <= estado.contador) return;
    if (!recordado && visto.contador != 0 && ultimoContador >= visto.contador) return;
    posicion = {objeto->GetPosicion(), objeto->GetPoligono()};
    estado = visto;
    ultimoContador = visto.contador;
    recordado = 1;
    cambiado = 1;
}

void RecuerdoObjeto::Consume(EstadoRecordado& estadoSalida, PosicionObjetivo& posicionSalida)
{
    estadoSalida = estado;
    posicionSalida = posicion;
    cambiado = 0;
}

int32_t RecuerdoObjeto::GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (direccion == CARGA) {
        Reinicia();
        inicializado = 0;
    }
    if (GrabaCargaValor(direccion, &inicializado, flujo) != 0 || inicializado > 1) return 1;
    if (!inicializado) return 0;
    if (GrabaCargaValor(direccion, &estado.etiqueta, flujo) != 0 ||
        GrabaCargaValor(direccion, &estado.valor1, flujo) != 0 ||
        GrabaCargaValor(direccion, &estado.valor2, flujo) != 0 ||
        GrabaCargaValor(direccion, &estado.contador, flujo) != 0 ||
        GrabaCargaValor(direccion, &recordado, flujo) != 0 || GrabaCargaValor(direccion, &filtro, flujo) != 0 ||
        GrabaCargaPosMundo(direccion, &posicion.posicion, &posicion.poligono, flujo) != 0 ||
        GrabaCargaValor(direccion, &cambiado, flujo) != 0 || GrabaCargaValor(direccion, &ultimoContador, flujo) != 0)
        return 1;
    return recordado > 1 || cambiado > 1 ? 1 : 0;
}

int32_t ReferenciaObjetivo::GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (GrabaCargaReferenciaBicho(direccion, &enlaceBicho, flujo) != 0 ||
        GrabaCargaPosMundo(direccion, &posBicho.posicion, &posBicho.poligono, flujo) != 0) {
        return 1;
    }
    MundoGrabaCarga* mundo = GetMundoGrabaCarga();
    Bicho* duenoPunto = nullptr;
    if (direccion != CARGA) {
        Dummy* dummy = GetDummy();
        if (dummy != nullptr && mundo != nullptr) duenoPunto = mundo->BichoDeDummy(dummy);
    }
    if (GrabaCargaBicho(direccion, &duenoPunto, flujo) != 0) return 1;
    if (direccion == CARGA) {
        enlacePunto.Desenlaza();
        if (duenoPunto != nullptr && mundo != nullptr) EnlazaDummy(enlacePunto, mundo->GetDummyDeBicho(duenoPunto));
    }
    if (GrabaCargaPosMundo(direccion, &posPunto.posicion, &posPunto.poligono, flujo) != 0 ||
        GrabaCargaPosMundo(direccion, &posDueno.posicion, &posDueno.poligono, flujo) != 0) {
        return 1;
    }
    return GrabaCargaValor(direccion, &haciaBicho, flujo) != 0 ? 1 : 0;
}
