#include "Juego/Armas/TemporizadorDisparo.h"

#include "data/GrabaCarga.h"
#include "data/ParGlobal.h"

namespace {

constexpr int32_t TIPO_ARMA_MAXIMO = 21;

// The weapon kinds' families of times.
enum FamiliaArma {
    FAMILIA_NINGUNA,
    FAMILIA_AMETRALLADORA,
    FAMILIA_SUBFUSIL,
    FAMILIA_PISTOLA,
    FAMILIA_RIFLE,
    FAMILIA_SIN_APUNTADO,
    FAMILIA_BAZOOKA,
    FAMILIA_ARPON
};

FamiliaArma Familia(int32_t tipoArma)
{
    switch (tipoArma) {
    case 1: return FAMILIA_AMETRALLADORA;
    case 17: return FAMILIA_SUBFUSIL;
    case 2:
    case 3:
    case 4:
    case 6:
    case 15: return FAMILIA_PISTOLA;
    case 7:
    case 9:
    case 16: return FAMILIA_RIFLE;
    case 5:
    case 8:
    case 18: return FAMILIA_SIN_APUNTADO;
    case 10:
    case 13:
    case 14:
    case 20:
    case 21: return FAMILIA_BAZOOKA;
    case 11:
    case 12:
    case 19: return FAMILIA_ARPON;
    default: return FAMILIA_NINGUNA;
    }
}

int32_t PorClase(int32_t clase, int32_t corto, int32_t medio, int32_t largo)
{
    switch (clase) {
    case 1: return corto;
    case 2: return medio;
    case 3: return largo;
    default: return 0;
    }
}

const ParGlobal* Parametros() { return g_ParGlobal; }

}  // namespace

void TemporizadorDisparo::Reinicia()
{
    activo = 0;
    fase = FASE_DISPARO_INACTIVA;
    tipoArma = 0;
    claseApuntado = 2;
    recargaRestante = ticksFuego = ticksEspera = ticksApuntado = 0;
}

int32_t TemporizadorDisparo::GetTicksApuntadoPistola(int32_t clase)
{
    const ParGlobal* p = Parametros();
    if (p == nullptr) return 0;
    return PorClase(clase, p->pistolaTicksApuntarCorto, p->pistolaTicksApuntarMedio, p->pistolaTicksApuntarLargo);
}

int32_t TemporizadorDisparo::GetTicksApuntadoRifle(int32_t clase)
{
    const ParGlobal* p = Parametros();
    if (p == nullptr) return 0;
    return PorClase(clase, p->rifleTicksApuntarCorto, p->rifleTicksApuntarMedio, p->rifleTicksApuntarLargo);
}

int32_t TemporizadorDisparo::GetTicksApuntado(int32_t tipo, int32_t clase)
{
    switch (Familia(tipo)) {
    case FAMILIA_AMETRALLADORA:
    case FAMILIA_SUBFUSIL: return PorClase(clase, 5, 20, 35);
    case FAMILIA_PISTOLA: return GetTicksApuntadoPistola(clase);
    case FAMILIA_RIFLE: return GetTicksApuntadoRifle(clase);
    case FAMILIA_BAZOOKA: return 35;
    case FAMILIA_ARPON: return 20;
    default: return 0;
    }
}

int32_t TemporizadorDisparo::GetTicksDisparo(int32_t tipo)
{
    switch (Familia(tipo)) {
    case FAMILIA_NINGUNA: return 0;
    case FAMILIA_AMETRALLADORA: return 8;
    default: return 4;
    }
}

int32_t TemporizadorDisparo::GetTicksRecarga(int32_t tipo)
{
    const ParGlobal* p = Parametros();
    switch (Familia(tipo)) {
    case FAMILIA_AMETRALLADORA:
    case FAMILIA_SUBFUSIL: return 3;
    case FAMILIA_PISTOLA: return p != nullptr ? p->pistolaTicksRecargando : 0;
    case FAMILIA_RIFLE: return p != nullptr ? p->rifleTicksRecargando : 0;
    case FAMILIA_BAZOOKA:
    case FAMILIA_ARPON: return 30;
    default: return 0;
    }
}

void TemporizadorDisparo::EmpiezaApuntado()
{
    ticksApuntado = GetTicksApuntado(tipoArma, claseApuntado);
    if (ticksApuntado != 0) {
        fase = FASE_DISPARO_APUNTADO;
    } else {
        ticksFuego = GetTicksDisparo(tipoArma);
        fase = FASE_DISPARO_FUEGO;
    }
}

void TemporizadorDisparo::Empieza(int32_t tipo)
{
    tipoArma = tipo;
    const int32_t espera = recargaRestante - GetTicksApuntado(tipoArma, claseApuntado);
    if (espera > 0) {
        ticksEspera = espera;
        fase = FASE_DISPARO_ESPERA;
        return;
    }
    ticksEspera = 0;
    EmpiezaApuntado();
}

void TemporizadorDisparo::ReduceRecarga()
{
    if (recargaRestante > 0) --recargaRestante;
}

void TemporizadorDisparo::Paso()
{
    switch (fase) {
    case FASE_DISPARO_ESPERA:
        if (ticksEspera > 0) --ticksEspera;
        if (ticksEspera == 0) EmpiezaApuntado();
        break;
    case FASE_DISPARO_APUNTADO:
        if (ticksApuntado > 0) --ticksApuntado;
        if (ticksApuntado == 0) {
            ticksFuego = GetTicksDisparo(tipoArma);
            fase = FASE_DISPARO_FUEGO;
        }
        break;
    case FASE_DISPARO_FUEGO:
        if (ticksFuego > 0) --ticksFuego;
        if (ticksFuego == 0) {
            fase = FASE_DISPARO_INACTIVA;
            recargaRestante = GetTicksRecarga(tipoArma);
        }
        break;
    default: break;
    }
}

int32_t TemporizadorDisparo::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (flujo == nullptr) return 1;
    if (direccion != CARGA) return SerializaCampos(GRABA, flujo);
    Reinicia();
    const bool valido = SerializaCampos(CARGA, flujo) == 0 && activo <= 1 && fase >= FASE_DISPARO_INACTIVA &&
                        fase <= FASE_DISPARO_FUEGO && tipoArma >= 0 && tipoArma <= TIPO_ARMA_MAXIMO &&
                        recargaRestante >= 0 && ticksFuego >= 0 && ticksEspera >= 0 && ticksApuntado >= 0;
    if (!valido) Reinicia();
    return valido ? 0 : 1;
}

int32_t TemporizadorDisparo::SerializaCampos(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (GrabaCargaValor(direccion, &activo, flujo) != 0) return 1;
    if (activo == 0) return 0;
    int32_t* campos[] = {&fase, &tipoArma, &claseApuntado, &recargaRestante, &ticksFuego, &ticksEspera, &ticksApuntado};
    for (int32_t* c : campos)
        if (GrabaCargaValor(direccion, c, flujo) != 0) return 1;
    return 0;
}
