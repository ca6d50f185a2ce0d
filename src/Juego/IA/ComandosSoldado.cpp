// The soldier's script: the runner hands him one member command at a time. Commands that take
// effect at once let the next one run in the same tick; commands that take time put him in
// `estado` 3 with a command kind whose step runs every tick until it asks the runner to go on.
// Commands that continue are carried out in a loop, never by recursion, and at most the runner's
// instruction budget of them in one tick: a script that only loops over such commands takes up
// its current command again at the next tick.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <new>

#include "Juego/Animadores/NombresAnimacion.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/Disparador.h"
#include "Juego/Bichos/EstadoLogico.h"
#include "Juego/Bichos/ReproductorAnimacion.h"
#include "Juego/Escenarios/GestoresMundoEnCurso.h"
#include "Juego/Geometria/CarasIntendencia.h"
#include "Juego/IA/ActividadTablas.h"
#include "Juego/IA/ComporAlemanScript.h"
#include "Juego/IA/Sentidos.h"
#include "Juego/Intendencia/Intendencia.h"
#include "Juego/Mapa/PosicionNombrada.h"
#include "Juego/Motores/GestorMovimiento.h"
#include "Juego/Motores/Ruta.h"
#include "Juego/Navegacion/RecorridoMapa.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Percepcion/Oido.h"
#include "Juego/Percepcion/Vista.h"
#include "Juego/Script/DefScript.h"
#include "Juego/Script/EjecutorScript.h"
#include "Juego/Script/EntornoScript.h"
#include "Juego/Script/GrupoScript.h"
#include "Juego/Script/ListaGruposScript.h"
#include "Juego/Script/ListaMiembros.h"

namespace {

// The member commands, by their number in the language's member-command table.
enum ComandoSoldado : int32_t {
    CMD_ESPERAR_TIEMPO = 35,
    CMD_ESPERAR_INFINITO = 36,
    CMD_IRAPOS = 37,
    CMD_IRAPOSP = 38,
    CMD_ENGANCHA_POSICION = 39,
    CMD_DISPARA_POS = 40,
    CMD_SET_ANGULO = 41,
    CMD_PARAPETARSE_ABAJO = 42,
    CMD_SET_ESTADO_LOGICO = 43,
    CMD_USA_RUTA = 45,
    CMD_SE_FANTASMA = 46,
    CMD_NOSEAS_FANTASMA = 47,
    CMD_ASOMA_POR_TRANSFER = 48,
    CMD_DEJA_DE_ASOMARTE = 49,
    CMD_SET_EL_VENTANA_LATERAL = 50,
    CMD_SET_EL_VENTANA_ABAJO = 51,
    CMD_PARAPETARSE_LATERAL = 52,
    CMD_PON_ANIMSECUENCIA = 53,
    CMD_DISPARA_MATA = 54,
    CMD_SEGUIR_MAPA_INVASION = 55,
    CMD_VIGILA_ZONAPOSACT = 56,
    CMD_TELEPORT = 57,
    CMD_SET_INVISIBLE = 58,
    CMD_PONTE_A_ESCANEAR = 59,
    CMD_DEJA_DE_ESCANEAR = 60,
    CMD_PONTE_EN_MODO_ESPECIAL = 62,
    CMD_SET_PERCEPCION_INVASION = 63,
    CMD_CORTA_ALAMBRADA = 64,
    CMD_SET_MODO_HUIDA = 65,
    CMD_PONTE_EN_HABITACULO = 69,
    CMD_TESTEA_CAJABOTELLAS = 70,
    CMD_ENTRA_EN_HABITACULO = 71,
    CMD_SAL_DEL_HABITACULO = 72,
    CMD_BEBE_LOGICO = 73,
    CMD_PON_ANIM_COSTUMBRISTA = 74,
    CMD_PON_VARIACION_ANDAR = 76,
};

// The command kinds the soldier carries out himself.
enum TipoComando : int32_t {
    COMANDO_RETOMA = 0,  // the budget ran out: the current command is carried out next tick
    COMANDO_IR_A_POSICION = 1,
    COMANDO_ESPERA = 2,
    COMANDO_ASOMARSE = 5,
    COMANDO_DEJAR_DE_ASOMARSE = 6,
    COMANDO_RUTA = 7,
    COMANDO_POSTURA = 8,
    COMANDO_ESPERA_9 = 9,
    COMANDO_GIRO = 10,
    COMANDO_ANIM_SECUENCIA = 12,
    COMANDO_PUNTO_MANEJO = 13,
    COMANDO_TORTURA = 15,
    COMANDO_VUELTA = 16,
    COMANDO_EN_VUELTA = 21,
};

// How a start routine ends the state it leaves: the waits and torture keep a drawn weapon
// (bit 2), leaning out too (bit 0); every other command holsters first.
constexpr int32_t FIN_NORMAL = 0;
constexpr int32_t FIN_ASOMARSE = 1;
constexpr int32_t FIN_ESPERA = 4;

// The script's reactivity flags copied into the senses.
constexpr uint32_t SCRIPT_ATACA = 0x1;
constexpr uint32_t SCRIPT_OYE = 0x2;
constexpr uint32_t SCRIPT_PUEDE_IRSE = 0x4;
constexpr uint32_t SCRIPT_CADAVERES = 0x8;
constexpr uint32_t SCRIPT_CURIOSO = 0x10;
constexpr int32_t TIPOS_ATAQUE[] = {4, 6, 8, 10, 11};
constexpr int32_t TIPOS_CADAVER[] = {30, 31};
constexpr int32_t TIPOS_CURIOSO[] = {27, 34, 43, 46, 47, 48, 49, 50};

// The postures the script cannot put the soldier in: at a window and watching from one.
bool PosturaSaltada(int32_t p) { return p == EL_VENTANA_ABAJO || p == EL_VENTANA_LATERAL || p == EL_VIGILANDO_VENTANA; }

// The owner's words the commands write.
constexpr PalabraEstadoBicho PALABRA_FLAGS_DUENO = PALABRA_CRIATURA;
constexpr PalabraEstadoBicho PALABRA_COMPOR_DUENO = PALABRA_CRIATURA_2;
constexpr uint32_t DUENO_FANTASMA = 0x4000000;
constexpr uint32_t DUENO_SCRIPT = 0x10;
constexpr uint32_t DUENO_VISIBLE = 0x2;
constexpr uint32_t DUENO_VISIBLE_2 = 0x400;
constexpr uint32_t VICTIMA_ATADA = 0x4;

// The soldier's flags the commands write.
constexpr uint32_t SOLDADO_BEBIDA_DROGADA = 0x20000;
constexpr uint32_t SOLDADO_BEBIDA_GRUPO = 0x40000;
// The vision's categories the invasion and flight change.
constexpr uint64_t VISTA_HUIDA = 0x200000;
constexpr uint64_t VISTA_INVASION = 0x100000;
constexpr uint64_t VISTA_ESPIA = 0x4;

// The event each other member of the group gets when the soldier drinks from a drugged case.
constexpr int32_t EVENTO_BEBIDA_GRUPO = 244;
// The event the torture victim gets at each blow, with the variant.
constexpr int32_t EVENTO_TORTURA = 161;
constexpr int32_t TICKS_AVISO_TORTURA = 50;

constexpr float VELOCIDAD_CORRE = 5.5f;
constexpr float VELOCIDAD_LENTA = 1.5f;
constexpr float VELOCIDAD_NORMAL = 3.0f;
// How close the soldier must stand to where the script was left to count as there.
constexpr float CERCA_VUELTA_2 = 1.0f;

int32_t PosturaDe(const Bicho* b)
{
    const EstadoLogico* e = b != nullptr ? b->GetEstadoLogico() : nullptr;
    return e != nullptr ? e->GetEstado() : int32_t(EL_NORMAL);
}

}  // namespace

