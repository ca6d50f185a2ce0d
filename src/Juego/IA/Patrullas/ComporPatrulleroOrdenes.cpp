// How a patrolling soldier carries out its patrol's orders: whether an order is new, the entry
// action and state of every order kind, leaving a state, and the step of each state until the
// order is done (flag bit 1) or failed (bit 2), which the patrol reads. The pursuit states 21 to
// 34 and the recovery states 44 and 46 to 50 are entered here; what they do each tick is the
// pursuit's (ComporPatrulleroPersecucion.cpp) and the recovery's own part.
#include <cmath>
#include <vector>

#include "Juego/Animadores/NombresAnimacion.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ReceptorImpactos.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/ConoVision.h"
#include "Juego/Bichos/ConsultasBicho.h"
#include "Juego/Bichos/Disparador.h"
#include "Juego/Bichos/ReproductorAnimacion.h"
#include "Juego/Bichos/ServiciosMuerte.h"
#include "Juego/Bichos/SonidosMundo.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Geometria/AccesosBicho.h"
#include "Juego/IA/ObjetosSoldado.h"
#include "Juego/IA/Patrullas/ComporPatrullero.h"
#include "Juego/IA/Patrullas/EntePatrulla.h"
#include "Juego/Intendencia/Intendencia.h"
#include "Juego/Geometria/CarasIntendencia.h"
#include "Juego/Mapa/DescImpacto.h"
#include "Juego/Mapa/MallaMapa.h"
#include "Juego/Motores/GestorMovimiento.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Navegacion/EstadosMovimiento.h"
#include "Juego/Percepcion/Oido.h"
#include "Juego/Percepcion/Vista.h"
#include "Juego/Script/ZonasAlarma.h"
#include "base/CLista.h"

