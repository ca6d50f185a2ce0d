#include "Juego/Motores/PasosMovimiento.h"

#include <cmath>

#include "Juego/Animadores/NombresAnimacion.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ColocacionBicho.h"
#include "Juego/Bichos/DatosPuerta.h"
#include "Juego/Bichos/Disparador.h"
#include "Juego/Bichos/EstadoLogico.h"
#include "Juego/Bichos/InterfazEntidadesMundo.h"
#include "Juego/Bichos/ServiciosColocacion.h"
#include "Juego/Escenarios/Escenario.h"
#include "Juego/Escenarios/GestoresMundoEnCurso.h"
#include "Juego/Escenarios/ListaEscenarios.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Mapa/PosicionNombrada.h"
#include "Juego/Motores/Aproximador.h"
#include "Juego/Motores/PathTool.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "Juego/Navegacion/Motor.h"

using P = PasosMovimiento;

namespace {

constexpr uint32_t MEDIA_VUELTA = 0x80000000u;
// 35 degrees as a binary angle: how far a character aboard a carrier turns from its heading.
constexpr int32_t GIRO_MAXIMO_PORTADOR = 417566264;
constexpr double BINARIO_POR_RADIAN = 683565256.5544953;
constexpr int32_t EVENTO_CRUZADO = 75;
// How far behind the followed character the follower aims, and how often it plans again.
constexpr float DISTANCIA_SEGUIMIENTO = 25.0f;
constexpr int32_t TICKS_ENTRE_PLANES = 6;

Motor* MotorDe(GestorMovimiento& g) { return g.GetBicho() ? g.GetBicho()->GetMotor() : nullptr; }
EstadoLogico* LogicoDe(GestorMovimiento& g) { return g.GetBicho() ? g.GetBicho()->GetEstadoLogico() : nullptr; }
int32_t PosturaDe(GestorMovimiento& g) { return g.GetBicho() ? g.GetBicho()->GetEstadoFisico() : 0; }
bool IsEnListaActiva(const Bicho* b) { return !(b->GetMarcasMundo() & MARCA_BORRADO); }

// ---- The opening a window or door posture uses ----

bool IsHuecoAbierto(Bicho* hueco)
{
    if (hueco->GetTipoCompor() == TIPO_COMPOR_PUERTA) {
        auto* puerta = static_cast<DatosPuerta*>(hueco->GetDatosTipo());
        return puerta && puerta->IsAbierta();
    }
    const OperacionesVentana& v = GetOperacionesVentana();
    return v.isAbierta && v.isAbierta(hueco);
}

void AbreHueco(Bicho* hueco)
{
    if (hueco->GetTipoCompor() == TIPO_COMPOR_PUERTA) {
        if (auto* puerta = static_cast<DatosPuerta*>(hueco->GetDatosTipo())) puerta->Abre();
    } else if (GetOperacionesVentana().abre) {
        GetOperacionesVentana().abre(hueco);
    }
}

void CierraHueco(Bicho* hueco)
{
    if (hueco->GetTipoCompor() == TIPO_COMPOR_PUERTA) {
        if (auto* puerta = static_cast<DatosPuerta*>(hueco->GetDatosTipo())) puerta->Cierra();
    } else if (GetOperacionesVentana().cierra) {
        GetOperacionesVentana().cierra(hueco);
    }
}

bool IsEstadoHueco(int32_t s) { return s == 3 || s == 4 || s == 9 || s == 10 || s == 11; }

// ---- Handlers ----

void SueltaYComando(GestorMovimiento& g, int32_t comando)
{
    P::Suelta(g);
    P::CambiaComando(g, comando);
}
void FrenaNula(GestorMovimiento& g) { SueltaYComando(g, CM_NINGUNO); }
void FrenaRuta(GestorMovimiento& g) { SueltaYComando(g, CM_FRENA_RUTA); }
void FrenaAproximacion(GestorMovimiento& g) { SueltaYComando(g, CM_FRENA_APROXIMACION); }
void FrenaLlegaATr(GestorMovimiento& g)
{
    SueltaYComando(g, CM_FRENA_APROXIMACION);
    P::VaciaLista(g);
}
void QuitaSecuenciaYSalta(GestorMovimiento& g)
{
    P::QuitaSecuencia(g);
    P::Estado(g) += 1;
}
void PausaMotor(GestorMovimiento& g)
{
    if (Motor* m = MotorDe(g)) m->Pausa();
}
void ReanudaMotor(GestorMovimiento& g)
{
    if (Motor* m = MotorDe(g)) m->Reanuda();
}
void ParaMotor(GestorMovimiento& g)
{
    if (Motor* m = MotorDe(g)) m->Para();
}
void ParaYSuelta(GestorMovimiento& g)
{
    ParaMotor(g);
    P::Suelta(g);
}
void ParaYConfirma(GestorMovimiento& g)
{
    ParaMotor(g);
    P::ConfirmaPostura(g);
}
void CancelaDisparador(GestorMovimiento& g)
{
    if (g.GetDisparador()) g.GetDisparador()->Cancela();
}
void ReposoDisparador(GestorMovimiento& g)
{
    if (g.GetDisparador()) g.GetDisparador()->PonEstadoEnReposo();
}
void CancelaRuta(GestorMovimiento& g)
{
    if (g.GetPathTool()) g.GetPathTool()->Cancela();
    P::RestauraPostura(g);
}
void CancelaAproximacion(GestorMovimiento& g)
{
    g.GetAproximador().Cancela();
    P::RestauraPostura(g);
}
void CancelaLlegaATr(GestorMovimiento& g)
{
    CancelaAproximacion(g);
    if (g.GetBicho()) g.GetBicho()->QuitaObjetoManipulado();
    P::VaciaLista(g);
}

// ---- Steps ----

int32_t Nula(GestorMovimiento&) { return PASO_FALLIDO; }

int32_t Cumple(GestorMovimiento& g)
{
    P::RestauraPostura(g);
    return PASO_CONSEGUIDO;
}

int32_t LiberaPosicion(GestorMovimiento& g)
{
    if (g.GetBicho() && g.GetBicho()->TieneReservaPaso()) g.GetBicho()->LiberaReservaPaso();
    return PASO_SIGUIENTE;
}

int32_t LiberaPosicionCF(GestorMovimiento& g)
{
    if (!g.GetBicho() || !g.GetBicho()->TieneReservaPaso()) return PASO_FALLIDO;
    g.GetBicho()->LiberaReservaPaso();
    return PASO_SIGUIENTE;
}

int32_t ReservaPosicion(GestorMovimiento& g)
{
    return g.GetBicho() && P::PuntoManejo(g) && g.GetBicho()->TomaReservaPaso(P::PuntoManejo(g)) ? PASO_SIGUIENTE
                                                                                                 : PASO_FALLIDO;
}

int32_t OcupaPosicion(GestorMovimiento& g)
{
    if (g.GetBicho()) g.GetBicho()->DejaReservaPaso();
    return PASO_SIGUIENTE;
}

// The wait for a posture change; `estricta` ends the command when the motor refused it.
int32_t EsperaCambioPostura(GestorMovimiento& g, bool estricta)
{
    if (!g.GetBicho() || g.GetBicho()->GetCambioPostura() == 0) return PASO_SIGUIENTE;
    switch (P::EstadoMotor(g)) {
    case MOV_EN_CURSO: return PASO_ESPERA;
    case MOV_TERMINADO: P::ConfirmaPostura(g); return PASO_SIGUIENTE;
    case MOV_BLOQUEADO:
        if (EstadoLogico* l = LogicoDe(g)) l->AnulaEstado();
        return estricta ? PASO_FALLIDO : PASO_SIGUIENTE;
    default: return estricta ? PASO_FALLIDO : PASO_SIGUIENTE;
    }
}
int32_t EsperaPosturaSF(GestorMovimiento& g) { return EsperaCambioPostura(g, false); }
int32_t EsperaPostura(GestorMovimiento& g) { return EsperaCambioPostura(g, true); }

int32_t EsperaDisparador(GestorMovimiento& g)
{
    const Disparador* d = g.GetDisparador();
    if (!d) return PASO_SIGUIENTE;
    if (d->estado > DISPARADOR_OBJETIVO_PERDIDO) return PASO_FALLIDO;
    if (d->estado == DISPARADOR_DISPARANDO || d->estado == DISPARADOR_ENFUNDANDO ||
        d->estado == DISPARADOR_DESENFUNDANDO)
        return PASO_ESPERA;
    return PASO_SIGUIENTE;
}

int32_t EnfundaArma(GestorMovimiento& g)
{
    if (g.GetDisparador()) g.GetDisparador()->EnfundaSiDesenfundado();
    return PASO_SIGUIENTE;
}

int32_t SalDeFSTChungo(GestorMovimiento& g)
{
    P::Estado(g) |= GM_BIT_FST_CHUNGO;
    switch (PosturaDe(g)) {
    case 1:
    case 5:
    case 6:
    case 11:
    case 12:
    case 16:
    case 17:
    case 18:
    case 19:
    case 24:
    case 25:
    case 26:
    case 27:
    case 28:
    case 29:
    case 38: P::Estado(g) &= ~GM_BIT_FST_CHUNGO; return PASO_SIGUIENTE;
    case 2:
    case 8:
    case 9:
    case 10:
    case 15:
    case 21:
    case 23:
    case 34:
    case 41:
    case 42: return PASO_SIGUIENTE;
    case FST_PEGADO_PARED: MotorDe(g)->DespegarseDePared(); return PASO_SIGUIENTE;
    case FST_COGIENDO_ESCALA: MotorDe(g)->ParaEnEscala(); return PASO_SIGUIENTE;
    default: return PASO_FALLIDO;
    }
}

int32_t EsperaFSTChungo(GestorMovimiento& g)
{
    if (!(P::Estado(g) & GM_BIT_FST_CHUNGO)) return PASO_SIGUIENTE;
    const int32_t e = P::EstadoMotor(g);
    const int32_t r = e == MOV_EN_CURSO ? PASO_ESPERA : e == MOV_TERMINADO ? PASO_SIGUIENTE : PASO_FALLIDO;
    if (r != PASO_ESPERA) P::Estado(g) &= ~GM_BIT_FST_CHUNGO;
    return r;
}

int32_t CambiaPostura(GestorMovimiento& g)
{
    return g.PideEstadoLogico(P::Postura(g), nullptr) ? PASO_SIGUIENTE : PASO_FALLIDO;
}

int32_t CambiaPosturaTr(GestorMovimiento& g)
{
    return g.PideEstadoLogico(P::Postura(g), P::ObjetoPostura(g)) ? PASO_SIGUIENTE : PASO_FALLIDO;
}

int32_t CambiaPosturaPos(GestorMovimiento& g)
{
    PosicionNombrada* punto = P::PuntoManejo(g);
    if (!punto) return PASO_FALLIDO;
    return g.PideEstadoLogico(punto->estado, punto->transfer) ? PASO_SIGUIENTE : PASO_FALLIDO;
}

int32_t SalDeVentana(GestorMovimiento& g)
{
    return g.PideEstadoLogico(EL_ARRODILLADO, nullptr) ? PASO_SIGUIENTE : PASO_FALLIDO;
}

int32_t CambiaPosASaco(GestorMovimiento& g)
{
    if (EstadoLogico* l = LogicoDe(g)) l->SetEstado(P::Postura(g), P::ObjetoPostura(g));
    if (Motor* m = MotorDe(g)) m->FijaPostura(EstadoLogico::GetCodigoPostura(P::Postura(g)), P::ObjetoPostura(g));
    return PASO_SIGUIENTE;
}

int32_t VeADescPos(GestorMovimiento& g) { return P::PideRuta(g) == 0 ? PASO_SIGUIENTE : PASO_FALLIDO; }

int32_t EsperaPathTool(GestorMovimiento& g)
{
    const int32_t e = g.GetPathTool() ? g.GetPathTool()->GetEstado() : PATHTOOL_FALLIDO;
    switch (e) {
    case PATHTOOL_EN_CURSO: return PASO_ESPERA;
    case PATHTOOL_LLEGADO: return PASO_SIGUIENTE;
    case PATHTOOL_RUTA_QUITADA: return P::PideRuta(g) == 0 ? PASO_ESPERA : PASO_FALLIDO;
    default: return PASO_FALLIDO;
    }
}

int32_t EsperaPathToolParaSiVesDestino(GestorMovimiento& g)
{
    const int32_t r = EsperaPathTool(g);
    if (r != PASO_ESPERA) return r;
    const int32_t postura = PosturaDe(g);
    if (postura == FST_ESCALANDO || postura == FST_COGIENDO_ESCALA || postura == FST_SOLTANDO_ESCALA) return r;
    if (g.GetBicho()->GetVistaActiva() &&
        GetCaraMundoGestorMovimiento().VePunto(g.GetBicho(), P::PosicionObjetivo(g))) {
        g.GetPathTool()->Cancela();
        return PASO_SIGUIENTE;
    }
    return r;
}

int32_t Frena(GestorMovimiento& g)
{
    if (g.GetPathTool()) g.GetPathTool()->Detiene();
    P::RestauraPostura(g);
    return PASO_SIGUIENTE;
}

int32_t VeAAndar(GestorMovimiento& g)
{
    PosMundo& pos = P::PosicionObjetivo(g);
    PoligonoMapa* poligono = nullptr;
    Vector3D punto;
    if (!g.GetBicho() ||
        !BuscaPosicionValidaBicho({pos.x, pos.y, pos.z}, pos.poligono, g.GetBicho(), &poligono, &punto, 0, 0) ||
        !poligono)
        return PASO_FALLIDO;
    pos = {punto.x, punto.y, punto.z, poligono};
    return P::PideRuta(g) == 0 ? PASO_SIGUIENTE : PASO_FALLIDO;
}

int32_t VeANadar(GestorMovimiento& g)
{
    PosMundo& pos = P::PosicionObjetivo(g);
    PoligonoMapa* poligono = nullptr;
    Vector3D punto;
    uint32_t angulo = 0;
    if (!BuscaEntradaAgua({pos.x, pos.y, pos.z}, pos.poligono, &poligono, &punto, &angulo) || !poligono)
        return PASO_FALLIDO;
    P::AnguloObjetivo(g) = angulo;
    pos = {punto.x, punto.y, punto.z, poligono};
    return P::PideRuta(g) == 0 ? PASO_SIGUIENTE : PASO_FALLIDO;
}

int32_t SalDelAgua(GestorMovimiento& g)
{
    if (Motor* m = MotorDe(g)) {
        if (P::Postura(g) == EL_AGACHADO)
            m->PonPostura11();
        else
            m->PonPosturaNormal();
    }
    return PASO_SIGUIENTE;
}

int32_t Zambullete(GestorMovimiento& g)
{
    Bicho* b = g.GetBicho();
    if (Motor* m = MotorDe(g)) m->Zambulle(&b->GetPosicion(), b->GetPoligono(), b->GetAngulo());
    return PASO_SIGUIENTE;
}

int32_t Teleport(GestorMovimiento& g)
{
    const PosMundo& pos = P::PosicionObjetivo(g);
    if (!g.GetBicho()) return PASO_FALLIDO;
    const int32_t escena = GetIndiceEscenarioPoligono(pos.poligono);
    return g.GetBicho()->Desplaza({pos.x, pos.y, pos.z}, P::AnguloObjetivo(g), escena, pos.poligono, 1) ? PASO_SIGUIENTE
                                                                                                        : PASO_FALLIDO;
}

int32_t Gira(GestorMovimiento& g)
{
    if (Motor* m = MotorDe(g))
        m->GiraHaciaConVelocidad(P::LimitaAngulo(P::AnguloObjetivo(g), g.GetBicho()->GetPortador()),
                                 uint32_t(P::VelocidadGiro(g)));
    return PASO_SIGUIENTE;
}

int32_t GiraHaciaPos(GestorMovimiento& g)
{
    Bicho* b = g.GetBicho();
    if (Motor* m = MotorDe(g)) {
        const PosMundo& pos = P::PosicionObjetivo(g);
        const uint32_t rumbo = P::Rumbo(b->GetPosicion().x, b->GetPosicion().y, pos.x, pos.y);
        m->GiraHaciaConVelocidad(P::LimitaAngulo(rumbo, b->GetPortador()), uint32_t(P::VelocidadGiro(g)));
    }
    return PASO_SIGUIENTE;
}

int32_t GiraEnHabitaculo(GestorMovimiento& g)
{
    if (Motor* m = MotorDe(g)) m->GiraEnHabitaculo(P::AnguloObjetivo(g), uint32_t(P::VelocidadGiro(g)));
    return PASO_SIGUIENTE;
}

int32_t EsperaMotor(GestorMovimiento& g)
{
    const int32_t e = P::EstadoMotor(g);
    return e == MOV_EN_CURSO ? PASO_ESPERA : e == MOV_TERMINADO ? PASO_SIGUIENTE : PASO_FALLIDO;
}

int32_t Aproxima(GestorMovimiento& g, Bicho* objetivo)
{
    InicioAproximacion inicio;
    inicio.objetivo = objetivo;
    inicio.modo = P::ModoAproximacion(g);
    inicio.velocidad = P::Velocidad(g);
    inicio.clase = P::Clase(g);
    inicio.corre = P::Corre(g);
    inicio.margen = P::Margen(g);
    inicio.opcionSigue = P::OpcionSigue(g);
    inicio.flagsRuta = P::FlagsRuta(g);
    inicio.reservado = 0;
    return g.GetAproximador().IniciaAproximacion(inicio) == 0 ? PASO_SIGUIENTE : PASO_FALLIDO;
}

int32_t VeAPuntoManejo(GestorMovimiento& g) { return Aproxima(g, g.GetObjetivo()); }

int32_t EsperaPuntoManejo(GestorMovimiento& g)
{
    const int32_t e = g.GetAproximador().GetEstado();
    return e == APROXIMADOR_EN_CURSO ? PASO_ESPERA : e == APROXIMADOR_LLEGADO ? PASO_SIGUIENTE : PASO_FALLIDO;
}

int32_t FrenaPuntoManejo(GestorMovimiento& g)
{
    g.GetAproximador().Detiene();
    P::RestauraPostura(g);
    return PASO_SIGUIENTE;
}

int32_t PasaPrimerTr(GestorMovimiento& g)
{
    CLista<Bicho*>& lista = P::Lista(g);
    NodoAnillo* nodo = lista.GetPrimero();
    if (nodo == lista.GetCabeza()) return PASO_FALLIDO;
    Bicho* objeto = CLista<Bicho*>::Valor(nodo);
    lista.QuitaNodo(nodo);
    P::Objetivo(g).Enlaza(objeto);
    if (!objeto) return PASO_FALLIDO;
    return Aproxima(g, objeto);
}

int32_t UsareTr(GestorMovimiento& g)
{
    if (g.GetBicho()) g.GetBicho()->SetObjetoManipulado(g.GetObjetivo(), 1);
    return PASO_SIGUIENTE;
}

int32_t EsperaLlegaATr(GestorMovimiento& g)
{
    const int32_t e = g.GetAproximador().GetEstado();
    if (e == APROXIMADOR_EN_CURSO) return PASO_ESPERA;
    if (e == APROXIMADOR_LLEGADO) return PASO_SIGUIENTE;
    if (g.GetBicho()) g.GetBicho()->QuitaObjetoManipulado();
    P::VaciaLista(g);
    return PASO_FALLIDO;
}

// The crossing sequence of a door: "SALTAR_POR_TRAMPILLA" when the character has it.
int32_t SecuenciaCruce(GestorMovimiento& g)
{
    Bicho* objetivo = g.GetObjetivo();
    if (!objetivo || objetivo->GetTipoCompor() != TIPO_COMPOR_PUERTA) return -1;
    const int32_t animacion = GetIndiceAnimacion("SALTAR_POR_TRAMPILLA");
    return animacion >= 0 && g.GetBicho()->TieneAnimacion(animacion) ? animacion : -1;
}

int32_t LanzaSecuencia(GestorMovimiento& g)
{
    if (P::AnimacionSecuencia(g) != -1) {
        g.GetBicho()->PonAnimacion(P::AnimacionSecuencia(g), -1.0f, 1.0f);
        P::Estado(g) |= GM_BIT_SECUENCIA;
    }
    return PASO_SIGUIENTE;
}

int32_t LanzaSecTr(GestorMovimiento& g)
{
    P::AnimacionSecuencia(g) = g.GetBicho() ? SecuenciaCruce(g) : -1;
    return LanzaSecuencia(g);
}

int32_t LanzaSecLibre(GestorMovimiento& g) { return g.GetBicho() ? LanzaSecuencia(g) : PASO_SIGUIENTE; }

int32_t EsperaSecTr(GestorMovimiento& g)
{
    Bicho* b = g.GetBicho();
    const int32_t s = P::AnimacionSecuencia(g);
    if ((P::Estado(g) & GM_BIT_SECUENCIA) && b && !b->EnFrameAnimacion(s, b->GetFramesAnimacion(s) - 1))
        return PASO_ESPERA;
    return PASO_SIGUIENTE;
}

int32_t QuitaSecLibre(GestorMovimiento& g)
{
    P::QuitaSecuencia(g);
    return PASO_SIGUIENTE;
}

int32_t AtraviesaTr(GestorMovimiento& g)
{
    Bicho* objetivo = g.GetObjetivo();
    Motor* motor = MotorDe(g);
    if (!objetivo || !motor) return PASO_FALLIDO;
    PoligonoMapa* poligono = nullptr;
    Vector3D posicion;
    uint32_t angulo = 0;
    if (objetivo->GetTipoCompor() == TIPO_COMPOR_VENTANA) {
        const DatosVentana* v = GetServiciosColocacion().GetDatosVentana(objetivo);
        if (!v) return PASO_FALLIDO;
        poligono = v->salida.poligono;
        posicion = {v->salida.x, v->salida.y, v->salida.z};
        angulo = v->angulo;
    } else if (objetivo->GetTipoCompor() == TIPO_COMPOR_PUERTA) {
        const auto* puerta = static_cast<const DatosPuerta*>(objetivo->GetDatosTipo());
        if (!puerta) return PASO_FALLIDO;
        poligono = puerta->poligonoSalida;
        posicion = puerta->posicionSalida;
        angulo = puerta->anguloSalida;
    } else {
        return PASO_FALLIDO;
    }
    motor->IrAPosicionEscenario(poligono, &posicion, angulo, true, 0);
    g.GetBicho()->SetApoyoObjeto(objetivo);
    return PASO_SIGUIENTE;
}

int32_t EsperaAtraviesaTr(GestorMovimiento& g)
{
    const int32_t e = P::EstadoMotor(g);
    if (e == MOV_EN_CURSO) return PASO_ESPERA;
    if (e == MOV_TERMINADO) return PASO_SIGUIENTE;
    if (g.GetBicho()) g.GetBicho()->QuitaObjetoManipulado();
    P::VaciaLista(g);
    return PASO_FALLIDO;
}

int32_t NoUsareTr(GestorMovimiento& g)
{
    if (g.GetBicho()) g.GetBicho()->QuitaObjetoManipulado();
    return PASO_SIGUIENTE;
}

int32_t NotificaTr(GestorMovimiento& g)
{
    Bicho* b = g.GetBicho();
    if (b && IsEnListaActiva(b))
        if (Bicho* objetivo = g.GetObjetivo()) objetivo->RecibeEvento(EVENTO_CRUZADO, b);
    return PASO_SIGUIENTE;
}

int32_t PasaSiguienteTr(GestorMovimiento& g)
{
    if (!P::Lista(g).IsVacia()) {
        const int32_t primero = P::BuscaPaso(P::Comando(g), PM_PASA_PRIMER_TR);
        if (primero > 0) P::Estado(g) = (P::Estado(g) & ~GM_MASCARA_PASO) | uint32_t(primero - 1);
    }
    return PASO_SIGUIENTE;
}

int32_t EsperaTiempo(GestorMovimiento& g)
{
    const int32_t antes = P::CuentaAtras(g);
    P::CuentaAtras(g) = antes - 1;
    return antes == 0 ? PASO_SIGUIENTE : PASO_ESPERA;
}

int32_t PegateACulo(GestorMovimiento& g)
{
    const int32_t antes = P::CuentaAtras(g);
    P::CuentaAtras(g) = antes - 1;
    if (antes != 0) return PASO_ESPERA;
    P::CuentaAtras(g) = TICKS_ENTRE_PLANES;
    Bicho* seguido = g.GetObjetivo();
    if (!seguido || !seguido->GetPoligono()) return PASO_FALLIDO;
    const Vector3D& p = seguido->GetPosicion();
    const double a = double(seguido->GetAngulo()) / BINARIO_POR_RADIAN;
    const Vector3D detras{p.x - DISTANCIA_SEGUIMIENTO * float(std::cos(a)),
                          p.y - DISTANCIA_SEGUIMIENTO * float(std::sin(a)), p.z};
    PoligonoMapa* poligono = nullptr;
    Vector3D alcanzado = p;
    const GeometriaEscenario* geometria = seguido->GetPoligono()->geometria;
    PosMundo meta;
    if (geometria && geometria->MueveHastaConVolumen(p, detras, seguido->GetPoligono(), P::Clase(g), &poligono,
                                                     &alcanzado, 0, nullptr))
        meta = {detras.x, detras.y, detras.z, poligono};
    else
        meta = {alcanzado.x, alcanzado.y, alcanzado.z, poligono ? poligono : seguido->GetPoligono()};
    if (meta == P::PosicionObjetivo(g)) return PASO_ESPERA;
    P::PosicionObjetivo(g) = meta;
    Motor* motorSeguido = seguido->GetMotor();
    P::Corre(g) = motorSeguido && motorSeguido->IsCorriendoEnTierra() ? 1 : 0;
    const float longitud = g.CalculaDistanciaCamino(meta, P::Clase(g), P::FlagsRuta(g));
    P::Velocidad(g) = longitud * 0.125f;
    return P::PideRuta(g) == 0 ? PASO_ESPERA : PASO_FALLIDO;
}

int32_t Sumerge(GestorMovimiento& g)
{
    Bicho* b = g.GetBicho();
    Motor* m = MotorDe(g);
    if (!b || !m || b->GetEstadoFisico() == FST_BUCEANDO) return PASO_FALLIDO;
    const int32_t escenario = GetCaraMundoGestorMovimiento().GetEscenarioBuceo(b->GetPoligono());
    ListaEscenarios* escenarios = GetEscenariosMundoEnCurso();
    const Escenario* e = escenario >= 0 && escenarios ? escenarios->GetEscenario(escenario) : nullptr;
    if (!e) return PASO_FALLIDO;
    Vector3D posicion = b->GetPosicion();
    posicion.z = e->GetZSuperficie(b->GetPoligono(), b->GetPosicion());
    if (!m->PuedeSumergirse(&posicion, escenario)) return PASO_FALLIDO;
    m->Sumerge(&posicion, escenario, 0);
    return PASO_CONSEGUIDO;
}

int32_t Emerge(GestorMovimiento& g)
{
    Bicho* b = g.GetBicho();
    Motor* m = MotorDe(g);
    if (!b || !m || b->GetEstadoFisico() != FST_BUCEANDO) return PASO_FALLIDO;
    const int32_t escenario = GetCaraMundoGestorMovimiento().GetEscenarioSalidaBuceo(b->GetEscenario());
    if (escenario == -1) return PASO_FALLIDO;
    const Vector3D posicion = b->GetPosicion();
    if (!m->PuedeEmerger(&posicion, escenario)) return PASO_FALLIDO;
    m->Emerge(&posicion, escenario);
    return PASO_CONSEGUIDO;
}

// ---- The programs ----

constexpr uint8_t PREPARA[] = {PM_LIBERA_POSICION,   PM_ESPERA_POSTURA_SF, PM_ESPERA_DISPARADOR, PM_ENFUNDA_ARMA,
                               PM_ESPERA_DISPARADOR, PM_SAL_DE_FST_CHUNGO, PM_ESPERA_FST_CHUNGO};

constexpr uint8_t C0[] = {PM_NULA};
constexpr uint8_t C1[] = {PM_CUMPLE, PM_NULA};
constexpr uint8_t C2[] = {
    PREPARA[0],        PREPARA[1],        PREPARA[2],       PREPARA[3],          PREPARA[4], PREPARA[5], PREPARA[6],
    PM_CAMBIA_POSTURA, PM_ESPERA_POSTURA, PM_VE_A_DESC_POS, PM_ESPERA_PATH_TOOL, PM_CUMPLE,  PM_NULA};
constexpr uint8_t C3[] = {PREPARA[0],
                          PREPARA[1],
                          PREPARA[2],
                          PREPARA[3],
                          PREPARA[4],
                          PREPARA[5],
                          PREPARA[6],
                          PM_CAMBIA_POSTURA,
                          PM_ESPERA_POSTURA,
                          PM_VE_A_DESC_POS,
                          PM_ESPERA_PATH_TOOL_PARA_SI_VES_DESTINO,
                          PM_GIRA_HACIA_POS,
                          PM_ESPERA_MOTOR,
                          PM_CUMPLE,
                          PM_NULA};
constexpr uint8_t C4[] = {
    PREPARA[0],          PREPARA[1],      PREPARA[2],        PREPARA[3],        PREPARA[4],
    PREPARA[5],          PREPARA[6],      PM_CAMBIA_POSTURA, PM_ESPERA_POSTURA, PM_VE_A_ANDAR,
    PM_ESPERA_PATH_TOOL, PM_SAL_DEL_AGUA, PM_ESPERA_MOTOR,   PM_VE_A_DESC_POS,  PM_ESPERA_PATH_TOOL,
    PM_CUMPLE,           PM_NULA};
constexpr uint8_t C5[] = {
    PREPARA[0],      PREPARA[1],        PREPARA[2],        PREPARA[3],       PREPARA[4],          PREPARA[5],
    PREPARA[6],      PM_CAMBIA_POSTURA, PM_ESPERA_POSTURA, PM_VE_A_NADAR,    PM_ESPERA_PATH_TOOL, PM_GIRA,
    PM_ESPERA_MOTOR, PM_ZAMBULLETE,     PM_ESPERA_MOTOR,   PM_VE_A_DESC_POS, PM_ESPERA_PATH_TOOL, PM_CUMPLE,
    PM_NULA};
constexpr uint8_t C6[] = {PREPARA[0],
                          PREPARA[1],
                          PREPARA[2],
                          PREPARA[3],
                          PREPARA[4],
                          PREPARA[5],
                          PREPARA[6],
                          PM_CAMBIA_POSTURA,
                          PM_ESPERA_POSTURA,
                          PM_VE_A_PUNTO_MANEJO,
                          PM_ESPERA_PUNTO_MANEJO,
                          PM_CUMPLE,
                          PM_NULA};
constexpr uint8_t C7[] = {PREPARA[0],
                          PREPARA[1],
                          PREPARA[2],
                          PREPARA[3],
                          PREPARA[4],
                          PREPARA[5],
                          PREPARA[6],
                          PM_CAMBIA_POSTURA,
                          PM_ESPERA_POSTURA,
                          PM_PASA_PRIMER_TR,
                          PM_USARE_TR,
                          PM_ESPERA_LLEGA_A_TR,
                          PM_LANZA_SEC_TR,
                          PM_ESPERA_SEC_TR,
                          PM_ATRAVIESA_TR,
                          PM_ESPERA_ATRAVIESA_TR,
                          PM_NO_USARE_TR,
                          PM_NOTIFICA_TR,
                          PM_PASA_SIGUIENTE_TR,
                          PM_CUMPLE,
                          PM_NULA};
constexpr uint8_t C8[] = {PM_LIBERA_POSICION,
                          PM_RESERVA_POSICION,
                          PM_ESPERA_POSTURA_SF,
                          PM_ESPERA_DISPARADOR,
                          PM_ENFUNDA_ARMA,
                          PM_ESPERA_DISPARADOR,
                          PM_SAL_DE_FST_CHUNGO,
                          PM_ESPERA_FST_CHUNGO,
                          PM_CAMBIA_POSTURA,
                          PM_ESPERA_POSTURA,
                          PM_VE_A_DESC_POS,
                          PM_ESPERA_PATH_TOOL,
                          PM_GIRA,
                          PM_ESPERA_MOTOR,
                          PM_TELEPORT,
                          PM_CAMBIA_POSTURA_POS,
                          PM_ESPERA_POSTURA,
                          PM_OCUPA_POSICION,
                          PM_CUMPLE,
                          PM_NULA};
constexpr uint8_t C9[] = {PM_LIBERA_POSICION,
                          PM_RESERVA_POSICION,
                          PM_ESPERA_POSTURA_SF,
                          PM_ESPERA_DISPARADOR,
                          PM_ENFUNDA_ARMA,
                          PM_ESPERA_DISPARADOR,
                          PM_SAL_DE_FST_CHUNGO,
                          PM_ESPERA_FST_CHUNGO,
                          PM_GIRA,
                          PM_ESPERA_MOTOR,
                          PM_TELEPORT,
                          PM_CAMBIA_POSTURA_POS,
                          PM_ESPERA_POSTURA,
                          PM_OCUPA_POSICION,
                          PM_CUMPLE,
                          PM_NULA};
constexpr uint8_t C10[] = {PM_LIBERA_POSICION, PM_RESERVA_POSICION, PM_TELEPORT, PM_CAMBIA_POS_A_SACO,
                           PM_OCUPA_POSICION,  PM_CUMPLE,           PM_NULA};
constexpr uint8_t C11[] = {PM_LIBERA_POSICION_CF, PM_CUMPLE, PM_NULA};
constexpr uint8_t C12[] = {
    PM_ESPERA_POSTURA_SF, PM_SAL_DE_FST_CHUNGO, PM_ESPERA_FST_CHUNGO, PM_GIRA, PM_ESPERA_MOTOR, PM_CUMPLE, PM_NULA};
constexpr uint8_t C13[] = {PM_ESPERA_DISPARADOR,
                           PM_ENFUNDA_ARMA,
                           PM_ESPERA_DISPARADOR,
                           PM_ESPERA_POSTURA_SF,
                           PM_SAL_DE_VENTANA,
                           PM_ESPERA_POSTURA,
                           PM_GIRA,
                           PM_ESPERA_MOTOR,
                           PM_CUMPLE,
                           PM_NULA};
constexpr uint8_t C14[] = {PM_ESPERA_DISPARADOR, PM_GIRA_EN_HABITACULO, PM_ESPERA_MOTOR, PM_CUMPLE, PM_NULA};
constexpr uint8_t C15[] = {PREPARA[0], PREPARA[1],           PREPARA[2],        PREPARA[3], PREPARA[4], PREPARA[5],
                           PREPARA[6], PM_CAMBIA_POSTURA_TR, PM_ESPERA_POSTURA, PM_CUMPLE,  PM_NULA};
constexpr uint8_t C16[] = {PM_LIBERA_POSICION, PM_CAMBIA_POS_A_SACO, PM_CUMPLE, PM_NULA};
constexpr uint8_t C17[] = {PREPARA[0],          PREPARA[1], PREPARA[2],        PREPARA[3],        PREPARA[4],
                           PREPARA[5],          PREPARA[6], PM_CAMBIA_POSTURA, PM_ESPERA_POSTURA, PM_VE_A_DESC_POS,
                           PM_ESPERA_PATH_TOOL, PM_GIRA,    PM_ESPERA_MOTOR,   PM_CUMPLE,         PM_NULA};
constexpr uint8_t C18[] = {PM_FRENA, PM_ESPERA_FRENADA_PT, PM_CUMPLE, PM_NULA};
constexpr uint8_t C19[] = {PM_FRENA_PUNTO_MANEJO, PM_ESPERA_FRENADA_PM, PM_CUMPLE, PM_NULA};
constexpr uint8_t C20[] = {PM_ESPERA_TIEMPO, PM_CUMPLE, PM_NULA};
constexpr uint8_t C21[] = {PREPARA[0], PREPARA[1],        PREPARA[2],        PREPARA[3],       PREPARA[4], PREPARA[5],
                           PREPARA[6], PM_CAMBIA_POSTURA, PM_ESPERA_POSTURA, PM_PEGATE_A_CULO, PM_NULA};
constexpr uint8_t C22[] = {PM_SUMERGE, PM_CUMPLE, PM_NULA};
constexpr uint8_t C23[] = {PM_EMERGE, PM_CUMPLE, PM_NULA};

template <size_t N>
constexpr ProgramaMovimiento Programa(const uint8_t (&pasos)[N])
{
    return {pasos, int32_t(N)};
}

}  // namespace