// ---- Queries ----------------------------------------------------------------------------------

bool ComporAlemanScript::IsScriptEnCurso() const
{
    return ejecutorScript && ejecutorScript->GetPrograma() != nullptr && !ejecutorScript->IsTerminado();
}

bool ComporAlemanScript::IsScriptAlerta() const
{
    return IsScriptEnCurso() && (ejecutorScript->GetFlagsReactividad() & SCRIPT_PUEDE_IRSE) != 0;
}

int32_t ComporAlemanScript::EstiloDePostura(int32_t postura)
{
    switch (postura) {
    case EL_ARRODILLADO:
    case EL_TUMBADO:
    case EL_VENTANA_ABAJO:
    case EL_AGACHADO:
    case EL_PARAPETADO_ABAJO: return EL_AGACHADO;
    default: return EL_NORMAL;
    }
}

// ---- Launching and ending ---------------------------------------------------------------------

void ComporAlemanScript::LanzaScript(PeticionLanzamiento& peticion, bool inmediato)
{
    if (!ejecutorScript) return;
    ejecutorScript->LanzaScript(peticion, &cursorScript);
    if (!peticion.lanzado) return;
    CopiaFlagsScript();
    if (modoHuida) {
        huidaReactivada = 1;
        if (conoVision) conoVision->ActivaSentidoVista();
    }
    if (bloque.estado == SOLDADO_COMANDO || bloque.estado == SOLDADO_PUESTO || inmediato) {
        escaneando = 1;
        // The new script starts at its first command; nothing of the old one is resumed.
        scriptSuspendido = 0;
        if (!ReanudaScript()) EntraEnPuesto();
    } else {
        flags |= SOLDADO_SCRIPT_PENDIENTE;
    }
}

