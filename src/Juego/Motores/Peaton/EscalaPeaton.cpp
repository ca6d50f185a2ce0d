// Ladders and climbable walls: getting on, climbing, leaving at either end, and the wounded fall.
//
// A wall is climbed like a ladder without a ladder entity (`escalaEnUso` null): its edge is
// `tramoEscala`, whose own polygon is the floor at the foot and whose neighbour the floor beyond
// the top. A wall never reads ladder data: what only a ladder has (exits, a fence, a window)
// makes no branch for it, and a change of direction on it is refused. The ladder's record and its
// three occupant counts come from the ladder services (SoportesPeaton.h); every way of leaving
// gives back the count the character was in, so the counts end as they began.
#include <cmath>

#include "Juego/Animadores/IndicesAnimacion.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ServiciosColocacion.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Motores/Peaton/MotorPeaton.h"
#include "Juego/Motores/Peaton/SoportesPeaton.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "base/AngulosBinarios.h"

namespace {

constexpr uint32_t GRADO = 11930464u;  // one degree in binary units
constexpr uint32_t MEDIA_VUELTA = 0x80000000u;
constexpr float PASO_POR_DEFECTO = 2.0f;  // a step of -1 asks for it
constexpr float FRENTE_TRAMO = 12.0f;  // the grab point and the fence jump, in front of the edge
constexpr float BAJO_CIMA_VALLA = 67.82f;  // a ladder at a fence is climbed to this below its top
constexpr float BAJO_CIMA_VENTANA = 50.0f;  // a window or hatch ladder
constexpr float ENTRADA_ARRIBA_VALLA = 37.82f;  // getting on from the top, at a fence
constexpr float ENTRADA_ARRIBA = 54.1f;  // getting on from the top, any other ladder
constexpr float EXTRA_AUTOMATICA = 35.99f;  // an automatic ladder at a fence goes lower still
constexpr float FIN_SALTO_VALLA = -16.955f;  // the fence jump's end and apex
constexpr float CIMA_SALTO_VALLA = 35.99f;
constexpr float MARGEN_FIN = 2.0f;  // a climb ends this close to its target height
constexpr float TRAS_SALIDA = 22.0f;  // the display behind a top exit; the wall's exit beyond its edge
constexpr float SUELO_VENTANA = 3.0f;  // a floor this little below the inside of a window counts
constexpr float VELOCIDAD_ENTRADA = 8.0f;  // the animation speed while getting on or off

// Layer-3 codes while climbing, layer-4 codes while still.
constexpr int32_t SUBE_ESCALA = 31;
constexpr int32_t SUBE_MURO = 32;
constexpr int32_t BAJA_ESCALA = 33;
constexpr int32_t BAJA_MURO = 34;
constexpr int32_t SUBE_SABANA = 35;
constexpr int32_t BAJA_SABANA = 36;
constexpr int32_t ESCALA_SIN_ANIMACIONES = 37;
constexpr int32_t QUIETO_ESCALA = 11;
constexpr int32_t QUIETO_SABANA = 12;

constexpr int32_t TIPO_ESCALA_FIJA = 3;
constexpr int32_t TIPO_ESCALA_PORTATIL = 70;
constexpr int32_t TIPO_ESCALA_SABANA = 122;
constexpr int32_t TIPO_ACCESO_ESCALA = 54;

bool IsTipoEscala(int32_t tipo)
{
    return tipo == TIPO_ESCALA_FIJA || tipo == TIPO_ESCALA_PORTATIL || tipo == TIPO_ESCALA_SABANA;
}

// The heading that faces the edge from its own polygon: the angle of (dy, -dx).
uint32_t AnguloFrenteTramo(const TramoPoligono& t) { return static_cast<uint32_t>(AnguloDeVector(t.dy, -t.dx)); }

Punto2D Plano(const Vector3D& v) { return {v.x, v.y}; }

float AlturaSuelo(const PoligonoMapa* p, float x, float y, float porDefecto)
{
    return p != nullptr ? p->GetAlturaEn(x, y) : porDefecto;
}

// The floor beyond a wall's top: the edge's neighbour.
PoligonoMapa* PoligonoLejano(const TramoPoligono* t)
{
    if (t == nullptr) return nullptr;
    if (t->vecino != nullptr) return t->vecino;
    return t->gemelo != nullptr ? t->gemelo->poligono : nullptr;
}

}  // namespace

// The family's shared pieces, friends of the motor so that they read its fields by name.
struct EscalaPeaton {
    static ServiciosSoportePeaton& Soportes() { return GetServiciosSoportePeaton(); }

    // The ladder's record; null on a wall.
    static const DatosEscalaMotor* Datos(const MotorPeaton& m)
    {
        return m.escalaEnUso != nullptr ? Soportes().GetDatosEscala(m.escalaEnUso) : nullptr;
    }
    static void Anade(MotorPeaton& m, int32_t cuenta)
    {
        if (m.escalaEnUso != nullptr) Soportes().AnadeOcupante(m.escalaEnUso, false, cuenta);
    }
    static void Quita(MotorPeaton& m, int32_t cuenta)
    {
        if (m.escalaEnUso != nullptr) Soportes().QuitaOcupante(m.escalaEnUso, false, cuenta);
    }
    static int32_t CuentaMarcha(const MotorPeaton& m)
    {
        return m.subiendoGarfio ? OCUPANTES_SUBIENDO : OCUPANTES_BAJANDO;
    }
    static bool ConAnimacionesEscala(const MotorPeaton& m) { return (m.capacidades & CAP_ESCALA) != 0; }
    static bool ConAnimacionesMuro(const MotorPeaton& m) { return (m.capacidades & CAP_MURO) != 0; }
    static float AlturaDesplazamiento(MotorPeaton& m, int32_t animacion)
    {
        Vector3D d;
        if (m.bicho != nullptr) m.bicho->GetDesplazamientoAnimacion(animacion, d);
        return d.z;
    }
    static bool MismaEscena(const MotorPeaton& m)
    {
        return m.escalaEnUso == nullptr || m.escalaEnUso->GetEscenario() == m.bicho->GetEscenario();
    }
    // Half the countdown, 1 when it is 1.
    static void MarcaMitad(MotorPeaton& m) { m.marcaCuenta = m.cuentaAnimacion <= 1 ? 1 : m.cuentaAnimacion / 2; }

    static int32_t CodigoSubida(const MotorPeaton& m, const DatosEscalaMotor* d)
    {
        if (d == nullptr) return ConAnimacionesMuro(m) ? SUBE_MURO : 0;
        if (!ConAnimacionesEscala(m)) return ESCALA_SIN_ANIMACIONES;
        return d->sabana ? SUBE_SABANA : SUBE_ESCALA;
    }
    static int32_t CodigoBajada(const MotorPeaton& m, const DatosEscalaMotor* d)
    {
        if (d == nullptr) return ConAnimacionesMuro(m) ? BAJA_MURO : 0;
        if (!ConAnimacionesEscala(m)) return ESCALA_SIN_ANIMACIONES;
        return d->sabana ? BAJA_SABANA : BAJA_ESCALA;
    }
    static int32_t CodigoQuieto(const DatosEscalaMotor* d)
    {
        return d != nullptr && d->sabana ? QUIETO_SABANA : QUIETO_ESCALA;
    }

    // Climbing up when the character stands nearer the foot's floor than the top's.
    static uint8_t Direccion(const MotorPeaton& m, const DatosEscalaMotor* d)
    {
        const Vector3D& p = m.bicho->GetPosicion();
        float abajo = 0.0f, arriba = 0.0f;
        if (d != nullptr) {
            abajo = AlturaSuelo(d->poligonoAbajo, d->puntoAbajo.x, d->puntoAbajo.y, d->puntoAbajo.z);
            arriba = AlturaSuelo(d->poligonoArriba, d->puntoArriba.x, d->puntoArriba.y, d->puntoArriba.z);
        } else {
            abajo = AlturaSuelo(m.tramoEscala->poligono, p.x, p.y, p.z);
            arriba = AlturaSuelo(PoligonoLejano(m.tramoEscala), p.x, p.y, p.z);
        }
        return std::fabs(p.z - abajo) < std::fabs(p.z - arriba) ? 1 : 0;
    }
    // The facing heading: the edge's, reversed getting on a ladder at a fence from the top.
    static uint32_t Frente(const MotorPeaton& m, const DatosEscalaMotor* d)
    {
        if (d != nullptr && d->colgadaDeVentana) return m.escalaEnUso->GetAngulo() + MEDIA_VUELTA;
        uint32_t f = AnguloFrenteTramo(*m.tramoEscala);
        if (d != nullptr && d->enValla && !m.subiendoGarfio) f += MEDIA_VUELTA;
        return f;
    }

