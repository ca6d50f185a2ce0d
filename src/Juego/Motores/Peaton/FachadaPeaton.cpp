// Facades: getting on (from the ground, from the top edge, out of a window, from a fence) and
// moving on a facade (towards a point, up, down, by direction input, round a corner onto the next
// facade).
#include "Juego/Motores/Peaton/FachadaPeaton.h"

#include <cmath>

#include "Juego/Animadores/IndicesAnimacion.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ServiciosColocacion.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Mapa/DatosPublicadosMapa.h"
#include "Juego/Mapa/DatosValla.h"
#include "Juego/Mapa/ServiciosFachada.h"
#include "Juego/Motores/GestorMovimiento.h"
#include "Juego/Motores/Peaton/MotorPeaton.h"
#include "Juego/Motores/Peaton/SaltoPeaton.h"
#include "Juego/Navegacion/EstadosFisicos.h"

using namespace fachada_peaton;

// ---- Shared pieces -------------------------------------------------------------------------------

void FachadaPeaton::Registra(MotorPeaton& m, DescripcionFachada* f)
{
    m.fachada = f;
    if (f == nullptr) return;
    f->AnadeBichoAsociado(m.bicho);
    m.bicho->SetObjetoNavegacion(f);
    m.dirFachada = DireccionBase(*f);
}

void FachadaPeaton::Desregistra(MotorPeaton& m)
{
    if (m.fachada != nullptr) m.fachada->QuitaBichoAsociado(m.bicho);
    m.fachada = nullptr;
    if (m.bicho != nullptr) m.bicho->SetObjetoNavegacion(nullptr);
}

void FachadaPeaton::VelocidadEnFachada(MotorPeaton& m)
{
    float v = m.velocidadAnimFachada;
    if (m.bicho->GetVelocidadAnimacion(v)) m.velocidadAnimFachada = v;
    m.bicho->SetVelocidadAnimacion(VELOCIDAD_EN_FACHADA);
}

void FachadaPeaton::QuedaEnFachada(MotorPeaton& m)
{
    m.QuitaAnimacionMotor();
    m.peticion.PonCapa2(0);
    m.peticion.PonBase(CODIGO_QUIETO);
    m.SetEstado(EP_FACHADA_QUIETO);
    m.bicho->SetEstadoFisico(FST_ENFACHADA);
    m.estado = MOV_TERMINADO;
}

void MotorPeaton::ReiniciaFachada()
{
    velocidadAnimFachada = 30.0f;
    puntoIntermedio = puntoNuevaFachada = pivoteCambio = dirFachada = posInicioCambio = Vector3D{};
    pasoGiroCambio = pasoBarridoCambio = giroAcumulado = barridoAcumulado = 0;
    anguloInicioCambio = 0;
    fachada = objetoFachada = nullptr;
    tipoElementoArriba = 0;
    elementoArriba = nullptr;
    alcanzables[0] = alcanzables[1] = alcanzables[2] = 0;
    poligonoInicioCambio = nullptr;
    framesCambio = faseSalto = faseCaidaHerido = 0;
    aterrizandoSalto = aterrizandoHerido = cambioAnimado = salidaColocada = invierteManual = 0;
    movManual = manualVertical = manualPositivo = 0;
    objetivoVerticalHecho = objetivoLateralHecho = sentidoHecho = 0;
}

// ---- Getting on ------------------------------------------------------------------------------------