// clang-format off
const EntradaPasoMovimiento PasosMovimiento::TABLA[NUM_PASOS_MOVIMIENTO] = {
    {"Nula",                           &Nula,                           nullptr,            nullptr,           nullptr,               nullptr},
    {"LanzaSecLibre",                  &LanzaSecLibre,                  nullptr,            &FrenaNula,        nullptr,               nullptr},
    {"QuitaSecLibre",                  &QuitaSecLibre,                  nullptr,            &FrenaNula,        nullptr,               nullptr},
    {"LanzaSecTr",                     &LanzaSecTr,                     nullptr,            &FrenaNula,        nullptr,               nullptr},
    {"NotificaTr",                     &NotificaTr,                     nullptr,            &FrenaNula,        nullptr,               nullptr},
    {"PasaPrimerTr",                   &PasaPrimerTr,                   nullptr,            &FrenaNula,        nullptr,               nullptr},
    {"PasaSiguienteTr",                &PasaSiguienteTr,                nullptr,            &FrenaNula,        nullptr,               nullptr},
    {"AtraviesaTr",                    &AtraviesaTr,                    nullptr,            &FrenaNula,        nullptr,               nullptr},
    {"UsareTr",                        &UsareTr,                        nullptr,            &FrenaNula,        nullptr,               nullptr},
    {"NoUsareTr",                      &NoUsareTr,                      nullptr,            &FrenaNula,        nullptr,               nullptr},
    {"EnfundaArma",                    &EnfundaArma,                    nullptr,            &FrenaNula,        nullptr,               nullptr},
    {"CambiaPostura",                  &CambiaPostura,                  nullptr,            &FrenaNula,        nullptr,               nullptr},
    {"CambiaPosturaPos",               &CambiaPosturaPos,               nullptr,            &FrenaNula,        nullptr,               nullptr},
    {"CambiaPosturaTr",                &CambiaPosturaTr,                nullptr,            &FrenaNula,        nullptr,               nullptr},
    {"CambiaPosASaco",                 &CambiaPosASaco,                 nullptr,            &FrenaNula,        nullptr,               nullptr},
    {"SalDeVentana",                   &SalDeVentana,                   nullptr,            &FrenaNula,        nullptr,               nullptr},
    {"SalDeFSTChungo",                 &SalDeFSTChungo,                 nullptr,            &FrenaNula,        nullptr,               nullptr},
    {"VeADescPos",                     &VeADescPos,                     nullptr,            &FrenaNula,        nullptr,               nullptr},
    {"VeAAndar",                       &VeAAndar,                       nullptr,            &FrenaNula,        nullptr,               nullptr},
    {"VeANadar",                       &VeANadar,                       nullptr,            &FrenaNula,        nullptr,               nullptr},
    {"Zambullete",                     &Zambullete,                     nullptr,            &FrenaNula,        nullptr,               nullptr},
    {"SalDelAgua",                     &SalDelAgua,                     nullptr,            &FrenaNula,        nullptr,               nullptr},
    {"Teleport",                       &Teleport,                       nullptr,            &FrenaNula,        nullptr,               nullptr},
    {"VeAPuntoManejo",                 &VeAPuntoManejo,                 nullptr,            &FrenaNula,        nullptr,               nullptr},
    {"Gira",                           &Gira,                           nullptr,            &FrenaNula,        nullptr,               nullptr},
    {"GiraHaciaPos",                   &GiraHaciaPos,                   nullptr,            &FrenaNula,        nullptr,               nullptr},
    {"GiraEnHabitaculo",               &GiraEnHabitaculo,               nullptr,            &FrenaNula,        nullptr,               nullptr},
    {"SigueBicho",                     &VeAPuntoManejo,                 nullptr,            &FrenaNula,        nullptr,               nullptr},
    {"ReservaPosicion",                &ReservaPosicion,                nullptr,            &FrenaNula,        nullptr,               nullptr},
    {"OcupaPosicion",                  &OcupaPosicion,                  nullptr,            &FrenaNula,        nullptr,               nullptr},
    {"LiberaPosicion",                 &LiberaPosicion,                 nullptr,            &FrenaNula,        nullptr,               nullptr},
    {"LiberaPosicionCF",               &LiberaPosicionCF,               nullptr,            &FrenaNula,        nullptr,               nullptr},
    {"Sumerge",                        &Sumerge,                        nullptr,            &FrenaNula,        nullptr,               nullptr},
    {"Emerge",                         &Emerge,                         nullptr,            &FrenaNula,        nullptr,               nullptr},
    {"Frena",                          &Frena,                          nullptr,            &FrenaNula,        nullptr,               nullptr},
    {"FrenaPuntoManejo",               &FrenaPuntoManejo,               nullptr,            &FrenaNula,        nullptr,               nullptr},
    {"EsperaSecTr",                    &EsperaSecTr,                    &P::Suelta,            &P::Suelta,           &QuitaSecuenciaYSalta, nullptr},
    {"EsperaLlegaATr",                 &EsperaLlegaATr,                 &CancelaLlegaATr,   &FrenaLlegaATr,    &PausaMotor,           &ReanudaMotor},
    {"EsperaAtraviesaTr",              &EsperaAtraviesaTr,              &ParaYSuelta,       &FrenaNula,        &PausaMotor,           &ReanudaMotor},
    {"EsperaSecLibre",                 &EsperaSecTr,                    &P::QuitaSecuencia,    &P::QuitaSecuencia,   &QuitaSecuenciaYSalta, nullptr},
    {"EsperaTiempo",                   &EsperaTiempo,                   nullptr,            nullptr,           nullptr,               nullptr},
    {"Cumple",                         &Cumple,                         nullptr,            nullptr,           nullptr,               nullptr},
    {"EsperaMotor",                    &EsperaMotor,                    &ParaMotor,         &FrenaNula,        &PausaMotor,           &ReanudaMotor},
    {"EsperaFSTChungo",                &EsperaFSTChungo,                &ParaMotor,         &FrenaNula,        &PausaMotor,           &ReanudaMotor},
    {"EsperaPostura",                  &EsperaPostura,                  &ParaYConfirma,     &FrenaNula,        &PausaMotor,           &ReanudaMotor},
    {"EsperaPosturaSF",                &EsperaPosturaSF,                &ParaYConfirma,     &FrenaNula,        &PausaMotor,           &ReanudaMotor},
    {"EsperaDisparador",               &EsperaDisparador,               &CancelaDisparador, &FrenaNula,        &ReposoDisparador,     nullptr},
    {"PegateACulo",                    &PegateACulo,                    &CancelaRuta,       &FrenaRuta,        &PausaMotor,           &ReanudaMotor},
    {"EsperaPathTool",                 &EsperaPathTool,                 &CancelaRuta,       &FrenaRuta,        &PausaMotor,           &ReanudaMotor},
    {"EsperaPathToolParaSiVesDestino", &EsperaPathToolParaSiVesDestino, &CancelaRuta,       &FrenaRuta,        &PausaMotor,           &ReanudaMotor},
    {"EsperaPuntoManejo",              &EsperaPuntoManejo,              &CancelaAproximacion, &FrenaAproximacion, &PausaMotor,       &ReanudaMotor},
    {"EsperaFrenadaPT",                &EsperaPathTool,                 &CancelaRuta,       &FrenaRuta,        &PausaMotor,           &ReanudaMotor},
    {"EsperaFrenadaPM",                &EsperaPuntoManejo,              &CancelaAproximacion, &FrenaAproximacion, &PausaMotor,       &ReanudaMotor},
};
// clang-format on