namespace {

// The owner's words this part reads and writes.
constexpr PalabraEstadoBicho PALABRA_CATEGORIAS = PALABRA_CRIATURA;
constexpr PalabraEstadoBicho PALABRA_CATEGORIAS_2 = PALABRA_CRIATURA_2;
constexpr PalabraEstadoBicho PALABRA_FLAGS_ESTADO = PALABRA_ENTIDAD;
constexpr uint32_t CATEGORIA_PATRULLERO = 0x8;
constexpr uint32_t CATEGORIA_APUNTANDO = 1u << 10;
constexpr uint32_t CATEGORIA_ATADO = 1u << 27;
constexpr uint32_t ESTADO_LIBERADO = 1u << 27;
constexpr uint32_t FUERA_DE_COMBATE = 0x21;

// The path arguments every movement command of an order passes.
constexpr int32_t CLASE_RUTA = 7;
constexpr uint32_t FLAGS_RUTA = 75;

// The formation walk's cap over the default speed, and the speeds it must exceed to move.
constexpr float TOPE_VELOCIDAD_FILA = 1.18f;
constexpr float MINIMO_CORRIENDO = 2.0f;
constexpr float MINIMO_ANDANDO = 0.5f;
constexpr float VELOCIDAD_PUESTO = 3.0f;
constexpr float VELOCIDAD_BAJADA = 6.5f;
constexpr float DISTANCIA_BAJADA = 50.0f;

// The target flags the watcher follows a looked-at target with.
constexpr uint32_t SOLICITUD_MIRAR = 146;

// The events the soldier sends.
constexpr int32_t EVENTO_CHARLA = 114;
constexpr int32_t EVENTO_FIN_CHARLA = 115;
constexpr int32_t EVENTO_DESVANECE = 271;
constexpr int32_t TICKS_DESVANECE = 50;
// The impact a kick deals.
constexpr int32_t IMPACTO_PATADA = 10;

// Bodies that dissolve round a soldier who looked at one: within 40 units, of behaviour kind 30 or 8.
constexpr float RADIO_CADAVERES_2 = 1600.0f;
constexpr int32_t TIPO_COMPOR_CADAVER = 30;
// The temporary alarm zones: round a looked-at body, and round a shout.
constexpr float RADIO_ZONA_CADAVER = 400.0f;
constexpr float RADIO_ZONA_GRITO = 800.0f;
constexpr uint32_t RUIDO_ALARMA = 0x414C4152;  // "ALAR"
constexpr float VOLUMEN_GRITO = 0.8f;
// The floor sector kind on which the shout is not voiced.
constexpr uint8_t TERRENO_SILENCIOSO = 4;

int32_t Animacion(const char* nombre) { return GetIndiceAnimacion(nombre); }
int32_t AnimMirarMuerto()
{
    static const int32_t i = Animacion("MIRAR_MUERTO");
    return i;
}
int32_t AnimBuscar()
{
    static const int32_t i = Animacion("BUSCAR");
    return i;
}
int32_t AnimPatada()
{
    static const int32_t i = Animacion("PATADA");
    return i;
}
int32_t AnimCharla()
{
    static const int32_t i = Animacion("ECHAR_CHARLA");
    return i;
}
int32_t AnimCoger()
{
    static const int32_t i = Animacion("COGER");
    return i;
}
int32_t AnimGritar()
{
    static const int32_t i = Animacion("GRITAR_ALARMA");
    return i;
}
int32_t AnimLiberar()
{
    static const int32_t i = Animacion("LIBERAR");
    return i;
}

// The mission's alarm is on while one of its alarms sounds.
bool IsAlarmaMision()
{
    const Intendencia* intendencia = GetIntendenciaEnCurso();
    const Alarmas* alarmas = intendencia != nullptr ? intendencia->GetAlarmas() : nullptr;
    for (int32_t i = 0; alarmas != nullptr && i < alarmas->GetNumAlarmas(); ++i)
        if (const Alarma* a = alarmas->GetAlarma(i); a != nullptr && a->IsSonando()) return true;
    return false;
}

bool Entre(int32_t v, int32_t a, int32_t b) { return v >= a && v <= b; }

uint32_t Codigo(const char* t)
{
    return (uint32_t(uint8_t(t[0])) << 24) | (uint32_t(uint8_t(t[1])) << 16) | (uint32_t(uint8_t(t[2])) << 8) |
           uint32_t(uint8_t(t[3]));
}

PosicionObjetivo Posicion(const PosMundo& p) { return {{p.x, p.y, p.z}, p.poligono}; }

float Distancia2(const Vector3D& a, const Vector3D& b)
{
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return dx * dx + dy * dy + dz * dz;
}

}  // namespace

// ---- A new order ------------------------------------------------------------------------------

bool ComporPatrullero::IsFueraDeCombate() const
{
    return dueno == nullptr || dueno->IsEstado(PALABRA_FLAGS_ESTADO, FUERA_DE_COMBATE);
}

bool ComporPatrullero::IsOrdenNueva(const OrdenSoldado& nueva)
{
    const bool nuevaOrden = !nueva.IsIgual(orden) || (flags & (PATRULLERO_ORDEN_TERMINADA | PATRULLERO_ORDEN_FALLIDA));
    if (OrdenSoldado::IsTipoObjetivo(nueva.GetTipo())) {
        flags |= PATRULLERO_ORDEN_OBJETIVO;
        const ReferenciaObjetivo& a = nueva.GetObjetivo();
        const ReferenciaObjetivo& b = orden.GetObjetivo();
        const bool mismo = a.GetBicho() == acosado && nueva.GetTipo() == orden.GetTipo() &&
                           (a.GetBicho() != nullptr) == (b.GetBicho() != nullptr) &&
                           MismoEscenarioPos(a.GetPosicion(), b.GetPosicion());
        if (!mismo) flags |= PATRULLERO_OBJETIVO_NUEVO;
    }
    return nuevaOrden;
}

bool ComporPatrullero::ProcesaOrden(const OrdenSoldado& nueva)
{
    if (!IsOrdenNueva(nueva)) return false;
    orden = nueva;
    return EjecutaOrden();
}