    static void CalculaPuntoAgarre(MotorPeaton& m, bool subiendo);
    static void PreparaSaltoValla(MotorPeaton& m);
    static void EntraEscalaAbajo(MotorPeaton& m);
    static void EntraEscalaArriba(MotorPeaton& m);
    static void EntraEscalaArribaAcceso(MotorPeaton& m);
    static void EntraEscalaAbajoAcceso(MotorPeaton& m);
    static void EntraValla(MotorPeaton& m);
    static void EnEscala(MotorPeaton& m);
    static void QuedaQuieto(MotorPeaton& m, const DatosEscalaMotor* d);
    static void EnEscalaDesdeArriba(MotorPeaton& m);
    static void EnEscalaDesdeValla(MotorPeaton& m);
    static void PasoEscalada(MotorPeaton& m);
    static void SaleEscalaArriba(MotorPeaton& m);
    static void SaleEscalaArribaPunto(MotorPeaton& m, const DatosEscalaMotor& d);
    static void TerminaSalidaArribaPunto(MotorPeaton& m, const DatosEscalaMotor& d);
    static void CompletaSalidaArriba(MotorPeaton& m);
    static void SaleMuroArriba(MotorPeaton& m);
    static void SaleEscalaPorValla(MotorPeaton& m);
    static void ColocaArribaValla(MotorPeaton& m);
    static void CompletaSalidaValla(MotorPeaton& m);
    static void SaleEscalaAbajo(MotorPeaton& m);
    static void TerminaSalidaAbajoPunto(MotorPeaton& m, const DatosEscalaMotor& d);
    static void CompletaSalidaAbajo(MotorPeaton& m);
    static void NadaAlPie(MotorPeaton& m);
    static void TerminaEnSuelo(MotorPeaton& m, int32_t cuenta);
    static void Cae(MotorPeaton& m);
    static float Fondo(MotorPeaton& m, const DatosEscalaMotor* d);
    // The wounded fall's stages: asked even of a helpless character, their length the countdown.
    static void PidePrincipal(MotorPeaton& m, int32_t animacion)
    {
        m.peticion.PideUnaVez(animacion);
        m.animacionActual = animacion;
        m.cuentaAnimacion = m.bicho->GetFramesAnimacion(animacion);
    }
};

// ---- Getting on (from below, from the top, through an access point, from a fence) ---------------

void EscalaPeaton::CalculaPuntoAgarre(MotorPeaton& m, bool subiendo)
{
    Bicho* b = m.bicho;
    const DatosEscalaMotor* d = Datos(m);
    const Vector3D p = b->GetPosicion();
    const bool ventana = d != nullptr && d->colgadaDeVentana && d->ventana != nullptr;
    const bool arribaPortatil = d != nullptr && !subiendo && d->IsPortatilSimple();
    if (ventana) {
        m.destino.destino = d->puntoAbajo;
        m.destino.poligono = d->poligonoAbajo;
        m.alturaSalidaArriba = d->altura + d->alturaInferior - BAJO_CIMA_VENTANA;
    } else if (d != nullptr && d->enValla) {
        m.destino.destino = arribaPortatil ? d->puntoArriba : d->puntoAbajo;
        m.destino.poligono = arribaPortatil ? d->poligonoArriba : d->poligonoAbajo;
        m.alturaSalidaArriba = d->puntoArriba.z - BAJO_CIMA_VALLA;
        b->SetEstadoFisico(FST_ESCALANDO);
        if (!subiendo) m.destino.angulo += MEDIA_VUELTA;
    } else if (d != nullptr && d->accesoEscotilla) {
        m.destino.destino = d->puntoArriba;
        m.destino.poligono = d->poligonoArriba;
        m.alturaSalidaArriba = d->puntoArriba.z - BAJO_CIMA_VENTANA;
        b->SetEstadoFisico(FST_ESCALANDO);
    } else if (d != nullptr) {
        m.destino.destino = d->puntoAbajo;
        m.destino.poligono = d->poligonoAbajo;
        m.alturaSalidaArriba = d->altura + d->alturaInferior - AlturaDesplazamiento(m, ANIM_SAL_ESCALA_POR_ARRIBA);
        b->SetEstadoFisico(FST_ESCALANDO);
    } else {
        // A wall: in front of the edge at the character's foot point on it.
        const TramoPoligono& t = *m.tramoEscala;
        const Punto2D pie = ProyectaPuntoEnTramo(Plano(p), t);
        const Punto2D frente = GetPuntoFrenteTramo(t, pie, FRENTE_TRAMO);
        m.destino.destino = {frente.x, frente.y, AlturaSuelo(t.poligono, frente.x, frente.y, p.z)};
        m.destino.poligono = t.poligono;
        const int32_t salida = m.salidaPorValla ? ANIM_SAL_MURO_POR_VALLA : ANIM_SAL_MURO_POR_ARRIBA;
        m.alturaSalidaArriba = AlturaSuelo(PoligonoLejano(&t), pie.x, pie.y, p.z) - AlturaDesplazamiento(m, salida);
        b->SetEstadoFisico(FST_COGIENDO_MURO);
    }
    // The height the climb ends at, and the height of the grab point.
    Vector3D& q = m.destino.destino;
    if (subiendo) {
        m.posReferencia.z = m.alturaSalidaArriba;
    } else if (ventana) {
        m.posReferencia.z = d->sabana
                                ? d->alturaInferior
                                : AlturaSuelo(d->poligonoAbajo, d->puntoAbajo.x, d->puntoAbajo.y, d->puntoAbajo.z);
        q.z = m.alturaSalidaArriba;
    } else if (d != nullptr) {
        m.posReferencia.z =
            d->IsSabanaOEscotilla() ? d->alturaInferior : AlturaSuelo(m.tramoEscala->poligono, q.x, q.y, q.z);
        q.z = (!MismaEscena(m) || d->accesoEscotilla) ? d->puntoArriba.z : p.z;
    } else {
        m.posReferencia.z = AlturaSuelo(m.tramoEscala->poligono, q.x, q.y, q.z);
        q.z = p.z;
    }
    m.posReferencia.x = q.x;
    m.posReferencia.y = q.y;
    if (ventana) {
        m.destino.poligono = d->poligonoAbajo;
    } else if (!arribaPortatil && m.tramoEscala != nullptr) {
        m.destino.poligono = m.tramoEscala->poligono;
    }
}

void EscalaPeaton::PreparaSaltoValla(MotorPeaton& m)
{
    const TramoPoligono& t = *m.tramoEscala;
    const Vector3D& p = m.bicho->GetPosicion();
    const Punto2D q = ProyectaPuntoEnTramo(Plano(p), t);
    const float d = std::hypot(p.x - q.x, p.y - q.y);
    const float largo = std::hypot(t.dx, t.dy);
    // Along the edge's inward normal, toward the foot.
    const Punto2D normal = largo > 0.0f ? Punto2D{-t.dy / largo, t.dx / largo} : Punto2D{0.0f, 0.0f};
    const Punto2D salto{normal.x * (d + FRENTE_TRAMO), normal.y * (d + FRENTE_TRAMO)};
    m.anguloSaltoValla = static_cast<uint32_t>(AnguloDeVector(salto.x, salto.y)) + MEDIA_VUELTA;
    const Punto2D frente = GetPuntoFrenteTramo(t, q, FRENTE_TRAMO);
    m.posReferencia = {frente.x, frente.y, AlturaSuelo(t.poligono, frente.x, frente.y, p.z)};
    int32_t e = m.bicho->GetFrameEventoAnimacion(ANIM_INC_ESCALA_POR_VALLA, nullptr);
    if (e <= 0) e = 1;
    m.pasoSalto = {salto.x / static_cast<float>(e), salto.y / static_cast<float>(e)};
    m.zInicioSalto = p.z;
    MotorPeaton::CalculaParabola(d + FRENTE_TRAMO, FIN_SALTO_VALLA, CIMA_SALTO_VALLA, &m.coefSaltoA, &m.coefSaltoB);
}

void EscalaPeaton::EntraEscalaAbajo(MotorPeaton& m)
{
    const DatosEscalaMotor* d = Datos(m);
    Anade(m, m.seguirSubiendo ? OCUPANTES_SUBIENDO : OCUPANTES_QUIETOS);
    m.SetEstado(EP_ESCALA_ENTRA_ABAJO);
    Bicho* b = m.bicho;
    const PoligonoMapa* suelo = b->GetPoligono();
    if (suelo != nullptr && suelo->tipoTerreno == TERRENO_AGUA) {
        // From the water the character is on the ladder at once.
        EnEscala(m);
        b->QuitaPosAnimForzada();
        b->QuitaPosAnimMotor();
        b->PonAnimacionCapa4(CodigoQuieto(d));
        m.estado = MOV_TERMINADO;
        b->SetVelocidadAnimacion(VELOCIDAD_ENTRADA);
        return;
    }
    if (m.escalaEnUso != nullptr) {
        // A ladder that links scenes keeps the countdown it has.
        m.PonAnimacionMotor(ANIM_INC_ESCALA_DESDE_ABAJO, MismaEscena(m) ? -1 : 0);
    } else if (ConAnimacionesMuro(m)) {
        m.PonAnimacionMotor(ANIM_INC_MURO_DESDE_ABAJO, -1);
    } else {
        m.cuentaAnimacion = 1;
    }
    m.estado = MOV_EN_CURSO;
    b->SetVelocidadAnimacion(VELOCIDAD_ENTRADA);
}

