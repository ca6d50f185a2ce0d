#include "Juego/Animadores/AltasMundoEnCurso.h"
#include "Juego/Bichos/GestorMuerte.h"

#include "Juego/Animadores/IndicesAnimacion.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Mapa/DescImpacto.h"
#include "Juego/Bichos/Dummy.h"
#include "Juego/Bichos/Plantilla.h"
#include "Juego/Bichos/ServiciosMuerte.h"
#include "Juego/Bichos/TablasAliados.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Geometria/CarasIntendencia.h"
#include "Juego/Bichos/AvisosIntendencia.h"
#include "Juego/Mapa/VolumenColision.h"
#include "Juego/Bichos/ListasMundoEnCurso.h"
#include "Juego/Bichos/SonidosMundo.h"
#include "Juego/Animadores/DefAnimacion.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "Juego/Navegacion/EstadosMovimiento.h"
#include "data/Dificultad.h"
#include "data/GrabaCarga.h"
#include "data/ParGlobal.h"
#include "base/RegistroCaras.h"

#include <string>

namespace {

ServiciosMuerte g_serviciosNulos;
ServiciosMuerte* g_servicios = nullptr;

bool HayServicios() { return g_servicios != nullptr; }
// Whether the installed face answers the operations of that part of the game.
bool Llena(const char* d) { return HayServicios() && g_servicios->IsParteLlena(d); }
const AltaGrupoCara ALTAS_MUERTE[] = {
    {"ServiciosMuerte", "the motor of a wounded or dying bicho: falls, pauses, stops, water and its state", "motors",
     [] { return Llena("motors"); }},
    {"ServiciosMuerte", "the movement manager's commands", "navigation", [] { return Llena("navigation"); }},
    {"ServiciosMuerte", "whether a German sees the killer", "perception", [] { return Llena("perception"); }},
    {"ServiciosMuerte", "the selection groups of a dead ally", "interface", [] { return Llena("interface"); }},
    {"ServiciosMuerte", "the seat of a passenger killed in a vehicle", "vehicles", [] { return Llena("vehicles"); }},
    {"ServiciosMuerte", "the weapon effect of a wound without animation", "weapons' impacts",
     [] { return Llena("weapons' impacts"); }},
    {"ServiciosMuerte", "a character's voice", "player characters", [] { return Llena("player characters"); }},
    {"ServiciosMuerte", "the voice replies of a wounded or dying ally", "interface", [] { return Llena("interface"); }},
    {"ServiciosMuerte", "the numbered flags of the character data a player behaviour lends", "player characters",
     [] { return Llena("player characters"); }},
};

// Puts the bicho in, or takes it out of, the running world's role lists of `bits`.
void AnadeEnListas(Bicho* bicho, uint16_t bits) { AnadeBichoListasMundoEnCurso(bicho, bits); }
void QuitaDeListas(Bicho* bicho, uint16_t bits) { QuitaBichoListasMundo(bicho, bits); }

// The global parameters the part reads, each looked up once per mission.
enum ParametroMuerte : int32_t {
    PAR_CADAVERES = 0,
    PAR_ALIADOS_FACIL,
    PAR_ALIADOS_NORMAL,
    PAR_ALIADOS_DIFICIL,
    PAR_ALEMANES_FACIL,
    PAR_ALEMANES_NORMAL,
    PAR_ALEMANES_DIFICIL,
    NUM_PARAMETROS_MUERTE,
};
const char* const NOMBRES_PARAMETROS[NUM_PARAMETROS_MUERTE] = {
    "QUIERO_CADAVERES",
    "MULTIPLO_VIDA_ALIADOS_FACIL",
    "MULTIPLO_VIDA_ALIADOS_NORMAL",
    "MULTIPLO_VIDA_ALIADOS_DIFICIL",
    "MULTIPLO_VIDA_ALEMANES_FACIL",
    "MULTIPLO_VIDA_ALEMANES_NORMAL",
    "MULTIPLO_VIDA_ALEMANES_DIFICIL",
};
int32_t g_indicesParametros[NUM_PARAMETROS_MUERTE] = {};
uint32_t g_parametrosBuscados = 0;

int32_t IndiceParametro(ParametroMuerte p)
{
    if ((g_parametrosBuscados & (1u << p)) == 0) {
        g_indicesParametros[p] = g_ParGlobal != nullptr ? g_ParGlobal->BuscaDato(NOMBRES_PARAMETROS[p]) : -1;
        g_parametrosBuscados |= 1u << p;
    }
    return g_indicesParametros[p];
}

std::string g_errorMuerte;

// A missing parameter is never read: it gives 1 (corpses wanted, multiplier 1), and the error
// names it.
bool ExisteParametro(ParametroMuerte p)
{
    const int32_t indice = IndiceParametro(p);
    if (indice >= 0 && g_ParGlobal != nullptr && g_ParGlobal->GetDato(indice) != nullptr) return true;
    g_errorMuerte = std::string("falta el parametro global ") + NOMBRES_PARAMETROS[p];
    return false;
}
int32_t ParametroEntero(ParametroMuerte p, bool& falta)
{
    if (!ExisteParametro(p)) {
        falta = true;
        return 1;
    }
    return g_ParGlobal->GetDatoInt(IndiceParametro(p), 1);
}

constexpr int32_t IDENTIDAD_ESPIA = 5;
constexpr int32_t IDENTIDAD_PERRO = 9;
constexpr int32_t KIND_CHUSMA = 28;
constexpr int32_t TERRENO_HIELO = 4;

// Word numbers of the state words as the behaviours count them (1 is the first).
constexpr PalabraEstadoBicho PALABRA_1 = PALABRA_COMPOR_1;
constexpr PalabraEstadoBicho PALABRA_3 = PALABRA_INTERFAZ;
constexpr uint32_t CUERPO_TRANSPORTABLE = 0x1;  // in the pick-up word: a body that can be carried
constexpr PalabraEstadoBicho PALABRA_6 = PALABRA_CRIATURA;
constexpr PalabraEstadoBicho PALABRA_7 = PALABRA_CRIATURA_2;

constexpr uint32_t BIT_ATONTADO = 0x80000;  // word 6
constexpr uint32_t BIT_ATONTADO_7 = 0x2;  // word 7
constexpr uint32_t BIT_ATADO = 0x8000000;  // word 6
constexpr uint32_t ENTIDAD_MUERTO = 0x1;
constexpr uint32_t ENTIDAD_ABATIDO = 0x20;
constexpr uint32_t ENTIDAD_REVIVIBLE = 0x800000;
constexpr uint32_t ENTIDAD_QUEMADO = 0x20000000;
constexpr uint32_t PERRO_ACTIVO = 0x200000;  // word 3
constexpr uint16_t LISTA_COLISION = LISTA_CHOC;

constexpr int32_t TRAZA_MUERTO = 1;
constexpr int32_t TRAZA_ALIADO = 4;
constexpr int32_t TRAZA_ALIADOCHUSMA = 5;

}  // namespace

