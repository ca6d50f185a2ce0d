#include "Juego/Personajes/EjecutorMiembroUsuario.h"

#include <new>

#include "Juego/Animadores/NombresAnimacion.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ComporObjetos.h"
#include "Juego/Bichos/EstadoLogico.h"
#include "Juego/Bichos/Plantilla.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Escenarios/GestoresMundoEnCurso.h"
#include "Juego/Geometria/CarasIntendencia.h"
#include "Juego/Intendencia/Intendencia.h"
#include "Juego/Mapa/PosicionNombrada.h"
#include "Juego/Motores/GestorMovimiento.h"
#include "Juego/Motores/Ruta.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Navegacion/EstadosMovimiento.h"
#include "Juego/Navegacion/Motor.h"
#include "Juego/Personajes/ComporUsuario.h"
#include "Juego/Script/EjecutorScript.h"
#include "data/GrabaCarga.h"

namespace {

// The member commands a player character carries out; every other one is skipped.
enum ComandoMiembro : int32_t {
    CMD_ESPERAR_TIEMPO = 35,
    CMD_ESPERAR_INFINITO = 36,
    CMD_IRAPOS = 37,
    CMD_IRAPOSP = 38,
    CMD_ENGANCHA_POSICION = 39,
    CMD_SET_ANGULO = 41,
    CMD_SET_ESTADO_LOGICO = 43,
    CMD_SET_INSTANTANEO_ESTADO_LOGICO = 44,
    CMD_USA_RUTA = 45,
    CMD_SE_FANTASMA = 46,
    CMD_NOSEAS_FANTASMA = 47,
    CMD_PON_ANIMSECUENCIA = 53,
    CMD_TELEPORT = 57,
    CMD_SET_INVISIBLE = 58,
    CMD_ENGANCHA_POSTE = 66,
    CMD_BAJA_DE_POSTE = 67,
    CMD_SUBE_POSTE = 68,
    CMD_SET_CONTROLABLE = 78,
    CMD_SET_NO_CONTROLABLE = 79,
};

// The bit of the second creature word that keeps a character seen; SET_INVISIBLE clears it.
constexpr uint32_t CRIATURA2_VISIBLE = 0x2;

int32_t EstadoLogicoActual(const Bicho* bicho)
{
    const EstadoLogico* e = bicho != nullptr ? bicho->GetEstadoLogico() : nullptr;
    return e != nullptr ? e->GetEstado() : int32_t(EL_NORMAL);
}

}  // namespace

EjecutorMiembroUsuario::EjecutorMiembroUsuario() { informe.disponible = true; }

EjecutorMiembroUsuario::~EjecutorMiembroUsuario() { Libera(); }

int32_t EjecutorMiembroUsuario::Inicializa()
{
    Libera();
    ejecutor.reset(new (std::nothrow) EjecutorScript);
    if (!ejecutor || ejecutor->Inicializa() != 0) {
        ejecutor.reset();
        return 1;
    }
    inicializado = true;
    return 0;
}

void EjecutorMiembroUsuario::Libera()
{
    ejecutor.reset();
    inicializado = false;
    actividad = actividadSiguiente = ACT_INACTIVO;
    ticksRestantes = 0;
    correr = false;
    estadoLogico = EL_NORMAL;
    destino = PosMundo{};
    destinoPredef = nullptr;
    angulo = 0;
    informe = EstadoMiembroScript{};
    informe.disponible = true;
    animacion = -1;
    mantenerAnimacion = 0;
    framesRestantes = 0;
    esperaInfinita = false;
    ruta = nullptr;
    arrancado = ordenTerminada = false;
    poste = nullptr;
    eraControlable = false;
    esFantasma = false;
    listasFantasma = 0;
}

void EjecutorMiembroUsuario::SetDueno(Bicho* nuevo, ComporUsuario* compor)
{
    if (ejecutor) ejecutor->SetMiembro(nuevo);
    bicho = nuevo;
    comporUsuario = compor;
}

void EjecutorMiembroUsuario::QuitaDueno()
{
    if (ejecutor) ejecutor->QuitaMiembro();
}

void EjecutorMiembroUsuario::LanzaScript(PeticionLanzamiento& peticion)
{
    if (!ejecutor) return;
    ejecutor->LanzaScript(peticion, &informe);
    arrancado = false;
    SiguienteOrden();
}

void EjecutorMiembroUsuario::Detiene()
{
    if (actividad != ACT_INACTIVO) Para();
}

void EjecutorMiembroUsuario::TerminaOrden()
{
    actividad = ACT_ESPERA;
    ticksRestantes = 0;
    esperaInfinita = false;
    ordenTerminada = true;
}