void EscalaPeaton::EntraEscalaAbajoAcceso(MotorPeaton& m)
{
    m.SetEstado(EP_ESCALA_ENTRA_ABAJO_ACCESO);
    if (m.escalaEnUso != nullptr) {
        m.PonAnimacionMotor(ANIM_INC_ESCALA_DESDE_ABAJO, -1);
    } else if (ConAnimacionesMuro(m)) {
        m.PonAnimacionMotor(ANIM_INC_MURO_DESDE_ABAJO, -1);
    } else {
        m.cuentaAnimacion = 1;
    }
    MarcaMitad(m);
    m.bicho->SetVelocidadAnimacion(VELOCIDAD_ENTRADA);
}

void EscalaPeaton::EntraEscalaArriba(MotorPeaton& m)
{
    m.SetEstado(EP_ESCALA_ENTRA_ARRIBA);
    m.bicho->SetEstadoFisico(FST_ESCALANDO);
    if (m.escalaEnUso != nullptr) {
        m.PonAnimacionMotor(ANIM_INC_ESCALA_DESDE_ARRIBA, MismaEscena(m) ? -1 : 0);
    } else if (ConAnimacionesMuro(m)) {
        m.PonAnimacionMotor(ANIM_INC_MURO_DESDE_ARRIBA, -1);
    } else {
        m.cuentaAnimacion = 1;
    }
    m.bicho->SetVelocidadAnimacion(VELOCIDAD_ENTRADA);
}

void EscalaPeaton::EntraEscalaArribaAcceso(MotorPeaton& m)
{
    Bicho* b = m.bicho;
    m.SetEstado(EP_ESCALA_ENTRA_ARRIBA_ACCESO);
    b->SetEstadoFisico(FST_ANDANDO);
    m.PonAnimacionMotor(ANIM_INC_ESCALA_DESDE_ARRIBA, -1);
    const Vector3D& p = b->GetPosicion();
    const float a = UnidadesARadianes(static_cast<int32_t>(b->GetAngulo()));
    b->SetPosAnimMotor({p.x - TRAS_SALIDA * std::cos(a), p.y - TRAS_SALIDA * std::sin(a), p.z});
    m.peticion.Aplica();
    MarcaMitad(m);
    b->SetVelocidadAnimacion(VELOCIDAD_ENTRADA);
}

void EscalaPeaton::EntraValla(MotorPeaton& m)
{
    Bicho* b = m.bicho;
    m.SetEstado(EP_ESCALA_ENTRA_VALLA);
    b->SetEstadoFisico(FST_ESCALANDO);
    m.PonAnimacionMotor(ANIM_INC_ESCALA_POR_VALLA, -1);
    m.framesSalto = b->GetFrameEventoAnimacion(ANIM_INC_ESCALA_POR_VALLA, nullptr);
    if (m.framesSalto <= 0) m.framesSalto = 1;
    m.marcaCuenta = m.cuentaAnimacion - m.framesSalto;
    m.tickSalto = 0;
    m.anguloDestino = m.anguloSaltoValla;
    b->SetVelocidadAnimacion(VELOCIDAD_ENTRADA);
    b->SetPosAnimMotor(b->GetPosicion());
    m.estado = MOV_EN_CURSO;
}

void EscalaPeaton::QuedaQuieto(MotorPeaton& m, const DatosEscalaMotor* d)
{
    m.peticion.PonCapa2(0);
    m.peticion.PonBase(CodigoQuieto(d));
    m.bicho->SetEstadoFisico(FST_ESCALANDO);
    m.SetEstado(EP_ESCALA_QUIETO);
    m.movimientoLibre = 0;
    m.estado = MOV_TERMINADO;
}

void EscalaPeaton::EnEscala(MotorPeaton& m)
{
    m.actividad = ACT_ESCALA;
    m.QuitaAnimacionMotor();
    const DatosEscalaMotor* d = Datos(m);
    if (m.escalaEnUso == nullptr) {
        if (ConAnimacionesMuro(m)) m.peticion.PonCapa2(SUBE_MURO);
        m.bicho->SetEstadoFisico(FST_ESCALANDO_MURO);
        m.SetEstado(EP_ESCALA_MOVIENDO);
    } else if (!m.seguirSubiendo) {
        QuedaQuieto(m, d);
    } else {
        m.peticion.PonCapa2(CodigoSubida(m, d != nullptr ? d : nullptr));
        m.bicho->SetEstadoFisico(FST_ESCALANDO);
        m.SetEstado(EP_ESCALA_MOVIENDO);
    }
}

void EscalaPeaton::EnEscalaDesdeArriba(MotorPeaton& m)
{
    Bicho* b = m.bicho;
    b->QuitaPosAnimMotor();
    b->QuitaPosAnimForzada();
    m.QuitaAnimacionMotor();
    const DatosEscalaMotor* d = Datos(m);
    if (d != nullptr) {
        const Vector3D& p = b->GetPosicion();
        const float bajo = d->enValla ? ENTRADA_ARRIBA_VALLA : ENTRADA_ARRIBA;
        m.destino.destino = {p.x, p.y, d->puntoArriba.z - bajo};
        m.destino.poligono = d->poligonoAbajo;
        m.destino.angulo = b->GetAngulo();
        b->SetPosicion(m.destino.destino, m.destino.poligono, m.destino.angulo);
        b->SetEstadoFisico(FST_ESCALANDO);
        m.peticion.PonCapa2(CodigoBajada(m, d));
        m.AplicaPaso();
    } else {
        if (ConAnimacionesMuro(m)) m.peticion.PonCapa2(BAJA_MURO);
        b->SetEstadoFisico(FST_ESCALANDO_MURO);
    }
    m.SetEstado(EP_ESCALA_MOVIENDO);
}

void EscalaPeaton::EnEscalaDesdeValla(MotorPeaton& m)
{
    Bicho* b = m.bicho;
    const DatosEscalaMotor* d = Datos(m);
    if (d == nullptr) {
        m.FinalizaMovimiento();
        return;
    }
    float z = d->altura + m.posReferencia.z - BAJO_CIMA_VALLA;
    if (d->automatica) z -= EXTRA_AUTOMATICA;
    m.destino.destino = {m.posReferencia.x, m.posReferencia.y, z};
    m.destino.poligono = d->poligonoAbajo;
    m.destino.angulo = m.anguloDestino;
    b->SetPosicion(m.destino.destino, m.destino.poligono, m.destino.angulo);
    b->SetVelocidadAnimacion(m.velocidadAnimacion);
    b->QuitaPosAnimMotor();
    m.QuitaAnimacionMotor();
    m.peticion.PonCapa2(CodigoBajada(m, d));
    b->SetEstadoFisico(FST_ESCALANDO);
    m.posReferencia.z = d->IsSabanaOEscotilla()
                            ? d->alturaInferior
                            : AlturaSuelo(m.destino.poligono, m.destino.destino.x, m.destino.destino.y, z);
    m.SetEstado(EP_ESCALA_MOVIENDO);
    m.AplicaPaso();
}

// ---- Climbing and leaving ------------------------------------------------------------------------

void EscalaPeaton::PasoEscalada(MotorPeaton& m)
{
    const Vector3D& p = m.bicho->GetPosicion();
    const float dz = m.subiendoGarfio ? m.pasoEscala : -m.pasoEscala;
    m.destino.destino = {p.x, p.y, p.z + dz};
    m.destino.poligono = m.bicho->GetPoligono();
    m.destino.angulo = m.bicho->GetAngulo();
    m.destino.pasoAngulo = 0;
    m.destino.dx = m.destino.dy = 0.0f;
    m.velocidadVertical = dz;
}

float EscalaPeaton::Fondo(MotorPeaton& m, const DatosEscalaMotor* d)
{
    if (d != nullptr && d->IsSabanaOEscotilla()) return d->alturaInferior;
    return AlturaSuelo(m.bicho->GetPoligono(), m.posReferencia.x, m.posReferencia.y, m.bicho->GetPosicion().z);
}

// The common end of every way off onto a floor: the count given back, the ladder let go.
void EscalaPeaton::TerminaEnSuelo(MotorPeaton& m, int32_t cuenta)
{
    m.actividad = ACT_LIBRE;
    m.ActualizaTipoSuelo();
    m.PideAnimacionReposo();
    m.PonEstadoFinalizando();
    m.MarcaLlegado();
    Quita(m, cuenta);
    m.escalaEnUso = nullptr;
    m.bicho->SetVelocidadAnimacion(m.velocidadAnimacion);
}