void PonServiciosMuerte(ServiciosMuerte* servicios) { g_servicios = servicios; }
ServiciosMuerte& GetServiciosMuerte() { return g_servicios != nullptr ? *g_servicios : g_serviciosNulos; }

void ReiniciaGruposSonidoMuerte();

void ReiniciaParametrosMuerte()
{
    g_parametrosBuscados = 0;
    ReiniciaGruposSonidoMuerte();
}

int32_t TerrenoSuelo(const Bicho* bicho)
{
    return bicho != nullptr && bicho->GetPoligono() != nullptr ? bicho->GetPoligono()->tipoTerreno : -1;
}

const char* GetErrorMuerte() { return g_errorMuerte.c_str(); }

int32_t CalculaTipoMuerte(int32_t codigo, int32_t estadoFisico, uint32_t palabra6, uint32_t palabra7,
                          int32_t sueloTerreno)
{
    switch (codigo) {
    case 3: return 1;
    case 8:
    case 9: return 12;
    case 13: return 13;
    case 14: return 17;
    case 22: return 22;
    case 24: return 23;
    case 11:
        if (estadoFisico == FST_NADANDO) return 10;
        return sueloTerreno == TERRENO_HIELO ? 23 : 20;
    default: break;
    }
    switch (estadoFisico) {
    case FST_ESCALANDO_MURO:
    case FST_CAMBIANDO_DE_FACHADA:
    case FST_ENFACHADA: return 2;
    case FST_TREPANDO: return 3;
    case FST_ESCALANDO:
    case FST_EN_CUERDA_GARFIO: return 4;
    case FST_PASANDO_CABLE: return 5;
    case FST_PASANDO_CANALON: return 6;
    case FST_CAYENDO: return 7;
    case FST_SALTANDO_VALLA: return 8;
    case FST_ENHABITACULO:
    case FST_ENTRANDO_HABITACULO:
    case FST_EN_EXTERIOR_HABITACULO: return 9;
    case FST_NADANDO: return 10;
    case FST_BUCEANDO: return 11;
    case FST_EN_PARACAIDAS: return 21;
    default: break;
    }
    if ((palabra6 & BIT_ATONTADO) != 0 || (palabra7 & BIT_ATONTADO_7) != 0) return 18;
    if ((palabra6 & BIT_ATADO) != 0) return 19;
    return 0;
}

