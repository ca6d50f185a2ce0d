// Facades: moving on a facade towards a point, up to the top exit, down to the base, by direction
// input, and changing onto the neighbouring facade round a corner.
#include <cmath>

#include "Juego/Animadores/IndicesAnimacion.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Motores/Peaton/FachadaPeaton.h"
#include "Juego/Motores/Peaton/MotorPeaton.h"
#include "Juego/Navegacion/EstadosFisicos.h"

using namespace fachada_peaton;

namespace {

void Arr(const Vector3D& v, float a[3]) { a[0] = v.x, a[1] = v.y, a[2] = v.z; }

// P turned by `angulo` round the pivot in x and y.
Vector3D Gira(const Vector3D& p, const Vector3D& pivote, int32_t angulo)
{
    const float a = UnidadesARadianes(angulo);
    const float c = std::cos(a), s = std::sin(a);
    const float x = p.x - pivote.x, y = p.y - pivote.y;
    return {pivote.x + c * x - s * y, pivote.y + s * x + c * y, p.z};
}

}  // namespace

int32_t MotorPeaton::CodigoDireccionFachada(float du, float dv)
{
    // The binary angle's size to the nearest whole degree: the binary angle of a diagonal lies a
    // few units off its exact value, and still counts as 45 (or 135) degrees.
    const int64_t a = std::llabs(static_cast<int64_t>(AnguloDeVector(du, dv)));
    const int64_t grados = (a * 360 + (int64_t{1} << 31)) >> 32;
    if (grados <= 45 || grados >= 135) return du > 0.0f ? CODIGO_DERECHA : CODIGO_IZQUIERDA;
    return dv > 0.0f ? CODIGO_ARRIBA : CODIGO_ABAJO;
}

int32_t FachadaPeaton::CodigoHacia(const MotorPeaton& m, const Vector3D& p)
{
    if (m.fachada == nullptr || m.fachada->mapa == nullptr) return 0;
    float a[3], b[3];
    Arr(m.bicho->GetPosicion(), a);
    Arr(p, b);
    const PuntoFachada fa = m.fachada->mapa->APosicionFachada(a);
    const PuntoFachada fb = m.fachada->mapa->APosicionFachada(b);
    return MotorPeaton::CodigoDireccionFachada(fb.u - fa.u, fb.v - fa.v);
}

void FachadaPeaton::PasoHaciaPunto(MotorPeaton& m, const Vector3D& t)
{
    const Vector3D p = m.bicho->GetPosicion();
    const Vector3D v{t.x - p.x, t.y - p.y, t.z - p.z};
    const float l = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    const float s = m.velocidadMarcha;
    const Vector3D paso = l > 0.0f ? Vector3D{v.x / l * s, v.y / l * s, v.z / l * s} : Vector3D{};
    m.destino.dx = paso.x;
    m.destino.dy = paso.y;
    m.velocidadVertical = paso.z;
    m.destino.destino = {p.x + paso.x, p.y + paso.y, p.z + paso.z};
    if (Distancia2(m.destino.destino, t) < AJUSTE2) m.destino.destino = t;
    m.destino.poligono = PoligonoBajo(m, m.destino.destino);
}

void FachadaPeaton::PasoManual(MotorPeaton& m)
{
    const float s = (m.manualPositivo != 0) != (m.invierteManual != 0) ? PASO : -PASO;
    const Vector3D paso =
        m.manualVertical ? Vector3D{0.0f, 0.0f, s} : Vector3D{m.dirFachada.x * s, m.dirFachada.y * s, 0.0f};
    const Vector3D p = m.bicho->GetPosicion();
    m.destino.dx = paso.x;
    m.destino.dy = paso.y;
    m.destino.destino = {p.x + paso.x, p.y + paso.y, p.z + paso.z};
    GeometriaEscenario* g = Geometria(m);
    m.destino.poligono = g != nullptr ? g->GetPoligonoDestino(p, m.destino.destino, m.bicho->GetPoligono()) : nullptr;
}