void FachadaPeaton::Entra(MotorPeaton& m, DescripcionFachada* f, int32_t estadoGiro)
{
    if (Inmovilizado(m)) return;
    Bicho* b = m.bicho;
    if (f == nullptr || b == nullptr || b->GetPoligono() == nullptr) return;
    m.objetoFachada = f;
    // The character's foot point on the base line, inside the climbable zone.
    float a[2], c[2], a3[3], c3[3];
    f->GetBase2d(a, c);
    f->GetBase3d(a3, c3);
    const Vector3D& p = b->GetPosicion();
    const float dx = c[0] - a[0], dy = c[1] - a[1];
    const float l2 = dx * dx + dy * dy;
    float t = l2 > 0.0f ? ((p.x - a[0]) * dx + (p.y - a[1]) * dy) / l2 : 0.0f;
    t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
    const float base[3] = {a[0] + t * dx, a[1] + t * dy, a3[2] + t * (c3[2] - a3[2])};
    float w[3] = {base[0], base[1], base[2]};
    f->AjustaPunto(base, w, true);
    PoligonoMapa* suelo = PoligonoBajo(m, Vec(w));
    if (suelo == nullptr) {
        m.FinalizaMovimiento();
        return;
    }
    const Vector3D punto{w[0], w[1], suelo->GetAlturaEn(w[0], w[1])};
    b->SetPosicion(punto, suelo, b->GetAngulo());
    m.destino.destino = punto;
    m.destino.poligono = suelo;
    m.destino.angulo = b->GetAngulo();
    m.destino.dx = m.destino.dy = 0.0f;
    m.movimientoLibre = 0;
    SetObjetivosHechos(m);
    m.anguloDestino = AnguloEscalada(*f);
    m.estado = MOV_EN_CURSO;
    m.SetEstado(estadoGiro);
    m.velocidadGiro = m.velAngularMax;
    m.PideGiroEnSitio(m.anguloDestino);
}

void FachadaPeaton::Girando(MotorPeaton& m, void (*entrada)(MotorPeaton&))
{
    if (m.bicho == nullptr) return;
    if (m.objetoFachada == nullptr) {
        m.FinalizaMovimiento();
        return;
    }
    m.AvanzaGiro();
    if (!m.IsPasoAceptado(m.destino)) {
        m.FinalizaMovimiento();
        return;
    }
    if (DiferenciaAngulos(m.destino.angulo, m.anguloDestino) < GRADO) {
        Registra(m, m.objetoFachada);
        m.QuitaGiro();
        entrada(m);
    }
    m.AplicaGiro();
}

void FachadaPeaton::EntradaSuelo(MotorPeaton& m)
{
    m.SetEstado(EP_FACHADA_PEGANDOSE);
    m.bicho->SetEstadoFisico(FST_ENFACHADA);
    m.PonAnimacionMotor(ANIM_FACHADA_PEGARSE, -1);
}

void FachadaPeaton::EntradaSueloSinAnimacion(MotorPeaton& m)
{
    m.SetEstado(EP_FACHADA_PEGANDOSE_SIN_ANIMACION);
    m.bicho->SetEstadoFisico(FST_ENFACHADA);
    m.peticion.PonBase(CODIGO_QUIETO);
    m.bicho->QuitaPosAnimForzada();
    m.PonAlturas(50.0f, 50.0f, 0);
}

void FachadaPeaton::TerminaPegado(MotorPeaton& m, bool sube)
{
    if (sube) m.destino.destino.z += SUBIDA_PEGARSE;
    m.bicho->SetPosicion(m.destino.destino, m.destino.poligono, m.destino.angulo);
    VelocidadEnFachada(m);
    QuedaEnFachada(m);
}

void MotorPeaton::PegarseAFachada(DescripcionFachada* f) { FachadaPeaton::Entra(*this, f, EP_FACHADA_GIRANDO); }

void MotorPeaton::PegarseAFachada2(DescripcionFachada* f) { FachadaPeaton::Entra(*this, f, EP_FACHADA_GIRANDO_2); }

void MotorPeaton::PasoFachadaGirando() { FachadaPeaton::Girando(*this, &FachadaPeaton::EntradaSuelo); }

void MotorPeaton::PasoFachadaGirando2() { FachadaPeaton::Girando(*this, &FachadaPeaton::EntradaSueloSinAnimacion); }

void MotorPeaton::PasoFachada158() {}

void MotorPeaton::PasoFachadaPegandose()
{
    if (bicho == nullptr || --cuentaAnimacion > 0) return;
    FachadaPeaton::TerminaPegado(*this, true);
}

void MotorPeaton::PasoFachadaPegandoseSinAnimacion()
{
    if (bicho != nullptr) FachadaPeaton::TerminaPegado(*this, false);
}