GestorMuerte::GestorMuerte() = default;

void GestorMuerte::Reinicia()
{
    ticksGiro = ticksAnimacion = retardoVida = ticksQuemado = ticksCadaver = -1;
    vidaPendiente = -1;
    animacion = -1;
    dueno = nullptr;
    gestorMovimiento = nullptr;
    estado = SALUD_NORMAL;
    aviso = AVISO_NADA;
    tipoMuerte = 0;
    sujecion = 0;
    pasoGiro = 0;
    flagsGuardados[0] = flagsGuardados[1] = 0;
    desplazaCuerpo = 1;
    camaraACuerpo = 0;
    reaccionQuemado = 1;
    quiereCadaveres = 1;
    sinAnimacionHerido = 0;
    inmuneFuego = 0;
    aterrizajePendiente = 0;
}

int32_t GestorMuerte::Inicializa(const void* nodo, uint8_t reaccion)
{
    (void)nodo;
    Reinicia();
    for (const char* codigo : {"HERI", "MUE1", "AL11", "AL14", "JP11", "JP14"})
        PrecargaSonido(CodigoCuatroLetras(codigo));
    inicializado = 1;
    estado = SALUD_NORMAL;
    reaccionQuemado = reaccion;
    if (!ExisteParametro(PAR_CADAVERES)) {
        quiereCadaveres = 1;
        return 1;
    }
    quiereCadaveres = g_ParGlobal->GetDatoBool(IndiceParametro(PAR_CADAVERES), true) ? 1 : 0;
    return 0;
}

int32_t GestorMuerte::SetDueno(Bicho* bicho)
{
    dueno = bicho;
    return CalculaVidaInicial() < 0 ? 1 : 0;
}

uint8_t GestorMuerte::LiberaConAviso()
{
    const uint8_t antes = inicializado;
    inicializado = 0;
    return antes;
}

int32_t GestorMuerte::CalculaVidaInicial()
{
    if (dueno == nullptr) return 0;
    bool falta = false;
    int32_t base = dueno->GetVidaMaxima();
    if (base <= 0 && dueno->GetBandoDefinido() == BANDO_ALIADO) {
        base = dueno->GetTipoCompor() == KIND_CHUSMA ? GetVidaAliadoPorNombre("CHUSMA") : GetVidaAliado(dueno);
    }
    if (base <= 0) base = 100;
    int32_t multiplo = 1;
    const int32_t dificultad = GetDificultadDatos();
    if (dificultad >= 0 && dificultad <= 2) {
        if (dueno->GetBandoDefinido() == BANDO_ALIADO) {
            multiplo = ParametroEntero(ParametroMuerte(PAR_ALIADOS_FACIL + dificultad), falta);
        } else if (dueno->GetBandoDefinido() == BANDO_ALEMAN) {
            multiplo = ParametroEntero(ParametroMuerte(PAR_ALEMANES_FACIL + dificultad), falta);
        }
    }
    const int32_t vida = int32_t(int64_t(base) * multiplo);
    vidaPendiente = vida;
    dueno->SetVida(vida);
    dueno->SetVidaMaxima(vida);
    estado = SALUD_NORMAL;
    return falta ? -1 : vida;
}

void GestorMuerte::RecibeImpacto(const ImpactoBicho& impacto)
{
    if (dueno == nullptr || impacto.descriptor == nullptr) return;
    vidaPendiente = dueno->GetVida();
    int32_t vida = 0;
    int32_t tipo = 0;
    CalculaDano(impacto, vida, tipo);
    AplicaDano(impacto, vida, tipo);
}

