#include "Juego/Motores/Peaton/SoportesPeatonJuego.h"

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ComporObjetos.h"

namespace {

SalidaEscala Salida(const DestinoEscala& d) { return SalidaEscala{d.posicion, d.poligono, d.angulo}; }

}  // namespace

void SoportesPeatonJuego::AnadeOcupante(Bicho* soporte, bool gancho, int32_t cuenta)
{
    if (ComporEscala* c = gancho ? nullptr : GetComporEscala(soporte)) c->EntraUso(cuenta);
}

void SoportesPeatonJuego::QuitaOcupante(Bicho* soporte, bool gancho, int32_t cuenta)
{
    if (ComporEscala* c = gancho ? nullptr : GetComporEscala(soporte)) c->SaleUso(cuenta);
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