bool MotorPeaton::PegarseAFachadaPorArriba(DescripcionFachada* f)
{
    if (FachadaPeaton::Inmovilizado(*this)) return true;
    if (actividad != ACT_LIBRE || f == nullptr || bicho == nullptr || bicho->GetPoligono() == nullptr) {
        FinalizaMovimiento();
        return false;
    }
    objetoFachada = f;
    const Vector3D& p = bicho->GetPosicion();
    const float punto[3] = {p.x, p.y, p.z};
    float arriba[3];
    if (!f->BuscaPuntoArriba(punto, arriba)) {
        FinalizaMovimiento();
        return false;
    }
    anguloDestino = AnguloEscalada(*f);
    const float fuera = UnidadesARadianes(static_cast<int32_t>(AnguloFuera(*f)));
    posReferencia = {arriba[0] + DELANTE * std::cos(fuera), arriba[1] + DELANTE * std::sin(fuera),
                     arriba[2] - BAJADA_ARRIBA};
    destino.destino = p;
    destino.poligono = bicho->GetPoligono();
    destino.angulo = bicho->GetAngulo();
    estado = MOV_EN_CURSO;
    SetEstado(EP_FACHADA_GIRANDO_ARRIBA);
    velocidadGiro = velAngularMax;
    PideGiroEnSitio(anguloDestino);
    movimientoLibre = 0;
    return false;
}

void FachadaPeaton::EntradaArriba(MotorPeaton& m)
{
    Bicho* b = m.bicho;
    const Vector3D p = b->GetPosicion();
    m.destino.destino = m.posReferencia;
    GeometriaEscenario* g = Geometria(m);
    m.destino.poligono = g != nullptr ? g->GetPoligonoDestino(p, m.posReferencia, b->GetPoligono()) : nullptr;
    if (m.destino.poligono != nullptr) {
        const float suelo = m.destino.poligono->GetAlturaEn(m.destino.destino.x, m.destino.destino.y);
        if (suelo > m.destino.destino.z) m.destino.destino.z = suelo;
    }
    const uint32_t escalada = AnguloEscalada(*m.fachada);
    m.destino.angulo = escalada;
    m.SetEstado(EP_FACHADA_PEGANDOSE_ARRIBA);
    b->SetEstadoFisico(FST_ENFACHADA);
    m.PonAnimacionMotor(ANIM_FACHADA_PEGARSE_POR_ARRIBA, -1);
    m.marcaCuenta = 1;
    if (m.fachada->pequenia) {
        const int32_t e = b->GetFrameEventoAnimacion(ANIM_FACHADA_PEGARSE_POR_ARRIBA, "ACABA_FCHD_TXIKI");
        m.marcaCuenta = b->GetFramesAnimacion(ANIM_FACHADA_PEGARSE_POR_ARRIBA) - e;
    }
    b->SetPosAnimMotor({m.posReferencia.x, m.posReferencia.y, p.z});
    b->SetAnguloAnimForzado(escalada);
}

void FachadaPeaton::TerminaPegadoArriba(MotorPeaton& m)
{
    m.QuitaAnimacionMotor();
    m.bicho->QuitaPosAnimMotor();
    m.bicho->QuitaAnguloAnimForzado();
    VelocidadEnFachada(m);
    QuedaEnFachada(m);
    m.AplicaPaso();
}

void MotorPeaton::PasoFachadaGirandoArriba() { FachadaPeaton::Girando(*this, &FachadaPeaton::EntradaArriba); }

void MotorPeaton::PasoFachadaPegandoseArriba()
{
    if (bicho == nullptr) return;
    const int32_t antes = cuentaAnimacion--;
    const bool corta = fachada != nullptr && fachada->pequenia && antes == marcaCuenta + 1;
    if (cuentaAnimacion <= 0 || corta) {
        FachadaPeaton::TerminaPegadoArriba(*this);
        return;
    }
    AplicaPaso();
}

// Out of a window onto the facade outside it: the window's outer part names the facade (by id)
// and the point on it where the climber ends.
int32_t MotorPeaton::PasaDeVentanaAFachada(Bicho* ventana)
{
    if (FachadaPeaton::Inmovilizado(*this)) return 1;
    const DatosVentana* fuera = FachadaPeaton::ParteExterior(ventana);
    if (actividad != ACT_LIBRE || bicho == nullptr || fuera == nullptr || fuera->idFachada == -1) {
        FinalizaMovimiento();
        return 0;
    }
    ventanaEnUso = ventana;
    PoligonoMapa* suelo = ventana->GetPoligono();
    Vector3D punto = ventana->GetPosicion();
    if (suelo != nullptr) punto.z = suelo->GetAlturaEn(punto.x, punto.y);
    destino.destino = punto;
    destino.poligono = suelo;
    destino.angulo = ventana->GetAngulo() + 2 * CUARTO;
    destino.pasoAngulo = 0;
    ColocaEnDestino();
    estado = MOV_EN_CURSO;
    SetEstado(EP_VENTANA_A_FACHADA_T1);
    bicho->SetEstadoFisico(FST_SALTANDO_TRANSFER);
    PonAnimacionMotor(ANIM_PASAR_VENTANA_A_FACHADA_T1, -1);
    movimientoLibre = 0;
    return 0;
}

