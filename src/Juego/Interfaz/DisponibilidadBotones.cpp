#include "Juego/Interfaz/DisponibilidadBotones.h"

#include <strings.h>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/Objetos/ObjetosPortados.h"
#include "Juego/Bichos/Objetos/ReglasObjetos.h"
#include "Juego/Bichos/ParametrosPersonaje.h"
#include "Juego/Interfaz/ControlTerminal.h"
#include "Juego/Interfaz/NombresElementos.h"

namespace {

// The item names of the kinds, in `TipoBoton` order.
constexpr const char* NOMBRES_TIPO[NUM_TIPOS_BOTON] = {
    "",
    "IT_CUCHILLO_S",
    "IT_CUCHILLO_LANZABLE_S",
    "IT_BOMBA_TIEMPO_S",
    "IT_BOMBA_ACT_S",
    "IT_SENUELO_S",
    "IT_ZODIAK_S",
    "IT_INSIGNIA_S",
    "IT_BOTIQUIN_S",
    "IT_TENAZAS_S",
    "IT_SOPLETE_S",
    "IT_LANZALLAMAS_S",
    "IT_GRANADA_S",
    "IT_BOMBA_GAS_S",
    "IT_BAZOOKA_S",
    "IT_PRISMATICOS_S",
    "IT_DETECTOR_S",
    "IT_MINA_S",
    "IT_MINACONTRACARRO_S",
    "IT_GANZUA_S",
    "IT_MOLOTOV_S",
    "IT_COMIDAPERRO_S",
    "IT_COMIDA_PERRO_NARCOTIZADA_S",
    "IT_LANZARTABACO_S",
    "IT_ESCALA_ENROLLABLE_S",
    "IT_CEPO_S",
    "IT_PALA_S",
    "IT_SOLTAR_A_BRUNDO_S",
    "IT_ESCALA_DE_SABANAS_S",
    "IT_PISTOLA_S",
    "IT_AGACHARSE_S",
    "IT_LEVANTARSE_NORMAL_S",
    "IT_AGACHARSE_LEVANTARSE_S",
    "IT_EXAMINAR_S",
    "IT_REPARAR_S",
    "IT_ENTERRARSE_S",
    "IT_SENUELOON_S",
    "IT_SENUELOOFF_S",
    "IT_RIFLE_S",
    "IT_DISFRAZSOLDADO_S",
    "IT_DISFRAZCABO_S",
    "IT_DISFRAZOFICIAL_S",
    "IT_DISFRAZSOLDADOJAPONES_S",
    "IT_DISFRAZCIVIL_S",
    "IT_PINTALABIOS_S",
    "IT_SILBATO_S",
    "IT_JERINGUILLA_S",
    "IT_PONER_TRAJE_BUZO_S",
    "IT_QUITAR_TRAJE_BUZO_S",
    "IT_GOLPEAR_S",
    "IT_PEGARSE_A_BICHO_S",
    "IT_PONER_VESTIDOMIRELDA_S",
    "IT_PONER_VESTIDOMIRELDA_JAPO_S",
    "IT_QUITAR_VESTIDOMIRELDA_S",
    "IT_PONER_TRAJEPRESO_S",
    "IT_QUITAR_TRAJEPRESO_S",
    "IT_METRALLETA_S",
    "IT_RIFLECORTO_S",
    "IT_CABLETRAMPA_S",
    "IT_INTERROGAR_S",
    "IT_MUNECO_S",
    "IT_LATA_COMIDA_S",
    "IT_APOSTAR_NOMAS_S",
    "IT_LADRAR_DISTRAER_S",
    "IT_NARCOTICOS_S",
    "IT_BOTELLA_S",
    "IT_COGER_ZODIAK_S",
    "IT_ACTIVADOR_1_S",
    "IT_ACTIVADOR_2_S",
    "IT_ACTIVADOR_3_S",
    "IT_ACTIVADOR_4_S",
    "IT_ACTIVADOR_5_S",
    "IT_GOLPEAR_CON_BOTELLA_S",
    "IT_GARFIO_S",
    "IT_BOMBA_HUMO_S",
    "IT_BOTELLA_NARCOTIZADA_S",
    "IT_FLAUTA_S",
    "IT_ESPIAMIRAR_S",
    "IT_ESPIAIRA_S",
    "IT_SALIR_S",
    "IT_TECLADOON_S",
    "IT_TECLADOOFF_S",
    "IT_DESPEGAR_S",
    "IT_ATERRIZAR_S",
    "IT_SUMERGIR_S",
    "IT_EMERGER_S",
    "IT_USARCOMIDAPECES_S",
    "IT_DISPARAR_ARPON_S",
    "IT_ASOMAR_BUCEANDO_S",
    "IT_DESASOMAR_BUCEANDO_S",
    "IT_RIFLE_ASOMADO_S",
    "IT_INT_EXT_VEHICULO_S",
};

// The equipment check: these kinds are available exactly when their equipment bit is set.
struct FilaEquipo {
    TipoBoton tipo;
    int32_t bit;
};
constexpr FilaEquipo EQUIPO[] = {
    {BOTON_CUCHILLO, 7},
    {BOTON_CUCHILLO_LANZABLE, 7},
    {BOTON_BOMBA_TIEMPO, 1},
    {BOTON_BOMBA_ACT, 2},
    {BOTON_SENUELO, 4},
    {BOTON_ZODIAK, 9},
    {BOTON_INSIGNIA, 11},
    {BOTON_BOTIQUIN, 19},
    {BOTON_TENAZAS, 20},
    {BOTON_SOPLETE, 21},
    {BOTON_LANZALLAMAS, 22},
    {BOTON_GRANADA, 23},
    {BOTON_BOMBA_GAS, 61},
    {BOTON_BAZOOKA, 24},
    {BOTON_PRISMATICOS, 25},
    {BOTON_DETECTOR, 26},
    {BOTON_MINA, 28},
    {BOTON_MINACONTRACARRO, 29},
    {BOTON_GANZUA, 30},
    {BOTON_MOLOTOV, 33},
    {BOTON_COMIDAPERRO, 34},
    {BOTON_COMIDA_PERRO_NARCOTIZADA, 35},
    {BOTON_LANZARTABACO, 38},
    {BOTON_ESCALA_ENROLLABLE, 43},
    {BOTON_CEPO, 44},
    {BOTON_PALA, 45},
    {BOTON_SOLTAR_A_BRUNDO, 60},
    {BOTON_ESCALA_DE_SABANAS, 62},
};

struct FilaContador {
    const char* elemento;
    ContadorBoton contador;
};
constexpr FilaContador CONTADORES[] = {
    {"PISTOLA", CONTADOR_PISTOLA},
    {"METRALLETA", CONTADOR_METRALLETA},
    {"RIFLECORTO", CONTADOR_RIFLECORTO},
    {"ARPON", CONTADOR_ARPON},
    {"CUCHILLO_LANZABLE", CONTADOR_CUCHILLOS},
    {"BOMBA", CONTADOR_BOMBAS_TIEMPO},
    {"BOMBA_ACT", CONTADOR_BOMBAS_REMOTAS},
    {"RIFLE", CONTADOR_FUSIL},
    {"RIFLE_ASOMADO", CONTADOR_FUSIL},
    {"BOTELLA", CONTADOR_BOTELLAS},
    {"GRANADA", CONTADOR_GRANADAS},
    {"LANZARTABACO", CONTADOR_TABACO},
    {"BAZOOKA", CONTADOR_BAZOOKA},
    {"MINA", CONTADOR_MINAS},
    {"MINACONTRACARRO", CONTADOR_MINAS_CONTRACARRO},
    {"JERINGUILLA", CONTADOR_JERINGUILLA},
    {"MOLOTOV", CONTADOR_MOLOTOV},
    {"BOMBA_HUMO", CONTADOR_BOMBAS_HUMO},
    {"BOMBA_GAS", CONTADOR_BOMBAS_GAS},
    {"BOTELLA_NARCOTIZADA", CONTADOR_BOTELLAS_NARCOTIZADAS},
    {"GOLPEAR_CON_BOTELLA", CONTADOR_GOLPEAR_CON_BOTELLA},
    {"BOTIQUIN", CONTADOR_BOTIQUIN},
    {"PALA", CONTADOR_PALA},
    {"SOPLETE", CONTADOR_SOPLETE},
    {"NARCOTICOS", CONTADOR_NARCOTICOS},
};

constexpr int32_t TIPO_SENUELO = 93, TIPO_PALA = 72;
constexpr uint32_t ENTIDAD_FUERA_DE_COMBATE = 0x1;
constexpr uint32_t ENTIDAD_AGACHADO = 0x80;

constexpr uint32_t Bit(int32_t n) { return 1u << n; }
bool Equipo(const EstadoBotones& e, int32_t bit) { return (e.equipo >> bit) & 1u; }
bool Estado(const EstadoBotones& e, int32_t bit) { return e.estado & Bit(bit); }
bool Estado2(const EstadoBotones& e, int32_t bit) { return e.estado2 & Bit(bit); }
bool Estado3(const EstadoBotones& e, int32_t bit) { return e.estado3 & Bit(bit); }

// Only an available button is drawn switched off.
ResultadoBoton Si(bool disponible, bool apagado = false) { return {disponible, disponible && apagado, ACTIVO_USUAL}; }
constexpr ResultadoBoton NO{false, false, ACTIVO_USUAL};
constexpr ResultadoBoton NO_NUNCA{false, false, ACTIVO_NUNCA};

// The disguise and dress rows shared by the on-foot and vehicle tables.
bool Disfraz(TipoBoton t, const EstadoBotones& e, ResultadoBoton& r)
{
    const int32_t traje = e.traje, rango = e.rangoDisfraz;
    switch (t) {
    case BOTON_DISFRAZSOLDADO: r = Si(Equipo(e, 15) && rango != 1, e.visto); return true;
    case BOTON_DISFRAZCABO: r = Si(Equipo(e, 17) && rango != 2, e.visto); return true;
    case BOTON_DISFRAZOFICIAL: r = Si(Equipo(e, 18) && rango != 3, e.visto); return true;
    case BOTON_DISFRAZSOLDADOJAPONES: r = Si(Equipo(e, 63) && rango != 1, e.visto); return true;
    case BOTON_DISFRAZCIVIL: r = Si(traje == 4 || traje > 6, e.visto); return true;
    case BOTON_PONER_TRAJE_BUZO: r = Si(Equipo(e, 32) && traje != 1); return true;
    case BOTON_QUITAR_TRAJE_BUZO: r = Si(traje == 1); return true;
    case BOTON_PONER_VESTIDOMIRELDA: r = Si(traje != 3 && Equipo(e, 39), e.visto); return true;
    case BOTON_PONER_VESTIDOMIRELDA_JAPO: r = Si(traje != 3 && Equipo(e, 40), e.visto); return true;
    case BOTON_QUITAR_VESTIDOMIRELDA: r = Si(traje == 3, e.visto); return true;
    default: return false;
    }
}

bool ApostarDisponible(const EstadoBotones& e)
{
    if (!Estado3(e, 0)) return false;
    switch (e.modoArmaEmboscada) {
    case 1: return Equipo(e, 6) && e.municionPistola != 0;
    case 3: return Equipo(e, 42) && e.municionRifleCorto != 0;
    case 4: return Equipo(e, 41) && e.municionMetralleta != 0;
    case 7: return Equipo(e, 24) && e.municionBazooka != 0;
    default: return false;
    }
}

ResultadoBoton APie(TipoBoton t, const EstadoBotones& e)
{
    for (const FilaEquipo& f : EQUIPO)
        if (f.tipo == t) return Si(Equipo(e, f.bit));
    ResultadoBoton r;
    if (Disfraz(t, e, r)) return r;
    bool apagado = false;
    switch (t) {
    case BOTON_PISTOLA: return Si(Equipo(e, 6), e.municionPistola == 0);
    case BOTON_AGACHARSE: return Si(Estado3(e, 21) && !e.agachado);
    case BOTON_LEVANTARSE_NORMAL: return Si(e.agachado);
    case BOTON_AGACHARSE_LEVANTARSE:
    case BOTON_EXAMINAR:
    case BOTON_REPARAR:
    case BOTON_ENTERRARSE: return Si(true);
    case BOTON_SENUELOON:
    case BOTON_SENUELOOFF: {
        const bool si = IsSenueloActivable(e, t, apagado);
        return Si(si, apagado);
    }
    case BOTON_RIFLE: return Si(Equipo(e, 8), e.municionFusil == 0 || e.traje == 3);
    case BOTON_PINTALABIOS: return Si(Equipo(e, 12) && e.traje == 3);
    case BOTON_SILBATO: return Si(Equipo(e, 27) && !Equipo(e, 60));
    case BOTON_JERINGUILLA: return Si(Equipo(e, 31) && (e.dosisJeringuilla != 0 || e.numAmpollas != 0));
    case BOTON_GOLPEAR: return Si(Estado3(e, 0));
    case BOTON_PEGARSE_A_BICHO: return Si(!e.visto);
    case BOTON_PONER_TRAJEPRESO: return Si(Equipo(e, 49) && e.traje != 2, e.visto);
    case BOTON_QUITAR_TRAJEPRESO: return Si(e.traje == 2, e.visto);
    case BOTON_METRALLETA: return Si(Equipo(e, 41), e.municionMetralleta == 0);
    case BOTON_RIFLECORTO: return Si(Equipo(e, 42), e.municionRifleCorto == 0);
    case BOTON_CABLETRAMPA: return Si(Equipo(e, 46) || Estado2(e, 15));
    case BOTON_INTERROGAR: return Si(Estado3(e, 13));
    case BOTON_MUNECO: return Si(Estado2(e, 16), !Equipo(e, 50));
    case BOTON_LATA_COMIDA: return Si(Equipo(e, 52), e.vida == e.vidaMaxima);
    case BOTON_APOSTAR_NOMAS: return {ApostarDisponible(e), false, Estado(e, 30) ? ACTIVO_SIEMPRE : ACTIVO_NUNCA};
    case BOTON_LADRAR_DISTRAER: return Si(true, !Estado3(e, 19));
    case BOTON_NARCOTICOS: return Si(Equipo(e, 55));
    case BOTON_BOTELLA: return Si(Equipo(e, 13));
    case BOTON_COGER_ZODIAK: return Si(!Equipo(e, 9));
    case BOTON_ACTIVADOR_1: return Si(e.numCargas >= 1 && !IsSenueloActivable(e, t, apagado));
    case BOTON_ACTIVADOR_2:
    case BOTON_ACTIVADOR_3:
    case BOTON_ACTIVADOR_4:
    case BOTON_ACTIVADOR_5: {
        const int32_t n = t - BOTON_ACTIVADOR_1 + 1;
        return Si(e.numCargas >= n || (e.numCargas == n - 1 && IsSenueloActivable(e, t, apagado)));
    }
    case BOTON_GOLPEAR_CON_BOTELLA: return Si(Estado3(e, 16) && e.numBotellas + e.numBotellasNarcotizadas != 0);
    case BOTON_GARFIO: return Si(Equipo(e, 57));
    case BOTON_BOMBA_HUMO: return Si(Equipo(e, 58));
    case BOTON_BOTELLA_NARCOTIZADA: return Si(Equipo(e, 14));
    case BOTON_FLAUTA: return Si(true, !Estado3(e, 22));
    default: return NO;
    }
}

ResultadoBoton Escoltando(TipoBoton t, const EstadoBotones& e)
{
    const bool pareja = Equipo(e, 11) && e.conPareja && e.tipoPareja != 8;
    const int32_t etapa = e.etapaDistraccion, modo = e.modoPareja;
    switch (t) {
    case BOTON_PINTALABIOS: return Si(e.puedePintalabios);
    case BOTON_ESPIAMIRAR:
        return Si(pareja && ((etapa == 3 && modo >= 0 && modo <= 2) || (etapa == 2 && (modo == 0 || modo == 1))));
    case BOTON_ESPIAIRA: return Si(pareja && etapa == 3 && (modo == 0 || modo == 1));
    default: return NO;
    }
}

ResultadoBoton EnVehiculo(TipoBoton t, const EstadoBotones& e)
{
    ResultadoBoton r;
    if (Disfraz(t, e, r)) return r;
    switch (t) {
    case BOTON_SALIR: {
        bool apagado = false;
        if (e.tipoVehiculo == 23)
            apagado = e.marcaVehiculo && !e.asientoMarcado;
        else if (e.tipoVehiculo == 33 || e.tipoVehiculo == 127)
            apagado = e.palabraVehiculo != 0;
        else if (e.tipoVehiculo == 114)
            apagado = e.estadoVehiculo != 0;
        return Si(e.conHabitaculo, apagado);
    }
    case BOTON_TECLADOON: return Si(Estado(e, 5));
    case BOTON_TECLADOOFF: return Si(Estado(e, 6));
    case BOTON_DESPEGAR: return Si(e.tipoVehiculo == 114 && e.estadoVehiculo == 0);
    case BOTON_ATERRIZAR:
        return Si(e.tipoVehiculo == 114 && (e.estadoVehiculo == 3 || e.estadoVehiculo == 4), !e.lugarAterrizaje);
    default: return NO;
    }
}

ResultadoBoton Buceando(TipoBoton t, const EstadoBotones& e)
{
    const bool asomado = Estado2(e, 8);
    switch (t) {
    case BOTON_EMERGER: return Si(Estado3(e, 6));
    case BOTON_USARCOMIDAPECES: return Si(Equipo(e, 36) && !asomado);
    case BOTON_DISPARAR_ARPON: return Si(Equipo(e, 37) && !asomado);
    case BOTON_ASOMAR_BUCEANDO: return Si(!asomado, !Estado3(e, 6));
    case BOTON_DESASOMAR_BUCEANDO: return Si(asomado);
    default: return NO;
    }
}

ResultadoBoton Emboscada(TipoBoton t, const EstadoBotones& e)
{
    if (!e.emboscadaLista) return NO;
    switch (t) {
    case BOTON_PISTOLA: return Si(Equipo(e, 6), e.municionPistola == 0);
    case BOTON_CUCHILLO_LANZABLE: return Si(Equipo(e, 7));
    case BOTON_RIFLE_ASOMADO: return Si(Equipo(e, 8) && Estado3(e, 9), e.municionFusil == 0);
    case BOTON_GRANADA: return Si(Equipo(e, 23));
    case BOTON_LANZALLAMAS: return Si(Equipo(e, 22));
    case BOTON_BAZOOKA: return Si(Equipo(e, 24), e.municionBazooka == 0);
    case BOTON_MOLOTOV: return Si(Equipo(e, 33));
    case BOTON_LANZARTABACO: return Si(Equipo(e, 38));
    case BOTON_METRALLETA: return Si(Equipo(e, 41), e.municionMetralleta == 0);
    case BOTON_RIFLECORTO: return Si(Equipo(e, 42), e.municionRifleCorto == 0);
    case BOTON_APOSTAR_NOMAS: return Si(ApostarDisponible(e));
    case BOTON_BOTELLA: return Si(Equipo(e, 13));
    case BOTON_BOMBA_HUMO: return Si(Equipo(e, 58) && e.enVentana && e.ventanaPermiteHumo);
    case BOTON_BOMBA_GAS: return Si(Equipo(e, 61));
    case BOTON_BOTELLA_NARCOTIZADA: return Si(Equipo(e, 14));
    default: return NO;
    }
}

int32_t Municion(int32_t valor) { return valor == MUNICION_SIN_LIMITE ? -1 : valor; }

}  // namespace