void ComporAlemanScript::FinalizaScript()
{
    if (ejecutorScript && ejecutorScript->GetPrograma() != nullptr) ejecutorScript->FinalizaScript(&cursorScript);
    scriptSuspendido = 0;
    flags &= ~SOLDADO_SCRIPT_PENDIENTE;
}

void ComporAlemanScript::CopiaFlagsScript()
{
    if (!ejecutorScript) return;
    const uint32_t f = ejecutorScript->GetFlagsReactividad();
    if (sentidos) {
        auto habilita = [&](const int32_t* tipos, size_t n, bool si) {
            for (size_t i = 0; i < n; ++i) sentidos->memoria[tipos[i]].habilitado = si ? 1 : 0;
        };
        habilita(TIPOS_ATAQUE, std::size(TIPOS_ATAQUE), (f & SCRIPT_ATACA) != 0);
        sentidos->oidoActivo = (f & SCRIPT_OYE) != 0 ? 1 : 0;
        habilita(TIPOS_CADAVER, std::size(TIPOS_CADAVER), (f & SCRIPT_CADAVERES) != 0);
        habilita(TIPOS_CURIOSO, std::size(TIPOS_CURIOSO), (f & SCRIPT_CURIOSO) != 0);
    }
    if (f & SCRIPT_PUEDE_IRSE)
        flags &= ~SOLDADO_SIN_SCRIPT_ALERTA;
    else
        flags |= SOLDADO_SIN_SCRIPT_ALERTA;
}

// ---- The runner -------------------------------------------------------------------------------

void ComporAlemanScript::PasoScript()
{
    int32_t presupuesto = EjecutorScript::MAX_INSTRUCCIONES_LLAMADA;
    for (;;) {
        scriptSuspendido = 0;
        if (!IsScriptEnCurso()) {
            FinalizaScript();
            EntraEnPuesto();
            return;
        }
        CopiaFlagsScript();
        marcaScriptReiniciado = 0;
        if (!EjecutaComando()) return;
        ejecutorScript->Avanza();
        ejecutorScript->GetInforme(&cursorScript);
        if (--presupuesto <= 0 && IsScriptEnCurso()) {
            std::fprintf(stderr, "ERR: soldier %s: the script loops over commands that continue at once\n",
                         dueno != nullptr ? dueno->GetNombre() : "?");
            EntraComando(COMANDO_RETOMA);
            return;
        }
    }
}

void ComporAlemanScript::AvanzaScript()
{
    if (!ejecutorScript) return;
    ejecutorScript->Avanza();
    ejecutorScript->GetInforme(&cursorScript);
    PasoScript();
}

bool ComporAlemanScript::ReanudaScript()
{
    flags &= ~SOLDADO_SCRIPT_PENDIENTE;
    if (!IsScriptEnCurso()) return false;
    // The state is left as it stands: whether the script was suspended is not changed here.
    SalDeEstado(1);
    if (dueno != nullptr) dueno->PonEstado(PALABRA_FLAGS_DUENO, DUENO_SCRIPT);
    if (!scriptSuspendido) {
        PasoScript();
        return true;
    }
    ejecutorScript->Continua();
    ejecutorScript->GetInforme(&cursorScript);
    if (PosicionNombrada* punto = ejecutorScript->GetPosRecontinuar()) {
        const float velocidad =
            dueno != nullptr && dueno->IsEstado(PALABRA_FLAGS_DUENO, DUENO_SCRIPT) ? VELOCIDAD_CORRE : VELOCIDAD_NORMAL;
        IniciaIrAPuntoManejo(punto, EstiloDePostura(PosturaDe(dueno)), velocidad, true);
    } else {
        IniciaVueltaAlScript();
    }
    return true;
}

// ---- Command kinds ----------------------------------------------------------------------------

void ComporAlemanScript::PonMascaraComando(int32_t tipo) { PonMascara(MascaraComando(tipo)); }

void ComporAlemanScript::EntraComando(int32_t tipo, int32_t fase)
{
    bloque.estado = SOLDADO_COMANDO;
    bloque.tipoComando = tipo;
    bloque.faseComando = fase;
    if (conoVision) {
        if (escaneando)
            conoVision->Barre();
        else
            conoVision->Detiene();
    }
    AjustaEvitaBichos();
    PonMascaraComando(tipo);
}

void ComporAlemanScript::PonFaseComando(int32_t fase)
{
    bloque.faseComando = fase;
    AjustaEvitaBichos();
}

// Every start ends the current state first; a drawn weapon may make it wait for the holster,
// with the command kind stored for the replay.
#define SOLDADO_APLAZA_COMANDO(tipo, flagsFin)                                                                         \
    do {                                                                                                               \
        if (TerminaEstado(flagsFin) == 1) {                                                                            \
            peticionPendiente = 3;                                                                                     \
            comandoPendiente = (tipo);                                                                                 \
            AplazaHastaEnfundar(1);                                                                                    \
            return false;                                                                                              \
        }                                                                                                              \
    } while (0)