void EscalaPeaton::SaleEscalaArriba(MotorPeaton& m)
{
    m.SetEstado(EP_ESCALA_SALE_ARRIBA);
    if (m.escalaEnUso != nullptr) {
        m.PonAnimacionMotor(ANIM_SAL_ESCALA_POR_ARRIBA, -1);
    } else if (ConAnimacionesMuro(m)) {
        m.PonAnimacionMotor(ANIM_SAL_MURO_POR_ARRIBA, -1);
    } else {
        m.cuentaAnimacion = 1;
    }
    MarcaMitad(m);
}

void EscalaPeaton::SaleEscalaArribaPunto(MotorPeaton& m, const DatosEscalaMotor& d)
{
    m.SetEstado(EP_ESCALA_SALE_ARRIBA_2);
    const SalidaEscala& s = d.salidaArriba;
    m.bicho->SetPosicion(s.posicion, s.poligono, s.angulo);
    const float a = UnidadesARadianes(static_cast<int32_t>(s.angulo));
    m.bicho->SetPosAnimMotor(
        {s.posicion.x - TRAS_SALIDA * std::cos(a), s.posicion.y - TRAS_SALIDA * std::sin(a), s.posicion.z});
}

void EscalaPeaton::TerminaSalidaArribaPunto(MotorPeaton& m, const DatosEscalaMotor& d)
{
    m.QuitaAnimacionMotor();
    m.bicho->QuitaPosAnimMotor();
    m.bicho->QuitaPosAnimForzada();
    m.destino.destino = d.salidaArriba.posicion;
    m.destino.poligono = d.salidaArriba.poligono;
    m.destino.angulo = d.salidaArriba.angulo;
    m.AplicaPaso();
    TerminaEnSuelo(m, OCUPANTES_SUBIENDO);
}

void EscalaPeaton::CompletaSalidaArriba(MotorPeaton& m)
{
    const DatosEscalaMotor* d = Datos(m);
    if (d != nullptr && d->IsConSalidaArriba()) {
        SaleEscalaArribaPunto(m, *d);
        TerminaSalidaArribaPunto(m, *d);
        return;
    }
    m.QuitaAnimacionMotor();
    SaleMuroArriba(m);
    m.MarcaLlegado();
}

void EscalaPeaton::SaleMuroArriba(MotorPeaton& m)
{
    Bicho* b = m.bicho;
    const DatosEscalaMotor* d = Datos(m);
    const TramoPoligono* e = d != nullptr ? d->tramoArriba : nullptr;
    if (e == nullptr && m.tramoEscala != nullptr) e = m.tramoEscala->gemelo;
    PoligonoMapa* poligono = e != nullptr ? e->poligono : nullptr;
    if (poligono == nullptr) {
        // Nowhere beyond the top: the climb ends where it stands.
        m.FinalizaMovimiento();
        return;
    }
    const Vector3D p = b->GetPosicion();
    const float largo = std::hypot(e->dx, e->dy);
    const Punto2D n = largo > 0.0f ? Punto2D{-e->dy / largo, e->dx / largo} : Punto2D{0.0f, 0.0f};
    const Punto2D delta{n.x * TRAS_SALIDA, n.y * TRAS_SALIDA};
    float x = p.x + delta.x, y = p.y + delta.y;
    if (!poligono->ContienePunto(x, y)) {
        const float t = poligono->CruceRecta(Plano(p), delta, nullptr);
        if (t >= 0.0f) {
            x = p.x + t * delta.x;
            y = p.y + t * delta.y;
        }
        poligono->AcercaAlCentro(x, y);
    }
    m.destino.destino = {x, y, poligono->GetAlturaEn(x, y)};
    m.destino.poligono = poligono;
    m.destino.angulo = b->GetAngulo();
    m.destino.pasoAngulo = 0;
    b->QuitaPosAnimMotor();
    b->QuitaPosAnimForzada();
    m.AplicaPaso();
    TerminaEnSuelo(m, OCUPANTES_SUBIENDO);
}

void EscalaPeaton::SaleEscalaPorValla(MotorPeaton& m)
{
    m.SetEstado(EP_ESCALA_SALE_VALLA);
    m.bicho->SetEstadoFisico(FST_ANDANDO);
    m.actividad = ACT_LIBRE;
    m.modoSuelo = SUELO_TIERRA;
    m.PonAnimacionMotor(ANIM_SAL_ESCALA_POR_VALLA, -1);
    int32_t e = m.bicho->GetFrameEventoAnimacion(ANIM_SAL_ESCALA_POR_VALLA, nullptr);
    if (e <= 0) e = 1;
    m.marcaCuenta = m.cuentaAnimacion - e;
    m.velocidadVertical = BAJO_CIMA_VALLA / static_cast<float>(e);
}

void EscalaPeaton::ColocaArribaValla(MotorPeaton& m)
{
    const DatosEscalaMotor* d = Datos(m);
    if (d == nullptr) return;
    m.destino.destino = d->puntoArriba;
    m.destino.destino.z = AlturaSuelo(d->poligonoArriba, d->puntoArriba.x, d->puntoArriba.y, d->puntoArriba.z);
    m.destino.poligono = d->poligonoArriba;
    m.AplicaPaso();
}

void EscalaPeaton::CompletaSalidaValla(MotorPeaton& m)
{
    ColocaArribaValla(m);
    m.QuitaAnimacionMotor();
    TerminaEnSuelo(m, OCUPANTES_SUBIENDO);
    m.bicho->QuitaPosAnimMotor();
    m.movimientoLibre = 1;
}

void EscalaPeaton::SaleEscalaAbajo(MotorPeaton& m)
{
    m.SetEstado(EP_ESCALA_SALE_ABAJO);
    m.modoSuelo = SUELO_TIERRA;
    m.actividad = ACT_LIBRE;
    m.bicho->SetEstadoFisico(FST_ANDANDO);
    if (m.escalaEnUso != nullptr) {
        m.PonAnimacionMotor(ANIM_SAL_ESCALA_POR_ABAJO, -1);
    } else if (ConAnimacionesMuro(m)) {
        m.PonAnimacionMotor(ANIM_SAL_MURO_POR_ABAJO, -1);
    } else {
        m.cuentaAnimacion = 1;
    }
    MarcaMitad(m);
}

void EscalaPeaton::TerminaSalidaAbajoPunto(MotorPeaton& m, const DatosEscalaMotor& d)
{
    m.QuitaAnimacionMotor();
    m.bicho->QuitaPosAnimMotor();
    m.bicho->QuitaPosAnimForzada();
    m.destino.destino = d.salidaAbajo.posicion;
    m.destino.poligono = d.salidaAbajo.poligono;
    m.destino.angulo = d.salidaAbajo.angulo;
    m.AplicaPaso();
    TerminaEnSuelo(m, OCUPANTES_BAJANDO);
}

void EscalaPeaton::CompletaSalidaAbajo(MotorPeaton& m)
{
    if (!m.encaraEscalas && m.escalaEnUso != nullptr) {
        m.destino.angulo = m.escalaEnUso->GetAngulo();
        m.destino.pasoAngulo = 0;
        m.AplicaGiro();
    }
    m.QuitaAnimacionMotor();
    TerminaEnSuelo(m, OCUPANTES_BAJANDO);
}

void EscalaPeaton::NadaAlPie(MotorPeaton& m)
{
    // Off the ladder into the water: no leaving animation.
    Quita(m, OCUPANTES_BAJANDO);
    m.escalaEnUso = nullptr;
    m.bicho->SetVelocidadAnimacion(m.velocidadAnimacion);
    m.QuitaAnimacionMotor();
    m.peticion.PonCapa2(0);
    m.SetEstado(EP_NORMAL);
    m.actividad = ACT_LIBRE;
    m.modoSuelo = SUELO_TIERRA;
    m.EntraANadar(m.bicho->GetPosicion(), m.bicho->GetPoligono());
    m.estado = MOV_TERMINADO;
}

void EscalaPeaton::Cae(MotorPeaton& m)
{
    m.SetBloqueo(true);
    m.EmpiezaCaida();
    m.estado = MOV_EN_CURSO;
}

// ---- The operations ------------------------------------------------------------------------------

