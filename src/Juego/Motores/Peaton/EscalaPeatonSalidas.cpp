// Ladders and climbable walls: climbing, leaving at either end or into the water, the window a
// hanging ladder leads to, the wounded fall, and the family's per-tick handlers.
#include "Juego/Motores/Peaton/EscalaPeaton.h"

#include <cmath>

#include "Juego/Animadores/Animador.h"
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

namespace {

// Halfway through getting on at an access point the getting-on animation is asked for again with
// the character's new place; the requests go to the animator at once, and when `mantener` is set
// the model goes on with the sequence from where it stood instead of starting it again.
void AplicaSinReiniciar(PeticionAnimacion& peticion, Bicho& bicho, bool mantener)
{
    Animador* animador = bicho.GetAnimador();
    const float frame = animador != nullptr ? animador->GetFrameActual() : 0.0f;
    peticion.Aplica();
    if (mantener && animador != nullptr) animador->SetFrameModelo(frame);
}

}  // namespace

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
    AplicaSinReiniciar(peticion, *bicho, conSalida);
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
    AplicaSinReiniciar(peticion, *bicho, conSalida);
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
    const DatosVentana* paso = ventana != nullptr ? GetServiciosColocacion().GetDatosVentana(ventana) : nullptr;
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