const ProgramaMovimiento PasosMovimiento::PROGRAMAS[NUM_COMANDOS_MOVIMIENTO] = {
    Programa(C0),  Programa(C1),  Programa(C2),  Programa(C3),  Programa(C4),  Programa(C5),
    Programa(C6),  Programa(C7),  Programa(C8),  Programa(C9),  Programa(C10), Programa(C11),
    Programa(C12), Programa(C13), Programa(C14), Programa(C15), Programa(C16), Programa(C17),
    Programa(C18), Programa(C19), Programa(C20), Programa(C21), Programa(C22), Programa(C23),
};

uint8_t PasosMovimiento::GetPaso(int32_t comando, int32_t indice)
{
    if (comando < 0 || comando >= NUM_COMANDOS_MOVIMIENTO) return PM_NULA;
    const ProgramaMovimiento& p = PROGRAMAS[comando];
    return indice >= 0 && indice < p.numPasos ? p.pasos[indice] : uint8_t(PM_NULA);
}

int32_t PasosMovimiento::BuscaPaso(int32_t comando, uint8_t paso)
{
    if (comando < 0 || comando >= NUM_COMANDOS_MOVIMIENTO) return -1;
    const ProgramaMovimiento& p = PROGRAMAS[comando];
    for (int32_t i = 0; i < p.numPasos; ++i)
        if (p.pasos[i] == paso) return i;
    return -1;
}