bool MotorPeaton::CogeEscalaEnRuta(Bicho* escala, int32_t seguir, float paso)
{
    if (inmovilizado) return false;
    finPendiente = 0;
    const DatosEscalaMotor* d = escala != nullptr ? GetServiciosSoportePeaton().GetDatosEscala(escala) : nullptr;
    const int32_t tipo = escala != nullptr ? escala->GetTipoCompor() : 0;
    const bool tipoValido = tipo == TIPO_ESCALA_FIJA || ((tipo == TIPO_ESCALA_PORTATIL || tipo == TIPO_ESCALA_SABANA) &&
                                                         d != nullptr && d->IsFija());
    if (bicho == nullptr || actividad != ACT_LIBRE || d == nullptr || !tipoValido) {
        FinalizaMovimiento();
        return false;
    }
    const bool ventana = d->colgadaDeVentana != 0;
    if (!ventana && (d->tramo == nullptr || d->tramo->gemelo == nullptr)) {
        FinalizaMovimiento();
        return false;
    }
    escalaEnUso = escala;
    pasoEscala = paso == -1.0f ? PASO_POR_DEFECTO : paso;
    seguirSubiendo = seguir != 0 ? 1 : 0;
    salidaPorValla = 0;
    tramoEscala = ventana ? nullptr : d->tramo;
    subiendoGarfio = ventana ? 1 : EscalaPeaton::Direccion(*this, d);
    const bool subiendo = subiendoGarfio != 0;
    // The fence jump is prepared first: the grab point's climb target below must not be
    // overwritten by the jump's landing point, or the climb would end as soon as it began.
    if (tramoEscala != nullptr) EscalaPeaton::PreparaSaltoValla(*this);
    const uint32_t f = EscalaPeaton::Frente(*this, d);
    const uint32_t v = DiferenciaAngulos(f, bicho->GetAngulo());
    // Onto a ladder at a fence from the top the character jumps from the top point, facing or
    // not (a grab point at the foot would leave it hanging in the air above the foot).
    const bool vallaArriba = d->enValla && !subiendo;
    if (vallaArriba) {
        destino.destino = d->puntoArriba;
        destino.poligono = d->poligonoArriba;
        alturaSalidaArriba = d->puntoArriba.z - BAJO_CIMA_VALLA;
    } else if (v <= GRADO && !d->automatica) {
        EscalaPeaton::CalculaPuntoAgarre(*this, subiendo);
    } else if (d->enValla && d->automatica) {
        alturaSalidaArriba = d->puntoArriba.z - BAJO_CIMA_VALLA;
    }
    destino.dx = destino.dy = 0.0f;
    velocidadGiro = velAngularMax;
    if (v > GRADO) {
        if (encaraEscalas) {
            anguloDestino = f;
            SetEstado(EP_ESCALA_GIRANDO);
            destino.destino = bicho->GetPosicion();
            destino.poligono = bicho->GetPoligono();
            PideGiroEnSitio(f);
            corriendo = 0;
            estado = MOV_EN_CURSO;
            return true;
        }
        destino.angulo = escala->GetAngulo() + MEDIA_VUELTA;
        destino.pasoAngulo = 0;
        AplicaGiro();
        // Snapped, the character takes the grab point as if it had faced the ladder.
        if (!vallaArriba) EscalaPeaton::CalculaPuntoAgarre(*this, subiendo);
    }
    ColocaEnPunto(destino.destino, destino.poligono);
    if (subiendo) {
        EscalaPeaton::EntraEscalaAbajo(*this);
        return estado != MOV_BLOQUEADO;
    }
    if (vallaArriba) {
        EscalaPeaton::EntraValla(*this);
    } else {
        EscalaPeaton::EntraEscalaArriba(*this);
        estado = MOV_EN_CURSO;
    }
    EscalaPeaton::Anade(*this, OCUPANTES_BAJANDO);
    return true;
}

void MotorPeaton::EscalaMuro(TramoPoligono* tramo)
{
    if (inmovilizado) return;
    finPendiente = 0;
    seguirSubiendo = 0;
    if (bicho == nullptr || actividad != ACT_LIBRE || tramo == nullptr || (tramo->flags & TRAMO_ESCALABLE) == 0 ||
        tramo->gemelo == nullptr) {
        FinalizaMovimiento();
        return;
    }
    escalaEnUso = nullptr;
    tramoEscala = (tramo->flags & TRAMO_BAJADA) != 0 ? tramo->gemelo : tramo;
    salidaPorValla = IsPoligonoCaminable(PoligonoLejano(tramoEscala)) ? 0 : 1;
    subiendoGarfio = EscalaPeaton::Direccion(*this, nullptr);
    const uint32_t f = EscalaPeaton::Frente(*this, nullptr);
    destino.dx = destino.dy = 0.0f;
    velocidadGiro = velAngularMax;
    if (DiferenciaAngulos(f, bicho->GetAngulo()) <= GRADO) {
        EscalaPeaton::CalculaPuntoAgarre(*this, subiendoGarfio != 0);
        ColocaEnPunto(destino.destino, destino.poligono);
        if (subiendoGarfio) {
            EscalaPeaton::EntraEscalaAbajo(*this);
        } else {
            EscalaPeaton::EntraEscalaArriba(*this);
        }
    } else {
        anguloDestino = f;
        SetEstado(EP_ESCALA_GIRANDO);
        destino.destino = bicho->GetPosicion();
        destino.poligono = bicho->GetPoligono();
        PideGiroEnSitio(f);
        corriendo = 0;
    }
    estado = MOV_EN_CURSO;
}

int32_t MotorPeaton::EntraEnEscala(Bicho* acceso, float paso)
{
    if (inmovilizado) return 0;
    finPendiente = 0;
    const int32_t tipo = acceso != nullptr ? acceso->GetTipoCompor() : 0;
    bool arriba = false;
    Bicho* escala = (tipo == TIPO_ACCESO_ESCALA || tipo == TIPO_ESCALA_PORTATIL || tipo == TIPO_ESCALA_SABANA)
                        ? GetServiciosSoportePeaton().GetEscalaDeAcceso(acceso, arriba)
                        : nullptr;
    const DatosEscalaMotor* d = escala != nullptr ? GetServiciosSoportePeaton().GetDatosEscala(escala) : nullptr;
    if (bicho == nullptr || actividad != ACT_LIBRE || d == nullptr) {
        FinalizaMovimiento();
        return 0;
    }
    pasoEscala = paso == -1.0f ? PASO_POR_DEFECTO : paso;
    escalaEnUso = escala;
    tramoEscala = d->tramo;
    subiendoGarfio = arriba ? 0 : 1;
    destino.dx = destino.dy = 0.0f;
    destino.destino = acceso->GetPosicion();
    destino.poligono = acceso->GetPoligono();
    destino.angulo = bicho->GetAngulo();
    destino.pasoAngulo = 0;
    AplicaPaso();
    velocidadGiro = velAngularMax;
    if (DiferenciaAngulos(acceso->GetAngulo(), bicho->GetAngulo()) > GRADO) {
        if (encaraEscalas) {
            anguloDestino = acceso->GetAngulo();
            SetEstado(EP_ESCALA_ACCESO_GIRANDO);
            destino.destino = bicho->GetPosicion();
            destino.poligono = bicho->GetPoligono();
            PideGiroEnSitio(anguloDestino);
            estado = MOV_EN_CURSO;
            corriendo = 0;
            return 0;
        }
        destino.angulo = acceso->GetAngulo() + MEDIA_VUELTA;
        destino.pasoAngulo = 0;
        AplicaGiro();
    }
    if (bicho->GetEstadoFisico() == FST_NADANDO || !arriba) {
        EscalaPeaton::EntraEscalaAbajoAcceso(*this);
        EscalaPeaton::Anade(*this, OCUPANTES_SUBIENDO);
    } else {
        EscalaPeaton::EntraEscalaArribaAcceso(*this);
        EscalaPeaton::Anade(*this, OCUPANTES_BAJANDO);
    }
    estado = MOV_EN_CURSO;
    return 0;
}

bool MotorPeaton::CogeEscalaPorValla(Bicho* escala, int32_t seguir)
{
    if (inmovilizado) return false;
    finPendiente = 0;
    const DatosEscalaMotor* d = escala != nullptr ? GetServiciosSoportePeaton().GetDatosEscala(escala) : nullptr;
    if (bicho == nullptr || actividad != ACT_LIBRE || d == nullptr || !IsTipoEscala(escala->GetTipoCompor())) {
        FinalizaMovimiento();
        return false;
    }
    const bool ventana = d->colgadaDeVentana != 0;
    if (!ventana && (d->tramo == nullptr || d->tramo->gemelo == nullptr)) {
        FinalizaMovimiento();
        return false;
    }
    escalaEnUso = escala;
    seguirSubiendo = seguir != 0 ? 1 : 0;
    salidaPorValla = 0;
    tramoEscala = ventana ? nullptr : d->tramo;
    subiendoGarfio = ventana ? 1 : EscalaPeaton::Direccion(*this, d);
    const uint32_t f = EscalaPeaton::Frente(*this, d);
    destino.dx = destino.dy = 0.0f;
    velocidadGiro = velAngularMax;
    if (tramoEscala != nullptr) {
        EscalaPeaton::PreparaSaltoValla(*this);
        posReferencia.z = (d->IsSabanaOEscotilla() ? d->alturaInferior : bicho->GetPosicion().z) - BAJO_CIMA_VALLA;
    }
    if (DiferenciaAngulos(f, bicho->GetAngulo()) > GRADO) {
        anguloDestino = f;
        SetEstado(EP_ESCALA_GIRANDO);
        destino.destino = bicho->GetPosicion();
        destino.poligono = bicho->GetPoligono();
        PideGiroEnSitio(f);
        corriendo = 0;
        estado = MOV_EN_CURSO;
        return true;
    }
    if (!d->IsFija()) {
        FinalizaMovimiento();
        return false;
    }
    EscalaPeaton::CalculaPuntoAgarre(*this, subiendoGarfio != 0);
    ColocaEnPunto(destino.destino, destino.poligono);
    EscalaPeaton::EntraEscalaAbajo(*this);
    return true;
}