void GestorMuerte::CalculaDano(const ImpactoBicho& impacto, int32_t& vida, int32_t& tipo) const
{
    vida = vidaPendiente;
    tipo = 0;
    if (dueno == nullptr || impacto.descriptor == nullptr) return;
    const DescImpacto& d = *impacto.descriptor;
    switch (d.clase) {
    case 0: vida -= d.dano; break;
    case 1: vida -= dueno->GetVidaMaxima() >> 1; break;
    case 2:
    case 3: vida = 0; break;
    default: break;
    }
    if (vida < 0) vida = 0;
    const int32_t terreno = dueno->GetPoligono() != nullptr ? TerrenoSuelo(dueno) : -1;
    tipo = CalculaTipoMuerte(d.codigo, dueno->GetEstadoFisico(), dueno->GetEstado(PALABRA_6),
                             dueno->GetEstado(PALABRA_7), terreno);
    if (dueno->GetEstadoFisico() == FST_PASANDO_CABLE) vida = 0;
}

void GestorMuerte::AplicaDano(const ImpactoBicho& impacto, int32_t vida, int32_t tipo)
{
    if (dueno == nullptr) return;
    const int32_t codigo = impacto.descriptor != nullptr ? impacto.descriptor->codigo : -1;
    if (codigo == 13 && inmuneFuego != 0) return;
    if (vidaPendiente == 0) return;
    vidaPendiente = vida;
    if (vida == 0) {
        RegistraAgresor(impacto);
        impactoMortal = codigo;
        dueno->PonEstado(PALABRA_ENTIDAD, ENTIDAD_ABATIDO);
    }
    tipoMuerte = tipo;
    if (tipoMuerte == 13 && reaccionQuemado != 0) {
        AplicaQuemado();
    } else {
        retardoVida = impacto.retardo;
    }
    aviso = AVISO_OCUPADO;
    Bicho* fuente = impacto.dummyFuente != nullptr ? impacto.dummyFuente->dueno : impacto.fuente;
    if (fuente != nullptr) NotificaImpactoIntendencia(fuente, dueno, impacto.descriptor);
}

void GestorMuerte::AplicaQuemado()
{
    ServiciosMuerte& s = GetServiciosMuerte();
    if (dueno->IsEstado(PALABRA_6, BIT_ATONTADO) || s.TieneFlag(dueno, 33)) {
        sujecion = 2;
    } else if (dueno->IsEstado(PALABRA_6, BIT_ATADO)) {
        sujecion = 1;
    } else {
        sujecion = 0;
    }
    if (sujecion != 0) {
        retardoVida = 0;
    } else {
        CancelaAnimacionPrincipal();
        Vector3D punto;
        PoligonoMapa* poligono = nullptr;
        if (BuscaPuntoHuida(punto, poligono)) {
            s.IrAPosicion(gestorMovimiento, punto, poligono, 5.5f, 1, 0, 0,
                          dueno->GetBandoDefinido() == BANDO_ALIADO ? 0 : 7);
        }
    }
    if (quiereCadaveres != 0) PonLlamas(true);
    EmiteGritoQuemado();
}

void GestorMuerte::CambiaEstado(int32_t nuevo)
{
    if (nuevo == estado && nuevo != SALUD_HERIDO) return;
    if (nuevo == SALUD_NORMAL && (estado == SALUD_MURIENDO || estado == SALUD_MUERTO)) Revive();
    estado = nuevo;
    switch (nuevo) {
    case SALUD_NORMAL: EntraNormal(); break;
    case SALUD_HERIDO: EntraHerido(); break;
    case SALUD_MURIENDO: EntraMuriendo(); break;
    case SALUD_MUERTO: EntraMuerto(); break;
    default: break;
    }
}

void GestorMuerte::ReanudaMovimiento()
{
    ServiciosMuerte& s = GetServiciosMuerte();
    if (gestorMovimiento != nullptr) {
        if (s.GetEstadoGestor(gestorMovimiento) == GM_INACTIVO) s.ReanudaGestor(gestorMovimiento);
    } else if (dueno->GetMotor() != nullptr && s.IsPausado(dueno)) {
        s.ReanudaMotor(dueno);
    }
}

