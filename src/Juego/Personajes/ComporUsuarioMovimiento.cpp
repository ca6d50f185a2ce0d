// The movement requests of the player behaviour: every user action that walks somewhere asks
// here, and each request adds what the character's state dictates (its speed, whether it may
// run, its mobility class and its path options) before it starts a command of the movement
// manager. The queries and controls of the running command are here too.
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/EstadoLogico.h"
#include "Juego/Bichos/Plantilla.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Motores/GestorMovimiento.h"
#include "Juego/Motores/PasosMovimiento.h"
#include "Juego/Navegacion/CapacidadesMovimiento.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "Juego/Navegacion/EstadosMovimiento.h"
#include "Juego/Personajes/ComporUsuario.h"
#include "Juego/Personajes/ManejadoresPasoMovimiento.h"

namespace {

// The mobility classes the behaviour plans with.
constexpr int32_t CLASE_A_PIE = 0;
constexpr int32_t CLASE_BUCEANDO = 1;
constexpr int32_t CLASE_NADANDO = 2;
constexpr int32_t CLASE_AGACHADO = 3;
constexpr int32_t CLASE_AGUA_Y_TIERRA = 4;  // a walk between land and water
constexpr int32_t CLASE_DETENIDO = 7;

// The path options.
constexpr uint32_t OPCIONES_DETENIDO =
    FL_USA_TRANSFERS | FL_USA_ESCALAS | FL_USA_ENCARAMARSE | FL_USA_PUERTAS_INTERIORES;  // 75
constexpr uint32_t OPCIONES_A_PIE = FL_USA_TRANSFERS_O_AUTOTRANSFERS_SOLO_SI_NECESARIO |
                                    FL_USA_BUSQUEDA_ALTERNATIVA_SECTORES_SOLOAGACHADOS | FL_USA_ENCARAMARSE;  // 4360
constexpr uint32_t OPCIONES_BUCEANDO = FL_USA_TRANSFERS_O_AUTOTRANSFERS_SOLO_SI_NECESARIO | FL_USA_MODO_3D;
constexpr uint32_t OPCIONES_LLEVANDO = FL_USA_TRANSFERS_O_AUTOTRANSFERS_SOLO_SI_NECESARIO;

// The follow option every walk of the player's characters plans with.
constexpr uint8_t OPCION_SIGUE = 1;

bool IsDetenido(const Bicho* b) { return b->IsEstado(PALABRA_MARCADO, MARCADO_DETENIDO); }

bool IsTerrenoDeAgua(const PoligonoMapa* p)
{
    return p != nullptr &&
           (p->tipoTerreno == TERRENO_AGUA || p->tipoTerreno == TERRENO_ORILLA || p->tipoTerreno == TERRENO_SUBMARINO);
}

// The physical states that plan with the walking options: on foot, climbing, at a wall or a
// window, on a rope.
bool IsEstadoDePie(int32_t fisico)
{
    return fisico == FST_ANDANDO || fisico == FST_ESCALANDO ||
           (fisico >= FST_ENCARAMANDOSE && fisico <= FST_TREPANDO) || fisico == FST_PARAPETADO_LATERAL ||
           fisico == FST_PARAPETADO_ABAJO || (fisico >= FST_APOSTADO_ESQUINA && fisico <= FST_SOLTANDO_MURO) ||
           fisico == FST_VIGILANDO_VENTANA || fisico == FST_EN_CUERDA_GARFIO;
}

// Running is kept only upright on foot, swimming or diving.
bool FiltraCorrer(const Bicho* b, bool correr)
{
    if (!correr || b == nullptr) return false;
    const int32_t fisico = b->GetEstadoFisico();
    if (fisico == FST_NADANDO || fisico == FST_BUCEANDO) return true;
    const EstadoLogico* logico = b->GetEstadoLogico();
    return fisico == FST_ANDANDO && (logico == nullptr || logico->GetEstado() == EL_NORMAL);
}

// The steps of a command that wait for the motor.
bool IsPasoEsperaMotor(int32_t paso)
{
    switch (paso) {
    case PM_ESPERA_LLEGA_A_TR:
    case PM_ESPERA_ATRAVIESA_TR:
    case PM_ESPERA_MOTOR:
    case PM_ESPERA_FST_CHUNGO:
    case PM_ESPERA_POSTURA:
    case PM_ESPERA_POSTURA_SF:
    case PM_ESPERA_PATH_TOOL:
    case PM_ESPERA_PATH_TOOL_PARA_SI_VES_DESTINO:
    case PM_ESPERA_PUNTO_MANEJO:
    case PM_ESPERA_FRENADA_PT:
    case PM_ESPERA_FRENADA_PM: return true;
    default: return false;
    }
}

}  // namespace

