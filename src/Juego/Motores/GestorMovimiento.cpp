#include "Juego/Motores/GestorMovimiento.h"

#include "Juego/Motores/Aproximador.h"

#include <cstring>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/DatosPuerta.h"
#include "Juego/Bichos/Disparador.h"
#include "Juego/Bichos/InterfazEntidadesMundo.h"
#include "Juego/Bichos/SonidosMundo.h"
#include "Juego/Bichos/TablasAliados.h"
#include "Juego/Mapa/PosicionNombrada.h"
#include "Juego/Motores/PasosMovimiento.h"
#include "Juego/Motores/PathTool.h"
#include "Juego/Motores/PatrullaGrabada.h"
#include "Juego/Navegacion/Camino.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "Juego/Navegacion/Motor.h"
#include "base/RegistroCaras.h"
#include "data/NodoDatos.h"

namespace {

CaraMundoGestorMovimiento g_caraPorDefecto;
CaraMundoGestorMovimiento* g_cara = nullptr;

bool Llena(const char* dueno) { return g_cara != nullptr && g_cara->IsParteLlena(dueno); }
const AltaGrupoCara ALTAS[] = {
    {"CaraMundoGestorMovimiento", "the dive and surfacing scenarios of the world", "world",
     [] { return Llena("world"); }},
    {"CaraMundoGestorMovimiento", "whether a bicho's vision sees a point", "perception",
     [] { return Llena("perception"); }},
    {"CaraMundoGestorMovimiento", "the passenger record of a bicho riding a carrier", "vehicles",
     [] { return Llena("vehicles"); }},
};

// The steps during which a running character makes footstep noise.
bool IsPasoConPasos(int32_t paso)
{
    return paso == PM_ESPERA_LLEGA_A_TR || paso == PM_PEGATE_A_CULO || paso == PM_ESPERA_PATH_TOOL ||
           paso == PM_ESPERA_PATH_TOOL_PARA_SI_VES_DESTINO || paso == PM_ESPERA_PUNTO_MANEJO;
}

// Only windows and doors have an exit to cross to.
bool IsCruzable(const Bicho* objeto)
{
    return objeto && (objeto->GetTipoCompor() == TIPO_COMPOR_VENTANA || objeto->GetTipoCompor() == TIPO_COMPOR_PUERTA);
}

constexpr uint32_t PASOS_SILENCIADOS_1 = (1u << 5) | (1u << 9);
constexpr uint32_t PASOS_SILENCIADOS_2 = 1u << 1;

}  // namespace

void PonCaraMundoGestorMovimiento(CaraMundoGestorMovimiento* cara) { g_cara = cara; }
CaraMundoGestorMovimiento& GetCaraMundoGestorMovimiento() { return g_cara ? *g_cara : g_caraPorDefecto; }

// ---- Lifecycle and set-up ----

GestorMovimiento::GestorMovimiento() { aproximador.Reinicia(); }

GestorMovimiento::~GestorMovimiento()
{
    LiberaDatos();
    objetivo.Desenlaza();
    VaciaObjetosACruzar();
    aproximador.Desengancha();
}

void GestorMovimiento::Reinicia()
{
    bicho = nullptr;
    pathTool = nullptr;
    patrulla = nullptr;
    disparador = nullptr;
    ruidoPasos = nullptr;
    radioRuidoPasos = -1.0f;
    palabraEstado = 0;
    comando = 0;
    margenLlegada = 0.0f;
    configurado = 0;
    reservadoByte = 0;
    pasosSilenciados = 0;
    objetivo.Desenlaza();
    objetoPostura = nullptr;
    puntoManejo = nullptr;
    clase = 0;
    flagsRuta = 0;
    velocidadGiro = 0;
    posicionObjetivo = PosMundo{};
    anguloObjetivo = 0;
    velocidad = 0.0f;
    postura = 0;
    corre = 0;
    opcionSigue = 0;
    modoAproximacion = 0;
    poligonoReservado = nullptr;
    palabraReservada = 0;
    cuentaAtras = 0;
    animacionSecuencia = -1;
    aproximador.Reinicia();
}