TipoBoton GetTipoBoton(const char* nombreItem)
{
    if (!nombreItem) return BOTON_OTRO;
    for (int32_t i = 1; i < NUM_TIPOS_BOTON; ++i)
        if (strcasecmp(NOMBRES_TIPO[i], nombreItem) == 0) return TipoBoton(i);
    return BOTON_OTRO;
}

ContadorBoton GetContadorBoton(const char* nombreElemento)
{
    if (!nombreElemento) return CONTADOR_NINGUNO;
    for (const FilaContador& f : CONTADORES)
        if (strcasecmp(f.elemento, nombreElemento) == 0) return f.contador;
    return CONTADOR_NINGUNO;
}

FichaBoton GetFichaBoton(const char* nombreItem, int32_t elemento)
{
    FichaBoton f;
    f.elemento = elemento;
    f.tipo = GetTipoBoton(nombreItem);
    f.contador = GetContadorBoton(GetNombreElementoInterfaz(elemento));
    return f;
}

void LeeEstadoBotones(const Bicho* bicho, bool reproduciendo, EstadoBotones& e)
{
    e = EstadoBotones{};
    e.reproduciendo = reproduciendo;
    if (!bicho) return;
    const uint32_t entidad = bicho->GetEstado(PALABRA_ENTIDAD);
    e.fueraDeCombate = entidad & ENTIDAD_FUERA_DE_COMBATE;
    e.agachado = entidad & ENTIDAD_AGACHADO;
    e.visto = entidad & ENTIDAD_VISTO_ANTES;
    e.ocupado = uint32_t(bicho->GetEstadoPalabra()) & (Bit(2) | Bit(5));
    e.estadoFisico = bicho->GetEstadoFisico();
    e.vida = bicho->GetVida();
    e.vidaMaxima = bicho->GetVidaMaxima();
    const ParametrosPersonaje* p = bicho->GetParametrosPersonaje();
    if (!p) return;
    e.conParametros = true;
    e.equipo = uint64_t(p->accionesPosibles1) | (uint64_t(p->accionesPosibles2) << 32);
    e.estado = p->banderasEstado;
    e.estado2 = p->salidasVentana;
    e.estado3 = p->banderasEstado3;
    e.oxigeno = p->porcentajeAire;
    e.esfuerzo = p->porcentajeAgarre;
    e.resistencia = p->porcentajeFrio;
    e.municionPistola = p->municionPistola;
    e.municionFusil = p->municionFusil;
    e.municionRifleCorto = p->municionRifleCorto;
    e.municionMetralleta = p->municionMetralleta;
    e.municionArpon = p->municionArpon;
    e.municionBazooka = p->municionBazooka;
    e.numCuchillos = p->numCuchillos;
    e.numBotellas = p->numBotellas;
    e.numBotellasNarcotizadas = p->numBotellasNarcotizadas;
    e.dosisJeringuilla = p->dosisJeringuilla;
    e.numAmpollas = p->numAmpollas;
    e.dosisNarcotico = p->dosisNarcotico;
    e.numBombasTiempo = p->numBombasTiempo;
    e.numBombasRemotas = p->numBombasRemotas;
    e.numCargas = p->numBombasColocadas;
    e.numMinas = p->numMinas;
    e.numMinasContraCarro = p->numMinasContraCarro;
    e.numCigarros = p->numCigarros;
    e.numGranadas = p->numGranadas;
    e.numBombasGas = p->numBombasGas;
    e.numBombasHumo = p->numBombasHumo;
    e.numMolotovs = p->numMolotovs;
    e.combustibleSoplete = p->combustibleSoplete;
    e.traje = p->tipoTraje;
    e.rangoDisfraz = p->rangoTraje;
    e.enVentana = p->ventanaAsomado != nullptr;
    if (ObjetosPortados* portados = bicho->GetObjetosPortados()) {
        if (Bicho* senuelo = portados->BuscaPorTipo(TIPO_SENUELO, nullptr)) {
            e.llevaSenuelo = true;
            e.estadoSenuelo = GetPalabraObjeto(senuelo, 0) & 0xFF;
        }
        if (Bicho* botiquin = portados->BuscaPorTipo(OBJ_BOTIQUIN, nullptr))
            e.datoBotiquin = GetPalabraObjeto(botiquin, 0);
        if (Bicho* pala = portados->BuscaPorTipo(TIPO_PALA, nullptr)) e.datoPala = GetPalabraObjeto(pala, 0);
    }
}