void MotorPeaton::SubeEscala()
{
    if (inmovilizado) return;
    finPendiente = 0;
    SalDeEstado();
    if (actividad != ACT_ESCALA || bicho == nullptr) return;
    const DatosEscalaMotor* d = EscalaPeaton::Datos(*this);
    switch (estadoPeaton) {
    case EP_ESCALA_MOVIENDO:
        if (subiendoGarfio) return;
        if (escalaEnUso == nullptr) {
            // A wall has no ladder record to turn by: the change is refused.
            FinalizaMovimiento();
            return;
        }
        if (EscalaPeaton::ConAnimacionesEscala(*this)) peticion.PonCapa2(EscalaPeaton::CodigoSubida(*this, d));
        if (d != nullptr && (d->automatica || d->accesoEscotilla))
            alturaSalidaArriba = d->puntoArriba.z - BAJO_CIMA_VALLA;
        subiendoGarfio = 1;
        posReferencia.z = alturaSalidaArriba;
        EscalaPeaton::Quita(*this, OCUPANTES_BAJANDO);
        EscalaPeaton::Anade(*this, OCUPANTES_SUBIENDO);
        return;
    case EP_ESCALA_PARANDO:
        estado = MOV_EN_CURSO;
        posReferencia.z = alturaSalidaArriba;
        return;
    case EP_INTERRUMPIDO:
        if (d == nullptr || !d->IsSabanaOEscotilla()) return;
        [[fallthrough]];
    case EP_ESCALA_QUIETO:
        subiendoGarfio = 1;
        peticion.PonCapa2(EscalaPeaton::CodigoSubida(*this, d));
        SetEstado(EP_ESCALA_MOVIENDO);
        EscalaPeaton::Quita(*this, OCUPANTES_QUIETOS);
        EscalaPeaton::Anade(*this, OCUPANTES_SUBIENDO);
        estado = MOV_EN_CURSO;
        posReferencia.z = alturaSalidaArriba;
        return;
    default: return;
    }
}

void MotorPeaton::BajaEscala()
{
    if (inmovilizado) return;
    finPendiente = 0;
    SalDeEstado();
    if (actividad != ACT_ESCALA || bicho == nullptr) return;
    const DatosEscalaMotor* d = EscalaPeaton::Datos(*this);
    switch (estadoPeaton) {
    case EP_ESCALA_MOVIENDO:
        if (!subiendoGarfio) return;
        if (escalaEnUso == nullptr) {
            FinalizaMovimiento();
            return;
        }
        [[fallthrough]];
    case EP_ESCALA_PARANDO:
        if (EscalaPeaton::ConAnimacionesEscala(*this)) peticion.PonCapa2(EscalaPeaton::CodigoBajada(*this, d));
        posReferencia.z = EscalaPeaton::Fondo(*this, d);
        subiendoGarfio = 0;
        SetEstado(EP_ESCALA_MOVIENDO);
        EscalaPeaton::Quita(*this, OCUPANTES_SUBIENDO);
        EscalaPeaton::Anade(*this, OCUPANTES_BAJANDO);
        return;
    case EP_ESCALA_QUIETO:
        subiendoGarfio = 0;
        peticion.PonCapa2(EscalaPeaton::CodigoBajada(*this, d));
        SetEstado(EP_ESCALA_MOVIENDO);
        EscalaPeaton::Quita(*this, OCUPANTES_QUIETOS);
        EscalaPeaton::Anade(*this, OCUPANTES_BAJANDO);
        estado = MOV_EN_CURSO;
        posReferencia.z = EscalaPeaton::Fondo(*this, d);
        return;
    default: return;
    }
}

void MotorPeaton::TrepaHastaArriba()
{
    if (inmovilizado) return;
    finPendiente = 0;
    if (actividad != ACT_ESCALA) return;
    const DatosEscalaMotor* d = EscalaPeaton::Datos(*this);
    if (d == nullptr || (!d->IsConSalidaArriba() && !d->colgadaDeVentana)) {
        FinalizaMovimiento();
        return;
    }
    const float cima = d->colgadaDeVentana ? d->altura + d->alturaInferior - BAJO_CIMA_VENTANA : alturaSalidaArriba;
    if (estadoPeaton == EP_ESCALA_MOVIENDO || estadoPeaton == EP_ESCALA_QUIETO) {
        EscalaPeaton::Quita(*this,
                            estadoPeaton == EP_ESCALA_QUIETO ? OCUPANTES_QUIETOS : EscalaPeaton::CuentaMarcha(*this));
        EscalaPeaton::Anade(*this, OCUPANTES_SUBIENDO);
        subiendoGarfio = 1;
        peticion.PonCapa2(EscalaPeaton::CodigoSubida(*this, d));
        SetEstado(EP_ESCALA_PARANDO);
        posReferencia.z = cima;
        estado = MOV_EN_CURSO;
    }
}

void MotorPeaton::ParaEnEscala()
{
    if (inmovilizado) return;
    finPendiente = 0;
    const bool climbing = estadoPeaton == EP_ESCALA_MOVIENDO || estadoPeaton == EP_ESCALA_PARANDO;
    const bool quieto = estadoPeaton == EP_ESCALA_QUIETO || estadoPeaton == EP_INTERRUMPIDO;
    if (bicho == nullptr || actividad != ACT_ESCALA || (!climbing && !quieto)) {
        FinalizaMovimiento();
        return;
    }
    velocidad = Punto2D{};
    velocidadVertical = 0.0f;
    if (escalaEnUso != nullptr) {
        // Stopped by a refused step, a climber is counted still: that count is given back too.
        EscalaPeaton::Quita(*this, climbing ? EscalaPeaton::CuentaMarcha(*this) : OCUPANTES_QUIETOS);
        PonAnimacionMotor(ANIM_SALTO_BARANDA_T3, -1);
        escalaEnUso = nullptr;
        bicho->SetVelocidadAnimacion(velocidadAnimacion);
    }
    EscalaPeaton::Cae(*this);
}

void MotorPeaton::CaeHeridoDeEscala()
{
    SetEstado(EP_CAE_HERIDO_ESCALA_T1);
    if (bicho == nullptr) return;
    peticion.PonCapa2(0);
    movimientoLibre = 0;
    inmovilizado = inmovilizadoFijo = 1;
    flags |= PEATON_CAIDO;
    bicho->SetEstadoFisico(FST_CAYENDO);
    EscalaPeaton::PidePrincipal(*this, ANIM_ESCALA_CAERSE_HERIDO_T1);
}

void MotorPeaton::SalDeEstadoEscala()
{
    const DatosEscalaMotor* d = EscalaPeaton::Datos(*this);
    switch (estadoPeaton) {
    case EP_ESCALA_ENTRA_ARRIBA: EscalaPeaton::EnEscalaDesdeArriba(*this); break;
    case EP_ESCALA_ENTRA_VALLA: EscalaPeaton::EnEscalaDesdeValla(*this); break;
    case EP_ESCALA_ENTRA_ABAJO: EscalaPeaton::EnEscala(*this); break;
    case EP_ESCALA_SALE_ARRIBA: EscalaPeaton::CompletaSalidaArriba(*this); break;
    case EP_ESCALA_SALE_ARRIBA_2:
        if (d != nullptr) EscalaPeaton::TerminaSalidaArribaPunto(*this, *d);
        break;
    case EP_ESCALA_SALE_VALLA: EscalaPeaton::CompletaSalidaValla(*this); break;
    case EP_ESCALA_SALE_ABAJO: EscalaPeaton::CompletaSalidaAbajo(*this); break;
    default: break;
    }
}

// ---- Per-tick handlers ---------------------------------------------------------------------------