void ComporPatrullero::OpcionSargento()
{
    if (patrulla != nullptr && gestorMovimiento && patrulla->IndiceDe(dueno) == 0)
        gestorMovimiento->SetOpcion(patrulla->GetAnchoRuta());
}

void ComporPatrullero::Lanza(int32_t animacion)
{
    if (reproductor) reproductor->Lanza(animacion);
}

bool ComporPatrullero::IsAnimacionTerminada() const
{
    return !reproductor || reproductor->GetEstado() != REPRODUCTOR_EN_CURSO;
}

void ComporPatrullero::EncaraPosicion(const PosicionObjetivo& punto)
{
    if (!gestorMovimiento) return;
    gestorMovimiento->Cancela();
    if (BichoEnEscenarioDePos(dueno, punto))
        gestorMovimiento->EncararPunto(punto.posicion.x, punto.posicion.y, 0);
    else
        gestorMovimiento->GirarAngulo(0, 0);
}

bool ComporPatrullero::EjecutaOrden()
{
    const uint32_t tipo = orden.GetTipo();
    // 1. A target order that names the same target goes on with the running pursuit.
    if (!(flags & (PATRULLERO_ORDEN_TERMINADA | PATRULLERO_ORDEN_FALLIDA | PATRULLERO_OBJETIVO_NUEVO)) &&
        OrdenSoldado::IsTipoObjetivo(tipo))
        return false;
    // 2 to 4. Bits 1 and 2 go; a pending hit, a forced move or a ladder keep the order waiting.
    flags &= ~(PATRULLERO_ORDEN_TERMINADA | PATRULLERO_ORDEN_FALLIDA);
    if (flags & (PATRULLERO_GOLPE_PENDIENTE | PATRULLERO_MOVIMIENTO_FORZADO)) return false;
    if (dueno == nullptr || dueno->EnEscalaOCable()) return false;
    // 5. The entry action: kinds 0, 29, 30, 35 and above leave the state as it is.
    if (tipo == ORDEN_NINGUNA) {
        flags |= PATRULLERO_ORDEN_TERMINADA;
        return true;
    }
    if (tipo == ORDEN_ESCANEAR || tipo == ORDEN_DEJAR_ESCANEAR || tipo > ORDEN_GRITAR_ALARMA) return true;
    if (tipo == ORDEN_GRITAR_ALARMA) {
        GritaAlarma(true);
        flags |= PATRULLERO_ORDEN_TERMINADA;
        return true;
    }
    TerminaEstado();
    GestorMovimiento* g = gestorMovimiento.get();
    const float velocidad = orden.GetVelocidadReal();
    const uint8_t corre = orden.GetCorre();
    const int32_t opcion = orden.GetOpcion();
    const PosMundo& pos = orden.GetPosicion();
    switch (tipo) {
    case ORDEN_INVISIBLE:
        dueno->SetEstado(PALABRA_CATEGORIAS, 0);
        dueno->SetEstado(PALABRA_CATEGORIAS_2, 0);
        estado = 17;
        break;
    case ORDEN_VISIBLE:
        dueno->PonEstado(PALABRA_CATEGORIAS, CATEGORIA_PATRULLERO);
        estado = 18;
        break;
    case ORDEN_VIGILAR: estado = 36; break;
    case ORDEN_IR:
        OpcionSargento();
        if (g) g->IrAPosicion(pos, velocidad, corre, opcion, 1, CLASE_RUTA, FLAGS_RUTA);
        estado = 1;
        break;
    case ORDEN_SEGUIR: {
        OpcionSargento();
        Bicho* objetivo = GetBichoObjetivo();
        if (g) g->AproximaABicho(objetivo, velocidad, corre, opcion, 2, CLASE_RUTA, FLAGS_RUTA);
        // The counter raised here is held on the harassed target, so that leaving state 2 lowers
        // it again (this kind is no target order, which would have made it the harassed one).
        if (objetivo != nullptr) objetivo->AnadeAcosador3(1);
        acosado = objetivo;
        estado = 2;
        break;
    }
    case ORDEN_PASAR: IrAlObjeto(); break;
    case ORDEN_IR_A_PUNTO: AndaEnFila(); break;
    case ORDEN_IR_Y_ENCARAR:
        OpcionSargento();
        if (g) g->IrAPosicionYEncarar(pos, orden.GetAngulo(), velocidad, corre, opcion, 0, CLASE_RUTA, FLAGS_RUTA);
        estado = 5;
        break;
    case ORDEN_GUARDAR_ARMA:
        if (disparador) {
            disparador->PonModoRafaga3();
            disparador->EnfundaSiDesenfundado();
        }
        estado = 38;
        break;
    case ORDEN_REGISTRAR:
        indicador.Muestra(2);
        estado = 9;
        break;
    case ORDEN_ENCARAR:
        dueno->SetMotorEvitaBichos(0);
        if (g) {
            g->Cancela();
            g->EncararAngulo(orden.GetAngulo(), 1);
        }
        estado = 12;
        break;
    case ORDEN_MIRAR:
        EncaraPosicion(Posicion(pos));
        estado = 10;
        break;
    case ORDEN_MIRAR_MUERTO:
        dueno->SetMotorEvitaBichos(0);
        Lanza(AnimMirarMuerto());
        estado = 39;
        break;
    case ORDEN_DISPARAR_POS:
        dueno->SetMotorEvitaBichos(0);
        if (disparador) disparador->DisparaAPosicion({pos.x, pos.y, pos.z}, pos.poligono);
        estado = 41;
        break;
    case ORDEN_POSTURA:
        if (g) g->CambiaEstadoLogico(opcion, nullptr);
        estado = 8;
        break;
    case ORDEN_PARAR:
        if (g) g->Cancela();
        flags |= PATRULLERO_ORDEN_TERMINADA;
        estado = 35;
        break;
    case ORDEN_FANTASMA:
        // Out of every world list it is in (applied at the end of the tick), deaf and blind.
        listasGuardadas = dueno->GetBitsListas();
        if (g_Mundo != nullptr) g_Mundo->QuitaBichoListas(dueno, uint16_t(listasGuardadas));
        dueno->SetEstadoByte1(0);
        if (Vista* v = dueno->GetVista()) v->Activa(false);
        if (Oido* o = dueno->GetOido()) o->Activa(false);
        estado = 42;
        break;
    case ORDEN_NO_FANTASMA:
        if (estado == 42) {
            if (g_Mundo != nullptr) g_Mundo->AnadeBichoListas(dueno, uint16_t(listasGuardadas));
            dueno->SetEstadoByte1(2);
            if (Vista* v = dueno->GetVista()) v->Activa(true);
            if (Oido* o = dueno->GetOido()) o->Activa(true);
        } else {
            flags |= PATRULLERO_ORDEN_TERMINADA;
        }
        estado = 43;
        break;
    // The pursuit orders.
    case 19:
    case 20:
    case ORDEN_PERSECUCION:
    case ORDEN_ATACAR:
    case ORDEN_ATACAR_CONOCIDO: EntraPersecucion(); break;
    case ORDEN_ESPERAR: estado = 16; break;
    case ORDEN_BUSCAR:
        dueno->SetMotorEvitaBichos(0);
        indicador.Muestra(2);
        Lanza(AnimBuscar());
        estado = 13;
        break;
    case ORDEN_PATADA:
        dueno->SetMotorEvitaBichos(0);
        indicador.Muestra(3);
        Lanza(AnimPatada());
        if (!dueno->TieneAnimacion(AnimPatada())) Patea(orden.GetObjeto());
        estado = 14;
        break;
    case ORDEN_REPRENDER:
        dueno->SetMotorEvitaBichos(0);
        Lanza(AnimCharla());
        if (Bicho* b = GetBichoCharla()) b->RecibeEvento(EVENTO_CHARLA, dueno);
        estado = 15;
        break;
    case 28: BajaDelVehiculo(); break;
    case ORDEN_COGER:
        dueno->SetMotorEvitaBichos(0);
        indicador.Muestra(1);
        Lanza(AnimCoger());
        objetoCogido.Enlaza(orden.GetObjeto());
        if (!dueno->TieneAnimacion(AnimCoger()) && objetoCogido.IsEnlazado()) {
            CogeObjeto();
            objetoCogido.Enlaza(nullptr);
        }
        estado = 19;
        break;
    case ORDEN_BUSQUEDA: MiraObjetivo(); break;
    case ORDEN_POSE: {
        subestadoPuesto = 1;
        const PoseRuta& p = orden.GetPose();
        if (g)
            g->IrAPosicion({p.posicion.x, p.posicion.y, p.posicion.z, p.poligono}, VELOCIDAD_PUESTO, 0, 0, 0,
                           CLASE_RUTA, FLAGS_RUTA);
        dueno->SetMotorEvitaBichos(0);
        estado = 45;
        break;
    }
    case ORDEN_FIN_RUTA:
        dueno->ActivaFlasheo();
        parpadeo = 1;
        estado = 20;
        break;
    default: break;
    }
    return true;
}