void EjecutorMiembroUsuario::Paso()
{
    if (ordenTerminada) {
        SiguienteOrden();
        return;
    }
    switch (actividad) {
    case ACT_INACTIVO: return;
    case ACT_ESPERA:
        if (esperaInfinita) return;
        if (ticksRestantes-- <= 1) SiguienteOrden();
        return;
    case ACT_ANIMACION:
        if (framesRestantes-- > 1) return;
        if (mantenerAnimacion != 0 && comporUsuario != nullptr) {
            comporUsuario->PonAnimacion(animacion);
            framesRestantes = comporUsuario->GetNumFramesAnimacion(animacion);
        } else {
            SiguienteOrden();
        }
        return;
    case ACT_SUBE_POSTE:
    case ACT_BAJA_POSTE:
    case ACT_ENGANCHA_POSTE: {
        Motor* motor = bicho != nullptr ? bicho->GetMotor() : nullptr;
        const int32_t estado = motor != nullptr ? motor->GetEstadoMovimiento() : int32_t(MOV_BLOQUEADO);
        if (estado == MOV_TERMINADO)
            Completa();
        else if (estado == MOV_BLOQUEADO)
            Para();
        return;
    }
    case ACT_IR_A_PUNTO:
    case ACT_IR_A_POSPREDEF:
    case ACT_SIGUE_RUTA:
    case ACT_ESTADO_LOGICO:
    case ACT_ENCARA:
    case ACT_IR_A_POSTE: {
        const int32_t estado = comporUsuario != nullptr ? comporUsuario->GetEstadoMovimiento() : int32_t(GM_FALLIDO);
        if (estado == GM_CONSEGUIDO)
            Completa();
        else if (estado == GM_FALLIDO)
            Para();
        return;
    }
    default: Para(); return;
    }
}

void EjecutorMiembroUsuario::Completa()
{
    if (actividadSiguiente == ACT_INACTIVO) {
        SiguienteOrden();
        return;
    }
    const int32_t siguiente = actividadSiguiente;
    actividadSiguiente = ACT_INACTIVO;
    if (!Arranca(siguiente)) Para();
}

bool EjecutorMiembroUsuario::Arranca(int32_t nueva)
{
    if (comporUsuario == nullptr || bicho == nullptr) return false;
    comporUsuario->DetieneMovimiento();
    actividad = nueva;
    const int32_t marcha = comporUsuario->GetEstadoLogicoMarcha();
    switch (nueva) {
    case ACT_IR_A_PUNTO: return comporUsuario->IrAPunto(destino, correr, marcha) == 0;
    case ACT_IR_A_POSPREDEF:
        return destinoPredef != nullptr &&
               comporUsuario->IrAPosicion(destinoPredef->GetPosicion(), correr, marcha) == 0;
    case ACT_SIGUE_RUTA:
        if (GestorMovimiento* g = comporUsuario->GetGestorMovimiento()) {
            CursorRuta cursor;
            cursor.Pon(ruta);
            g->IniciaPatrullaRuta(cursor);
        }
        return true;
    case ACT_ESTADO_LOGICO: comporUsuario->CambiaEstadoLogico(estadoLogico, nullptr); return true;
    case ACT_ENCARA: comporUsuario->EncararAngulo(angulo); return true;
    case ACT_ANIMACION:
        comporUsuario->PonAnimacion(animacion);
        framesRestantes = comporUsuario->GetNumFramesAnimacion(animacion);
        return true;
    case ACT_SUBE_POSTE:
        if (poste != nullptr && bicho->GetMotor() != nullptr) bicho->GetMotor()->SalDePaloPorArriba(0);
        return true;
    case ACT_BAJA_POSTE:
        if (poste != nullptr && bicho->GetMotor() != nullptr) bicho->GetMotor()->BajaPalo();
        return true;
    case ACT_ENGANCHA_POSTE:
        if (poste != nullptr && bicho->GetMotor() != nullptr) bicho->GetMotor()->AgarraPoste(poste, 0);
        return true;
    case ACT_IR_A_POSTE: {
        const auto* compor = poste != nullptr ? dynamic_cast<const ComporPoste*>(poste->GetCompor()) : nullptr;
        PosMundo pie;
        return compor != nullptr && compor->GetPosicionBicho(poste, pie) &&
               comporUsuario->IrAPosicion(pie, correr, marcha) == 0;
    }
    default: return true;
    }
}