int32_t GestorMovimiento::Inicializa(const NodoDatos* nodo)
{
    LiberaDatos();
    Reinicia();
    const NodoDatos* seccion = nodo ? nodo->GetHijo("PATRULLAJE") : nullptr;
    if (seccion && seccion->GetHijo("NO_EXISTE")) seccion = nullptr;
    int32_t r = CreaPathTool(&pathTool);
    if (r == 0 && pathTool == nullptr) r = 1;
    if (r == 0) r = pathTool->Inicializa();
    if (r == 0 && seccion) {
        patrulla = new PatrullaGrabada;
        r = patrulla->Lee(seccion);
    }
    VaciaObjetosACruzar();
    if (r != 0) {
        Libera();
        return r;
    }
    configurado = 1;
    return 0;
}

int32_t GestorMovimiento::SetBicho(Bicho* nuevo)
{
    bicho = nuevo;
    int32_t r = pathTool ? pathTool->SetBicho(nuevo) : 1;
    if (patrulla) {
        patrulla->SetBicho(nuevo);
        patrulla->SetGestor(this);
    }
    const int32_t a = aproximador.Inicializa(nuevo);
    if (a == 0) aproximador.SetPathTool(pathTool);
    if (r == 0) r = a;
    return r;
}

void GestorMovimiento::Finaliza()
{
    if (!bicho) return;
    if (patrulla) {
        patrulla->QuitaBicho();
        patrulla->QuitaGestor();
    }
    if (pathTool) pathTool->QuitaBicho();
    aproximador.Reinicia();
    bicho = nullptr;
}

void GestorMovimiento::LiberaDatos()
{
    if (!configurado) return;
    VaciaObjetosACruzar();
    Libera();
    configurado = 0;
}

void GestorMovimiento::Libera()
{
    if (patrulla) patrulla->Libera();
    delete patrulla;
    patrulla = nullptr;
    if (pathTool) {
        pathTool->QuitaBicho();
        LiberaPathTool(&pathTool);
    }
    pathTool = nullptr;
    aproximador.SetPathTool(nullptr);
}

// ---- Running a command ----

void GestorMovimiento::VaciaObjetosACruzar() { objetosACruzar.Vacia(); }

void GestorMovimiento::Suelta()
{
    PasosMovimiento::QuitaSecuencia(*this);
    if (bicho) bicho->QuitaObjetoManipulado();
    VaciaObjetosACruzar();
}

void GestorMovimiento::EmpiezaComando(int32_t numero)
{
    Suelta();
    comando = numero;
    palabraEstado = (palabraEstado & GM_MASCARA_CONSERVA) | GM_BIT_EJECUTANDO;
}

void GestorMovimiento::Ejecuta()
{
    uint32_t resultado = 0;
    while (palabraEstado & GM_BIT_EJECUTANDO) {
        palabraEstado &= ~GM_BIT_EJECUTANDO;
        const uint8_t paso = PasosMovimiento::GetPaso(comando, int32_t(palabraEstado & GM_MASCARA_PASO));
        switch (PasosMovimiento::TABLA[paso].paso(*this)) {
        case PASO_ESPERA: resultado = GM_BIT_EJECUTANDO; break;
        case PASO_CONSEGUIDO: resultado = GM_BIT_CONSEGUIDO; break;
        case PASO_FALLIDO: resultado = GM_BIT_FALLIDO; break;
        case PASO_SIGUIENTE: palabraEstado = (palabraEstado + 1) | GM_BIT_EJECUTANDO; continue;
        default: palabraEstado |= GM_BIT_SUSPENDIDO; continue;
        }
        break;
    }
    palabraEstado |= resultado;
}

int32_t GestorMovimiento::GetEstado() const
{
    if (palabraEstado & GM_BIT_EJECUTANDO) return GM_EN_CURSO;
    if (palabraEstado & GM_BIT_CONSEGUIDO) return GM_CONSEGUIDO;
    if (palabraEstado & GM_BIT_FALLIDO) return GM_FALLIDO;
    if (palabraEstado & GM_BIT_SUSPENDIDO) return GM_SUSPENDIDO;
    return GM_INACTIVO;
}