bool FachadaPeaton::Cerca(const MotorPeaton& m, const Vector3D& t)
{
    return Distancia2(m.destino.destino, t) < LLEGADA2;
}

bool FachadaPeaton::Pasado(const MotorPeaton& m, const Vector3D& t)
{
    const Vector3D& d = m.destino.destino;
    const Vector3D& p = m.bicho->GetPosicion();
    const float producto = (d.x - t.x) * (d.x - p.x) + (d.y - t.y) * (d.y - p.y);
    return producto >= 0.0f && (t.z - p.z) * (t.z - d.z) < 0.0f;
}

bool FachadaPeaton::PreparaMovimiento(MotorPeaton& m, const Vector3D* punto, bool conSiguiente)
{
    if (punto == nullptr || !conSiguiente || m.fachada == nullptr || m.actividad != ACT_FACHADA || m.bicho == nullptr) {
        if (m.actividad != ACT_AIRE) m.FinalizaMovimiento();
        return false;
    }
    m.SetVelocidad(PASO);
    m.bicho->QuitaPosAnimMotor();
    m.bicho->QuitaAnguloAnimForzado();
    m.bicho->QuitaPosAnimForzada();
    return true;
}

bool FachadaPeaton::MueveSobre(MotorPeaton& m, const Vector3D& desde)
{
    float a[3], b[3], w[3];
    Arr(desde, a);
    Arr(m.posReferencia, b);
    if (m.fachada->MueveSobreFachada(a, b, w) != 0) return false;
    m.puntoIntermedio = Vec(w);
    return true;
}

void FachadaPeaton::Parado(MotorPeaton& m)
{
    m.SetEstado(EP_FACHADA_PARANDO);
    m.estado = MOV_TERMINADO;
}

void MotorPeaton::FachadaIrA(const Vector3D* punto)
{
    if (FachadaPeaton::Inmovilizado(*this) || !FachadaPeaton::PreparaMovimiento(*this, punto, true)) return;
    if (Distancia2(bicho->GetPosicion(), *punto) <= LLEGADA2) {
        PonEstadoNormal();
        estado = MOV_TERMINADO;
        return;
    }
    posReferencia = *punto;
    if (!FachadaPeaton::MueveSobre(*this, bicho->GetPosicion())) {
        FinalizaMovimiento();
        return;
    }
    bicho->QuitaAnimacion();
    bicho->PonAnimacionCapa3(FachadaPeaton::CodigoHacia(*this, puntoIntermedio));
    SetEstado(EP_FACHADA_HACIA_PUNTO);
    bicho->SetEstadoFisico(FST_ENFACHADA);
    estado = MOV_EN_CURSO;
}

void MotorPeaton::FachadaCambiaDeFachada(const Vector3D* punto, DescripcionFachada* siguiente,
                                         const Vector3D* puntoSiguiente, int32_t animado)
{
    if (FachadaPeaton::Inmovilizado(*this)) return;
    if (!FachadaPeaton::PreparaMovimiento(*this, punto, siguiente != nullptr && puntoSiguiente != nullptr)) return;
    cambioAnimado = animado != 0 ? 1 : 0;
    posReferencia = *punto;
    objetoFachada = siguiente;
    puntoNuevaFachada = *puntoSiguiente;
    if (Distancia2(bicho->GetPosicion(), *punto) > LLEGADA2) {
        if (!FachadaPeaton::MueveSobre(*this, bicho->GetPosicion())) {
            FinalizaMovimiento();
            return;
        }
        bicho->QuitaAnimacion();
        bicho->PonAnimacionCapa3(FachadaPeaton::CodigoHacia(*this, puntoIntermedio));
        SetEstado(EP_FACHADA_HACIA_PUNTO_CAMBIO);
        bicho->SetEstadoFisico(FST_ENFACHADA);
        estado = MOV_EN_CURSO;
        return;
    }
    if (FachadaPeaton::IsCargada(objetoFachada)) {
        FachadaPeaton::CambiaDeFachada(*this);
    } else {
        FinalizaMovimiento();
    }
}

