#include "Juego/Personajes/CarasPersonajes.h"

#include <cstring>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ComporObjetos.h"
#include "Juego/Bichos/GestorPasajeros.h"
#include "Juego/Bichos/ParametrosPersonaje.h"
#include "Juego/Bichos/SeleccionPersonajes.h"
#include "Juego/Bichos/ServiciosBicho.h"
#include "Juego/Bichos/TablasAliados.h"
#include "Juego/Mapa/DescripcionFachada.h"
#include "Juego/Mapa/ServiciosFachada.h"
#include "Juego/Motores/Peaton/MotorPeaton.h"
#include "Juego/Navegacion/Motor.h"
#include "Juego/Personajes/ComporUsuario.h"

namespace {

bool IsPersonajes(const char* dueno) { return dueno != nullptr && std::strcmp(dueno, PARTE_PERSONAJES) == 0; }

// The vehicles' part, answered here through the seats' face once that face answers it.
bool IsAsientos(const char* dueno)
{
    return dueno != nullptr && std::strcmp(dueno, "vehicles") == 0 && IsServiciosPasajerosLlenos(dueno);
}

const ParametrosPersonaje* ParametrosDe(const Bicho* bicho)
{
    return bicho != nullptr ? bicho->GetParametrosPersonaje() : nullptr;
}

}  // namespace

int32_t GetModoMovimientoPersonaje(const ParametrosPersonaje* parametros)
{
    return parametros != nullptr ? parametros->modoMovimiento : -1;
}

// ---- The bichos' queries ---------------------------------------------------------------------------

bool ConsultasBichoPersonajes::IsParteLlena(const char* dueno) const
{
    return IsPersonajes(dueno) || (dueno != nullptr && std::strcmp(dueno, "network") == 0);
}

bool ConsultasBichoPersonajes::IsDuenosPersonajes() { return ::IsDuenosPersonajes(); }
int32_t ConsultasBichoPersonajes::GetBandoDuenos() { return GetLadoLocalSeleccion(); }
bool ConsultasBichoPersonajes::IsTodosPersonajes() { return IsTodosPersonajesSeleccion(); }

bool ConsultasBichoPersonajes::GetPalabrasPersonaje(const Bicho* bicho, uint32_t& estado, uint32_t& segunda)
{
    const ParametrosPersonaje* p = ParametrosDe(bicho);
    if (p == nullptr) return false;
    estado = p->banderasEstado;
    segunda = p->salidasVentana;
    return true;
}

bool ConsultasBichoPersonajes::GetContadoresPersonaje(const Bicho* bicho, float& aire, float& frio)
{
    const ParametrosPersonaje* p = ParametrosDe(bicho);
    if (p == nullptr) return false;
    aire = p->porcentajeAire;
    frio = p->porcentajeFrio;
    return true;
}

Bicho* ConsultasBichoPersonajes::GetAcompanante(const Bicho* bicho)
{
    const auto* compor = bicho != nullptr ? dynamic_cast<const ComporUsuario*>(bicho->GetCompor()) : nullptr;
    return compor != nullptr ? compor->GetDuenoPersonaje() : nullptr;
}

bool ConsultasBichoPersonajes::GetVelocidades(const Bicho* bicho, float (&velocidades)[7])
{
    const FilaParamAliado* fila = bicho != nullptr ? TablaParamAliado(bicho) : nullptr;
    if (fila == nullptr) return false;
    for (int32_t i = 0; i < 7; ++i) velocidades[i] = fila->velocidades[i];
    return true;
}

// ---- The interaction tests ---------------------------------------------------------------------------

// The ladder and the pole a character's motor holds are the motor's own answers.
bool InteraccionPersonajes::IsParteLlena(const char* dueno) const
{
    return IsPersonajes(dueno) || (dueno != nullptr && std::strcmp(dueno, "pedestrian motor") == 0) ||
           IsAsientos(dueno);
}

Bicho* InteraccionPersonajes::GetPasajero(Habitaculo* habitaculo, int32_t indice)
{
    ServiciosPasajeros& s = GetServiciosPasajeros();
    return s.GetPasajero(s.GetOcupacionPasajero(habitaculo, indice));
}