void MotorPeaton::PasoEscalaGirando()
{
    if (bicho == nullptr) return;
    AvanzaGiro();
    if (!IsDestinoValido(&destino) || HayObstaculoEnDestino(&destino)) {
        FinalizaMovimiento();
        return;
    }
    const DatosEscalaMotor* d = EscalaPeaton::Datos(*this);
    if (DiferenciaAngulos(destino.angulo, anguloDestino) < GRADO) {
        const bool subiendo = subiendoGarfio != 0;
        const bool vallaArriba = d != nullptr && d->enValla && !subiendo;
        const uint32_t angulo = destino.angulo;
        if (!vallaArriba) EscalaPeaton::CalculaPuntoAgarre(*this, subiendo);
        destino.angulo = angulo;
        ColocaEnPunto(destino.destino, destino.poligono);
        QuitaGiro();
        if (subiendo) {
            if (escalaEnUso != nullptr && (d == nullptr || !d->IsFija())) {
                FinalizaMovimiento();
                return;
            }
            EscalaPeaton::EntraEscalaAbajo(*this);
        } else {
            if (vallaArriba) {
                EscalaPeaton::EntraValla(*this);
            } else {
                EscalaPeaton::EntraEscalaArriba(*this);
            }
            EscalaPeaton::Anade(*this, OCUPANTES_BAJANDO);
        }
    }
    AplicaGiro();
}

void MotorPeaton::PasoEscalaAccesoGirando()
{
    if (bicho == nullptr) return;
    AvanzaGiro();
    if (!IsDestinoValido(&destino) || HayObstaculoEnDestino(&destino)) {
        FinalizaMovimiento();
        return;
    }
    if (DiferenciaAngulos(destino.angulo, anguloDestino) < GRADO) {
        QuitaGiro();
        if (subiendoGarfio) {
            EscalaPeaton::EntraEscalaAbajoAcceso(*this);
            EscalaPeaton::Anade(*this, OCUPANTES_SUBIENDO);
        } else {
            EscalaPeaton::EntraEscalaArribaAcceso(*this);
            EscalaPeaton::Anade(*this, OCUPANTES_BAJANDO);
        }
    }
    AplicaGiro();
}

void MotorPeaton::PasoEscalaEntraAbajo()
{
    if (--cuentaAnimacion <= 0) EscalaPeaton::EnEscala(*this);
}

void MotorPeaton::PasoEscalaEntraAbajoAcceso()
{
    if (bicho == nullptr) return;
    if (cuentaAnimacion != marcaCuenta) {
        --cuentaAnimacion;
        return;
    }
    const DatosEscalaMotor* d = EscalaPeaton::Datos(*this);
    // Getting on below gives its own count: the one taken at the access goes back first.
    EscalaPeaton::Quita(*this, OCUPANTES_SUBIENDO);
    const bool conSalida = d != nullptr && d->IsConSalidaAbajo();
    if (conSalida) EscalaPeaton::EntraEscalaAbajo(*this);
    EscalaPeaton::CalculaPuntoAgarre(*this, subiendoGarfio != 0);
    bicho->SetPosicion(destino.destino, destino.poligono, EscalaPeaton::Frente(*this, d));
    peticion.Aplica();
    if (!conSalida) {
        // Without a way on at that end the climb ends there, still on the ladder.
        actividad = ACT_ESCALA;
        QuitaAnimacionMotor();
        EscalaPeaton::QuedaQuieto(*this, d);
        EscalaPeaton::Anade(*this, OCUPANTES_QUIETOS);
    }
}

void MotorPeaton::PasoEscalaEntraArribaAcceso()
{
    if (bicho == nullptr) return;
    if (cuentaAnimacion != marcaCuenta) {
        --cuentaAnimacion;
        return;
    }
    const DatosEscalaMotor* d = EscalaPeaton::Datos(*this);
    const bool conSalida = d != nullptr && d->IsConSalidaArriba();
    if (conSalida) EscalaPeaton::EntraEscalaArriba(*this);
    EscalaPeaton::CalculaPuntoAgarre(*this, subiendoGarfio != 0);
    if (conSalida) {
        bicho->SetPosAnimMotor(destino.destino);
        destino.destino.z += EscalaPeaton::AlturaDesplazamiento(*this, ANIM_INC_ESCALA_DESDE_ARRIBA) * 0.5f;
    }
    bicho->SetPosicion(destino.destino, destino.poligono, EscalaPeaton::Frente(*this, d));
    peticion.Aplica();
    if (!conSalida) {
        EscalaPeaton::Quita(*this, OCUPANTES_BAJANDO);
        bicho->QuitaPosAnimMotor();
        actividad = ACT_ESCALA;
        QuitaAnimacionMotor();
        EscalaPeaton::QuedaQuieto(*this, d);
        EscalaPeaton::Anade(*this, OCUPANTES_QUIETOS);
    }
}

void MotorPeaton::PasoEscalaEntraArriba()
{
    if (bicho == nullptr) return;
    if (--cuentaAnimacion <= 0) {
        EscalaPeaton::EnEscalaDesdeArriba(*this);
        return;
    }
    int32_t animacion = -1;
    if (escalaEnUso != nullptr) {
        animacion = ANIM_INC_ESCALA_DESDE_ARRIBA;
    } else if (EscalaPeaton::ConAnimacionesMuro(*this)) {
        animacion = ANIM_INC_MURO_DESDE_ARRIBA;
    }
    const Vector3D& p = bicho->GetPosicion();
    float dz = 0.0f;
    if (animacion >= 0) {
        const int32_t frames = bicho->GetFramesAnimacion(animacion);
        if (frames > 0) dz = EscalaPeaton::AlturaDesplazamiento(*this, animacion) / static_cast<float>(frames);
    }
    destino.destino = {p.x, p.y, p.z + dz};
    destino.poligono = bicho->GetPoligono();
    destino.angulo = bicho->GetAngulo();
    destino.pasoAngulo = 0;
    // A blocked step down is skipped for the tick.
    if (!HayObstaculoEnDestino(&destino)) AplicaPaso();
}

void MotorPeaton::PasoEscalaEntraValla()
{
    if (bicho == nullptr) return;
    --cuentaAnimacion;
    ++tickSalto;
    if (cuentaAnimacion > marcaCuenta) {
        const Vector3D& p = bicho->GetPosicion();
        const float t = framesSalto > 0 ? static_cast<float>(tickSalto) / static_cast<float>(framesSalto) : 1.0f;
        destino.destino = {p.x + pasoSalto.x, p.y + pasoSalto.y, zInicioSalto + coefSaltoA * t * t + coefSaltoB * t};
        destino.poligono = bicho->GetPoligono();
        destino.angulo = bicho->GetAngulo();
        destino.pasoAngulo = 0;
        if (!IsDestinoValido(&destino) || HayObstaculoEnDestino(&destino)) {
            FinalizaMovimiento();
            return;
        }
    }
    if (cuentaAnimacion <= 0) {
        EscalaPeaton::EnEscalaDesdeValla(*this);
        return;
    }
    AplicaPaso();
}

void MotorPeaton::PasoEscalaMoviendo()
{
    if (bicho == nullptr) return;
    EscalaPeaton::PasoEscalada(*this);
    if (!IsDestinoValido(&destino) || HayObstaculoEnDestino(&destino)) {
        FinalizaMovimiento();
        return;
    }
    const DatosEscalaMotor* d = EscalaPeaton::Datos(*this);
    const float z = destino.destino.z;
    if (subiendoGarfio && z > posReferencia.z - MARGEN_FIN) {
        if (d != nullptr && d->colgadaDeVentana) {
            destino.destino.z = posReferencia.z;
            peticion.PonCapa2(0);
            peticion.PonBase(EscalaPeaton::CodigoQuieto(d));
            EscalaPeaton::Quita(*this, OCUPANTES_SUBIENDO);
            SetEstado(EP_ESCALA_A_VENTANA_T1);
            tipoEspecial = 5;
            bicho->SetEstadoFisico(FST_SALTANDO_TRANSFER);
            PonAnimacionMotor(ANIM_COLARSE_VENTANA_T1, -1);
        } else if (d != nullptr && d->enValla) {
            bicho->SetVelocidadAnimacion(VELOCIDAD_ENTRADA);
            bicho->SetPosAnimMotor({bicho->GetPosicion().x, bicho->GetPosicion().y, d->puntoArriba.z});
            EscalaPeaton::SaleEscalaPorValla(*this);
        } else {
            // A ladder or a wall (with or without floor beyond) leaves by its top exit, from
            // exactly the target height.
            destino.destino.z = posReferencia.z;
            int32_t animacion = -1;
            if (escalaEnUso != nullptr) {
                animacion = ANIM_SAL_ESCALA_POR_ARRIBA;
            } else if (EscalaPeaton::ConAnimacionesMuro(*this)) {
                animacion = ANIM_SAL_MURO_POR_ARRIBA;
            }
            const float dz = animacion >= 0 ? EscalaPeaton::AlturaDesplazamiento(*this, animacion) : 0.0f;
            bicho->SetEstadoFisico(FST_ANDANDO);
            bicho->SetPosAnimMotor({destino.destino.x, destino.destino.y, posReferencia.z + dz});
            EscalaPeaton::SaleEscalaArriba(*this);
            velocidadVertical = cuentaAnimacion > 0 ? dz / static_cast<float>(cuentaAnimacion) : dz;
        }
    } else if (!subiendoGarfio && z < posReferencia.z + MARGEN_FIN) {
        if (d != nullptr && d->IsSabanaOEscotilla() && !d->salidaAbajoPermitida) {
            FinalizaMovimiento();
            return;
        }
        destino.destino.z = posReferencia.z;
        if (destino.poligono != nullptr && destino.poligono->tipoTerreno == TERRENO_AGUA) {
            AplicaPaso();
            EscalaPeaton::NadaAlPie(*this);
            return;
        }
        EscalaPeaton::SaleEscalaAbajo(*this);
    }
    AplicaPaso();
}