Bicho* ComporPatrullero::GetBichoCharla() const
{
    if (Bicho* b = orden.GetObjeto()) return b;
    return GetBichoObjetivo();
}

void ComporPatrullero::IrAlObjeto()
{
    OpcionSargento();
    Bicho* objeto = orden.GetObjeto();
    if (objeto == nullptr) {
        flags |= PATRULLERO_ORDEN_TERMINADA;
        estado = 4;
        return;
    }
    GestorMovimiento* g = gestorMovimiento.get();
    if (g == nullptr) return;
    const int32_t e = g->GetEstado();
    const bool yendo = estado == 4;
    estado = 4;
    if (yendo && e != GM_CONSEGUIDO && e != GM_FALLIDO) {
        // Already on its way: the object only joins the movement's targets.
        g->AnadeObjetoACruzar(objeto);
        return;
    }
    if (yendo && e == GM_FALLIDO) flags |= PATRULLERO_ORDEN_FALLIDA;
    g->IrABicho(objeto, orden.GetVelocidadReal(), orden.GetCorre(), orden.GetOpcion(), 1, CLASE_RUTA, FLAGS_RUTA);
}

void ComporPatrullero::AndaEnFila()
{
    estado = 3;
    const bool sargento = patrulla != nullptr && patrulla->IndiceDe(dueno) == 0;
    GestorMovimiento* g = gestorMovimiento.get();
    const PosMundo& pos = orden.GetPosicion();
    float velocidad = 0.0f;
    if (sargento) {
        OpcionSargento();
        velocidad = orden.GetVelocidadReal();
    } else if (patrulla != nullptr && g != nullptr) {
        velocidad = patrulla->GetVelocidadFila(g->CalculaDistanciaCamino(pos, CLASE_RUTA, FLAGS_RUTA));
    }
    const bool corre = orden.GetCorre() != 0;
    const float defecto = corre ? OrdenSoldado::VELOCIDAD_CORRIENDO : OrdenSoldado::VELOCIDAD_ANDANDO;
    velocidad = std::fmin(velocidad, TOPE_VELOCIDAD_FILA * defecto);
    // A speed that is not a number never moves the soldier either.
    if (!(velocidad > (corre ? MINIMO_CORRIENDO : MINIMO_ANDANDO)) || g == nullptr) {
        flags |= PATRULLERO_ORDEN_TERMINADA;
        return;
    }
    g->IrAPosicion(pos, velocidad, orden.GetCorre(), orden.GetOpcion(), 1, CLASE_RUTA, FLAGS_RUTA);
}