// ---- Values the character's state dictates ------------------------------------------------------

float ComporUsuario::GetVelocidad(bool correr)
{
    if (dueno == nullptr) return 0.0f;
    switch (dueno->GetEstadoFisico()) {
    case FST_NADANDO: return correr ? dueno->GetVelocidadNadarRapido() : dueno->GetVelocidadNadar();
    case FST_BUCEANDO: return correr ? dueno->GetVelocidadBucearRapido() : dueno->GetVelocidadBucear();
    case FST_AGACHADO:
    case FST_TUMBADO: return dueno->GetVelocidadAgachado();
    case FST_LLEVANDO_ALGO: return dueno->GetVelocidadAndar();
    default:
        if (dueno->GetEstadoFisico() < 1 || dueno->GetEstadoFisico() > 42) return 0.0f;
        return correr ? dueno->GetVelocidadCorrer() : dueno->GetVelocidadAndar();
    }
}

int32_t ComporUsuario::GetClaseMovilidad()
{
    if (dueno == nullptr) return CLASE_A_PIE;
    if (IsDetenido(dueno)) return CLASE_DETENIDO;
    switch (dueno->GetEstadoFisico()) {
    case FST_NADANDO: return CLASE_NADANDO;
    case FST_BUCEANDO: return CLASE_BUCEANDO;
    case FST_AGACHADO:
    case FST_TUMBADO: return CLASE_AGACHADO;
    default: return CLASE_A_PIE;
    }
}

uint32_t ComporUsuario::GetOpcionesCamino(bool correr)
{
    if (dueno == nullptr) return 0;
    if (IsDetenido(dueno)) return OPCIONES_DETENIDO;
    const int32_t fisico = dueno->GetEstadoFisico();
    if (IsEstadoDePie(fisico)) {
        if (!correr) return OPCIONES_A_PIE;
        uint32_t opciones = saltaVallas != 0 ? OPCIONES_A_PIE | FL_USA_VALLAS : OPCIONES_A_PIE;
        if (saltaAcantilados != 0) opciones |= FL_USA_SALTO_DE_ACANTILADOS;
        return opciones;
    }
    if (fisico == FST_BUCEANDO) return OPCIONES_BUCEANDO;
    if (fisico == FST_LLEVANDO_ALGO) return OPCIONES_LLEVANDO;
    return 0;
}

void ComporUsuario::AjustaModoCamino(const PosMundo& destino, bool correr, int32_t& clase, uint32_t& opciones)
{
    clase = GetClaseMovilidad();
    opciones = GetOpcionesCamino(correr);
    if (dueno == nullptr) return;
    const int32_t fisico = dueno->GetEstadoFisico();
    const bool agua = IsTerrenoDeAgua(destino.poligono);
    if ((fisico == FST_ANDANDO || fisico == FST_AGACHADO) && agua) {
        clase = CLASE_AGUA_Y_TIERRA;
        opciones |= FL_USA_SALTO_DE_ACANTILADOS_A_AGUA;
    } else if (fisico == FST_NADANDO && !agua) {
        clase = CLASE_AGUA_Y_TIERRA;
    }
    // The boatman always plans with the special fences.
    if (GetIdentidadBicho(dueno) == ALIADO_LANCHERO) opciones |= FL_USA_VALLAS_ESPECIALES;
}

int32_t ComporUsuario::GetEstadoLogicoMarcha()
{
    const EstadoLogico* logico = dueno != nullptr ? dueno->GetEstadoLogico() : nullptr;
    return logico != nullptr && logico->GetEstado() == EL_AGACHADO ? EL_AGACHADO : EL_NORMAL;
}

// ---- The go-to requests --------------------------------------------------------------------------

int32_t ComporUsuario::IrAPosicion(const PosMundo& pos, bool correr, int32_t estadoLogico)
{
    GestorMovimiento* g = gestorMovimiento.get();
    if (g == nullptr || dueno == nullptr) return 1;
    const bool corre = FiltraCorrer(dueno, correr);
    int32_t clase = 0;
    uint32_t opciones = 0;
    AjustaModoCamino(pos, corre, clase, opciones);
    return g->IrAPosicion(pos, GetVelocidad(corre), corre ? 1 : 0, estadoLogico, OPCION_SIGUE, clase, opciones) ? 1 : 0;
}