SituacionBotones GetSituacionBotones(const EstadoBotones& e)
{
    if (e.reproduciendo) return SITUACION_BLOQUEADO;
    if (e.necesitaCompanero && !e.companeroCerca) return SITUACION_APARTADO;
    if (!e.conParametros) return SITUACION_NINGUNA;
    const uint32_t s = e.estado;
    if (e.fueraDeCombate || e.ocupado || (s & Bit(14)) || (s & 0x80000E01u) || e.motorRechazaOrdenes)
        return SITUACION_BLOQUEADO;
    if ((s & Bit(8)) && (s & Bit(1))) return SITUACION_EMBOSCADA;
    if (s & Bit(8)) return SITUACION_RETENIDO;
    if (s & Bit(12)) return SITUACION_ESTADO_12;
    if (e.enlaceInterior) return SITUACION_INTERIOR;
    if (s & (Bit(18) | Bit(19))) return SITUACION_ESTADO_18_19;
    if (e.conPareja) return SITUACION_ESCOLTANDO;
    if (s & Bit(28)) return SITUACION_ESTADO_28;
    switch (e.estadoFisico) {
    case 1:
    case 11:
    case 13:
    case 27: return SITUACION_A_PIE;
    case 2:
    case 41: return SITUACION_EXAMINAR_17;
    case 3: return SITUACION_EXAMINAR_16;
    case 5: return SITUACION_NADANDO;
    case 6: return SITUACION_BUCEANDO;
    case 7:
    case 39: return e.pasajeroNormal ? SITUACION_VEHICULO : SITUACION_BLOQUEADO;
    case 8:
    case 9:
    case 10:
    case 43: return SITUACION_PASIVA;
    case 14:
    case 15:
    case 21:
    case 22:
    case 23:
    case 30:
    case 31:
    case 32:
    case 33:
    case 34:
    case 35: return SITUACION_BLOQUEADO;
    case 20: return SITUACION_ATALAYA;
    case 36:
    case 37: return SITUACION_POSTURA;
    default: return SITUACION_NINGUNA;
    }
}