bool ComporAlemanScript::IniciaEspera(int32_t animacion, int32_t ticks)
{
    ticksEspera = ticks;
    animacionEspera = animacion;
    SOLDADO_APLAZA_COMANDO(COMANDO_ESPERA, FIN_ESPERA);
    EntraComando(COMANDO_ESPERA);
    ticksEspera = ticks;
    esperaInfinita = ticks == -1 ? 1 : 0;
    if (gestorMovimiento) gestorMovimiento->Cancela();
    animacionEspera = ticks == -1 ? -1 : animacion;
    if (animacionEspera != -1) PideAnimacion(animacionEspera);
    if (dueno != nullptr) dueno->ActivaFlasheo();
    return true;
}

bool ComporAlemanScript::IniciaIrAPosicion(const PosicionObjetivo& pos, int32_t estilo, float velocidad)
{
    args.posComando1 = pos;
    args.estiloComando1 = estilo;
    args.velocidadComando1 = velocidad;
    SOLDADO_APLAZA_COMANDO(COMANDO_IR_A_POSICION, FIN_NORMAL);
    EntraComando(COMANDO_IR_A_POSICION);
    // A position he cannot walk to at all: he stands where he is and looks around.
    if (gestorMovimiento &&
        gestorMovimiento->IrAPosicion({pos.posicion.x, pos.posicion.y, pos.posicion.z, pos.poligono}, velocidad,
                                      velocidad > VELOCIDAD_NORMAL ? 1 : 0, estilo, 1, 7, 203))
        ReaccionaSinCamino();
    return true;
}

bool ComporAlemanScript::IniciaIrAPuntoManejo(PosicionNombrada* punto, int32_t estilo, float velocidad, bool anda)
{
    args.puntoManejoComando13 = punto;
    args.comando13Estilo = estilo;
    args.comando13Velocidad = velocidad;
    args.comando13Anda = anda ? 1 : 0;
    SOLDADO_APLAZA_COMANDO(COMANDO_PUNTO_MANEJO, FIN_NORMAL);
    EntraComando(COMANDO_PUNTO_MANEJO);
    // He looks about him on the way, whether he scans or not.
    if (conoVision) conoVision->Barre();
    if (gestorMovimiento) gestorMovimiento->Cancela();
    if (gestorMovimiento && punto != nullptr) {
        if (anda)
            gestorMovimiento->IrAPuntoManejo(punto, velocidad, velocidad > VELOCIDAD_NORMAL ? 1 : 0, estilo, 7, 75);
        else
            gestorMovimiento->CruzaPuntoManejo(punto);
    }
    return true;
}

bool ComporAlemanScript::IniciaAsomarse()
{
    SOLDADO_APLAZA_COMANDO(COMANDO_ASOMARSE, FIN_ASOMARSE);
    EntraComando(COMANDO_ASOMARSE);
    if (disparador && disparador->estado != DISPARADOR_DISPARANDO) {
        if (ticksVistaReforzada != -1)
            disparador->Desenfunda();
        else
            disparador->PonEstadoListo();
    }
    return true;
}

bool ComporAlemanScript::IniciaDejarDeAsomarse()
{
    SOLDADO_APLAZA_COMANDO(COMANDO_DEJAR_DE_ASOMARSE, FIN_NORMAL);
    EntraComando(COMANDO_DEJAR_DE_ASOMARSE);
    if (disparador) disparador->estado = DISPARADOR_APUNTADO_TERMINADO;
    if (conoVision) conoVision->Detiene();
    return true;
}

bool ComporAlemanScript::IniciaRuta(Ruta* ruta)
{
    args.rutaPatrulla = ruta;
    SOLDADO_APLAZA_COMANDO(COMANDO_RUTA, FIN_NORMAL);
    EntraComando(COMANDO_RUTA);
    if (gestorMovimiento) {
        CursorRuta cursor;
        cursor.Pon(ruta);
        gestorMovimiento->IniciaPatrullaRuta(cursor);
    }
    return true;
}

int32_t ComporAlemanScript::IniciaPostura(int32_t postura)
{
    args.posturaPendiente = postura;
    if (TerminaEstado(FIN_NORMAL) == 1) {
        peticionPendiente = 3;
        comandoPendiente = COMANDO_POSTURA;
        AplazaHastaEnfundar(1);
        return 0;
    }
    if (gestorMovimiento) gestorMovimiento->Cancela();
    EntraComando(COMANDO_POSTURA);
    // Already in that posture: the script simply goes on.
    if (PosturaDe(dueno) == postura) return 2;
    if (gestorMovimiento) gestorMovimiento->CambiaEstadoLogico(postura, nullptr);
    return 1;
}