// States 150 and 151: towards `puntoIntermedio`, then the next reachable point, until the target.
void FachadaPeaton::HaciaReferencia(MotorPeaton& m, bool conCambio)
{
    if (m.fachada == nullptr) {
        m.FinalizaMovimiento();
        return;
    }
    PasoHaciaPunto(m, m.puntoIntermedio);
    if (!m.IsPasoAceptado(m.destino)) {
        m.FinalizaMovimiento();
        return;
    }
    if (Cerca(m, m.puntoIntermedio) || Pasado(m, m.puntoIntermedio)) {
        if (Distancia2(m.puntoIntermedio, m.posReferencia) < LLEGADA2) {
            if (!conCambio) {
                Parado(m);
            } else if (IsCargada(m.objetoFachada)) {
                CambiaDeFachada(m);
                return;
            } else {
                m.FinalizaMovimiento();
                return;
            }
        } else {
            // The next reachable point; when it is the one just reached, the target lies where
            // the facade leads no nearer (off its climbable surface): the move ends there, failed,
            // rather than stepping on the spot for ever.
            const Vector3D alcanzado = m.puntoIntermedio;
            if (!MueveSobre(m, alcanzado) || Distancia2(m.puntoIntermedio, alcanzado) < LLEGADA2) {
                m.FinalizaMovimiento();
                return;
            }
            m.peticion.PonCapa2(CodigoHacia(m, m.puntoIntermedio));
        }
    }
    m.AplicaPaso();
    m.AplicaGiro();
}

void MotorPeaton::PasoFachadaHaciaPunto()
{
    if (bicho != nullptr) FachadaPeaton::HaciaReferencia(*this, false);
}

void MotorPeaton::PasoFachadaHaciaPuntoCambio()
{
    if (bicho != nullptr) FachadaPeaton::HaciaReferencia(*this, true);
}

void FachadaPeaton::BuscaSalidaArriba(MotorPeaton& m)
{
    float p[3], w[3];
    Arr(m.bicho->GetPosicion(), p);
    Arr(m.bicho->GetPosicion(), w);
    int32_t tipo = 0;
    void* objeto = nullptr;
    bool alcanzado = false;
    m.fachada->BuscaSalidaVertical(m.bicho, p, true, w, &tipo, &objeto, nullptr, &alcanzado);
    m.posReferencia = Vec(w);
    m.tipoElementoArriba = tipo;
    m.elementoArriba = objeto;
    if (tipo != 0) m.alcanzables[0] = 1;
}

void MotorPeaton::FachadaAvanza()
{
    if (FachadaPeaton::Inmovilizado(*this)) return;
    if (fachada == nullptr || actividad != ACT_FACHADA || bicho == nullptr) {
        FinalizaMovimiento();
        return;
    }
    SetVelocidad(PASO);
    FachadaPeaton::BuscaSalidaArriba(*this);
    if (Distancia2(bicho->GetPosicion(), posReferencia) > LLEGADA2) {
        peticion.PonCapa2(CODIGO_ARRIBA);
        SetEstado(EP_FACHADA_SUBIENDO);
        estado = MOV_EN_CURSO;
    } else if (alcanzables[0]) {
        FachadaPeaton::TomaElementoArriba(*this);
    }
}

void MotorPeaton::FachadaSalta()
{
    if (FachadaPeaton::Inmovilizado(*this)) return;
    if (fachada == nullptr || actividad != ACT_FACHADA || bicho == nullptr) {
        FinalizaMovimiento();
        return;
    }
    SetVelocidad(PASO);
    float p[3], w[3];
    Arr(bicho->GetPosicion(), p);
    Arr(bicho->GetPosicion(), w);
    fachada->BuscaSalidaVertical(bicho, p, false, w, nullptr, nullptr, nullptr, nullptr);
    posReferencia = Vec(w);
    if (Distancia2(bicho->GetPosicion(), posReferencia) > LLEGADA2) {
        peticion.PonCapa2(CODIGO_ABAJO);
        SetEstado(EP_FACHADA_BAJANDO);
        estado = MOV_EN_CURSO;
        return;
    }
    GeometriaEscenario* g = FachadaPeaton::Geometria(*this);
    if (g == nullptr) return;
    const Vector3D& q = bicho->GetPosicion();
    if (FachadaPeaton::IsSueloSalto(g->GetPoligonoEnPunto(q.x, q.y))) {
        FachadaPeaton::SaltaDeFachada(*this);
    } else {
        FachadaPeaton::Parado(*this);
    }
}