int32_t GestorMovimiento::GetIndicePaso() const
{
    return PasosMovimiento::GetPaso(comando, int32_t(palabraEstado & GM_MASCARA_PASO));
}

bool GestorMovimiento::IsEsperandoGiro() const
{
    return GetEstado() == GM_EN_CURSO && GetIndicePaso() == PM_ESPERA_MOTOR &&
           (comando == CM_GIRA || comando == CM_GIRA_BARRIDO || comando == CM_GIRA_BARRIDO_RAPIDO);
}

bool GestorMovimiento::IsAnimacionHeridoAdmitida() const
{
    if (palabraEstado & GM_BIT_FST_CHUNGO) return false;
    return !(comando == CM_CAMBIA_ESTADO_LOGICO && GetEstado() == GM_EN_CURSO);
}

Bicho* GestorMovimiento::GetObjetivo() const { return static_cast<Bicho*>(objetivo.GetObjetivo()); }

// ---- Commands ----

// What every walking command hands to its route requests.
void GestorMovimiento::GuardaMarcha(float v, uint8_t c, int32_t p, uint8_t sigue, int32_t cl, uint32_t flags)
{
    velocidad = v;
    corre = c;
    postura = p;
    opcionSigue = sigue;
    clase = cl;
    flagsRuta = flags;
}

bool GestorMovimiento::EmpiezaIr(int32_t numero, const PosMundo& pos, float v, uint8_t c, int32_t p, uint8_t sigue,
                                 int32_t cl, uint32_t flags)
{
    EmpiezaComando(numero);
    posicionObjetivo = pos;
    GuardaMarcha(v, c, p, sigue, cl, flags);
    Ejecuta();
    return IsFallido();
}

bool GestorMovimiento::IrAPosicion(const PosMundo& pos, float v, uint8_t c, int32_t p, uint8_t sigue, int32_t cl,
                                   uint32_t flags)
{
    return EmpiezaIr(CM_IR_A_POSICION, pos, v, c, p, sigue, cl, flags);
}

bool GestorMovimiento::IrAPosicionIA(const PosMundo& pos, float v, uint8_t c, int32_t p, uint8_t sigue, int32_t cl,
                                     uint32_t flags)
{
    velocidadGiro = 0;
    return EmpiezaIr(CM_IR_A_POSICION_IA, pos, v, c, p, sigue, cl, flags);
}

bool GestorMovimiento::IrAPosicionSaliendoDelAgua(const PosMundo& pos, float v, uint8_t c, int32_t p, uint8_t sigue,
                                                  int32_t cl, uint32_t flags)
{
    return EmpiezaIr(CM_SALIR_DEL_AGUA, pos, v, c, p, sigue, cl, flags);
}

bool GestorMovimiento::IrAPosicionEntrandoEnAgua(const PosMundo& pos, float v, uint8_t c, int32_t p, uint8_t sigue,
                                                 int32_t cl, uint32_t flags)
{
    velocidadGiro = 0;
    return EmpiezaIr(CM_ENTRAR_EN_AGUA, pos, v, c, p, sigue, cl, flags);
}

bool GestorMovimiento::IrAPosicionYEncarar(const PosMundo& pos, uint32_t angulo, float v, uint8_t c, int32_t p,
                                           uint8_t sigue, int32_t cl, uint32_t flags)
{
    velocidadGiro = 0;
    anguloObjetivo = angulo;
    return EmpiezaIr(CM_IR_Y_ENCARAR, pos, v, c, p, sigue, cl, flags);
}