bool ComporAlemanScript::IniciaEspera9()
{
    SOLDADO_APLAZA_COMANDO(COMANDO_ESPERA_9, FIN_NORMAL);
    EntraComando(COMANDO_ESPERA_9);
    args.ticksComando9 = 1;
    return true;
}

bool ComporAlemanScript::IniciaGiro(uint32_t angulo)
{
    args.anguloPendiente = static_cast<int32_t>(angulo);
    SOLDADO_APLAZA_COMANDO(COMANDO_GIRO, FIN_NORMAL);
    EntraComando(COMANDO_GIRO);
    if (gestorMovimiento) gestorMovimiento->EncararAngulo(angulo, 1);
    return true;
}

bool ComporAlemanScript::IniciaAnimSecuencia(int32_t animacion, bool mantener)
{
    args.animSecuenciaParar = mantener ? 0 : 1;
    SOLDADO_APLAZA_COMANDO(COMANDO_ANIM_SECUENCIA, FIN_NORMAL);
    EntraComando(COMANDO_ANIM_SECUENCIA);
    args.ticksAnimSecuencia = reproductor ? reproductor->GetNumFrames(animacion) : 0;
    args.animSecuenciaParar = mantener ? 0 : 1;
    PideAnimacion(animacion);
    return true;
}

bool ComporAlemanScript::IniciaTortura()
{
    SOLDADO_APLAZA_COMANDO(COMANDO_TORTURA, FIN_ESPERA);
    EntraComando(COMANDO_TORTURA);
    if (conoVision) conoVision->Detiene();
    if (gestorMovimiento) gestorMovimiento->Cancela();
    if (dueno != nullptr) {
        dueno->ActivaFlasheo();
        dueno->SetMotorEvitaBichos(0);
    }
    args.ticksTortura = 0;
    return true;
}

#undef SOLDADO_APLAZA_COMANDO

void ComporAlemanScript::IniciaVueltaAlScript()
{
    if (dueno == nullptr || !ejecutorScript) return;
    if (TerminaEstado(FIN_NORMAL) == 1) {
        peticionPendiente = 3;
        comandoPendiente = COMANDO_VUELTA;
        AplazaHastaEnfundar(1);
        return;
    }
    EntraComando(COMANDO_VUELTA);
    const int32_t estilo = EstiloDePostura(PosturaDe(dueno));
    Bicho* vehiculo = ejecutorScript->GetVehiculoInterrupcion();
    if (gestorMovimiento && vehiculo != nullptr) {
        gestorMovimiento->AproximaABicho(vehiculo, VELOCIDAD_NORMAL, 0, estilo, 0, 7, 75);
        return;
    }
    const PosMundo& destino = ejecutorScript->GetPosInterrupcion();
    const Vector3D& aqui = dueno->GetPosicion();
    const float dx = destino.x - aqui.x, dy = destino.y - aqui.y;
    if (destino.poligono == nullptr || dx * dx + dy * dy <= CERCA_VUELTA_2 || !gestorMovimiento) {
        EntraComando(COMANDO_EN_VUELTA);
        if (conoVision) conoVision->PonEstadoFijo();
        return;
    }
    gestorMovimiento->IrAPosicionYEncarar(destino, ejecutorScript->GetAnguloInterrupcion(), VELOCIDAD_NORMAL, 0, estilo,
                                          1, 7, 75);
}

void ComporAlemanScript::ActivaPercepcionInvasion()
{
    if (rol == ROL_FRANCOTIRADOR) {
        if (disparador) disparador->SeleccionaArma(2);
        francotiradorApuntando = 0;
        PonModoVista(0);
    }
    Vista* vista = dueno != nullptr ? dueno->GetVista() : nullptr;
    percepcionInvasion = 1;
    flags |= SOLDADO_PERCEPCION_INVASION;
    if (vista != nullptr)
        vista->mascaraObjetivos = (vista->mascaraObjetivos & ~(VISTA_HUIDA | VISTA_ESPIA)) | VISTA_INVASION;
    if (conoVision) conoVision->ActivaSentidoVista();
    if (sentidos) sentidos->PonFlagsAlerta(ALERTA_INVASION);
    if (dueno != nullptr) dueno->PonEstado(PALABRA_FLAGS_DUENO, DUENO_SCRIPT);
}

// ---- Carrying out the current command ---------------------------------------------------------