void MotorPeaton::PasoFachadaSubiendo()
{
    if (bicho == nullptr) return;
    FachadaPeaton::PasoHaciaPunto(*this, posReferencia);
    if (!IsPasoAceptado(destino)) {
        FinalizaMovimiento();
        return;
    }
    if (FachadaPeaton::Cerca(*this, posReferencia) || FachadaPeaton::Pasado(*this, posReferencia)) {
        if (alcanzables[0]) {
            FachadaPeaton::TomaElementoArriba(*this);
            return;
        }
        FachadaPeaton::Parado(*this);
    }
    AplicaPaso();
    AplicaGiro();
}

void MotorPeaton::PasoFachadaBajando()
{
    if (bicho == nullptr) return;
    FachadaPeaton::PasoHaciaPunto(*this, posReferencia);
    if (!IsPasoAceptado(destino)) {
        FinalizaMovimiento();
        return;
    }
    if (FachadaPeaton::Cerca(*this, posReferencia) || FachadaPeaton::Pasado(*this, posReferencia)) {
        GeometriaEscenario* g = FachadaPeaton::Geometria(*this);
        const Vector3D& q = bicho->GetPosicion();
        if (g != nullptr && FachadaPeaton::IsSueloSalto(g->GetPoligonoEnPunto(q.x, q.y))) {
            FachadaPeaton::SaltaDeFachada(*this);
            return;
        }
        FachadaPeaton::Parado(*this);
    }
    AplicaPaso();
    AplicaGiro();
}

void MotorPeaton::PasoFachadaParando()
{
    if (bicho == nullptr) return;
    peticion.PonCapa2(0);
    peticion.PonBase(CODIGO_QUIETO);
    SetEstado(EP_FACHADA_QUIETO);
    bicho->SetEstadoFisico(FST_ENFACHADA);
}

// ---- Direction input -----------------------------------------------------------------------------

bool FachadaPeaton::BuscaObjetivosManual(MotorPeaton& m, int32_t sentido)
{
    float p[3], w[3], w2[3];
    Arr(m.bicho->GetPosicion(), p);
    Arr(m.bicho->GetPosicion(), w);
    Arr(m.bicho->GetPosicion(), w2);
    bool alcanzado = false;
    if (sentido == 0) {
        bool suelo = false;
        m.fachada->BuscaSalidaVertical(m.bicho, p, false, w, nullptr, nullptr, &suelo, nullptr);
        m.alcanzables[2] = suelo ? 1 : 0;
    } else if (sentido == 1) {
        int32_t tipo = 0;
        void* objeto = nullptr;
        m.fachada->BuscaSalidaVertical(m.bicho, p, true, w, &tipo, &objeto, nullptr, &alcanzado);
        m.tipoElementoArriba = tipo;
        m.elementoArriba = objeto;
        if (tipo != 0) m.alcanzables[0] = 1;
    } else {
        DescripcionFachada* vecina = nullptr;
        bool animado = false;
        m.fachada->BuscaSalidaLateral(m.bicho, p, m.manualPositivo != 0, w, w2, &vecina, &animado);
        m.objetoFachada = vecina;
        m.puntoNuevaFachada = Vec(w2);
        m.cambioAnimado = animado ? 1 : 0;
        if (vecina != nullptr) m.alcanzables[1] = 1;
    }
    m.posReferencia = Vec(w);
    return alcanzado;
}