int32_t GestorMovimiento::IrAPosicionMasCercana(const PosMundo* posiciones, int32_t cuenta, int32_t* indice, float v,
                                                uint8_t c, int32_t p, int32_t cl, uint32_t flags)
{
    if (!pathTool || !posiciones || cuenta <= 0) return 1;
    int32_t elegido = -1;
    Camino* camino = nullptr;
    if (pathTool->EmpiezaConsulta(cl, v, c, flags, margenLlegada, 0) == 0) {
        for (int32_t i = 0; i < cuenta; ++i) {
            const Vector3D punto{posiciones[i].x, posiciones[i].y, posiciones[i].z};
            pathTool->AnadePuntoConsulta(posiciones[i].poligono, &punto);
        }
        camino = pathTool->CalculaConsulta(0, &elegido);
    }
    pathTool->TerminaConsulta();
    if (!camino || elegido < 0 || elegido >= cuenta) return 1;
    if (indice) *indice = elegido;
    return EmpiezaIr(CM_IR_A_POSICION, posiciones[elegido], v, c, p, 0, cl, flags) ? 1 : 0;
}

int32_t GestorMovimiento::IrAPosicionMejorDeDos(const PosMundo posiciones[2], float v, uint8_t c, int32_t p, int32_t cl,
                                                uint32_t flags, int32_t* indice)
{
    if (!pathTool || !posiciones) return 1;
    PuntoRuta par[2];
    for (int32_t i = 0; i < 2; ++i) {
        par[i].punto = {posiciones[i].x, posiciones[i].y, posiciones[i].z};
        par[i].poligono = posiciones[i].poligono;
    }
    int32_t elegido = 0;
    if (pathTool->EligeAcceso(cl, flags, par, &elegido) != 0 || elegido < 0 || elegido > 1) return 1;
    EmpiezaIr(CM_IR_A_POSICION, posiciones[elegido], v, c, p, 0, cl, flags);
    if (indice) *indice = elegido;
    return 0;
}

bool GestorMovimiento::AproximaABicho(Bicho* entidad, float v, uint8_t c, int32_t p, int32_t modo, int32_t cl,
                                      uint32_t flags)
{
    EmpiezaComando(CM_APROXIMA);
    objetivo.Enlaza(entidad);
    GuardaMarcha(v, c, p, 1, cl, flags);
    modoAproximacion = modo;
    velocidadGiro = 0;
    Ejecuta();
    return IsFallido();
}

bool GestorMovimiento::VaHaciaBicho(Bicho* entidad, float v, uint8_t c, int32_t p, int32_t modo, int32_t cl,
                                    uint32_t flags)
{
    return AproximaABicho(entidad, v, c, p, modo, cl, flags);
}

bool GestorMovimiento::IrABicho(Bicho* objeto, float v, uint8_t c, int32_t p, uint8_t sigue, int32_t cl, uint32_t flags)
{
    EmpiezaComando(CM_CRUZA_OBJETOS);
    modoAproximacion = MODO_APROX_CRUCE;
    GuardaMarcha(v, c, p, sigue, cl, flags);
    // Only windows and doors have an exit to cross to; anything else is refused here, and the
    // program then ends on its empty list.
    if (IsCruzable(objeto)) objetosACruzar.Anade(objeto);
    Ejecuta();
    return IsFallido();
}

bool GestorMovimiento::AnadeObjetoACruzar(Bicho* objeto)
{
    if (IsCruzable(objeto)) objetosACruzar.Anade(objeto);
    return IsFallido();
}

bool GestorMovimiento::EmpiezaPuntoManejo(int32_t numero, PosicionNombrada* punto, bool guardaGiro)
{
    EmpiezaComando(numero);
    puntoManejo = punto;
    if (punto) {
        const PosMundo& pos = punto->GetPosicion();
        posicionObjetivo = pos;
        objetoPostura = punto->transfer;
        anguloObjetivo = PasosMovimiento::LimitaAngulo(punto->angulo, punto->transfer);
    }
    if (!guardaGiro) velocidadGiro = 0;
    Ejecuta();
    return IsFallido();
}