bool ComporAlemanScript::EjecutaComando()
{
    EjecutorScript& e = *ejecutorScript;
    const int32_t codigo = e.GetTipoInstruccion();
    switch (codigo) {
    case CMD_ESPERAR_TIEMPO: {
        const char* nombre = e.GetArgTexto(1);
        const int32_t animacion = nombre != nullptr && std::strcmp(nombre, "*") != 0 ? GetIndiceAnimacion(nombre) : -1;
        IniciaEspera(animacion, e.GetArgEntero(0));
        return false;
    }
    case CMD_ESPERAR_INFINITO: IniciaEspera(-1, -1); return false;
    case CMD_IRAPOS:
    case CMD_IRAPOSP: {
        PosMundo destino;
        PosicionNombrada* punto = nullptr;
        int32_t estilo = -1;
        bool corre = false, lento = false;
        e.GetArgsMovimiento(destino, punto, estilo, corre, lento);
        if (estilo == -1) estilo = EL_NORMAL;
        const float velocidad = corre ? VELOCIDAD_CORRE : lento ? VELOCIDAD_LENTA : VELOCIDAD_NORMAL;
        if (codigo == CMD_IRAPOS)
            IniciaIrAPosicion({{destino.x, destino.y, destino.z}, destino.poligono}, estilo, velocidad);
        else
            IniciaIrAPuntoManejo(punto, estilo, velocidad, true);
        return false;
    }
    case CMD_ENGANCHA_POSICION: IniciaIrAPuntoManejo(e.GetArgPosPredef(), 0, VELOCIDAD_CORRE, false); return false;
    case CMD_DISPARA_POS:
        if (e.GetArgPosicion().poligono == nullptr) {
            IniciaEspera(-1, 1);
            return false;
        }
        break;
    case CMD_SET_ANGULO: IniciaGiro(e.GetArgAngulo()); return false;
    case CMD_PARAPETARSE_ABAJO: return IniciaPostura(EL_PARAPETADO_ABAJO) == 2;
    case CMD_PARAPETARSE_LATERAL: return IniciaPostura(EL_PARAPETADO_LATERAL) == 2;
    case CMD_SET_ESTADO_LOGICO: {
        const int32_t postura = e.GetArgEntero(0);
        if (PosturaSaltada(postura)) return true;
        return IniciaPostura(postura) == 2;
    }
    case CMD_USA_RUTA: {
        Intendencia* intendencia = GetIntendenciaEnCurso();
        IniciaRuta(intendencia != nullptr ? intendencia->GetRutas().BuscaRuta(e.GetArgTexto(0)) : nullptr);
        return false;
    }
    case CMD_SE_FANTASMA:
        if (dueno != nullptr && !(flags & SOLDADO_FANTASMA)) {
            dueno->SetVisible(0);
            listasAntesDeFantasma = dueno->GetBitsListas();
            if (g_Mundo != nullptr) g_Mundo->QuitaBichoListas(dueno, uint16_t(listasAntesDeFantasma));
            PonEstadoVisible(0);
            dueno->PonEstado(PALABRA_FLAGS_DUENO, DUENO_FANTASMA);
            if (Vista* v = dueno->GetVista()) v->Activa(false);
            if (Oido* o = dueno->GetOido()) o->Activa(false);
            flags |= SOLDADO_FANTASMA;
            dueno->SetFantasma(1);
        }
        return true;
    case CMD_NOSEAS_FANTASMA:
        if (dueno != nullptr && (flags & SOLDADO_FANTASMA)) {
            dueno->SetVisible(1);
            if (g_Mundo != nullptr) g_Mundo->AnadeBichoListas(dueno, uint16_t(listasAntesDeFantasma));
            PonEstadoVisible(2);
            dueno->QuitaEstado(PALABRA_FLAGS_DUENO, DUENO_FANTASMA);
            if (Vista* v = dueno->GetVista()) v->Activa(true);
            if (Oido* o = dueno->GetOido()) o->Activa(true);
            flags &= ~SOLDADO_FANTASMA;
            dueno->SetFantasma(0);
        }
        return true;
    case CMD_ASOMA_POR_TRANSFER: IniciaAsomarse(); return false;
    case CMD_DEJA_DE_ASOMARTE: IniciaDejarDeAsomarse(); return false;
    case CMD_PON_ANIMSECUENCIA: {
        const char* nombre = nullptr;
        bool mantener = false;
        e.GetArgAnimacion(nombre, mantener);
        const int32_t animacion = nombre != nullptr ? GetIndiceAnimacion(nombre) : -1;
        if (animacion == -1) return true;
        std::snprintf(args.nombreAnimSecuencia, sizeof args.nombreAnimSecuencia, "%s", nombre);
        IniciaAnimSecuencia(animacion, mantener);
        return false;
    }
    case CMD_TELEPORT: {
        const PosMundo p = e.GetArgPosicion();
        if (dueno != nullptr && p.poligono != nullptr)
            dueno->Desplaza({p.x, p.y, p.z}, dueno->GetAngulo(), GetIndiceEscenarioPoligono(p.poligono), p.poligono, 1);
        return true;
    }
    case CMD_SET_INVISIBLE:
        if (dueno != nullptr) {
            if (e.IsArgBool())
                dueno->QuitaEstado(PALABRA_COMPOR_DUENO, DUENO_VISIBLE | DUENO_VISIBLE_2);
            else
                dueno->PonEstado(PALABRA_COMPOR_DUENO, DUENO_VISIBLE);
        }
        return true;
    case CMD_PONTE_A_ESCANEAR:
        escaneando = 1;
        if (conoVision) conoVision->Barre();
        return true;
    case CMD_DEJA_DE_ESCANEAR:
        escaneando = 0;
        if (conoVision) conoVision->Detiene();
        return true;
    case CMD_PONTE_EN_MODO_ESPECIAL:
        if (e.GetArgModoEspecial() == ROL_TORTURADOR) {
            IniciaTortura();
            return false;
        }
        // The special stance: the sniper takes his long weapon (or gives it back), then waits.
        if (e.GetArgModoEspecial() == ROL_FRANCOTIRADOR) {
            CambiaArmaFrancotirador();
            IniciaEspera(-1, e.GetArgEntero(1));
            return false;
        }
        break;
    case CMD_SET_PERCEPCION_INVASION: ActivaPercepcionInvasion(); return true;
    case CMD_SET_MODO_HUIDA: {
        if (rol == ROL_FRANCOTIRADOR) {
            if (disparador) disparador->SeleccionaArma(2);
            francotiradorApuntando = 0;
            PonModoVista(0);
        }
        Vista* vista = dueno != nullptr ? dueno->GetVista() : nullptr;
        modoHuida = 1;
        if (vista != nullptr) vista->mascaraObjetivos &= ~(VISTA_HUIDA | VISTA_INVASION | VISTA_ESPIA);
        if (gestorMovimiento) gestorMovimiento->Cancela();
        if (conoVision) conoVision->Reposo();
        return true;
    }
    case CMD_SEGUIR_MAPA_INVASION: {
        MI_Mapa* mapa = GetMapaInvasionMundoEnCurso();
        if (mapa == nullptr || recorridoMapa.Inicia(mapa, e.GetArgTexto(0)) != 0) return true;
        IniciaInvasion(3);
        return false;
    }
    case CMD_BEBE_LOGICO:
        if (flags & SOLDADO_BEBIDA_DROGADA) {
            const bool grupo = (flags & SOLDADO_BEBIDA_GRUPO) != 0;
            flags = (flags & ~(SOLDADO_BEBIDA_DROGADA | SOLDADO_BEBIDA_GRUPO)) | SOLDADO_PIDE_DORMIR;
            if (grupo) {
                ListaGruposScript* lista = GetEntornoScript().GetGruposScript();
                const DefScript* programa = e.GetPrograma();
                GrupoScript* g =
                    lista != nullptr && programa != nullptr ? lista->GetGrupo(programa->GetGrupo().indice) : nullptr;
                if (g != nullptr) {
                    ListaMiembros& miembros = g->GetMiembros();
                    miembros.IniciaRecorrido();
                    for (int32_t i = 0; i < miembros.GetCuenta(); ++i) {
                        RegistroMiembro* r = miembros.Get(i);
                        Bicho* b = r != nullptr ? r->GetBicho() : nullptr;
                        if (b != nullptr && b != dueno) b->RecibeEvento(EVENTO_BEBIDA_GRUPO, dueno);
                    }
                    miembros.TerminaRecorrido();
                }
            }
        }
        return true;
    default: break;
    }
    // The orders: 1 a kind started, 2 done at once; anything else, and every command the soldier
    // does not know, waits one tick and goes on.
    switch (EjecutaOrdenScript(codigo)) {
    case 1: return false;
    case 2: return true;
    default: IniciaEspera(-1, 1); return false;
    }
}