void EjecutorMiembroUsuario::SiguienteOrden()
{
    ordenTerminada = false;
    if (comporUsuario != nullptr) comporUsuario->DetieneMovimiento();
    if (!ejecutor || ejecutor->GetPrograma() == nullptr) {
        Para();
        return;
    }
    if (arrancado) {
        ejecutor->Avanza();
        ejecutor->GetInforme(&informe);
    }
    arrancado = true;
    if (ejecutor->IsTerminado() || bicho == nullptr) {
        Para();
        return;
    }
    EjecutorScript& e = *ejecutor;
    switch (e.GetTipoInstruccion()) {
    case CMD_ESPERAR_TIEMPO:
        ticksRestantes = e.GetArgNumero();
        esperaInfinita = false;
        actividad = ACT_ESPERA;
        return;
    case CMD_ESPERAR_INFINITO:
        esperaInfinita = true;
        actividad = ACT_ESPERA;
        return;
    case CMD_IRAPOS:
    case CMD_IRAPOSP: {
        PosicionNombrada* predef = nullptr;
        int32_t estado = -1;
        bool lento = false;
        e.GetArgsMovimiento(destino, predef, estado, correr, lento);
        if (estado == -1) estado = EstadoLogicoActual(bicho);
        // Only standing and crouching walk.
        estadoLogico = estado == EL_AGACHADO ? int32_t(EL_AGACHADO) : int32_t(EL_NORMAL);
        const bool predefinida = e.GetTipoInstruccion() == CMD_IRAPOSP;
        if (predefinida) destinoPredef = predef;
        actividadSiguiente = predefinida ? ACT_IR_A_POSPREDEF : ACT_IR_A_PUNTO;
        Arranca(ACT_ESTADO_LOGICO);
        return;
    }
    case CMD_ENGANCHA_POSICION:
        destinoPredef = e.GetArgPosPredef();
        if (!Arranca(ACT_IR_A_POSPREDEF)) Para();
        return;
    case CMD_SET_ANGULO:
        angulo = e.GetArgAngulo();
        Arranca(ACT_ENCARA);
        return;
    case CMD_SET_ESTADO_LOGICO: {
        const int32_t estado = e.GetArgEntero(0);
        if (estado == -1 || estado == EstadoLogicoActual(bicho)) {
            TerminaOrden();
            return;
        }
        estadoLogico = estado;
        Arranca(ACT_ESTADO_LOGICO);
        return;
    }
    case CMD_SET_INSTANTANEO_ESTADO_LOGICO: {
        const int32_t estado = e.GetArgEntero(0);
        GestorMovimiento* g = comporUsuario != nullptr ? comporUsuario->GetGestorMovimiento() : nullptr;
        if (estado != -1 && g != nullptr) g->FijaEstadoLogico(estado, nullptr);
        TerminaOrden();
        return;
    }
    case CMD_USA_RUTA: {
        Intendencia* intendencia = GetIntendenciaEnCurso();
        ruta = intendencia != nullptr ? intendencia->GetRutas().BuscaRuta(e.GetArgCadena()) : nullptr;
        Arranca(ACT_SIGUE_RUTA);
        return;
    }
    case CMD_SE_FANTASMA:
        if (!esFantasma) {
            bicho->SetVisible(0);
            listasFantasma = bicho->GetBitsListas();
            if (g_Mundo != nullptr) g_Mundo->QuitaBichoListas(bicho, listasFantasma);
            esFantasma = true;
        }
        TerminaOrden();
        return;
    case CMD_NOSEAS_FANTASMA:
        if (esFantasma) {
            bicho->SetVisible(1);
            if (g_Mundo != nullptr) g_Mundo->AnadeBichoListas(bicho, listasFantasma);
            esFantasma = false;
        }
        TerminaOrden();
        return;
    case CMD_PON_ANIMSECUENCIA: {
        const char* nombre = nullptr;
        bool mantener = false;
        e.GetArgAnimacion(nombre, mantener);
        animacion = nombre != nullptr ? GetIndiceAnimacion(nombre) : -1;
        if (animacion == -1) {
            TerminaOrden();
            return;
        }
        mantenerAnimacion = mantener ? 1 : 0;
        Arranca(ACT_ANIMACION);
        return;
    }
    case CMD_TELEPORT: {
        const PosMundo p = e.GetArgPosicion();
        if (p.poligono != nullptr)
            bicho->Desplaza({p.x, p.y, p.z}, bicho->GetAngulo(), GetIndiceEscenarioPoligono(p.poligono), p.poligono, 1);
        TerminaOrden();
        return;
    }
    case CMD_SET_INVISIBLE:
        if (e.IsArgBool()) {
            bicho->QuitaEstado(PALABRA_CRIATURA_2, CRIATURA2_VISIBLE);
        } else {
            const int32_t id = GetIdentidadPorNombre(bicho->GetNombre());
            if (id != ALIADO_BRUNDO && id != ALIADO_TARBEK) bicho->PonEstado(PALABRA_CRIATURA_2, CRIATURA2_VISIBLE);
        }
        TerminaOrden();
        return;
    case CMD_ENGANCHA_POSTE:
        poste = g_Mundo != nullptr ? g_Mundo->BuscaBicho(e.GetArgCadena()) : nullptr;
        // A post that does not exist cannot be approached: the command is skipped.
        if (poste == nullptr) {
            TerminaOrden();
            return;
        }
        actividadSiguiente = ACT_ENGANCHA_POSTE;
        if (!Arranca(ACT_IR_A_POSTE)) Para();
        return;
    case CMD_BAJA_DE_POSTE: Arranca(ACT_BAJA_POSTE); return;
    case CMD_SUBE_POSTE: Arranca(ACT_SUBE_POSTE); return;
    case CMD_SET_CONTROLABLE:
        if (eraControlable) bicho->PonEstado(PALABRA_CONTROL, CONTROL_SELECCIONABLE);
        TerminaOrden();
        return;
    case CMD_SET_NO_CONTROLABLE:
        if (bicho->IsEstado(PALABRA_CONTROL, CONTROL_SELECCIONABLE)) {
            eraControlable = true;
            bicho->QuitaEstado(PALABRA_CONTROL, CONTROL_SELECCIONABLE);
        }
        TerminaOrden();
        return;
    default: TerminaOrden(); return;
    }
}