bool InteraccionPersonajes::GetDatosPersonaje(const Bicho* bicho, DatosPersonajeInteraccion& datos)
{
    const ParametrosPersonaje* p = ParametrosDe(bicho);
    if (p == nullptr) return false;
    datos = DatosPersonajeInteraccion{};
    datos.ventanaA = p->ventanaMira;
    datos.ventanaB = p->ventanaApuntada;
    // The state and second words start the bit set read by flag number: the first two capability
    // words; the third word is the third capability word.
    datos.palabraEstado = p->accionesPosibles1;
    datos.segundaPalabra = p->accionesPosibles2;
    datos.terceraPalabra = p->accionesPosibles3;
    datos.palabraModo = p->banderasModo;
    // The window exits the actions publish count as window abilities.
    datos.habilidadesVentana = p->habilidadesVentana | p->salidasVentana;
    // The passage abilities are the tenth capability word, where the actions publish them (slipping
    // through a window 0x100, crampons 0x800, wall climbing 0x1000).
    datos.habilidadesPaso = p->habilidadesPaso | p->salidasVentana;
    datos.armas[ARMA_PISTOLA] = p->municionPistola;
    datos.armas[ARMA_FRANCOTIRADOR] = p->municionFusil;
    datos.armas[ARMA_FUSIL] = p->municionRifleCorto;
    datos.armas[ARMA_METRALLETA] = p->municionMetralleta;
    datos.armas[ARMA_ARPON] = p->municionArpon;
    datos.armas[ARMA_BAZOOKA] = p->municionBazooka;
    datos.pasoRef1 = p->bichoAccion;
    datos.pasoRef2 = p->objetivoVentana;
    datos.cable = p->cableOPoste;
    // The record names the facade climbed by its identity; the passage tests compare groups of
    // connected facades, so the group of the description the character is on is handed over.
    const DescripcionFachada* fachada = p->fachada != -1 ? GetServiciosFachada().GetFachadaBicho(bicho) : nullptr;
    datos.grupoFachada = fachada != nullptr ? fachada->grupo : -1;
    return true;
}

// ---- A wounded or dying character ---------------------------------------------------------------------

bool ServiciosMuertePersonajes::IsParteLlena(const char* dueno) const
{
    // The seat change of a passenger killed aboard is the seats' face's.
    return IsPersonajes(dueno) || ServiciosMuerteJuego::IsParteLlena(dueno) || IsAsientos(dueno);
}

bool ServiciosMuertePersonajes::TieneFlag(Bicho* bicho, int32_t flag)
{
    const ParametrosPersonaje* p = ParametrosDe(bicho);
    return p != nullptr && p->IsCapacidad(flag);
}

void ServiciosMuertePersonajes::CambiaAsiento(Bicho* bicho, int32_t plaza, int32_t flag)
{
    // The seat change is the passenger part's; a character on foot has none.
    PasajeroBicho* pasajero = bicho != nullptr ? bicho->GetPasajero() : nullptr;
    if (pasajero != nullptr) GetServiciosPasajeros().CambiaAsiento(pasajero, plaza, flag);
}

int32_t ServiciosMuertePersonajes::GetVoz(Bicho*)
{
    // Only soldiers cry out in German or Japanese; the characters' reply voice sets are another
    // numbering and say nothing of it.
    return 0;
}

Bicho* InteraccionPersonajes::GetEscalaMotor(const Bicho* bicho)
{
    Motor* motor = bicho != nullptr ? bicho->GetMotor() : nullptr;
    return motor != nullptr ? motor->GetEscalaActual() : nullptr;
}

Bicho* InteraccionPersonajes::GetPosteMotor(const Bicho* bicho)
{
    const auto* motor = bicho != nullptr ? dynamic_cast<const MotorPeaton*>(bicho->GetMotor()) : nullptr;
    return motor != nullptr ? motor->GetPosteEnUso() : nullptr;
}

const DatosEscalaInteraccion* InteraccionPersonajes::GetDatosEscala(const Bicho* escala)
{
    const ComporEscala* c = GetComporEscala(escala);
    if (c == nullptr || !c->IsInicializado()) {
        escalas.erase(escala);
        return nullptr;
    }
    DatosEscalaInteraccion& d = escalas[escala];
    d.poligono = c->escalada.poligonoAbajo;
    d.conVentana = c->escalada.sujeta;
    d.ventana = c->escalada.portador;
    return &d;
}

const DatosPosteInteraccion* InteraccionPersonajes::GetDatosPoste(const Bicho* poste)
{
    return GetComporPoste(poste) != nullptr ? &posteSinVentana : nullptr;
}