int32_t ComporUsuario::IrAPunto(PosMundo pos, bool correr, int32_t estadoLogico)
{
    return IrAPosicion(pos, correr, estadoLogico);
}

int32_t ComporUsuario::IrAPuntoYEncarar(const PosMundo& pos, uint32_t angulo, bool correr, int32_t estadoLogico)
{
    GestorMovimiento* g = gestorMovimiento.get();
    if (g == nullptr || dueno == nullptr) return 1;
    const bool corre = FiltraCorrer(dueno, correr);
    int32_t clase = 0;
    uint32_t opciones = 0;
    AjustaModoCamino(pos, corre, clase, opciones);
    return g->IrAPosicionYEncarar(pos, angulo, GetVelocidad(corre), corre ? 1 : 0, estadoLogico, OPCION_SIGUE, clase,
                                  opciones)
               ? 1
               : 0;
}

int32_t ComporUsuario::IrAPuntoYEncararPorValor(PosMundo pos, uint32_t angulo, bool correr, int32_t estadoLogico)
{
    return IrAPuntoYEncarar(pos, angulo, correr, estadoLogico);
}

int32_t ComporUsuario::IrAPuntoSimple(PosMundo pos, float velocidad)
{
    GestorMovimiento* g = gestorMovimiento.get();
    if (g == nullptr || dueno == nullptr) return 1;
    int32_t clase = 0;
    uint32_t opciones = 0;
    AjustaModoCamino(pos, false, clase, opciones);
    // The posture the character has: the walk asks for no change of it.
    const EstadoLogico* logico = dueno->GetEstadoLogico();
    const int32_t postura = logico != nullptr ? logico->GetEstado() : EL_NORMAL;
    return g->IrAPosicion(pos, velocidad, 0, postura, OPCION_SIGUE, clase, opciones) ? 1 : 0;
}

int32_t ComporUsuario::SigueListaPuntos(Bicho* objetivo, bool correr, int32_t estadoLogico, int32_t tipoAproximacion)
{
    GestorMovimiento* g = gestorMovimiento.get();
    if (g == nullptr || dueno == nullptr || objetivo == nullptr) return 1;
    const bool corre = FiltraCorrer(dueno, correr);
    const PosMundo destino{objetivo->GetPosicion().x, objetivo->GetPosicion().y, objetivo->GetPosicion().z,
                           objetivo->GetPoligono()};
    int32_t clase = 0;
    uint32_t opciones = 0;
    AjustaModoCamino(destino, corre, clase, opciones);
    return g->AproximaABicho(objetivo, GetVelocidad(corre), corre ? 1 : 0, estadoLogico, tipoAproximacion, clase,
                             opciones)
               ? 1
               : 0;
}

int32_t ComporUsuario::IrAPuntoManejo(Bicho* objeto, bool correr, int32_t opcion)
{
    // The object's handling point of that kind is reached by the approach of that kind.
    return SigueListaPuntos(objeto, correr, GetEstadoLogicoMarcha(), opcion);
}

int32_t ComporUsuario::SigueBicho(Bicho* objetivo)
{
    GestorMovimiento* g = gestorMovimiento.get();
    if (g == nullptr || dueno == nullptr || objetivo == nullptr) return 1;
    return g->SigueBicho(objetivo, GetClaseMovilidad(), GetOpcionesCamino(false)) ? 1 : 0;
}

int32_t ComporUsuario::IrPorPuntos(const PosMundo* puntos, int32_t cuenta, bool correr, int32_t* indice,
                                   int32_t estadoLogico)
{
    GestorMovimiento* g = gestorMovimiento.get();
    if (g == nullptr || dueno == nullptr || puntos == nullptr || cuenta <= 0) return 1;
    const bool corre = FiltraCorrer(dueno, correr);
    int32_t clase = 0;
    uint32_t opciones = 0;
    AjustaModoCamino(puntos[0], corre, clase, opciones);
    int32_t elegido = 0;
    const int32_t r = g->IrAPosicionMasCercana(puntos, cuenta, &elegido, GetVelocidad(corre), corre ? 1 : 0,
                                               estadoLogico, clase, opciones);
    if (indice != nullptr) *indice = elegido;
    return r != 0 ? 1 : 0;
}