bool IsSenueloActivable(const EstadoBotones& e, TipoBoton tipo, bool& apagado)
{
    apagado = false;
    if (!e.llevaSenuelo || !Equipo(e, 51)) return false;
    const bool disparado = e.estadoSenuelo != 0;
    if (tipo == BOTON_SENUELOON) {
        if (Estado(e, 2) && !disparado) return true;
        apagado = Estado2(e, 9);
        return apagado;
    }
    if (tipo == BOTON_SENUELOOFF) {
        if (Estado(e, 3) || disparado) return true;
        apagado = Estado2(e, 10);
        return apagado;
    }
    return (Estado(e, 2) && !disparado) || Estado(e, 3) || disparado;
}

ResultadoBoton EvaluaBoton(SituacionBotones situacion, TipoBoton t, const EstadoBotones& e)
{
    switch (situacion) {
    case SITUACION_A_PIE: return APie(t, e);
    case SITUACION_ESTADO_28:
    case SITUACION_ESCOLTANDO: return Escoltando(t, e);
    case SITUACION_VEHICULO: return EnVehiculo(t, e);
    case SITUACION_NADANDO: return t == BOTON_SUMERGIR ? Si(Estado3(e, 7)) : NO;
    case SITUACION_BUCEANDO: return Buceando(t, e);
    case SITUACION_EMBOSCADA: return Emboscada(t, e);
    case SITUACION_INTERIOR: return {t == BOTON_INT_EXT_VEHICULO, false, ACTIVO_NUNCA};
    case SITUACION_ESTADO_18_19: return Si(t == BOTON_SALIR);
    case SITUACION_ATALAYA:
        if (t == BOTON_RIFLE) return Si(Equipo(e, 8) && !Estado2(e, 7), e.municionFusil == 0 || e.traje == 3);
        return t == BOTON_PRISMATICOS ? Si(Equipo(e, 25)) : NO;
    case SITUACION_POSTURA:
        switch (t) {
        case BOTON_AGACHARSE: return Si(Estado3(e, 21) && !e.agachado);
        case BOTON_LEVANTARSE_NORMAL: return Si(e.agachado);
        case BOTON_AGACHARSE_LEVANTARSE:
        case BOTON_EXAMINAR: return Si(true);
        default: return NO;
        }
    case SITUACION_EXAMINAR_16:
    case SITUACION_EXAMINAR_17: return {t == BOTON_EXAMINAR, false, ACTIVO_NUNCA};
    case SITUACION_APARTADO: return NO;
    default: return NO_NUNCA;
    }
}