// The executor, then the runner's own state: without it a game saved while a command runs (a
// walk, a wait, a posture change) would load with the runner idle, and the script would stop
// where it stood. References go by name or index; an activity outside the table fails the load.
int32_t EjecutorMiembroUsuario::GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (!ejecutor || ejecutor->GrabaCarga(direccion, flujo) != 0) return 1;
    // The report follows the loaded executor.
    if (direccion == 0) ejecutor->GetInforme(&informe);
    int32_t act = actividad, siguiente = actividadSiguiente;
    Vector3D punto{destino.x, destino.y, destino.z};
    PoligonoMapa* suelo = destino.poligono;
    PosicionNombrada* predef = destinoPredef;
    Ruta* rutaLeida = ruta;
    Bicho* posteLeido = poste;
    bool corre = correr, infinita = esperaInfinita, arranco = arrancado, terminada = ordenTerminada;
    bool controlable = eraControlable, fantasma = esFantasma;
    int32_t ticks = ticksRestantes, estado = estadoLogico, anim = animacion, mantener = mantenerAnimacion;
    int32_t frames = framesRestantes;
    uint32_t ang = angulo;
    uint16_t listas = listasFantasma;
    if (GrabaCargaValor(direccion, &act, flujo) || GrabaCargaValor(direccion, &siguiente, flujo) ||
        GrabaCargaValor(direccion, &ticks, flujo) || GrabaCargaValor(direccion, &corre, flujo) ||
        GrabaCargaValor(direccion, &estado, flujo) || GrabaCargaPosMundo(direccion, &punto, &suelo, flujo) ||
        GrabaCargaPunteroPosicion(direccion, &predef, flujo) || GrabaCargaValor(direccion, &ang, flujo) ||
        GrabaCargaValor(direccion, &anim, flujo) || GrabaCargaValor(direccion, &mantener, flujo) ||
        GrabaCargaValor(direccion, &frames, flujo) || GrabaCargaValor(direccion, &infinita, flujo) ||
        GrabaCargaRuta(direccion, &rutaLeida, flujo) || GrabaCargaValor(direccion, &arranco, flujo) ||
        GrabaCargaValor(direccion, &terminada, flujo) || GrabaCargaBicho(direccion, &posteLeido, flujo) ||
        GrabaCargaValor(direccion, &controlable, flujo) || GrabaCargaValor(direccion, &fantasma, flujo) ||
        GrabaCargaValor(direccion, &listas, flujo))
        return 1;
    if (direccion != 0) return 0;
    if (act < ACT_INACTIVO || act > ACT_ENGANCHA_POSTE || siguiente < ACT_INACTIVO || siguiente > ACT_ENGANCHA_POSTE)
        return 1;
    actividad = act;
    actividadSiguiente = siguiente;
    ticksRestantes = ticks;
    correr = corre;
    estadoLogico = estado;
    destino = PosMundo{punto.x, punto.y, punto.z, suelo};
    destinoPredef = predef;
    angulo = ang;
    animacion = anim;
    mantenerAnimacion = mantener;
    framesRestantes = frames;
    esperaInfinita = infinita;
    ruta = rutaLeida;
    arrancado = arranco;
    ordenTerminada = terminada;
    poste = posteLeido;
    eraControlable = controlable;
    esFantasma = fantasma;
    listasFantasma = listas;
    return 0;
}
