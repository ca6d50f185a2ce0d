// Ladders and climbable walls: getting on (from below, from the top, through an access point, from
// a fence) and the family's operations.
#include "Juego/Motores/Peaton/EscalaPeaton.h"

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

using namespace escala_peaton;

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

void EscalaPeaton::PreparaSaltoValla(MotorPeaton& m, int32_t animacion)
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
    int32_t e = m.bicho->GetFrameEventoAnimacion(animacion >= 0 ? animacion : ANIM_INC_ESCALA_POR_VALLA, nullptr);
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
        m.peticion.PonCapa2(CodigoSubida(m, d));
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
    if (tipo == TIPO_ESCALA_PORTATIL || tipo == TIPO_ESCALA_SABANA) {
        // A portable ladder is its own access point: the character gets on it as on the ladder
        // itself, from the end it stands at and facing it, and stays still on it.
        CogeEscalaEnRuta(acceso, 0, paso);
        return 0;
    }
    bool arriba = false;
    Bicho* escala =
        tipo == TIPO_ACCESO_ESCALA ? GetServiciosSoportePeaton().GetEscalaDeAcceso(acceso, arriba) : nullptr;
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
    if (actividad == ACT_GARFIO) {
        SubeGarfioHastaArriba();
        return;
    }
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