const DatosVentana* FachadaPeaton::ParteExterior(const Bicho* ventana)
{
    if (ventana == nullptr || ventana->GetTipoCompor() != TIPO_COMPOR_VENTANA) return nullptr;
    const DatosVentana* d = GetServiciosColocacion().GetDatosVentana(ventana);
    if (d == nullptr || d->parteExterior == nullptr) return nullptr;
    return GetServiciosColocacion().GetDatosVentana(d->parteExterior);
}

void MotorPeaton::PasoVentanaAFachadaT1()
{
    if (bicho == nullptr || --cuentaAnimacion > 0) return;
    // The window's record is read again: it may have changed while the animation ran.
    const DatosVentana* fuera = FachadaPeaton::ParteExterior(ventanaEnUso);
    DescripcionFachada* f = fuera != nullptr && fuera->idFachada != -1
                                ? GetServiciosFachada().BuscaDescripcionFachada(fuera->idFachada)
                                : nullptr;
    if (f == nullptr) {
        FinalizaMovimiento();
        return;
    }
    FachadaPeaton::Registra(*this, f);
    float a[2], c[2];
    f->GetBase2d(a, c);
    const Vector3D punto = fuera->puntoExterior;
    destino.destino = punto;
    destino.angulo = static_cast<uint32_t>(AnguloDeVector(c[0] - a[0], c[1] - a[1])) + CUARTO;
    destino.pasoAngulo = 0;
    destino.poligono = FachadaPeaton::PoligonoBajo(*this, punto);
    bicho->SetPosicion(punto, destino.poligono, destino.angulo);
    bicho->SetApoyoObjeto(ventanaEnUso);
    SetEstado(EP_VENTANA_A_FACHADA_T2);
    bicho->SetEstadoFisico(FST_ENFACHADA);
    PonAnimacionMotor(ANIM_PASAR_VENTANA_A_FACHADA_T2, -1);
    FachadaPeaton::SetObjetivosHechos(*this);
}

void MotorPeaton::PasoVentanaAFachadaT2()
{
    if (bicho == nullptr || --cuentaAnimacion > 0) return;
    FachadaPeaton::VelocidadEnFachada(*this);
    FachadaPeaton::QuedaEnFachada(*this);
}

int32_t MotorPeaton::PegarseAFachadaPorValla(Bicho* valla)
{
    if (FachadaPeaton::Inmovilizado(*this)) return 1;
    DescripcionFachada* f = valla != nullptr ? GetServiciosFachada().GetFachadaDeValla(valla) : nullptr;
    const ElementoFachada* e = f != nullptr ? f->BuscaElementoPorObjeto(valla) : nullptr;
    if (actividad != ACT_LIBRE || bicho == nullptr || GetDatosValla(valla) == nullptr || e == nullptr ||
        e->arista < 0 || static_cast<size_t>(e->arista) + 3 >= f->puntos.size()) {
        FinalizaMovimiento();
        return 0;
    }
    objetoFachada = f;
    // The climber's point on the fence's top edge, at the fence's height less its own reach.
    const float* a = f->puntos[static_cast<size_t>(e->arista) + 2].v;
    const float* c = f->puntos[static_cast<size_t>(e->arista) + 3].v;
    const Vector3D p = bicho->GetPosicion();
    const float dx = c[0] - a[0], dy = c[1] - a[1];
    const float l2 = dx * dx + dy * dy;
    float t = l2 > 0.0f ? ((p.x - a[0]) * dx + (p.y - a[1]) * dy) / l2 : 0.0f;
    t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
    const float px = a[0] + t * dx, py = a[1] + t * dy;
    posReferencia = {px, py, valla->GetPosicion().z - ALTURA_VALLA};
    const float ref[3] = {posReferencia.x, posReferencia.y, posReferencia.z};
    if (!f->IsPuntoEscalable(ref)) {
        FinalizaMovimiento();
        return 0;
    }
    const uint32_t fuera = AnguloFuera(*f);
    const float rf = UnidadesARadianes(static_cast<int32_t>(fuera));
    posReferencia.x += DELANTE * std::cos(rf);
    posReferencia.y += DELANTE * std::sin(rf);
    anguloDestino = fuera;
    int32_t e1 = bicho->GetFrameEventoAnimacion(ANIM_FACHADA_PEGAR_POR_VALLA, nullptr);
    if (e1 <= 0) e1 = 1;
    pasoSalto = {24.0f * std::cos(rf) / static_cast<float>(e1), 24.0f * std::sin(rf) / static_cast<float>(e1)};
    zInicioSalto = p.z;
    const float d = std::hypot(p.x - px, p.y - py);
    CalculaParabola(d + DELANTE, -ALTURA_VALLA, CIMA_SALTO_VALLA, &coefSaltoA, &coefSaltoB);
    destino.destino = p;
    destino.poligono = bicho->GetPoligono();
    destino.angulo = bicho->GetAngulo();
    estado = MOV_EN_CURSO;
    SetEstado(EP_FACHADA_GIRANDO_VALLA);
    velocidadGiro = velAngularMax;
    PideGiroEnSitio(anguloDestino);
    movimientoLibre = 0;
    return 0;
}