int32_t GetNumeroBoton(ContadorBoton contador, const EstadoBotones& e, bool& rojo)
{
    rojo = false;
    switch (contador) {
    case CONTADOR_PISTOLA: return Municion(e.municionPistola);
    case CONTADOR_METRALLETA: return Municion(e.municionMetralleta);
    case CONTADOR_RIFLECORTO: return Municion(e.municionRifleCorto);
    case CONTADOR_ARPON: return Municion(e.municionArpon);
    case CONTADOR_CUCHILLOS: return e.numCuchillos;
    case CONTADOR_BOMBAS_TIEMPO: return e.numBombasTiempo;
    case CONTADOR_BOMBAS_REMOTAS: return e.numBombasRemotas;
    case CONTADOR_FUSIL: return e.municionFusil;
    case CONTADOR_BOTELLAS: return e.numBotellas;
    case CONTADOR_GRANADAS: return e.numGranadas;
    case CONTADOR_TABACO: return e.numCigarros;
    case CONTADOR_BAZOOKA: return e.municionBazooka;
    case CONTADOR_MINAS: return e.numMinas;
    case CONTADOR_MINAS_CONTRACARRO: return e.numMinasContraCarro;
    case CONTADOR_JERINGUILLA: return e.dosisJeringuilla;
    case CONTADOR_MOLOTOV: return e.numMolotovs;
    case CONTADOR_BOMBAS_HUMO: return e.numBombasHumo;
    case CONTADOR_BOMBAS_GAS: return e.numBombasGas;
    case CONTADOR_BOTELLAS_NARCOTIZADAS: return e.numBotellasNarcotizadas;
    case CONTADOR_GOLPEAR_CON_BOTELLA: return e.numBotellas + e.numBotellasNarcotizadas;
    case CONTADOR_BOTIQUIN: return e.datoBotiquin;
    case CONTADOR_PALA: return Equipo(e, 45) ? e.datoPala : -1;
    case CONTADOR_SOPLETE: rojo = e.combustibleSoplete <= 1; return e.combustibleSoplete;
    case CONTADOR_NARCOTICOS: rojo = e.dosisNarcotico == 1; return e.dosisNarcotico;
    default: return -1;
    }
}

