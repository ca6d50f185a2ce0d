#include "Juego/Motores/Peaton/PeticionAnimacion.h"

#include "Juego/Animadores/NombresAnimacion.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/Dummy.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "data/GrabaCarga.h"

int32_t PeticionAnimacion::Inicializa(Bicho* dueno)
{
    base = capa2 = giro = 0;
    unaVez = -1;
    unaVezPendiente = cancelaUnaVez = quitaGiro = quitaCapa2 = quitaBase = 0;
    if (dueno != nullptr) {
        bicho = dueno;
        vinculada = 1;
    }
    return vinculada ? 0 : 1;
}

void PeticionAnimacion::PonBase(int32_t codigo)
{
    base = codigo;
    quitaBase = codigo == 0;
}

void PeticionAnimacion::PonCapa2(int32_t codigo)
{
    capa2 = codigo;
    quitaCapa2 = codigo == 0;
}

void PeticionAnimacion::PonGiro(int32_t codigo, uint32_t angulo)
{
    giro = codigo;
    anguloGiro = angulo;
    quitaGiro = codigo == 0;
}

void PeticionAnimacion::PideUnaVez(int32_t animacion)
{
    unaVez = animacion;
    cancelaUnaVez = 0;
    unaVezPendiente = 1;
}

void PeticionAnimacion::CancelaUnaVez()
{
    cancelaUnaVez = 1;
    unaVezPendiente = 0;
}

void PeticionAnimacion::Limpia()
{
    unaVez = -1;
    base = giro = capa2 = 0;
    cancelaUnaVez = quitaGiro = quitaCapa2 = quitaBase = 0;
}

void PeticionAnimacion::Aplica()
{
    if (!vinculada || bicho == nullptr) return;
    // The owner's dummy, while active, gets everything the owner gets.
    Dummy* d = bicho->GetDummy();
    if (d != nullptr && (d->flags & FL_DUMMY_ACTIVO) == 0) d = nullptr;
    if (quitaGiro) {
        bicho->PonAnimacionCapa2(0, 0.0f);
        if (d) d->PonGiro(0, 0);
        ultimoGiro = 0;
    }
    bool unaVezEnviada = false;
    if (unaVez != -1 && unaVezPendiente) {
        bicho->PonAnimacion(unaVez, -1.0f, 1.0f);
        if (d) d->PonAnimacionAvance(static_cast<float>(unaVez), -1.0f);
        ultimaUnaVez = unaVez;
        unaVezPendiente = 0;
        unaVezEnviada = true;
    }
    if (giro != 0) {
        bicho->PonAnimacionCapa2(giro, static_cast<float>(anguloGiro));
        if (d) d->PonGiro(giro, static_cast<int32_t>(anguloGiro));
        ultimoGiro = giro;
    }
    bool capa2Enviada = false;
    if (capa2 != 0 && capa2 != ultimaCapa2) {
        bicho->PonAnimacionCapa3(capa2);
        if (d) d->PonCapaAnimacion1(capa2);
        ultimaCapa2 = capa2;
        capa2Enviada = true;
    }
    if (base != 0 && base != ultimaBase) {
        bicho->PonAnimacionCapa4(base);
        if (d) d->PonCapaAnimacion2(base);
        ultimaBase = base;
    } else if (quitaBase) {
        bicho->PonAnimacionCapa4(0);
        if (d) d->PonCapaAnimacion2(0);
        ultimaBase = 0;
    }
    if (!capa2Enviada && quitaCapa2) {
        bicho->PonAnimacionCapa3(0);
        if (d) d->PonCapaAnimacion1(0);
        ultimaCapa2 = 0;
    }
    if (!unaVezEnviada && cancelaUnaVez) {
        bicho->QuitaAnimacion();
        if (d) d->QuitaAnimacionAvance(0);
        ultimaUnaVez = -1;
    }
    quitaGiro = quitaCapa2 = quitaBase = cancelaUnaVez = 0;
}

namespace {

// An animation index, or -1 for none.
bool IsAnimacionValida(int32_t animacion) { return animacion >= -1 && animacion < NUM_ANIMACIONES; }

}  // namespace

int32_t PeticionAnimacion::Serializa(int32_t g, FlujoGrabaCarga* f)
{
    if (GrabaCargaValor(g, &vinculada, f) || vinculada == 0) return 1;
    return GrabaCargaValor(g, &base, f) || GrabaCargaValor(g, &capa2, f) || GrabaCargaValor(g, &giro, f) ||
                   GrabaCargaValor(g, &anguloGiro, f) || GrabaCargaValor(g, &unaVez, f) ||
                   GrabaCargaValor(g, &ultimaBase, f) || GrabaCargaValor(g, &ultimaCapa2, f) ||
                   GrabaCargaValor(g, &ultimoGiro, f) || GrabaCargaValor(g, &ultimaUnaVez, f) ||
                   GrabaCargaValor(g, &unaVezPendiente, f) || GrabaCargaValor(g, &cancelaUnaVez, f) ||
                   GrabaCargaValor(g, &quitaGiro, f) || GrabaCargaValor(g, &quitaCapa2, f) ||
                   GrabaCargaValor(g, &quitaBase, f) || GrabaCargaBicho(g, &bicho, f) ||
                   (!g && (!IsAnimacionValida(unaVez) || !IsAnimacionValida(ultimaUnaVez)))
               ? 1
               : 0;
}