void FachadaPeaton::EntradaValla(MotorPeaton& m)
{
    Bicho* b = m.bicho;
    b->SetVelocidadAnimacion(VELOCIDAD_ENTRADA);
    b->SetPosAnimMotor(b->GetPosicion());
    m.SetEstado(EP_FACHADA_PEGANDOSE_VALLA);
    b->SetEstadoFisico(FST_ENFACHADA);
    m.PonAnimacionMotor(ANIM_FACHADA_PEGAR_POR_VALLA, -1);
    m.framesSalto = b->GetFrameEventoAnimacion(ANIM_FACHADA_PEGAR_POR_VALLA, nullptr);
    if (m.framesSalto <= 0) m.framesSalto = 1;
    m.marcaCuenta = m.cuentaAnimacion - m.framesSalto;
    m.cuentaCambioPos =
        m.cuentaAnimacion - b->GetFrameEventoAnimacion(ANIM_FACHADA_PEGAR_POR_VALLA, "CAMBIO_POS_DESTINO");
    m.tickSalto = 0;
}

void FachadaPeaton::TerminaSaltoValla(MotorPeaton& m)
{
    Bicho* b = m.bicho;
    m.QuitaAnimacionMotor();
    b->QuitaPosAnimForzada();
    PoligonoMapa* suelo = m.fachada != nullptr ? PoligonoBajo(m, m.posReferencia) : nullptr;
    if (suelo == nullptr) {
        // No floor under the facade point: the jump is refused and nobody is put on the facade.
        b->SetVelocidadAnimacion(m.velocidadAnimacion);
        b->QuitaPosAnimMotor();
        Desregistra(m);
        m.FinalizaMovimiento();
        return;
    }
    b->SetPosicion(m.posReferencia, suelo, AnguloEscalada(*m.fachada));
    m.destino.destino = m.posReferencia;
    m.destino.poligono = suelo;
    m.destino.angulo = b->GetAngulo();
    m.velocidadAnimFachada = m.velocidadAnimacion;
    b->QuitaPosAnimMotor();
    b->SetVelocidadAnimacion(VELOCIDAD_EN_FACHADA);
    SetObjetivosHechos(m);
    QuedaEnFachada(m);
}

void MotorPeaton::PasoFachadaGirandoValla() { FachadaPeaton::Girando(*this, &FachadaPeaton::EntradaValla); }

void MotorPeaton::PasoFachadaPegandoseValla()
{
    if (bicho == nullptr) return;
    if (cuentaAnimacion == cuentaCambioPos + 1) bicho->SetPosAnimForzada(posReferencia);
    --cuentaAnimacion;
    ++tickSalto;
    if (cuentaAnimacion > marcaCuenta) {
        SaltoPeaton::PasoParabolaTick(*this, framesSalto, tickSalto);
        if (!IsPasoAceptado(destino)) {
            bicho->SetVelocidadAnimacion(velocidadAnimacion);
            bicho->QuitaPosAnimMotor();
            FinalizaMovimiento();
            return;
        }
    }
    if (cuentaAnimacion <= 0) FachadaPeaton::TerminaSaltoValla(*this);
}