void GestorMuerte::PausaMovimiento()
{
    ServiciosMuerte& s = GetServiciosMuerte();
    if (dueno->GetMotor() == nullptr) return;
    if (gestorMovimiento != nullptr && s.GetEstadoGestor(gestorMovimiento) == GM_EN_CURSO && s.IsPausable(dueno)) {
        s.PausaGestor(gestorMovimiento);
    } else if (s.IsPausable(dueno) && !s.IsPausado(dueno)) {
        s.PausaMotor(dueno);
    }
}

void GestorMuerte::EntraNormal()
{
    aviso = AVISO_TERMINADO;
    PonAnimacionReposo(-1, false);
    ReanudaMovimiento();
}

void GestorMuerte::EntraHerido()
{
    ServiciosMuerte& s = GetServiciosMuerte();
    aviso = AVISO_OCUPADO;
    const bool conMotor = dueno->GetMotor() != nullptr;
    switch (tipoMuerte) {
    case 5:
        if (conMotor) s.CaeDeCable(dueno, 1);
        break;
    case 6:
        if (conMotor) s.CaeDeCanalon(dueno);
        break;
    case 7:
    case 8:
    case 9:
    case 10:
    case 11:
    case 20:
    case 21:
    case 23: break;
    default:
        if (dueno->GetBandoDefinido() != BANDO_ALIADO) PausaMovimiento();
        break;
    }
    EmiteVoces(0);
    const bool admite = gestorMovimiento == nullptr || s.AdmiteAnimacionHerido(gestorMovimiento);
    if (sinAnimacionHerido == 0 && admite && tipoMuerte != 21) {
        PonAnimacionEstado();
    } else {
        s.CreaEfectoArma(dueno, dueno->GetEstadoFisico() == FST_BUCEANDO ? 1 : 0);
        ticksAnimacion = 0;
    }
}

bool GestorMuerte::Revivible() const
{
    return GetDificultadDatos() == 0 || GetIdentidadBicho(dueno) == IDENTIDAD_PERRO;
}

void GestorMuerte::EntraMuriendo()
{
    ServiciosMuerte& s = GetServiciosMuerte();
    aviso = AVISO_OCUPADO;
    if (dueno->GetBandoActual() == BANDO_ALIADO || dueno->GetBandoActual() == BANDO_ALEMAN) {
        dueno->SetEstado(PALABRA_1, 16);
        // The body may be carried off (the pick-up word's body bit, which a revival takes back).
        dueno->PonEstado(PALABRA_3, CUERPO_TRANSPORTABLE);
        if (Revivible()) {
            flagsGuardados[0] = dueno->GetEstado(PALABRA_6);
            flagsGuardados[1] = dueno->GetEstado(PALABRA_7);
            if (dueno->GetBandoActual() == BANDO_ALIADO) {
                dueno->PonEstado(PALABRA_1, 0x1);
                dueno->PonEstado(PALABRA_ENTIDAD, ENTIDAD_REVIVIBLE);
            }
        }
        dueno->SetEstado(PALABRA_6, 0x4 | 0x100000);
        dueno->SetEstado(PALABRA_7, 0);
    }
    if (tipoMuerte != 9) QuitaDeListas(dueno, LISTA_COLISION);
    if (tipoMuerte != 21) ParaMovimiento();
    const bool conMotor = dueno->GetMotor() != nullptr;
    switch (tipoMuerte) {
    case 5:
        if (conMotor) s.CaeDeCable(dueno, 1);
        break;
    case 6:
        if (conMotor) s.CaeDeCanalon(dueno);
        break;
    case 9:
        if (dueno->GetVehiculo() != nullptr) s.CambiaAsiento(dueno, 4, 0);
        break;
    case 21: aterrizajePendiente = 1; break;
    default: break;
    }
    EmiteVoces(1);
    if (tipoMuerte != 21) PonAnimacionEstado();
    IniciaGiroMuerte();
    if (dueno->GetBandoActual() == BANDO_ALEMAN && GetIdentidadBicho(dueno) != IDENTIDAD_ESPIA) DeterioraUniforme();
}