void ComporPatrullero::MiraObjetivo()
{
    const ReferenciaObjetivo& objetivo = orden.GetObjetivo();
    EncaraPosicion(objetivo.GetPosPunto());
    estado = 11;
    if (!IsObjetivoValido() || !conoVision) return;
    // In the owner's scene: the target character's scenario, or for a point that of its polygon.
    const int32_t escena = objetivo.GetDummy() == nullptr && objetivo.GetBicho() != nullptr
                               ? objetivo.GetBicho()->GetEscenario()
                               : GetEscenarioDePoligono(objetivo.GetPosPunto().poligono);
    if (escena == dueno->GetEscenario()) conoVision->MiraAObjetivo(objetivo, SOLICITUD_MIRAR);
}

void ComporPatrullero::BajaDelVehiculo()
{
    GetServiciosMuerte().CambiaAsiento(dueno, 1, 1);
    const double a = double(dueno->GetAngulo()) * 3.14159265358979 / 2147483648.0;
    const Vector3D& p = dueno->GetPosicion();
    const Vector3D punto{p.x - DISTANCIA_BAJADA * float(std::sin(a)), p.y + DISTANCIA_BAJADA * float(std::cos(a)), p.z};
    PoligonoMapa* suelo = nullptr;
    if (PoligonoMapa* aqui = dueno->GetPoligono(); aqui != nullptr && aqui->geometria != nullptr)
        suelo = aqui->geometria->GetPoligonoDestino(p, punto, aqui);
    if (gestorMovimiento)
        gestorMovimiento->IrAPosicion({punto.x, punto.y, punto.z, suelo}, VELOCIDAD_BAJADA, 1, 0, 0, CLASE_RUTA,
                                      FLAGS_RUTA);
    estado = 7;
}