bool GestorMovimiento::IrAPuntoManejo(PosicionNombrada* punto, float v, uint8_t c, int32_t p, int32_t cl,
                                      uint32_t flags)
{
    if (palabraEstado & GM_BIT_SECUENCIA) {
        PasosMovimiento::QuitaSecuencia(*this);
    }
    if (bicho && punto) {
        const PosMundo& pos = punto->GetPosicion();
        const Vector3D& yo = bicho->GetPosicion();
        if (std::memcmp(&yo.x, &pos.x, sizeof(float)) == 0 && std::memcmp(&yo.y, &pos.y, sizeof(float)) == 0 &&
            std::memcmp(&yo.z, &pos.z, sizeof(float)) == 0 && bicho->GetPoligono() == pos.poligono)
            return EmpiezaPuntoManejo(CM_CRUZA_PUNTO_MANEJO, punto, false);
    }
    GuardaMarcha(v, c, p, 0, cl, flags);
    return EmpiezaPuntoManejo(CM_IR_A_PUNTO_MANEJO, punto, false);
}

bool GestorMovimiento::CruzaPuntoManejo(PosicionNombrada* punto)
{
    return EmpiezaPuntoManejo(CM_CRUZA_PUNTO_MANEJO, punto, false);
}

bool GestorMovimiento::UsaPuntoManejo(PosicionNombrada* punto)
{
    return EmpiezaPuntoManejo(CM_USA_PUNTO_MANEJO, punto, true);
}

bool GestorMovimiento::RestauraEstado()
{
    EmpiezaComando(CM_RESTAURA_ESTADO);
    Ejecuta();
    return IsFallido();
}

uint32_t GestorMovimiento::EmpiezaGiro(int32_t numero, uint32_t angulo, int32_t giro)
{
    EmpiezaComando(numero);
    anguloObjetivo = angulo;
    velocidadGiro = giro;
    Ejecuta();
    return palabraEstado;
}

uint32_t GestorMovimiento::EncararAngulo(uint32_t angulo, int32_t giro)
{
    VaciaObjetosACruzar();
    return EmpiezaGiro(CM_GIRA, angulo, giro);
}

uint32_t GestorMovimiento::GirarAngulo(uint32_t relativo, int32_t giro)
{
    const uint32_t actual = bicho ? bicho->GetAngulo() : 0;
    return EmpiezaGiro(CM_GIRA, actual + relativo, giro);
}

uint32_t GestorMovimiento::EncararPunto(float x, float y, int32_t giro)
{
    uint32_t angulo = 0;
    if (bicho) {
        Vector3D origen = bicho->GetPosicion();
        uint32_t termino1 = 0;
        uint32_t termino2 = 0;
        const bool enPortador = bicho->GetPortador() &&
                                GetCaraMundoGestorMovimiento().GetPlazaPasajero(bicho, &origen, &termino1, &termino2);
        angulo = PasosMovimiento::Rumbo(origen.x, origen.y, x, y);
        if (enPortador) angulo = angulo + bicho->GetAngulo() - termino1 - termino2;
    }
    return EmpiezaGiro(CM_GIRA, angulo, giro);
}

void GestorMovimiento::GiraBarrido(uint32_t relativo, int32_t giro)
{
    const uint32_t actual = bicho ? bicho->GetAngulo() : 0;
    EmpiezaGiro(CM_GIRA_BARRIDO, actual + relativo, giro);
}

void GestorMovimiento::GiraBarridoRapido(uint32_t relativo, int32_t giro)
{
    const uint32_t actual = bicho ? bicho->GetAngulo() : 0;
    EmpiezaGiro(CM_GIRA_BARRIDO_RAPIDO, actual + relativo, giro);
}

uint32_t GestorMovimiento::CambiaEstadoLogico(int32_t estado, Bicho* objeto)
{
    EmpiezaComando(CM_CAMBIA_ESTADO_LOGICO);
    postura = estado;
    objetoPostura = objeto;
    Ejecuta();
    return palabraEstado;
}

uint32_t GestorMovimiento::FijaEstadoLogico(int32_t estado, Bicho* objeto)
{
    EmpiezaComando(CM_FIJA_ESTADO_LOGICO);
    postura = estado;
    objetoPostura = objeto;
    Ejecuta();
    return palabraEstado;
}