void GestorMuerte::ParaMovimiento()
{
    ServiciosMuerte& s = GetServiciosMuerte();
    if (gestorMovimiento != nullptr) {
        s.CancelaGestor(gestorMovimiento);
    } else if (dueno->GetMotor() != nullptr) {
        s.ParaMotor(dueno);
    }
}

void GestorMuerte::EntraMuerto()
{
    ServiciosMuerte& s = GetServiciosMuerte();
    aviso = AVISO_TERMINADO;
    if (dueno->GetReservaPaso() != nullptr) dueno->LiberaReservaPaso();
    dueno->QuitaEstado(PALABRA_ENTIDAD, ENTIDAD_ABATIDO);
    const bool conMotor = dueno->GetMotor() != nullptr;
    if (conMotor && tipoMuerte != 12 && tipoMuerte != 21) s.Inmoviliza(dueno);
    const bool perro = GetIdentidadBicho(dueno) == IDENTIDAD_PERRO;
    const bool aliadoFacil = dueno->GetBandoActual() == BANDO_ALIADO && GetDificultadDatos() == 0;
    if (!aliadoFacil && !perro) {
        NotificaMuerteIntendencia(dueno);
    }
    if (dueno->GetBandoActual() == BANDO_ALIADO) s.QuitaDeGruposSeleccion(dueno);
    dueno->SetTipoTraza(TRAZA_MUERTO);
    dueno->PonEstado(PALABRA_ENTIDAD, ENTIDAD_MUERTO);
    if (dueno->GetVolumenColision() != nullptr) dueno->GetVolumenColision()->altura = 10.0f;
    ticksAnimacion = 0;
    if (perro) dueno->QuitaEstado(PALABRA_3, PERRO_ACTIVO);
    switch (tipoMuerte) {
    case 5: camaraACuerpo = 1; break;
    case 9: QuitaDeListas(dueno, LISTA_COLISION); break;
    case 10:
        if (conMotor) s.MuereEnAgua(dueno);
        if (GetDificultadDatos() != 0) camaraACuerpo = 1;
        break;
    case 11:
    case 23:
        if (conMotor) s.MuereEnAgua(dueno);
        break;
    case 13:
        ticksQuemado = 30;
        if (dueno->GetBandoActual() == BANDO_ALEMAN) dueno->PonEstado(PALABRA_ENTIDAD, ENTIDAD_QUEMADO);
        break;
    default: break;
    }
    ticksCadaver = 50;
}

void GestorMuerte::Revive()
{
    ServiciosMuerte& s = GetServiciosMuerte();
    aviso = AVISO_OCUPADO;
    if (dueno->GetBandoDefinido() != BANDO_ALIADO) return;
    dueno->QuitaEstado(PALABRA_ENTIDAD, ENTIDAD_REVIVIBLE);
    dueno->QuitaEstado(PALABRA_3, CUERPO_TRANSPORTABLE);
    dueno->SetSinResaltadoEnEscena(0);
    // A squad member by its place in the roster: a crowd behaviour standing in it is one too.
    dueno->SetTipoTraza(IsEnPlantilla(dueno) ? TRAZA_ALIADO : TRAZA_ALIADOCHUSMA);
    const int32_t identidad = GetIdentidadBicho(dueno);
    dueno->QuitaEstado(PALABRA_ENTIDAD, ENTIDAD_MUERTO);
    const bool conMotor = dueno->GetMotor() != nullptr;
    if (conMotor) s.RestauraEstadoFisico(dueno);
    dueno->SetEstado(PALABRA_6, flagsGuardados[0]);
    dueno->SetEstado(PALABRA_7, flagsGuardados[1]);
    if (conMotor) s.Desinmoviliza(dueno);
    dueno->PonEstado(PALABRA_1, 0x1);
    if (tipoMuerte != 9) AnadeEnListas(dueno, LISTA_COLISION);
    if (identidad == IDENTIDAD_PERRO) dueno->PonEstado(PALABRA_3, PERRO_ACTIVO);
    dueno->QuitaEstado(PALABRA_ENTIDAD, ENTIDAD_MUERTO | ENTIDAD_ABATIDO);
    if (tipoMuerte >= 13 && tipoMuerte <= 16) tipoMuerte = 0;
}

