#include "Juego/Motores/Peaton/SoportesPeatonJuego.h"

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ComporObjetos.h"

namespace {

SalidaEscala Salida(const DestinoEscala& d) { return SalidaEscala{d.posicion, d.poligono, d.angulo}; }

ComporGancho* GanchoDe(const Bicho* b)
{
    return b != nullptr && b->GetTipoCompor() == TIPO_GANCHO ? dynamic_cast<ComporGancho*>(b->GetCompor()) : nullptr;
}

}  // namespace

void SoportesPeatonJuego::AnadeOcupante(Bicho* soporte, bool gancho, int32_t cuenta)
{
    if (gancho) {
        if (ComporGancho* g = GanchoDe(soporte)) g->EntraUso(cuenta);
    } else if (ComporEscala* c = GetComporEscala(soporte)) {
        c->EntraUso(cuenta);
    }
}

void SoportesPeatonJuego::QuitaOcupante(Bicho* soporte, bool gancho, int32_t cuenta)
{
    if (gancho) {
        if (ComporGancho* g = GanchoDe(soporte)) g->SaleUso(cuenta);
    } else if (ComporEscala* c = GetComporEscala(soporte)) {
        c->SaleUso(cuenta);
    }
}

const DatosGanchoMotor* SoportesPeatonJuego::GetDatosGancho(const Bicho* gancho)
{
    const ComporGancho* g = GanchoDe(gancho);
    if (g == nullptr || !g->IsInicializado()) {
        cuerdas.erase(gancho);
        return nullptr;
    }
    const RegistroColgado& c = g->colgado;
    DatosGanchoMotor& d = cuerdas[gancho];
    d = DatosGanchoMotor{};
    d.longitud = c.altura;
    d.puntoArriba = c.puntoArriba;
    d.puntoAbajo = c.puntoAbajo;
    d.poligonoArriba = c.poligonoArriba;
    d.poligonoAbajo = c.poligonoAbajo;
    d.tramo = c.tramoArriba;
    d.tramoGemelo = c.tramoAbajo;
    d.enValla = c.franjaSuperior;
    d.deVentana = c.sujeto;
    d.fijado = c.desplegado != 0 && c.usable != 0 ? 1 : 0;
    d.ventana = c.portador;
    return &d;
}

bool SoportesPeatonJuego::IsVarianteEscala(Bicho* escala)
{
    const ComporEscala* c = GetComporEscala(escala);
    return c != nullptr && c->escalada.sabana != 0;
}

const DatosEscalaMotor* SoportesPeatonJuego::GetDatosEscala(const Bicho* escala)
{
    const ComporEscala* c = GetComporEscala(escala);
    if (c == nullptr || !c->IsInicializado()) {
        vistas.erase(escala);
        return nullptr;
    }
    const RegistroEscalada& e = c->escalada;
    DatosEscalaMotor& d = vistas[escala];
    d = DatosEscalaMotor{};
    d.altura = e.altura;
    d.alturaInferior = e.alturaPie;
    d.puntoArriba = e.puntoArriba;
    d.poligonoArriba = e.poligonoArriba;
    d.puntoAbajo = e.puntoAbajo;
    d.poligonoAbajo = e.poligonoAbajo;
    d.tramo = e.tramoAbajo;
    d.tramoArriba = e.tramoArriba;
    d.salidaArriba = Salida(e.destinoSubida);
    d.salidaAbajo = Salida(e.destinoBajada);
    d.ventana = e.portador;
    d.portatil = e.portatil;
    d.enValla = e.franjaSuperior;
    d.colgadaDeVentana = e.sujeta;
    d.automatica = e.automatica;
    d.accesoEscotilla = e.accesoEscotilla;
    d.sabana = e.sabana;
    d.salidaAbajoPermitida = e.llegaAlSuelo;
    d.usable = e.usable;
    return &d;
}

Bicho* SoportesPeatonJuego::GetEscalaDeAcceso(const Bicho* acceso, bool& arriba)
{
    arriba = false;
    const ComporAccesoEscala* a =
        acceso != nullptr ? dynamic_cast<const ComporAccesoEscala*>(acceso->GetCompor()) : nullptr;
    if (a == nullptr || GetComporEscala(a->escala) == nullptr) return nullptr;
    arriba = a->superior != 0;
    return a->escala;
}