uint32_t GestorMovimiento::Espera(int32_t ticks)
{
    EmpiezaComando(CM_ESPERA);
    cuentaAtras = ticks;
    Ejecuta();
    return palabraEstado;
}

bool GestorMovimiento::SigueBicho(Bicho* entidad, int32_t cl, uint32_t flags)
{
    EmpiezaComando(CM_SIGUE);
    objetivo.Enlaza(entidad);
    if (entidad) {
        const Vector3D& p = entidad->GetPosicion();
        posicionObjetivo = {p.x, p.y, p.z, entidad->GetPoligono()};
    }
    postura = 0;
    corre = 0;
    opcionSigue = 1;
    cuentaAtras = 0;
    clase = cl;
    flagsRuta = flags;
    Ejecuta();
    return IsFallido();
}

uint32_t GestorMovimiento::Bucea()
{
    EmpiezaComando(CM_BUCEA);
    Ejecuta();
    return palabraEstado;
}

uint32_t GestorMovimiento::SubeASuperficie()
{
    EmpiezaComando(CM_SUBE_A_SUPERFICIE);
    Ejecuta();
    return palabraEstado;
}

// ---- Control of the running command ----

uint32_t GestorMovimiento::Cancela()
{
    if (palabraEstado & GM_BIT_PATRULLA) {
        palabraEstado &= ~GM_BIT_PATRULLA;
        if (patrulla) patrulla->Detiene();
        return palabraEstado;
    }
    const int32_t e = GetEstado();
    if (e == GM_EN_CURSO || e == GM_INACTIVO) {
        const EntradaPasoMovimiento& paso = PasosMovimiento::TABLA[GetIndicePaso()];
        if (paso.cancela) paso.cancela(*this);
        EmpiezaComando(CM_CANCELADO);
        Ejecuta();
    }
    return palabraEstado;
}

bool GestorMovimiento::FrenaComando()
{
    const EntradaPasoMovimiento& paso = PasosMovimiento::TABLA[GetIndicePaso()];
    if (paso.frena) paso.frena(*this);
    Ejecuta();
    return IsFallido();
}

void GestorMovimiento::Pausa()
{
    if (palabraEstado & GM_BIT_PATRULLA) {
        palabraEstado &= ~GM_BIT_PATRULLA;
        if (patrulla) patrulla->Detiene();
        palabraEstado |= GM_BIT_PATRULLA;
        return;
    }
    const int32_t e = GetEstado();
    if (e == GM_EN_CURSO || e == GM_INACTIVO) {
        const EntradaPasoMovimiento& paso = PasosMovimiento::TABLA[GetIndicePaso()];
        if (paso.pausa) paso.pausa(*this);
    }
    palabraEstado &= ~GM_BIT_EJECUTANDO;
}

void GestorMovimiento::Reanuda()
{
    if (palabraEstado & GM_BIT_PATRULLA) {
        if (patrulla) patrulla->Continua();
        palabraEstado |= GM_BIT_PATRULLA;
        return;
    }
    constexpr uint32_t FIN = GM_BIT_EJECUTANDO | GM_BIT_CONSEGUIDO | GM_BIT_FALLIDO | GM_BIT_SUSPENDIDO;
    if (palabraEstado & FIN) return;
    const EntradaPasoMovimiento& paso = PasosMovimiento::TABLA[GetIndicePaso()];
    if (paso.reanuda) paso.reanuda(*this);
    palabraEstado |= GM_BIT_EJECUTANDO;
}

// ---- The recorded patrol ----

void GestorMovimiento::IniciaPatrulla()
{
    if (!patrulla) return;
    patrulla->Continua();
    palabraEstado |= GM_BIT_PATRULLA;
}

int32_t GestorMovimiento::IniciaPatrullaRuta(const CursorRuta& cursor)
{
    if (!patrulla) return 1;
    patrulla->Detiene();
    const int32_t r = patrulla->AsignaRuta(cursor.ruta);
    if (r == 0) {
        patrulla->Continua();
        palabraEstado |= GM_BIT_PATRULLA;
    }
    return r;
}