void GestorMuerte::Actualiza()
{
    if (dueno == nullptr) return;
    if (ticksGiro > 0) {
        // Marked moved, as a change of position marks it.
        dueno->SetAngulo(dueno->GetAngulo() + pasoGiro);
        dueno->SetColocacionPendiente(0);
        dueno->PonEstado(PALABRA_ENTIDAD, ENTIDAD_COLOCADO);
    }
    if (ticksGiro >= 0) --ticksGiro;
    if (dueno->GetVida() != 0) ActualizaVidaPendiente();
    if (estado == SALUD_HERIDO) {
        const bool fin = ticksAnimacion == 0;
        if (ticksAnimacion >= 0) --ticksAnimacion;
        if (fin) {
            estado = SALUD_NORMAL;
            EntraNormal();
        }
    } else if (estado == SALUD_MURIENDO) {
        ActualizaMuriendo();
    } else if (estado == SALUD_MUERTO) {
        TickMuerto();
    }
}

void GestorMuerte::ActualizaVidaPendiente()
{
    bool aplica = retardoVida == 0;
    if (retardoVida >= 0) --retardoVida;
    if (tipoMuerte == 13 && sujecion == 0 && gestorMovimiento != nullptr) {
        const int32_t e = GetServiciosMuerte().GetEstadoGestor(gestorMovimiento);
        if (e == GM_CONSEGUIDO || e == GM_FALLIDO) aplica = true;
    }
    if (!aplica) return;
    dueno->SetVida(vidaPendiente);
    CambiaEstado(vidaPendiente != 0 ? SALUD_HERIDO : SALUD_MURIENDO);
}

namespace {
struct ParExplosion {
    int32_t animada;
    int32_t quieta;
};
constexpr ParExplosion PARES_EXPLOSION[4] = {
    {ANIM_EXPLOSION_0, ANIM_EXPLOSION_0_QUIETO},
    {ANIM_EXPLOSION_1, ANIM_EXPLOSION_1_QUIETO},
    {ANIM_EXPLOSION_2, ANIM_EXPLOSION_2_QUIETO},
    {ANIM_EXPLOSION_3, ANIM_EXPLOSION_3_QUIETO},
};
}  // namespace

void GestorMuerte::AnimaExplosionQuieta()
{
    const int32_t actual = GetServiciosMuerte().GetAnimacionActual(dueno);
    if (actual < 0) return;
    for (const ParExplosion& par : PARES_EXPLOSION) {
        if (par.animada != actual) continue;
        const int32_t quieta = par.quieta;
        dueno->PonAnimacion(quieta, -1.0f, 1.0f);
        if (dueno->GetDummy() != nullptr) dueno->GetDummy()->PonAnimacion(quieta);
        return;
    }
}

void GestorMuerte::ActualizaMuriendo()
{
    ServiciosMuerte& s = GetServiciosMuerte();
    const auto finAnimacion = [this] {
        const bool fin = ticksAnimacion == 0;
        if (ticksAnimacion >= 0) --ticksAnimacion;
        return fin;
    };
    switch (tipoMuerte) {
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
    case 7:
    case 8: {
        const int32_t e = s.GetEstadoMovimiento(dueno);
        if (e == MOV_TERMINADO || e == MOV_BLOQUEADO) CambiaEstado(SALUD_MUERTO);
        break;
    }
    case 9: CambiaEstado(SALUD_MUERTO); break;
    case 12:
        if (s.IsAnimacionTerminada(dueno)) {
            AnimaExplosionQuieta();
            CambiaEstado(SALUD_MUERTO);
        }
        break;
    case 14:
    case 15:
    case 16: break;
    case 21:
        if (aterrizajePendiente != 0) {
            const int32_t e = s.GetEstadoMovimiento(dueno);
            if (e != MOV_TERMINADO && e != MOV_BLOQUEADO) break;
            PonAnimacionEstado();
            aterrizajePendiente = 0;
        }
        if (finAnimacion()) CambiaEstado(SALUD_MUERTO);
        break;
    default:
        if (finAnimacion()) CambiaEstado(SALUD_MUERTO);
        break;
    }
}