void FachadaPeaton::CalculaObjetivoManual(MotorPeaton& m)
{
    bool alcanzado = false;
    if (m.manualVertical) {
        if (!(m.objetivoVerticalHecho && m.sentidoHecho == m.manualPositivo)) {
            m.alcanzables[0] = 0;
            alcanzado = BuscaObjetivosManual(m, m.manualPositivo ? 1 : 0);
        }
        m.objetivoVerticalHecho = 1;
        m.objetivoLateralHecho = 0;
    } else {
        if (!(m.objetivoLateralHecho && m.sentidoHecho == m.manualPositivo)) {
            m.alcanzables[1] = 0;
            alcanzado = BuscaObjetivosManual(m, 2);
        }
        m.objetivoLateralHecho = 1;
        m.objetivoVerticalHecho = 0;
    }
    m.sentidoHecho = m.manualPositivo;
    if (!alcanzado) return;
    GeometriaEscenario* g = Geometria(m);
    const Vector3D p = m.bicho->GetPosicion();
    PoligonoMapa* q = g != nullptr ? g->GetPoligonoDestino(p, m.posReferencia, m.bicho->GetPoligono()) : nullptr;
    m.bicho->SetPosicion(m.posReferencia, q, m.bicho->GetAngulo());
}

void MotorPeaton::FachadaSalDePie(int32_t vertical, int32_t positivo)
{
    if (actividad != ACT_FACHADA || bicho == nullptr || fachada == nullptr) return;
    const int32_t codigo =
        vertical ? (positivo ? CODIGO_ARRIBA : CODIGO_ABAJO) : (positivo ? CODIGO_DERECHA : CODIGO_IZQUIERDA);
    switch (estadoPeaton) {
    case EP_FACHADA_QUIETO:
    case EP_FACHADA_HACIA_PUNTO:
    case EP_FACHADA_SUBIENDO:
    case EP_FACHADA_BAJANDO:
    case EP_FACHADA_PARANDO:
        SetVelocidad(PASO);
        SetEstado(EP_FACHADA_MANUAL);
        break;
    case EP_FACHADA_MANUAL: break;
    default: return;
    }
    peticion.PonCapa2(codigo);
    movManual = 1;
    manualVertical = vertical ? 1 : 0;
    manualPositivo = positivo ? 1 : 0;
    FachadaPeaton::CalculaObjetivoManual(*this);
}

void MotorPeaton::PasoFachadaManual()
{
    if (bicho == nullptr) return;
    if (fachada == nullptr) {
        FinalizaMovimiento();
        return;
    }
    if (!movManual) {
        peticion.PonCapa2(0);
        peticion.PonBase(CODIGO_QUIETO);
        SetEstado(EP_FACHADA_QUIETO);
        bicho->SetEstadoFisico(FST_ENFACHADA);
        return;
    }
    movManual = 0;
    FachadaPeaton::PasoManual(*this);
    if (!IsPasoAceptado(destino)) {
        FinalizaMovimiento();
        return;
    }
    const bool cerca = FachadaPeaton::Cerca(*this, posReferencia);
    const bool pasado = FachadaPeaton::Pasado(*this, posReferencia);
    if (!cerca && !pasado) {
        AplicaPaso();
        AplicaGiro();
    } else if (manualVertical && manualPositivo && alcanzables[0]) {
        FachadaPeaton::TomaElementoArriba(*this);
    } else if (manualVertical && !manualPositivo && alcanzables[2]) {
        if (IsPoligonoPisable(bicho->GetPoligono()) && bicho->GetPoligono()->tipoTerreno != TERRENO_AGUA)
            FachadaPeaton::SaltaDeFachada(*this);
    } else if (!manualVertical && alcanzables[1]) {
        if (FachadaPeaton::IsCargada(objetoFachada)) FachadaPeaton::CambiaDeFachada(*this);
    } else if (cerca && !pasado) {
        AplicaPaso();
        AplicaGiro();
    }
}

// ---- Changing facade -----------------------------------------------------------------------------