int32_t ComporUsuario::IrAPosicionConOpciones(const PosMundo* posiciones, int32_t cuenta, bool correr, int32_t* indice,
                                              int32_t estadoLogico)
{
    GestorMovimiento* g = gestorMovimiento.get();
    if (g == nullptr || dueno == nullptr || posiciones == nullptr || cuenta <= 0) return 1;
    if (cuenta != 2) return IrPorPuntos(posiciones, cuenta, correr, indice, estadoLogico);
    const bool corre = FiltraCorrer(dueno, correr);
    int32_t clase = 0;
    uint32_t opciones = 0;
    AjustaModoCamino(posiciones[0], corre, clase, opciones);
    int32_t elegido = 0;
    const int32_t r = g->IrAPosicionMejorDeDos(posiciones, GetVelocidad(corre), corre ? 1 : 0, estadoLogico, clase,
                                               opciones, &elegido);
    if (indice != nullptr) *indice = elegido;
    return r != 0 ? 1 : 0;
}

bool ComporUsuario::IrABicho(Bicho* objetivo, bool correr, int32_t opcion)
{
    GestorMovimiento* g = gestorMovimiento.get();
    if (g == nullptr || dueno == nullptr || objetivo == nullptr) return false;
    const bool corre = FiltraCorrer(dueno, correr);
    const PosMundo destino{objetivo->GetPosicion().x, objetivo->GetPosicion().y, objetivo->GetPosicion().z,
                           objetivo->GetPoligono()};
    int32_t clase = 0;
    uint32_t opciones = 0;
    AjustaModoCamino(destino, corre, clase, opciones);
    g->IrABicho(objetivo, GetVelocidad(corre), corre ? 1 : 0, GetEstadoLogicoMarcha(), uint8_t(opcion), clase,
                opciones);
    return g->GetEstado() == GM_CONSEGUIDO;
}

uint32_t ComporUsuario::EncararPunto(const Vector3D& punto)
{
    GestorMovimiento* g = gestorMovimiento.get();
    return g != nullptr ? g->EncararPunto(punto.x, punto.y, 0) : 0;
}

uint32_t ComporUsuario::EncararAngulo(uint32_t angulo)
{
    GestorMovimiento* g = gestorMovimiento.get();
    return g != nullptr ? g->EncararAngulo(angulo, 0) : 0;
}

float ComporUsuario::CalculaDistanciaCamino(Bicho* objetivo)
{
    if (objetivo == nullptr) return 0.0f;
    return CalculaDistanciaCamino(PosMundo{objetivo->GetPosicion().x, objetivo->GetPosicion().y,
                                           objetivo->GetPosicion().z, objetivo->GetPoligono()});
}

float ComporUsuario::CalculaDistanciaCamino(const PosMundo& destino)
{
    GestorMovimiento* g = gestorMovimiento.get();
    return g != nullptr ? g->CalculaDistanciaCamino(destino, CLASE_DETENIDO, OPCIONES_DETENIDO) : 0.0f;
}

// ---- The running command -------------------------------------------------------------------------

int32_t ComporUsuario::GetEstadoMovimiento()
{
    GestorMovimiento* g = gestorMovimiento.get();
    return g != nullptr ? g->GetEstado() : GM_INACTIVO;
}

void ComporUsuario::DetieneMovimiento()
{
    if (GestorMovimiento* g = gestorMovimiento.get()) g->Cancela();
}

void ComporUsuario::PausaMovimiento()
{
    if (GestorMovimiento* g = gestorMovimiento.get()) g->Pausa();
}

void ComporUsuario::ReanudaMovimiento()
{
    if (GestorMovimiento* g = gestorMovimiento.get()) g->Reanuda();
}

void ComporUsuario::ReejecutaPasoMovimiento(int32_t tipo)
{
    GestorMovimiento* g = gestorMovimiento.get();
    if (g == nullptr) return;
    switch (tipo) {
    case MANEJADOR_PASO_CANCELA: g->Cancela(); break;
    case MANEJADOR_PASO_FRENA: g->FrenaComando(); break;
    case MANEJADOR_PASO_PAUSA: g->Pausa(); break;
    case MANEJADOR_PASO_REANUDA: g->Reanuda(); break;
    default: break;
    }
}

bool ComporUsuario::IsAndando()
{
    GestorMovimiento* g = gestorMovimiento.get();
    return g != nullptr && g->GetEstado() == GM_EN_CURSO && IsPasoEsperaMotor(g->GetIndicePaso());
}