// ---- Replaying a start put off while holstering ------------------------------------------------

bool ComporAlemanScript::IniciaComandoPendiente(int32_t tipo)
{
    switch (tipo) {
    case COMANDO_IR_A_POSICION:
        IniciaIrAPosicion(args.posComando1, args.estiloComando1, args.velocidadComando1);
        return true;
    case COMANDO_ESPERA: IniciaEspera(animacionEspera, ticksEspera); return true;
    case COMANDO_ASOMARSE: IniciaAsomarse(); return true;
    case COMANDO_DEJAR_DE_ASOMARSE: IniciaDejarDeAsomarse(); return true;
    case COMANDO_RUTA: IniciaRuta(args.rutaPatrulla); return true;
    case COMANDO_POSTURA:
        if (IniciaPostura(args.posturaPendiente) == 2) AvanzaScript();
        return true;
    case COMANDO_ESPERA_9: IniciaEspera9(); return true;
    case COMANDO_GIRO: IniciaGiro(static_cast<uint32_t>(args.anguloPendiente)); return true;
    case COMANDO_ANIM_SECUENCIA: {
        const int32_t animacion = GetIndiceAnimacion(args.nombreAnimSecuencia);
        if (animacion == -1) {
            AvanzaScript();
            return true;
        }
        IniciaAnimSecuencia(animacion, args.animSecuenciaParar == 0);
        return true;
    }
    case COMANDO_PUNTO_MANEJO:
        IniciaIrAPuntoManejo(args.puntoManejoComando13, args.comando13Estilo, args.comando13Velocidad,
                             args.comando13Anda != 0);
        return true;
    case COMANDO_VUELTA: IniciaVueltaAlScript(); return true;
    default: return IniciaOrdenPendiente(tipo);
    }
}