void PasosMovimiento::CambiaComando(GestorMovimiento& g, int32_t comando)
{
    g.palabraEstado = (g.palabraEstado & GM_MASCARA_CONSERVA) | GM_BIT_EJECUTANDO;
    g.comando = comando;
}

void PasosMovimiento::RestauraPostura(GestorMovimiento& g)
{
    EstadoLogico* l = LogicoDe(g);
    if (!l) return;
    const int32_t postura = PosturaDe(g);
    if (postura == FST_ANDANDO && l->GetEstado() != EL_NORMAL)
        l->SetEstado(EL_NORMAL, nullptr);
    else if (postura == FST_AGACHADO && l->GetEstado() != EL_AGACHADO && l->GetEstado() != EL_TUMBADO)
        l->SetEstado(EL_AGACHADO, nullptr);
}

void PasosMovimiento::ConfirmaPostura(GestorMovimiento& g)
{
    EstadoLogico* l = LogicoDe(g);
    if (!l) return;
    Bicho* b = g.GetBicho();
    if (l->GetEstado() == EL_VIGILANDO_VENTANA) b->QuitaVentanaEnUso();
    l->ConfirmaEstado();
    if (l->GetEstado() == EL_VIGILANDO_VENTANA) b->SetVentanaEnUso(l->GetObjeto(), true);
}