bool LlenaBotones(const EstadoBotones& e, const FichaBoton* botones, int32_t n, int32_t actual,
                  DescriptorElemento* salida)
{
    const SituacionBotones s = GetSituacionBotones(e);
    bool suelta = false;
    for (int32_t i = 0; i < n; ++i) {
        const FichaBoton& f = botones[i];
        const ResultadoBoton r = EvaluaBoton(s, f.tipo, e);
        bool activo = r.activo == ACTIVO_SIEMPRE || (r.activo == ACTIVO_USUAL && i == actual);
        if (i == actual) {
            switch (s) {
            case SITUACION_NINGUNA:
            case SITUACION_BLOQUEADO:
            case SITUACION_RETENIDO:
            case SITUACION_ESTADO_12: suelta = !e.conParametros || !Estado(e, 16); break;
            case SITUACION_PASIVA:
            case SITUACION_INTERIOR: break;
            case SITUACION_EXAMINAR_16:
            case SITUACION_EXAMINAR_17:
                // A current item of another kind shows pressed this once and goes.
                if (f.tipo != BOTON_EXAMINAR) activo = suelta = true;
                break;
            case SITUACION_APARTADO: suelta = true; break;
            default: suelta = !r.disponible; break;
            }
        }
        bool rojo = false;
        const int32_t numero = r.disponible ? GetNumeroBoton(f.contador, e, rojo) : -1;
        DescriptorElemento& d = salida[i];
        d = DescriptorElemento{};
        d.id = f.elemento;
        d.disponible = r.disponible ? 1 : 0;
        d.boton.estado = -1;
        d.boton.numero = numero;
        d.boton.rojo = rojo ? 1 : 0;
        d.boton.activo = activo ? 1 : 0;
        d.boton.apagado = r.apagado ? 1 : 0;
    }
    return suelta;
}
