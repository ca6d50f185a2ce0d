#include "frontend/Briefing/ComandosVisor.h"

#include <cstring>
#include <string>

#include "base/CompararTextos.h"
#include "data/NodoDatos.h"
#include "frontend/Briefing/EntornoBriefing.h"
#include "frontend/Briefing/ReproductorBriefing.h"

namespace {

VisorBriefing* BuscaVisor(EntornoBriefing& entorno, int32_t indice)
{
    if (indice < 0 || indice >= entorno.GetNumVisores()) return nullptr;
    return entorno.GetVisor(indice);
}

// A creature named by BICHO (at most 31 characters), looked up in the mission's world; null when
// none is named or the world has none of that name.
Bicho* LeeBicho(EntornoBriefing& entorno, const NodoDatos* parametros)
{
    const NodoDatos* nodo = parametros ? parametros->GetHijo("BICHO") : nullptr;
    if (nodo == nullptr) return nullptr;
    char nombre[32] = {};
    nodo->ValorNombre(nombre);
    if (nombre[0] == '\0') return nullptr;
    return entorno.BuscaBicho(nombre);
}

}  // namespace

float VelocidadBriefing(const NodoDatos* parametros, bool seguimiento)
{
    const NodoDatos* nodo = parametros ? parametros->GetHijo("VELOCIDAD") : nullptr;
    const char* texto = nodo ? nodo->ValorTexto() : nullptr;
    if (texto == nullptr) return 40.0f;
    if (IgualesSinMayusculas(texto, "RAPIDO")) return 80.0f;
    if (IgualesSinMayusculas(texto, "LENTO")) return 20.0f;
    if (!seguimiento && IgualesSinMayusculas(texto, "MUY_LENTO")) return 10.0f;
    if (!seguimiento && IgualesSinMayusculas(texto, "ULTRA_LENTO")) return 5.0f;
    return 40.0f;
}

int32_t ComandoVisor::LeeParametros(const NodoDatos* parametros)
{
    indiceVisor = parametros ? parametros->GetInt("VISOR", 0) : 0;
    return LeeParametrosVisor(parametros);
}

void ComandoVisor::Inicia()
{
    visor = BuscaVisor(dueno->Entorno(), indiceVisor);
    Aplica();
}

int32_t ComandoVisorFondo::LeeParametros(const NodoDatos* parametros)
{
    if (parametros) indiceVisor = parametros->GetInt("VISOR", indiceVisor);
    return LeeParametrosVisor(parametros);
}

void ComandoVisorFondo::Inicia()
{
    visor = BuscaVisor(dueno->Entorno(), indiceVisor);
    Aplica();
    dueno->LanzaEnFondo(this);
}

int32_t CBSetPos::LeeParametrosVisor(const NodoDatos* parametros)
{
    if (parametros) parametros->GetVector3("POS", posicion, 0.0f, 0.0f, 0.0f);
    return 0;
}

void CBSetPos::Aplica()
{
    if (visor) visor->Situa(posicion, visor->GetZoom());
}

int32_t CBSetEscenario::LeeParametrosVisor(const NodoDatos* parametros)
{
    EntornoBriefing& entorno = dueno->Entorno();
    bicho = LeeBicho(entorno, parametros);
    escenario = -1;
    if (parametros) {
        parametros->GetVector3("POS", posicion, 0.0f, 0.0f, 0.0f);
        char nombre[260] = {};
        parametros->GetCadena("ESCENARIO", nombre, sizeof nombre, "");
        if (nombre[0] != '\0') escenario = entorno.GetNumEscenario(nombre);
        vista = parametros->GetInt("CAMARA", -1);
        inclinacion = parametros->GetFloat("INCLINACION", FLT_MAX);
        angulo = parametros->GetFloat("ANGULO", FLT_MAX);
        girar = parametros->GetInt("GIRAR", 0);
        zoom = parametros->GetFloat("ZOOM", 1.0f);
    }
    anguloActual = angulo;
    return 0;
}

