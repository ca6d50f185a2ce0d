#include "Juego/Armas/ServiciosDisparadorArmas.h"

#include <cmath>
#include <cstring>
#include <new>

#include "Juego/Armas/Disparo.h"
#include "Juego/Armas/TemporizadorDisparo.h"
#include "Juego/Escenarios/GestoresMundoEnCurso.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "data/ParGlobal.h"

bool ServiciosDisparadorArmas::IsParteLlena(const char* dueno) const
{
    return (dueno != nullptr && std::strcmp(dueno, "weapons' impacts") == 0) ||
           ServiciosDisparadorJuego::IsParteLlena(dueno);
}

uint32_t ServiciosDisparadorArmas::GetUmbralConoApuntado()
{
    if (g_ParGlobal == nullptr) return 0;
    const float grados = g_ParGlobal->GetDatoFloat(g_ParGlobal->BuscaDato("ANGULO_CONO_APUNTADO"), 0.0f);
    // A binary angle: a full turn is 2^32; a cone of a half turn or more takes every bearing.
    if (!(grados > 0.0f)) return 0;
    if (grados >= 180.0f) return 0x80000000u;
    return static_cast<uint32_t>(std::lround(double(grados) * (4294967296.0 / 360.0)));
}

TemporizadorDisparo* ServiciosDisparadorArmas::CreaTemporizador() { return new (std::nothrow) TemporizadorDisparo; }

void ServiciosDisparadorArmas::DestruyeTemporizador(TemporizadorDisparo* t) { delete t; }

void ServiciosDisparadorArmas::VinculaTemporizador(TemporizadorDisparo* t, Bicho*)
{
    if (t != nullptr) t->Activa();
}

void ServiciosDisparadorArmas::LimpiaTemporizador(TemporizadorDisparo* t)
{
    if (t != nullptr) t->Desactiva();
}

void ServiciosDisparadorArmas::IniciaTemporizador(TemporizadorDisparo* t, int32_t tipoArma)
{
    if (t != nullptr) t->Empieza(tipoArma);
}

int32_t ServiciosDisparadorArmas::GetFase(TemporizadorDisparo* t) { return t != nullptr ? t->fase : 0; }

int32_t ServiciosDisparadorArmas::GetEnfriamiento(TemporizadorDisparo* t)
{
    return t != nullptr ? t->recargaRestante : 0;
}

void ServiciosDisparadorArmas::PasoTemporizador(TemporizadorDisparo* t)
{
    if (t == nullptr) return;
    t->ReduceRecarga();
    t->Paso();
}

int32_t ServiciosDisparadorArmas::GetModoRafaga(TemporizadorDisparo* t) { return t != nullptr ? t->claseApuntado : 2; }

void ServiciosDisparadorArmas::SetModoRafaga(TemporizadorDisparo* t, int32_t modo)
{
    if (t != nullptr) t->claseApuntado = modo;
}

int32_t ServiciosDisparadorArmas::SerializaTemporizador(TemporizadorDisparo* t, int32_t direccion,
                                                        FlujoGrabaCarga* flujo)
{
    return t != nullptr ? t->Serializa(direccion, flujo) : 1;
}

void ServiciosDisparadorArmas::ActualizaDisparo(Disparo* d)
{
    if (d != nullptr) d->Actualiza();
}

void ServiciosDisparadorArmas::DisparaRecto(Disparo* d)
{
    if (d != nullptr) d->DisparaAlAire();
}

void ServiciosDisparadorArmas::DisparaAPosicion(Disparo* d, const Vector3D& punto, PoligonoMapa*, int32_t otraEscena)
{
    if (d == nullptr) return;
    if (otraEscena < 0)
        d->DisparaAPosicion(punto);
    else
        d->DisparaAPosicionDesdeVentana(punto, otraEscena);
}

void ServiciosDisparadorArmas::DisparaABicho(Disparo* d, Bicho* objetivo, int32_t otraEscena)
{
    if (d == nullptr || objetivo == nullptr) return;
    if (otraEscena < 0)
        d->DisparaABicho(objetivo, nullptr);
    else
        d->DisparaABichoDesdeVentana(objetivo, nullptr);
}

void ServiciosDisparadorArmas::DisparaAObjeto(Disparo* d, Dummy* objeto, int32_t otraEscena)
{
    if (d == nullptr || objeto == nullptr) return;
    if (otraEscena < 0)
        d->DisparaADummy(objeto, nullptr);
    else
        d->DisparaADummyDesdeVentana(objeto, nullptr);
}

void ServiciosDisparadorArmas::DisparaAPuntoLibre(Disparo* d, const Vector3D& punto, int32_t otraEscena)
{
    if (d == nullptr) return;
    Bicho* dueno = d->GetDueno();
    const int32_t escena = otraEscena >= 0 ? otraEscena : dueno != nullptr ? dueno->GetEscenario() : -1;
    GeometriaEscenario* g = GetGeometriaEscenarioMundoEnCurso(escena);
    const PosicionRecordada p{punto, g != nullptr ? g->GetPoligonoBajoPunto(punto.x, punto.y, punto.z) : nullptr};
    if (otraEscena < 0)
        d->DisparaAPunto(p);
    else
        d->DisparaAPuntoDesdeVentana(p);
}