void FachadaPeaton::CambiaDeFachada(MotorPeaton& m)
{
    Bicho* b = m.bicho;
    DescripcionFachada* nueva = m.objetoFachada;
    if (nueva == nullptr || m.fachada == nullptr) {
        m.FinalizaMovimiento();
        return;
    }
    if (!m.cambioAnimado) {
        m.SetEstado(EP_FACHADA_PARANDO);
        m.estado = MOV_TERMINADO;
        Desregistra(m);
        const uint32_t angulo = AnguloEscalada(*nueva);
        m.destino.angulo = angulo;
        PoligonoMapa* p = PoligonoBajo(m, m.puntoNuevaFachada);
        b->SetPosicion(m.puntoNuevaFachada, p, angulo);
        Registra(m, nueva);
        m.movimientoLibre = 0;
        SetObjetivosHechos(m);
        return;
    }
    const bool derecha = m.fachada->IsVecinaDerecha(nueva);
    bool variante2 = false;
    bool hallada = false;
    for (auto* lista : {&m.fachada->derechas, &m.fachada->izquierdas}) {
        for (const ConexionFachada& c : *lista) {
            if (!hallada && c.vecina == nueva) hallada = true, variante2 = c.giraFuera != 0;
        }
    }
    const int32_t anim = derecha ? (variante2 ? ANIM_FACHADA_CAMBIO_FACHADA2_DRH : ANIM_FACHADA_CAMBIO_FACHADA_DRH)
                                 : (variante2 ? ANIM_FACHADA_CAMBIO_FACHADA2_IZQ : ANIM_FACHADA_CAMBIO_FACHADA_IZQ);
    m.peticion.PonCapa2(0);
    m.PonAnimacionMotor(anim, -1);
    m.framesCambio = b->GetFramesAnimacion(anim);
    if (m.framesCambio <= 0) m.framesCambio = 1;
    int32_t d = static_cast<int32_t>(AnguloEscalada(*nueva) - AnguloEscalada(*m.fachada));
    const int32_t cuarto = static_cast<int32_t>(CUARTO);
    if (derecha) {
        d = static_cast<int32_t>(static_cast<uint32_t>(d) + static_cast<uint32_t>(variante2 ? cuarto : -cuarto));
    } else {
        d = static_cast<int32_t>(static_cast<uint32_t>(d) + static_cast<uint32_t>(variante2 ? -cuarto : cuarto));
    }
    m.pasoGiroCambio = d / m.framesCambio;
    m.giroAcumulado = m.barridoAcumulado = 0;
    const Vector3D p = b->GetPosicion();
    m.posInicioCambio = p;
    m.anguloInicioCambio = b->GetAngulo();
    m.poligonoInicioCambio = b->GetPoligono();
    const uint32_t haciaPivote = m.anguloInicioCambio + (derecha ? 0u - OCTAVO : OCTAVO);
    const float ap = UnidadesARadianes(static_cast<int32_t>(haciaPivote));
    m.pivoteCambio = {p.x + PIVOTE_CAMBIO * std::cos(ap), p.y + PIVOTE_CAMBIO * std::sin(ap), p.z};
    const uint32_t o = static_cast<uint32_t>(AnguloDeVector(p.x - m.pivoteCambio.x, p.y - m.pivoteCambio.y));
    const uint32_t t = static_cast<uint32_t>(
        AnguloDeVector(m.puntoNuevaFachada.x - m.pivoteCambio.x, m.puntoNuevaFachada.y - m.pivoteCambio.y));
    const uint32_t frames = static_cast<uint32_t>(m.framesCambio);
    m.pasoBarridoCambio = derecha ? static_cast<int32_t>((t - o) / frames) : -static_cast<int32_t>((o - t) / frames);
    m.SetEstado(EP_FACHADA_CAMBIANDO);
    b->SetEstadoFisico(FST_CAMBIANDO_DE_FACHADA);
    b->SetPosAnimMotor(m.posInicioCambio);
    b->SetAnguloAnimForzado(m.anguloInicioCambio);
    m.estado = MOV_EN_CURSO;
}

PoligonoMapa* FachadaPeaton::PoligonoNueva(MotorPeaton& m, GeometriaEscenario* g)
{
    return PoligonoBajo(m, m.puntoNuevaFachada, g);
}