void CBSetEscenario::Aplica()
{
    if (!visor) return;
    if (bicho) {
        dueno->Entorno().GetPosicionBicho(bicho, posicion);
        posicion[2] += ALTURA_BICHO;
    }
    if (escenario != -1) visor->SetEscenario(escenario, posicion, vista, inclinacion, angulo, zoom);
}

bool CBSetEscenario::IsOcupado()
{
    if (girar > 0 && escenario != -1 && visor) {
        visor->SetEscenario(escenario, posicion, vista, inclinacion, anguloActual, zoom);
        anguloActual += float(girar);
    }
    return ComandoVisor::IsOcupado();
}

int32_t CBSetCamara::LeeParametrosVisor(const NodoDatos* parametros)
{
    camara = parametros ? parametros->GetInt("CAMARA", 0) : 0;
    return 0;
}

void CBSetCamara::Aplica()
{
    if (visor) visor->CambiaVista(camara);
}

int32_t CBSetZoom::LeeParametrosVisor(const NodoDatos* parametros)
{
    if (parametros) {
        zoom = parametros->GetFloat("ZOOM", 1.0f);
        progresivo = parametros->GetBool("PROGRESIVO", false);
        if (progresivo) zoomInicial = parametros->GetFloat("ZOOM_INI", 1.0f);
    }
    return 0;
}

void CBSetZoom::Aplica()
{
    if (!visor) return;
    if (progresivo)
        visor->SetEscala(zoomInicial, zoom);
    else
        visor->SetZoom(zoom);
}

int32_t CBIrA::LeeParametrosVisor(const NodoDatos* parametros)
{
    bicho = LeeBicho(dueno->Entorno(), parametros);
    if (parametros) parametros->GetVector3("POS", destino, 0.0f, 0.0f, 0.0f);
    velocidad = VelocidadBriefing(parametros, false);
    return 0;
}

void CBIrA::Aplica()
{
    if (!visor) return;
    if (bicho) dueno->Entorno().GetPosicionBicho(bicho, destino);
    visor->DesplazaA(destino, VELOCIDAD_MINIMA, velocidad);
}

// A WAITGOTO on the same channel passes once the camera has arrived.
void CBIrA::Actualiza()
{
    if (visor && visor->IsMoviendo()) return;
    SetTerminando(true);
}

int32_t CBGiraCamara::LeeParametrosVisor(const NodoDatos* parametros)
{
    int64_t grados = 0;
    if (parametros) {
        grados = parametros->GetInt("INC_GIRO", 0);
        ticks = parametros->GetInt("TICKS", 1);
        izquierda = parametros->GetBool("LEFT", false);
    }
    // Degrees as a binary angle: 2^32 to the turn.
    paso = int32_t(uint32_t(uint64_t(grados * (int64_t(1) << 32) / 360)));
    return 0;
}

void CBGiraCamara::Actualiza()
{
    if (!visor || !visor->IsEscenarioLibre()) {
        SetTerminando(true);
        return;
    }
    if (izquierda)
        visor->GiraMenos(paso);
    else
        visor->GiraMas(paso);
    if (--ticks == 0) SetTerminando(true);
}

int32_t CBSigueBicho::LeeParametrosVisor(const NodoDatos* parametros)
{
    bicho = LeeBicho(dueno->Entorno(), parametros);
    velocidad = VelocidadBriefing(parametros, true);
    return 0;
}

void CBSigueBicho::Aplica()
{
    if (visor) visor->SigueBicho(bicho, CBIrA::VELOCIDAD_MINIMA, velocidad);
}

int32_t CBFormatoEscritorio::LeeParametros(const NodoDatos* parametros)
{
    std::memset(rect, 0, sizeof rect);
    if (formato != FORMATO_LIBRE) return 0;
    const NodoDatos* lista = parametros ? parametros->GetHijo("RECTVENTANA") : nullptr;
    if (lista == nullptr || lista->GetNumHijos() != 4) return 1;
    for (int32_t i = 0; i < 4; ++i) {
        const NodoDatos* valor = lista->GetHijoIndice(i);
        rect[i] = valor ? valor->ValorInt() : 0;
    }
    return 0;
}

void CBFormatoEscritorio::Inicia() { dueno->Entorno().OrdenaYSitua(formato, rect); }
