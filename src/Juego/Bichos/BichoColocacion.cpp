// Placing a bicho: setting its position in a scenario, moving it (through its motor when it has
// one), its remembered positions, what it stands on and the occupant count of its floor.
#include <cstring>

#include "Juego/Animadores/Animador.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/Compor.h"
#include "Juego/Bichos/ConsultasBicho.h"
#include "Juego/Bichos/Dummy.h"
#include "Juego/Bichos/ObjetoMundo.h"
#include "Juego/Bichos/Plantilla.h"
#include "Juego/Bichos/ServiciosColocacion.h"
#include "Juego/Geometria/CarasIntendencia.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Geometria/ReferenciaSolido.h"
#include "Juego/Geometria/SueloMundo.h"
#include "base/RegistroCaras.h"

namespace {

ServiciosColocacion g_colocacionNula;
ServiciosColocacion* g_colocacion = nullptr;

// The behaviour kinds of the passage objects a move lets go.
constexpr int32_t TIPO_VENTANA = 1;
constexpr int32_t TIPO_PUERTA = 2;
constexpr int32_t TIPO_ESCALA = 3;
constexpr int32_t TIPO_ACCESO_ESCALA = 54;

bool HayColocacion() { return g_colocacion != nullptr; }
// Whether the installed face answers the operations of that part of the game.
bool Llena(const char* d) { return HayColocacion() && g_colocacion->IsParteLlena(d); }
const AltaGrupoCara ALTAS_COLOCACION[] = {
    {"ServiciosColocacion", "the moves and the movement state of a bicho's motor", "motors",
     [] { return Llena("motors"); }},
    {"ServiciosColocacion", "a bicho's vision and its lines of sight", "perception",
     [] { return Llena("perception"); }},
    {"ServiciosColocacion", "the published data of windows and ladders", "scenery behaviours' logic",
     [] { return Llena("ladders and hooks"); }},
};

}  // namespace

void PonServiciosColocacion(ServiciosColocacion* servicios) { g_colocacion = servicios; }
ServiciosColocacion& GetServiciosColocacion() { return g_colocacion != nullptr ? *g_colocacion : g_colocacionNula; }

void Bicho::CambiaEscenarioGraficos(int32_t escena, const Vector3D& nuevaPosicion)
{
    escenario = escena;
    if (animador != nullptr) {
        animador->CambiaEscenario(escena, poligono);
    } else if (objetoMundo != nullptr) {
        objetoMundo->SetPosicion(nuevaPosicion, escena);
    }
    if (silueta != nullptr) silueta->SetPosicion(nuevaPosicion, escena);
}

void Bicho::SetPosicionEnEscena(int32_t escena, const Vector3D& nuevaPosicion, PoligonoMapa* suelo)
{
    posicion = nuevaPosicion;
    colocacionPendiente = 0;
    PonEstado(PALABRA_ENTIDAD, ENTIDAD_COLOCADO);
    poligono = suelo;
    if (escena == escenario) {
        if (animador != nullptr) animador->SetPoligono(suelo);
        return;
    }
    CambiaEscenarioGraficos(escena, nuevaPosicion);
}

void Bicho::SetPosicion(const Vector3D& nuevaPosicion, PoligonoMapa* suelo, uint32_t nuevoAngulo)
{
    posicion = nuevaPosicion;
    poligono = suelo;
    angulo = nuevoAngulo;
    PonEstado(PALABRA_ENTIDAD, ENTIDAD_COLOCADO);
    const int32_t escena = GetIndiceEscenarioPoligono(suelo);
    if (escena >= 0 && escena != escenario) {
        if (bandoActual == BANDO_ALIADO && IsEnPlantilla(this)) MarcaEscenarioIntendencia(escena);
        CambiaEscenarioGraficos(escena, nuevaPosicion);
        return;
    }
    if (animador != nullptr) animador->SetPoligono(suelo);
}