void GestorMuerte::RecibeEvento(int32_t codigo, void* parametro)
{
    if (dueno == nullptr) return;
    ServiciosMuerte& s = GetServiciosMuerte();
    switch (codigo) {
    case EVENTO_REVIVE:
        if ((estado != SALUD_MURIENDO && estado != SALUD_MUERTO) || dueno->GetBandoDefinido() != BANDO_ALIADO ||
            !Revivible()) {
            return;
        }
        Revive();
        estado = SALUD_NORMAL;
        aviso = AVISO_TERMINADO;
        PonAnimacionReposo(-1, false);
        ReanudaMovimiento();
        break;
    case EVENTO_CUERPO_COGIDO:
    case EVENTO_CUERPO_COGIDO_B:
        dueno->SetSinResaltadoEnEscena(0);
        dueno->EnganchaAnimA(static_cast<Bicho*>(parametro));
        dueno->SetPosicionesMemoria(PosicionRecordada{}, PosicionRecordada{});
        dueno->SetPalabraMemoria(0);
        dueno->SetMemoria2(nullptr);
        break;
    case EVENTO_CUERPO_DEJADO:
    case EVENTO_CUERPO_DEJADO_B:
        dueno->DesenganchaAnim();
        dueno->PonAnimacion(ANIM_MUERTO_QUIETO, -1.0f, 1.0f);
        dueno->SetSinResaltadoEnEscena(1);
        if (dueno->GetMotor() != nullptr) s.AsientaCuerpo(dueno);
        break;
    default: break;
    }
}

int32_t GestorMuerte::PonHerido()
{
    const int32_t antes = aviso;
    if (aviso != AVISO_OCUPADO) aviso = AVISO_NADA;
    return antes;
}

int32_t GestorMuerte::GetEstadoSalud() const
{
    if (dueno == nullptr) return 0;
    if (dueno->GetVida() == dueno->GetVidaMaxima()) return 0;
    return dueno->GetVida() <= 0 ? 2 : 1;
}

void GestorMuerte::TerminaQuemado()
{
    if (tipoMuerte != 13) return;
    ticksQuemado = 0;
    TickMuerto();
}

int32_t GestorMuerte::GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (direccion == CARGA) Reinicia();
    if (GrabaCargaValor(direccion, &inicializado, flujo) != 0) return 1;
    if (inicializado == 0) return 0;
    if (GrabaCargaBicho(direccion, &dueno, flujo) != 0) return 1;
    uint32_t bytesCuerpo = uint32_t(desplazaCuerpo) | (uint32_t(camaraACuerpo) << 8);
    int32_t* palabras[] = {&estado,         &aviso,       &tipoMuerte,   &sujecion,      &ticksGiro,
                           &ticksAnimacion, &retardoVida, &ticksQuemado, &vidaPendiente, &ticksCadaver};
    for (int32_t* p : palabras) {
        if (GrabaCargaValor(direccion, p, flujo) != 0) return 1;
    }
    if (GrabaCargaValor(direccion, &bytesCuerpo, flujo) != 0 || GrabaCargaValor(direccion, &animacion, flujo) != 0 ||
        GrabaCargaValor(direccion, &pasoGiro, flujo) != 0) {
        return 1;
    }
    desplazaCuerpo = uint8_t(bytesCuerpo & 0xFF);
    camaraACuerpo = uint8_t((bytesCuerpo >> 8) & 0xFF);
    uint8_t crudos[8];
    for (int i = 0; i < 2; ++i) {
        for (int b = 0; b < 4; ++b) crudos[i * 4 + b] = uint8_t(flagsGuardados[i] >> (8 * b));
    }
    if (GrabaCargaBytes(flujo, direccion, crudos, 8) != 0) return 1;
    for (int i = 0; i < 2; ++i) {
        flagsGuardados[i] = 0;
        for (int b = 0; b < 4; ++b) flagsGuardados[i] |= uint32_t(crudos[i * 4 + b]) << (8 * b);
    }
    uint8_t* bytes[] = {&sinAnimacionHerido, &reaccionQuemado, &inmuneFuego, &aterrizajePendiente, &quiereCadaveres};
    if (GrabaCargaValor(direccion, &sujecion, flujo) != 0) return 1;
    for (uint8_t* p : bytes) {
        if (GrabaCargaValor(direccion, p, flujo) != 0) return 1;
    }
    return GrabaCargaValor(direccion, &impactoMortal, flujo) != 0 ? 1 : 0;
}