int32_t InteraccionPersonajes::GetUnidadesAccesoEscala(const Bicho* acceso)
{
    const auto* a = acceso != nullptr ? dynamic_cast<const ComporAccesoEscala*>(acceso->GetCompor()) : nullptr;
    return a != nullptr && a->escala != nullptr ? 1 : 0;
}

bool LeeDatosEscalaAccion(const Bicho* escala, DatosEscalaAccion& datos)
{
    const ComporEscala* c = GetComporEscala(escala);
    if (c == nullptr || !c->IsInicializado()) return false;
    const RegistroEscalada& e = c->escalada;
    datos = DatosEscalaAccion{};
    datos.accesoArriba = PosMundo{e.puntoArriba.x, e.puntoArriba.y, e.puntoArriba.z, e.poligonoArriba};
    datos.accesoAbajo = PosMundo{e.puntoAbajo.x, e.puntoAbajo.y, e.puntoAbajo.z, e.poligonoAbajo};
    datos.portatil = e.portatil;
    datos.usable = e.usable;
    datos.soloAbajo = e.franjaSuperior;
    datos.sabana = e.sabana;
    datos.bajada = e.desplegada;
    return true;
}

// ---- The suits and pages of a player behaviour ---------------------------------------------------

namespace {

ComporUsuario* ComporUsuarioDe(Bicho* bicho)
{
    return bicho != nullptr ? dynamic_cast<ComporUsuario*>(bicho->GetCompor()) : nullptr;
}

struct PaginaTipo {
    int32_t tipo;
    const char* pagina;
};

// The manual page of each item and scenery kind.
constexpr PaginaTipo PAGINAS_TIPO[] = {
    {32, "CIZALLAS"},
    {29, "BOTIQUIN"},
    {95, "ARMARIOS"},
    {20, "CAJAS"},
    {43, "CAJAS"},
    {63, "CAJAS"},
    {79, "CAJAS"},
    {38, "DETECTOR_DE_MINAS"},
    {70, "ESCALA_PORTATIL"},
    {48, "GANZUA"},
    {42, "PRISMATICOS"},
    {57, "RADIO"},
    {86, "RATA"},
    {5, "SENYUELO"},
    {93, "SENYUELO"},
    {34, "SOPLETE"},
    {19, "TABACO"},
    {80, "UNIFORME_ALEMAN"},
    {23, "VEHICULO"},
    {24, "VEHICULO"},
    {11, "PISTOLA"},
    {36, "BAZOOKA"},
    {7, "BOMBA_ACTIVABLE"},
    {14, "CUCHILLO"},
    {37, "GRANADA"},
    {109, "GRANADA_GAS"},
    {12, "RIFLE_CORTO"},
    {13, "RIFLE_FRANCOTIRADOR"},
    {39, "MINA_ANTIPERSONAL"},
    {40, "MINA_ANTITANQUE"},
    {53, "POSTE"},
    {30, "ALEMANES"},
    {8, "ALEMANES"},
    {3, "ESCALA"},
    {54, "ESCALA"},
    {2, "PUERTA"},
    {52, "PUERTA"},
    {1, "VENTANA"},
    {56, "METRALLETA"},
    {51, "ESCONDITE"},
    {65, "ESCONDITE"},
    {28, "ALIADOS"},
    {17, "ARROJAR_BOTELLA"},
    {112, "ARROJAR_BOTELLA"},
    {77, "TRAMPA_GARFIO"},
    {55, "MOLOTOV"},
    {111, "BOMBA_HUMO"},
    {103, "BOMBA_HUMO"},
    {94, "LATA_COMIDA"},
    {35, "LANZALLAMAS"},
};

}  // namespace

uint32_t ServiciosPersonajeBichoJuego::GetFlagsTrajeUsuario(Bicho* bicho)
{
    const ComporUsuario* compor = ComporUsuarioDe(bicho);
    return compor != nullptr ? compor->GetFlags() : 0;
}

int32_t ServiciosPersonajeBichoJuego::PonTrajeUsuario(Bicho* bicho, Bicho* traje)
{
    ComporUsuario* compor = ComporUsuarioDe(bicho);
    if (compor == nullptr) return 1;
    compor->PonTraje(traje);
    return 0;
}

const char* ServiciosPersonajeBichoJuego::GetPaginaTipo(int32_t tipo)
{
    for (const PaginaTipo& p : PAGINAS_TIPO)
        if (p.tipo == tipo) return p.pagina;
    return "";
}