// ---- Leaving a state --------------------------------------------------------------------------

void ComporPatrullero::TerminaEstado()
{
    if (dueno == nullptr) return;
    if (parpadeo) {
        dueno->DesactivaFlasheo();
        parpadeo = 0;
    }
    const int32_t e = estado;
    if (!IsFueraDeCombate() && (Entre(e, 13, 16) || e == 19 || e == 39 || e == 40 || e == 45 || e == 48 || e == 49) &&
        reproductor)
        reproductor->Para();
    if (Entre(e, 12, 15) || e == 19 || e == 21 || Entre(e, 23, 25) || Entre(e, 28, 31) || Entre(e, 39, 41))
        dueno->SetMotorEvitaBichos(1);
    if (e == 24 || e == 29 || e == 30) dueno->QuitaEstado(PALABRA_CATEGORIAS, CATEGORIA_APUNTANDO);
    if (acosado != nullptr) {
        if (Entre(e, 28, 30)) acosado->QuitaAcosador1(1);
        if (Entre(e, 21, 24)) acosado->QuitaAcosador2(1);
        if (e == 2 || Entre(e, 21, 34)) acosado->QuitaAcosador3(1);
    }
    if (e == 46 || e == 48 || e == 49) dueno->SetEstadoByte1(2);
    if (e == 45) dueno->SetMotorEvitaBichos(0);
    acosado = OrdenSoldado::IsTipoObjetivo(orden.GetTipo()) ? orden.GetObjetivo().GetBicho() : nullptr;
}

// ---- Blows, items, bodies and the alarm -------------------------------------------------------

void ComporPatrullero::Patea(Bicho* bicho)
{
    if (bicho == nullptr || bicho->IsEstado(PALABRA_FLAGS_ESTADO, FUERA_DE_COMBATE)) return;
    EnviaImpacto(dueno, *bicho, IMPACTO_PATADA);
}

void ComporPatrullero::CogeObjeto()
{
    Bicho* objeto = BichoDeEnlace(objetoCogido);
    if (PuedeCogerObjetoSoldado(dueno, objeto)) CogeObjetoSoldado(dueno, objeto);
}