// The character onto the new facade: listed there, at the point on it, facing it. Without a floor
// under that point it stays listed on the new facade where it was.
void FachadaPeaton::PasaANueva(MotorPeaton& m, PoligonoMapa* p, bool directo)
{
    Bicho* b = m.bicho;
    DescripcionFachada* nueva = m.objetoFachada;
    const uint32_t angulo = AnguloEscalada(*nueva);
    Desregistra(m);
    nueva->AnadeBichoAsociado(b);
    m.destino.destino = m.puntoNuevaFachada;
    m.destino.poligono = p;
    m.destino.angulo = angulo;
    b->QuitaPosAnimMotor();
    b->QuitaAnguloAnimForzado();
    b->QuitaPosAnimForzada();
    m.fachada = nueva;
    b->SetObjetoNavegacion(nueva);
    m.dirFachada = DireccionBase(*nueva);
    if (p == nullptr) return;
    if (directo) {
        b->SetAngulo(angulo);
        b->SetPosicion(m.puntoNuevaFachada, p, angulo);
    } else {
        b->SetPosicion(m.puntoNuevaFachada, p, angulo);
    }
    b->SetEstadoFisico(FST_ENFACHADA);
    SetObjetivosHechos(m);
}

void MotorPeaton::PasoFachadaCambiando()
{
    if (bicho == nullptr) return;
    --cuentaAnimacion;
    if (cuentaAnimacion > 0) {
        bicho->SetPosAnimMotor(Gira(posInicioCambio, pivoteCambio, giroAcumulado));
        bicho->SetAnguloAnimForzado(anguloInicioCambio + static_cast<uint32_t>(giroAcumulado));
        bicho->SetPosAnimForzada(Gira(posInicioCambio, pivoteCambio, barridoAcumulado));
        giroAcumulado += pasoGiroCambio;
        barridoAcumulado += pasoBarridoCambio;
        return;
    }
    QuitaAnimacionMotor();
    if (objetoFachada == nullptr) {
        FinalizaMovimiento();
        return;
    }
    FachadaPeaton::Parado(*this);
    PoligonoMapa* p = FachadaPeaton::PoligonoNueva(*this, nullptr);
    FachadaPeaton::PasaANueva(*this, p, false);
    if (p == nullptr) FinalizaMovimiento();
}

void FachadaPeaton::Cancela(MotorPeaton& m)
{
    Bicho* b = m.bicho;
    m.destino.angulo = m.anguloInicioCambio;
    m.destino.destino = m.posInicioCambio;
    m.destino.poligono = m.poligonoInicioCambio;
    b->SetPosicion(m.posInicioCambio, m.poligonoInicioCambio, m.anguloInicioCambio);
    b->SetEstadoFisico(FST_ENFACHADA);
    b->QuitaPosAnimMotor();
    b->QuitaAnguloAnimForzado();
    m.QuitaAnimacionMotor();
}

void MotorPeaton::FachadaAceleraAnimacion()
{
    if (estadoPeaton == EP_FACHADA_CAMBIANDO && bicho != nullptr) FachadaPeaton::Cancela(*this);
}

void MotorPeaton::FachadaRestauraAnimacion()
{
    if (estadoPeaton != EP_FACHADA_CAMBIANDO || bicho == nullptr || objetoFachada == nullptr) return;
    QuitaAnimacionMotor();
    FachadaPeaton::PasaANueva(*this, FachadaPeaton::PoligonoNueva(*this, nullptr), false);
}

void MotorPeaton::TerminaCambioFachada()
{
    if (estadoPeaton != EP_FACHADA_CAMBIANDO || bicho == nullptr || objetoFachada == nullptr) return;
    if (static_cast<uint32_t>(framesCambio) / 2 < static_cast<uint32_t>(cuentaAnimacion)) {
        FachadaPeaton::Cancela(*this);
        bicho->QuitaPosAnimForzada();
        return;
    }
    QuitaAnimacionMotor();
    GeometriaEscenario* g = poligonoInicioCambio != nullptr ? poligonoInicioCambio->geometria : nullptr;
    FachadaPeaton::PasaANueva(*this, FachadaPeaton::PoligonoNueva(*this, g), true);
}