void Bicho::SueltaPasoEnUso()
{
    Bicho* objeto = GetObjetoEnUso();
    if (dummy == nullptr || objeto == nullptr) return;
    switch (objeto->tipoCompor) {
    case TIPO_VENTANA:
        dummy->flags &= ~FL_DUMMY_VISIBLE;
        objetosPaso[PASO_VENTANA] = nullptr;
        QuitaDummy();
        break;
    case TIPO_PUERTA:
        dummy->flags &= ~FL_DUMMY_VISIBLE;
        objetosPaso[PASO_PUERTA] = nullptr;
        break;
    case TIPO_ESCALA:
        dummy->flags &= ~FL_DUMMY_VISIBLE;
        objetosPaso[PASO_ESCALA] = nullptr;
        break;
    case TIPO_ACCESO_ESCALA:
        dummy->flags &= ~FL_DUMMY_VISIBLE;
        objetosPaso[PASO_ACCESO_ESCALA] = nullptr;
        break;
    default: break;
    }
}

bool Bicho::Desplaza(const Vector3D& nuevaPosicion, uint32_t nuevoAngulo, int32_t escena, PoligonoMapa* suelo, int32_t)
{
    if (motor != nullptr) {
        if (suelo == nullptr) return false;
        if (!GetServiciosColocacion().IrAPosicionEscenario(this, nuevaPosicion, suelo, nuevoAngulo)) return false;
    } else {
        posicion = nuevaPosicion;
        if (suelo != nullptr) poligono = suelo;
    }
    SueltaPasoEnUso();
    angulo = nuevoAngulo;
    colocacionPendiente = 0;
    PonEstado(PALABRA_ENTIDAD, ENTIDAD_COLOCADO);
    if (escena == escenario) {
        if (animador != nullptr) animador->SetPoligono(poligono);
    } else {
        escenario = escena;
        if (animador != nullptr) animador->CambiaEscenario(escena, poligono);
    }
    if (compor != nullptr) compor->AlCambiarPosicion();
    return true;
}

int32_t Bicho::GetPosicionCompleta(PosicionCompleta& salida) const
{
    salida.x = posicion.x;
    salida.y = posicion.y;
    salida.z = posicion.z;
    salida.angulo = angulo;
    salida.escenario = escenario;
    return 20;
}

void Bicho::SetPosicionCompleta(const PosicionCompleta& registro)
{
    if (!HayGeometriaMundo(registro.escenario)) return;
    const Vector3D p{registro.x, registro.y, registro.z};
    Desplaza(p, registro.angulo, registro.escenario, GetPoligonoBajoPuntoMundo(registro.escenario, p), 1);
}

void Bicho::SetPosicionesMemoria(const PosicionRecordada& primera, const PosicionRecordada& segunda)
{
    posicionesRecordadas[0] = primera;
    posicionesRecordadas[1] = segunda;
}

int32_t Bicho::GetEscenarioMemoria() const
{
    for (const PosicionRecordada& p : posicionesRecordadas) {
        if (p.poligono != nullptr) return GetIndiceEscenarioPoligono(p.poligono);
    }
    return -1;
}

void Bicho::GetPosicionesMemoria(PosicionRecordada* primera, PosicionRecordada* segunda, int32_t* escena) const
{
    if (primera != nullptr) *primera = posicionesRecordadas[0];
    if (segunda != nullptr) *segunda = posicionesRecordadas[1];
    if (escena != nullptr) *escena = GetEscenarioMemoria();
}

const PosicionRecordada& Bicho::GetPosicionMemoria() const
{
    return posicionesRecordadas[0].poligono != nullptr ? posicionesRecordadas[0] : posicionesRecordadas[1];
}

void Bicho::SetApoyoObjeto(void* objeto)
{
    if (objeto == nullptr || apoyo == nullptr) return;
    apoyo->objeto = objeto;
    apoyo->sector = nullptr;
}

void Bicho::SetApoyoSuelo(void* sector)
{
    if (sector == nullptr || apoyo == nullptr) return;
    apoyo->sector = sector;
    apoyo->objeto = nullptr;
}

void Bicho::IncOcupacionSuelo()
{
    if (poligono != nullptr && poligono->ocupacionSuelo < UINT16_MAX) ++poligono->ocupacionSuelo;
}

void Bicho::DecOcupacionSuelo()
{
    if (poligono != nullptr && poligono->ocupacionSuelo > 0) --poligono->ocupacionSuelo;
}

Bicho* Bicho::BuscaOcupanteQueContiene()
{
    if (poligono == nullptr || (poligono->flags & POLIGONO_HAY_BICHOS_ESQUIVAR) == 0) return nullptr;
    const ReferenciaSolido* solido = poligono->BuscaOcupanteEnPunto(posicion);
    return solido != nullptr ? static_cast<Bicho*>(solido->GetBicho()) : nullptr;
}