void ComporPatrullero::DisuelveCadaveres()
{
    if (dueno == nullptr || g_Mundo == nullptr) return;
    const int32_t escena = dueno->GetEscenario();
    std::vector<Bicho*> cercanos;
    CIteradorLista<Bicho*> it;
    for (it.Inicia(&g_Mundo->Listas().GetBichos().GetElementos(), true); !it.IsFinal(); it.Avanza()) {
        Bicho* b = it.Actual();
        if (b == nullptr || !b->IsEstado(PALABRA_FLAGS_ESTADO, FUERA_DE_COMBATE) || b->GetEscenario() != escena)
            continue;
        if (Distancia2(b->GetPosicion(), dueno->GetPosicion()) >= RADIO_CADAVERES_2) continue;
        if (b->GetTipoCompor() != TIPO_COMPOR_CADAVER && b->GetTipoCompor() != TIPO_COMPOR_PATRULLERO) continue;
        cercanos.push_back(b);
    }
    it.Termina();
    // The events go out once the walk is over: a body that dissolves may leave the list.
    for (Bicho* b : cercanos) {
        int32_t ticks = TICKS_DESVANECE;
        b->RecibeEvento(EVENTO_DESVANECE, &ticks);
    }
}

bool ComporPatrullero::GritaAlarma(bool comprobar)
{
    if (dueno == nullptr) return false;
    Intendencia* intendencia = GetIntendenciaEnCurso();
    if (comprobar && intendencia != nullptr && !intendencia->IsAlarmaAlVerAliado()) return false;
    ZonasAlarma* zonas = g_Mundo != nullptr ? g_Mundo->Gestores().GetZonasAlarma().get() : nullptr;
    if (zonas == nullptr) return false;
    const Bicho* lugar = dueno->GetVehiculo() != nullptr ? dueno->GetVehiculo() : dueno;
    const Vector3D punto = lugar->GetPosicion();
    const int32_t escena = GetEscenarioDePoligono(lugar->GetPoligono());
    if (GetMallaMapa().GetTipoTerreno(dueno->GetPoligono()) != TERRENO_SILENCIOSO) {
        const char* voz = japones ? "JP02" : "AL02";
        ReproduceVoz(dueno, Codigo(voz), dueno->GetPosicion(), GetEscenarioDePoligono(dueno->GetPoligono()), voz,
                     VOLUMEN_GRITO);
    }
    if (zonas->Contiene(punto, escena)) return false;
    zonas->Anade(punto, escena, RADIO_ZONA_GRITO);
    EmiteRuido(RUIDO_ALARMA, dueno->GetPosicion(), dueno->GetPoligono(), dueno);
    return true;
}

// ---- The state steps --------------------------------------------------------------------------

void ComporPatrullero::PasoMovimiento()
{
    if (!gestorMovimiento) return;
    const int32_t e = gestorMovimiento->GetEstado();
    if (e == GM_CONSEGUIDO) flags |= PATRULLERO_ORDEN_TERMINADA;
    if (e == GM_FALLIDO) flags |= PATRULLERO_ORDEN_FALLIDA;
}