void PasosMovimiento::QuitaSecuencia(GestorMovimiento& g)
{
    if (!(g.palabraEstado & GM_BIT_SECUENCIA)) return;
    if (g.GetBicho()) g.GetBicho()->QuitaAnimacion();
    g.palabraEstado &= ~GM_BIT_SECUENCIA;
}

uint32_t PasosMovimiento::LimitaAngulo(uint32_t angulo, const Bicho* referencia)
{
    if (!referencia) return angulo;
    const uint32_t base = MEDIA_VUELTA + referencia->GetAngulo();
    int32_t d = int32_t(angulo - base);
    if (d > GIRO_MAXIMO_PORTADOR) d = GIRO_MAXIMO_PORTADOR;
    if (d < -GIRO_MAXIMO_PORTADOR) d = -GIRO_MAXIMO_PORTADOR;
    return base + uint32_t(d);
}

uint32_t PasosMovimiento::Rumbo(float x0, float y0, float x1, float y1)
{
    const double a = std::atan2(double(y1) - double(y0), double(x1) - double(x0)) * BINARIO_POR_RADIAN;
    return uint32_t(int64_t(a));
}

uint32_t PasosMovimiento::PideRuta(GestorMovimiento& g)
{
    if (!g.GetPathTool()) return 1;
    const PosMundo& pos = g.posicionObjetivo;
    return g.GetPathTool()->PideRuta(pos.poligono, {pos.x, pos.y, pos.z}, g.velocidad, g.clase, g.corre, g.flagsRuta,
                                     g.margenLlegada, g.opcionSigue);
}