int32_t GestorMovimiento::AsignaRutaPatrulla(const CursorRuta& cursor)
{
    return patrulla ? patrulla->AsignaRuta(cursor.ruta) : 1;
}

int32_t GestorMovimiento::AsignaRutaPatrullaPorCodigo(uint32_t codigo)
{
    return patrulla ? patrulla->AsignaRutaPorCodigo(codigo) : 1;
}

void GestorMovimiento::SetParamsPatrulla(uint32_t flags, int32_t cl)
{
    if (patrulla) patrulla->SetParametros(flags, cl);
}

int32_t GestorMovimiento::ReiniciaRutaPorDefecto()
{
    if (!IsConPatrulla()) return 1;
    patrulla->GetBanco()->CursorPorDefecto(patrulla->GetCursor());
    return 0;
}

bool GestorMovimiento::IsConPatrulla() const
{
    return patrulla && patrulla->GetBanco() && patrulla->GetBanco()->GetNumRutas() > 0;
}

float GestorMovimiento::CalculaDistanciaCamino(const PosMundo& pos, int32_t cl, uint32_t flags)
{
    if (!pathTool) return 1e8f;
    float longitud = 1e8f;
    if (pathTool->EmpiezaConsulta(cl, 0.0f, 1, flags, margenLlegada, 0) == 0) {
        const Vector3D punto{pos.x, pos.y, pos.z};
        pathTool->AnadePuntoConsulta(pos.poligono, &punto);
        int32_t indice = -1;
        if (Camino* camino = pathTool->CalculaConsulta(0, &indice)) longitud = camino->GetLongitud();
    }
    pathTool->TerminaConsulta();
    return longitud;
}

// ---- Per tick ----

void GestorMovimiento::Actualiza()
{
    if (pathTool) pathTool->Actualiza();
    aproximador.Actualiza();
    if (palabraEstado & GM_BIT_EJECUTANDO) Ejecuta();
    if (patrulla && patrulla->GetEstado() != PATRULLA_TERMINADA) patrulla->Actualiza();
    ActualizaRuidoPasos();
    if (bicho && bicho->GetPortador())
        GetCaraMundoGestorMovimiento().SetAnguloEnPortador(bicho, 0x80000000u + bicho->GetAngulo() -
                                                                      bicho->GetPortador()->GetAngulo());
}

void GestorMovimiento::ActualizaRuidoPasos()
{
    if (!bicho) return;
    uint32_t codigo = 0;
    float radio = -1.0f;
    Motor* motor = bicho->GetMotor();
    if (!(bicho->GetMarcasMundo() & MARCA_BORRADO) && !(motor && motor->IsSinSuelo()) &&
        IsPasoConPasos(GetIndicePaso()) && corre != 0 && bicho->GetVehiculo() == nullptr &&
        !(bicho->GetEstado(PALABRA_CRIATURA_2) & PASOS_SILENCIADOS_2) &&
        !(bicho->GetEstado(PALABRA_CRIATURA) & PASOS_SILENCIADOS_1) && pasosSilenciados == 0) {
        switch (bicho->GetEstadoFisico()) {
        case FST_ANDANDO:
        case FST_LLEVANDO_ALGO: codigo = GetRuidoCorrer(bicho); break;
        case FST_NADANDO: codigo = GetRuidoNadarRapido(bicho); break;
        case FST_AGACHADO: codigo = GetRuidoAgachado(bicho); break;
        default: break;
        }
        radio = codigo != 0 ? GetRadioRuido(codigo) : 0.0f;
    }
    if (radio != radioRuidoPasos) {
        if (ruidoPasos) TerminaRuido(ruidoPasos);
        ruidoPasos = nullptr;
        radioRuidoPasos = radio;
        if (radio > 0.0f) ruidoPasos = EmiteRuidoBicho(codigo, bicho->GetPosicion(), bicho->GetPoligono(), bicho);
    }
    if (ruidoPasos) MueveRuido(ruidoPasos, bicho->GetPosicion(), bicho->GetPoligono());
}