void MotorPeaton::PasoEscalaParando()
{
    if (bicho == nullptr) return;
    subiendoGarfio = 1;
    EscalaPeaton::PasoEscalada(*this);
    if (escalaEnUso == nullptr || !IsDestinoValido(&destino) || HayObstaculoEnDestino(&destino)) {
        FinalizaMovimiento();
        return;
    }
    if (destino.destino.z > posReferencia.z - MARGEN_FIN) {
        estado = MOV_TERMINADO;
        peticion.PonCapa2(0);
        peticion.PonBase(EscalaPeaton::CodigoQuieto(EscalaPeaton::Datos(*this)));
        SetEstado(EP_ESCALA_QUIETO);
        movimientoLibre = 0;
        EscalaPeaton::Quita(*this, OCUPANTES_SUBIENDO);
        EscalaPeaton::Anade(*this, OCUPANTES_QUIETOS);
    }
    AplicaPaso();
}

void MotorPeaton::PasoEscalaSaleArriba()
{
    if (bicho == nullptr) return;
    const DatosEscalaMotor* d = EscalaPeaton::Datos(*this);
    if (cuentaAnimacion == marcaCuenta && d != nullptr && d->IsConSalidaArriba()) {
        EscalaPeaton::SaleEscalaArribaPunto(*this, *d);
        return;
    }
    if (--cuentaAnimacion > 0) {
        const Vector3D& p = bicho->GetPosicion();
        destino.destino = {p.x, p.y, p.z + velocidadVertical};
        destino.poligono = bicho->GetPoligono();
        AplicaPaso();
        return;
    }
    EscalaPeaton::CompletaSalidaArriba(*this);
}

void MotorPeaton::PasoEscalaSaleArriba2()
{
    if (--cuentaAnimacion > 0) return;
    const DatosEscalaMotor* d = EscalaPeaton::Datos(*this);
    if (d != nullptr && d->IsConSalidaArriba()) {
        EscalaPeaton::TerminaSalidaArribaPunto(*this, *d);
    } else {
        EscalaPeaton::SaleMuroArriba(*this);
    }
}

void MotorPeaton::PasoEscalaSaleValla()
{
    if (bicho == nullptr) return;
    --cuentaAnimacion;
    if (cuentaAnimacion > marcaCuenta) {
        const Vector3D& p = bicho->GetPosicion();
        destino.destino = {p.x, p.y, p.z + velocidadVertical};
        destino.poligono = bicho->GetPoligono();
        AplicaPaso();
    } else if (cuentaAnimacion == marcaCuenta) {
        EscalaPeaton::ColocaArribaValla(*this);
    }
    if (cuentaAnimacion <= 0) EscalaPeaton::CompletaSalidaValla(*this);
}

void MotorPeaton::PasoEscalaSaleAbajo()
{
    if (bicho == nullptr) return;
    const DatosEscalaMotor* d = EscalaPeaton::Datos(*this);
    if (cuentaAnimacion == marcaCuenta && d != nullptr && d->IsConSalidaAbajo()) {
        SetEstado(EP_ESCALA_SALE_ABAJO_2);
        actividad = ACT_LIBRE;
        bicho->SetEstadoFisico(FST_ANDANDO);
        const SalidaEscala& s = d->salidaAbajo;
        bicho->SetPosicion(s.posicion, s.poligono, s.angulo);
        bicho->SetPosAnimMotor(s.posicion);
        return;
    }
    if (--cuentaAnimacion <= 0) EscalaPeaton::CompletaSalidaAbajo(*this);
}

void MotorPeaton::PasoEscalaSaleAbajo2()
{
    if (--cuentaAnimacion > 0) return;
    const DatosEscalaMotor* d = EscalaPeaton::Datos(*this);
    if (d != nullptr && d->IsConSalidaAbajo()) {
        EscalaPeaton::TerminaSalidaAbajoPunto(*this, *d);
    } else {
        EscalaPeaton::CompletaSalidaAbajo(*this);
    }
}

void MotorPeaton::PasoEscalaAVentanaT1()
{
    if (bicho == nullptr || --cuentaAnimacion > 0) return;
    const DatosEscalaMotor* d = EscalaPeaton::Datos(*this);
    Bicho* ventana = d != nullptr ? d->ventana : nullptr;
    const DatosVentanaPaso* paso = ventana != nullptr ? GetServiciosColocacion().GetDatosVentana(ventana) : nullptr;
    if (paso == nullptr || paso->salida.poligono == nullptr) {
        FinalizaMovimiento();
        return;
    }
    destino.angulo = paso->angulo;
    SetEstado(EP_ESCALA_A_VENTANA_T2);
    tipoEspecial = 5;
    PonAnimacionMotor(ANIM_COLARSE_VENTANA_T2, -1);
    bicho->SetPosicion({paso->salida.x, paso->salida.y, paso->salida.z}, paso->salida.poligono, paso->angulo);
    bicho->SetApoyoObjeto(ventana);
}

void MotorPeaton::PasoEscalaAVentanaT2()
{
    if (bicho == nullptr || --cuentaAnimacion > 0) return;
    const Vector3D& p = bicho->GetPosicion();
    destino.destino = p;
    destino.poligono = bicho->GetPoligono();
    if (!IsDestinoValido(&destino) || HayObstaculoEnDestino(&destino)) {
        FinalizaMovimiento();
        return;
    }
    const float suelo = AlturaSuelo(destino.poligono, p.x, p.y, p.z);
    escalaEnUso = nullptr;
    bicho->SetVelocidadAnimacion(velocidadAnimacion);
    if (p.z - suelo <= SUELO_VENTANA) {
        destino.destino.z = suelo;
        actividad = ACT_LIBRE;
        bicho->SetEstadoFisico(FST_ANDANDO);
        PonEstadoFinalizando();
        PideAnimacionReposo();
        MarcaLlegado();
        AplicaPaso();
        return;
    }
    PonAnimacionMotor(ANIM_SALTO_BARANDA_T3, 0);
    velocidadVertical = -1.0f;
    EscalaPeaton::Cae(*this);
}

void MotorPeaton::PasoCaeHeridoEscalaT1()
{
    if (bicho == nullptr || --cuentaAnimacion > 0) return;
    SetEstado(EP_CAE_HERIDO_ESCALA_T2);
    EscalaPeaton::PidePrincipal(*this, ANIM_ESCALA_CAERSE_HERIDO_T2);
}

void MotorPeaton::PasoCaeHeridoEscalaT2()
{
    if (bicho == nullptr) return;
    const Vector3D p = bicho->GetPosicion();
    PoligonoMapa* suelo = bicho->GetPoligono();
    PoligonoMapa* bajo = suelo != nullptr && suelo->geometria != nullptr
                             ? suelo->geometria->GetPoligonoBajoPunto(p.x, p.y, p.z)
                             : nullptr;
    // The fall goes on from the last climbing step, slowed sideways and pulled down by 3 a tick.
    velocidad = {velocidad.x * 0.8f, velocidad.y * 0.8f};
    destino.destino = {p.x + velocidad.x, p.y + velocidad.y, p.z + velocidadVertical};
    destino.poligono = suelo;
    destino.angulo = bicho->GetAngulo();
    destino.pasoAngulo = 0;
    velocidadVertical -= 3.0f;
    bichoBloqueador = nullptr;
    auto aterriza = [&]() {
        SetEstado(EP_CAE_HERIDO_ESCALA_T3);
        EscalaPeaton::PidePrincipal(*this, ANIM_ESCALA_CAERSE_HERIDO_T3);
    };
    if (!IsDestinoValido(&destino) || HayObstaculoEnDestino(&destino)) {
        aterriza();
        return;
    }
    const float a = bajo != nullptr
                        ? bajo->GetAlturaEn(p.x, p.y)
                        : AlturaSuelo(destino.poligono, destino.destino.x, destino.destino.y, destino.destino.z);
    if (a > destino.destino.z) {
        destino.destino.z = a;
        if (bajo != nullptr) destino.poligono = bajo;
        aterriza();
    }
    AplicaPaso();
}

void MotorPeaton::PasoCaeHeridoEscalaT3()
{
    if (--cuentaAnimacion <= 0) MarcaLlegado();
}