int32_t PasosMovimiento::EstadoMotor(GestorMovimiento& g)
{
    Motor* m = MotorDe(g);
    return m ? m->GetEstadoMovimiento() : MOV_BLOQUEADO;
}

// ---- Requesting a logical posture ----

bool GestorMovimiento::PideEstadoLogico(int32_t s, Bicho* o)
{
    EstadoLogico* l = bicho ? bicho->GetEstadoLogico() : nullptr;
    if (!l) return false;
    const int32_t actual = l->GetEstado();
    Bicho* hueco = nullptr;
    if (actual == EL_VENTANA_ABAJO || actual == EL_VENTANA_LATERAL || actual == EL_VIGILANDO_VENTANA ||
        actual == EL_BUSCANDO_EN_VENTANA)
        hueco = l->GetVentana() ? l->GetObjeto() : nullptr;
    if (hueco) {
        const bool cierra = s == EL_AGACHADO || s == EL_PARAPETADO_ABAJO || s == EL_PARAPETADO_LATERAL ||
                            s == EL_PARAPETADO_DE_PIE || s < 3 || s > 11;
        if (cierra && IsHuecoAbierto(hueco)) CierraHueco(hueco);
    }
    if (o && o->GetTipoCompor() == TIPO_COMPOR_VENTANA && !hueco && IsEstadoHueco(s)) {
        if (IsHuecoAbierto(o)) return false;
        AbreHueco(o);
    }
    if (s == actual && o == l->GetObjeto()) return true;
    l->SolicitaEstado(s, o);
    if (Motor* m = bicho->GetMotor()) m->CambiaPostura(uint32_t(EstadoLogico::GetCodigoPostura(s)), o);
    return true;
}