void ComporPatrullero::PasoEstado()
{
    switch (estado) {
    case 1:
    case 3:
    case 4:
    case 5:
    case 7:
    case 8:
    case 10:
    case 12: PasoMovimiento(); break;
    case 2: {
        PasoMovimiento();
        Bicho* objetivo = GetBichoObjetivo();
        if ((flags & PATRULLERO_ORDEN_TERMINADA) && objetivo != nullptr &&
            objetivo->IsEstado(PALABRA_CATEGORIAS, CATEGORIA_ATADO) &&
            !objetivo->IsEstado(PALABRA_FLAGS_ESTADO, ESTADO_LIBERADO)) {
            objetivo->PonEstado(PALABRA_FLAGS_ESTADO, ESTADO_LIBERADO);
            Lanza(AnimLiberar());
        }
        break;
    }
    case 9:
        if (!conoVision || conoVision->IsLibre()) flags |= PATRULLERO_ORDEN_TERMINADA;
        break;
    case 11:
        if (!conoVision || !conoVision->IsObjetivoActual(orden.GetObjetivo())) flags |= PATRULLERO_ORDEN_TERMINADA;
        break;
    case 13:
    case 40:
        if (IsAnimacionTerminada()) flags |= PATRULLERO_ORDEN_TERMINADA;
        break;
    case 14:
        if (reproductor && reproductor->IsEnMarca(AnimPatada(), nullptr)) Patea(orden.GetObjeto());
        if (IsAnimacionTerminada()) flags |= PATRULLERO_ORDEN_TERMINADA;
        break;
    case 15:
        if (IsAnimacionTerminada()) {
            if (Bicho* b = GetBichoCharla()) b->RecibeEvento(EVENTO_FIN_CHARLA, nullptr);
            flags |= PATRULLERO_ORDEN_TERMINADA;
        }
        break;
    case 16: {
        const int32_t cuenta = orden.GetValor();
        orden.SetValor(cuenta - 1);
        if (cuenta == 0) flags |= PATRULLERO_ORDEN_TERMINADA;
        break;
    }
    case 17:
    case 18:
    case 20:
    case 42:
    case 43: flags |= PATRULLERO_ORDEN_TERMINADA; break;
    case 19:
        if (reproductor && reproductor->IsEnMarca(AnimCoger(), nullptr) && objetoCogido.IsEnlazado()) {
            CogeObjeto();
            objetoCogido.Enlaza(nullptr);
        }
        if (IsAnimacionTerminada()) flags |= PATRULLERO_ORDEN_TERMINADA;
        break;
    case 38:
    case 41: {
        const int32_t e = disparador ? disparador->estado : 0;
        if (e == 0 || e == 2 || e == 4 || e == 6 || e == 7) flags |= PATRULLERO_ORDEN_TERMINADA;
        break;
    }
    case 39: PasoMirarMuerto(); break;
    case 45: PasoPuesto(); break;
    case PATRULLERO_MUERTO:
    case PATRULLERO_REFUGIO:
    case PATRULLERO_VOLVIENDO:
    case PATRULLERO_ATADO:
    case PATRULLERO_ATONTADO:
    case PATRULLERO_CAYENDO: PasoRecuperacion(); break;
    default:
        if (Entre(estado, 21, 34)) PasoPersecucion();
        break;
    }
}

void ComporPatrullero::PasoMirarMuerto()
{
    if (!IsAnimacionTerminada()) return;
    if (reproductor) reproductor->Para();
    DisuelveCadaveres();
    ZonasAlarma* zonas = g_Mundo != nullptr ? g_Mundo->Gestores().GetZonasAlarma().get() : nullptr;
    const int32_t escena = GetEscenarioDePoligono(dueno->GetPoligono());
    const bool enAlarma = IsAlarmaMision() || (zonas != nullptr && zonas->Contiene(dueno->GetPosicion(), escena));
    if (enAlarma) {
        flags |= PATRULLERO_ORDEN_TERMINADA;
        return;
    }
    TerminaEstado();
    dueno->SetMotorEvitaBichos(0);
    GritaAlarma(true);
    Lanza(AnimGritar());
    if (zonas != nullptr) zonas->Anade(dueno->GetPosicion(), escena, RADIO_ZONA_CADAVER);
    estado = 40;
}

void ComporPatrullero::PasoPuesto()
{
    GestorMovimiento* g = gestorMovimiento.get();
    const PoseRuta& pose = orden.GetPose();
    switch (subestadoPuesto) {
    case 0:
        TerminaEstado();
        estado = 36;
        break;
    case 1:
        if (g != nullptr && g->GetEstado() == GM_EN_CURSO) break;
        if (g != nullptr) g->EncararAngulo(pose.angulo, 0);
        subestadoPuesto = 2;
        break;
    case 2:
        if (g != nullptr && g->GetEstado() == GM_EN_CURSO) break;
        dueno->ActivaFlasheo();
        parpadeo = 1;
        if (g != nullptr) g->Cancela();
        Lanza(pose.animacion1);
        subestadoPuesto = 3;
        break;
    case 3:
        if (IsAnimacionTerminada()) {
            const float r = float(generador.Siguiente()) / 32767.0f;
            Lanza(r < pose.porcentajeAnim2 ? pose.animacion2 : pose.animacion1);
        }
        break;
    default: break;
    }
}