// ---- Steps ------------------------------------------------------------------------------------

void ComporAlemanScript::PasoComando()
{
    const int32_t tipo = bloque.tipoComando;
    if (tipo == COMANDO_RETOMA) {
        PasoScript();
        return;
    }
    // The orders make their own stimulus check, or none.
    if (PasoOrden()) return;
    if (tipo != COMANDO_TORTURA && tipo != COMANDO_EN_VUELTA && ReaccionaAEstimulo(true)) return;
    const int32_t movimiento = gestorMovimiento ? gestorMovimiento->GetEstado() : GM_FALLIDO;
    const bool movimientoTerminado = movimiento == GM_CONSEGUIDO || movimiento == GM_FALLIDO;
    switch (tipo) {
    case COMANDO_ESPERA:
        if (esperaInfinita) return;
        if (ticksEspera <= 0) {
            AvanzaScript();
            return;
        }
        --ticksEspera;
        return;
    case COMANDO_ASOMARSE: {
        const int32_t e = disparador ? disparador->estado : DISPARADOR_NADA;
        if (e == DISPARADOR_LISTO || e == DISPARADOR_NADA) AvanzaScript();
        return;
    }
    case COMANDO_DEJAR_DE_ASOMARSE:
        if (!disparador || disparador->estado == DISPARADOR_APUNTADO_TERMINADO) AvanzaScript();
        return;
    case COMANDO_PUNTO_MANEJO:
        if (!movimientoTerminado && args.puntoManejoComando13 != nullptr) return;
        // At the handling point a sniper takes the weapon it asks for; an engaged soldier starts
        // calming down again from there.
        if (rol == ROL_FRANCOTIRADOR) CambiaArmaFrancotirador();
        if (alertado && ticksAlerta == 0) ticksAlerta = tiempoParaLaCalma;
        AvanzaScript();
        return;
    case COMANDO_IR_A_POSICION:
    case COMANDO_RUTA:
    case COMANDO_POSTURA:
    case COMANDO_GIRO:
        if (movimientoTerminado) AvanzaScript();
        return;
    case COMANDO_ESPERA_9:
        if (args.ticksComando9 <= 0) {
            AvanzaScript();
            return;
        }
        --args.ticksComando9;
        return;
    case COMANDO_ANIM_SECUENCIA:
        if (args.ticksAnimSecuencia <= 0) {
            if (args.animSecuenciaParar) {
                CancelaAnimacion();
                args.animSecuenciaParar = 0;
            }
            AvanzaScript();
            return;
        }
        --args.ticksAnimSecuencia;
        return;
    case COMANDO_TORTURA: PasoTortura(); return;
    case COMANDO_VUELTA:
        // A walk back that fails leaves the soldier where he is: the script goes on from there
        // rather than leaving him waiting for good.
        if (!movimientoTerminado) return;
        if (alertado && ticksAlerta == 0) ticksAlerta = tiempoParaLaCalma;
        PasoScript();
        return;
    case COMANDO_EN_VUELTA:
        // Back where the script was left: it goes on from its current command.
        if (!conoVision || conoVision->GetTipoEstado() != 0) {
            scriptSuspendido = 0;
            VuelveANormal();
        }
        return;
    default: return;
    }
}

void ComporAlemanScript::PasoTortura()
{
    if (args.ticksTortura != 0) {
        if (args.ticksTortura == TICKS_AVISO_TORTURA && Aleatorio() % 9 < 2) Grita(VOZ_TORTURA);
        --args.ticksTortura;
        if (reproductor && animacionEspecial != -1 && reproductor->IsEnMarca(animacionEspecial, nullptr) &&
            torturado != nullptr) {
            int32_t variante = args.varianteTortura;
            torturado->RecibeEvento(EVENTO_TORTURA, &variante);
        }
        return;
    }
    CancelaAnimacion();
    if (torturado == nullptr || !torturado->IsEstado(PALABRA_FLAGS_DUENO, VICTIMA_ATADA)) return;
    args.varianteTortura = (Aleatorio() % 7) % 2;
    const int32_t animacion = GetIndiceAnimacion(args.varianteTortura == 0 ? "TORTURAR_1" : "TORTURAR_2");
    const int32_t frames = reproductor && animacion != -1 ? reproductor->GetNumFrames(animacion) : 0;
    args.ticksTortura = frames + (args.varianteTortura == 0 ? 25 : 35) + Aleatorio() % 31;
    if (animacion != -1) PideAnimacion(animacion);
}
